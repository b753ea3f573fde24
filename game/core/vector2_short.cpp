// Vector2Short: lengths, float conversions and text.
#include "game/core/vector2_short.hpp"

#include <cmath>

#include <fmt/format.h>

namespace terrarch::core {

// Turns tile coordinates into lengths, unit vectors and text, and rounds float vectors to 16-bit
// coordinates through tile_math.
float Vector2Short::magnitude() const {
    return static_cast<float>(std::sqrt(double(sqrMagnitude())));
}

Vector2 Vector2Short::normalized() const {
    // Converting first makes the squares below float products, free of integer wrapping; (3, 4)
    // has length 5 and gives (0.6, 0.8).
    const Vector2 v = *this;
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // Without this exit the zero vector would divide 0 by 0 and give NaN.
    if (length == 0.0f) return {0.0f, 0.0f};
    return {v.x / length, v.y / length};
}

Vector2Short Vector2Short::FloorToInt(Vector2 v) {
    Vector2Short r;
    r.x = tile_math::FloorToShort(v.x);
    r.y = tile_math::FloorToShort(v.y);
    return r;
}

Vector2Short Vector2Short::CeilToInt(Vector2 v) {
    Vector2Short r;
    r.x = tile_math::CeilToShort(v.x);
    r.y = tile_math::CeilToShort(v.y);
    return r;
}

Vector2Short Vector2Short::RoundToInt(Vector2 v) {
    // Ties go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4.
    return RoundToInt(v, MidpointRounding::ToEven);
}

Vector2Short Vector2Short::RoundToInt(Vector2 v, MidpointRounding rounding) {
    Vector2Short r;
    r.x = tile_math::RoundToShort(v.x, rounding);
    r.y = tile_math::RoundToShort(v.y, rounding);
    return r;
}

std::string Vector2Short::ToString() const {
    return fmt::format("({}, {})", x, y);
}

}  // namespace terrarch::core
