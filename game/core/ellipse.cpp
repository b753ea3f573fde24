// Ellipse: containment, area, circumference, equality and hash.
#include "game/core/ellipse.hpp"

#include <bit>
#include <cmath>

namespace terrarch::core {

namespace {

// Works out the ellipse's geometry from half-axes, half of the stored extents, and compares and
// hashes its four stored floats.
constexpr float kPi = 3.1415927f;

bool SameFloat(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// 0.0f and -0.0f compare equal but differ in their bits, so both must hash to 0.
std::uint32_t FloatHash(float f) {
    return f == 0.0f ? 0u : std::bit_cast<std::uint32_t>(f);
}

}  // namespace

bool Ellipse::Contains(float px, float py) const {
    // Keeps the divisions below from having a zero divisor.
    if (width == 0.0f || height == 0.0f) return false;
    const float a = width * 0.5f, b = height * 0.5f;
    const float dx = px - x, dy = py - y;
    // With extents 4 by 2 centred on the origin, the point (1, 0.5) gives 1/4 + 0.25/1 = 0.5, so
    // it is inside.
    return dx * dx / (a * a) + dy * dy / (b * b) <= 1.0f;
}

float Ellipse::Area() const {
    return width * height * kPi * 0.25f;
}

float Ellipse::Circumference() const {
    const float a = width * 0.5f, b = height * 0.5f;
    if (3.0f * a > b || 3.0f * b > a) {
        // For a circle with a = b = 1 this is π × (6 - √16) = 2π.
        return kPi * (3.0f * (a + b) - std::sqrt((3.0f * a + b) * (a + 3.0f * b)));
    }
    return 2.0f * kPi * std::sqrt((a * a + b * b) / 2.0f);
}

bool Ellipse::Equals(const Ellipse& other) const {
    return SameFloat(x, other.x) && SameFloat(y, other.y) && SameFloat(width, other.width) &&
           SameFloat(height, other.height);
}

std::int32_t Ellipse::GetHashCode() const {
    std::uint32_t hash = FloatHash(x);
    // Unsigned arithmetic lets the products wrap without undefined behaviour.
    hash = hash * 397u ^ FloatHash(y);
    hash = hash * 397u ^ FloatHash(width);
    hash = hash * 397u ^ FloatHash(height);
    return static_cast<std::int32_t>(hash);
}

}  // namespace terrarch::core
