// Ellipse: a float ellipse given by its centre and full extents, with containment, area and circumference.
#pragma once

#include <cstdint>

#include "game/core/spatial_types.hpp"

namespace terrarch::core {

/// Centre (x, y) and full extents width and height (twice the half-axes).
struct Ellipse {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Ellipse() = default;
    constexpr Ellipse(float newX, float newY, float newWidth, float newHeight)
        : x(newX), y(newY), width(newWidth), height(newHeight) {}
    constexpr Ellipse(Vector2 position, float newWidth, float newHeight)
        : Ellipse(position.x, position.y, newWidth, newHeight) {}
    constexpr Ellipse(Vector2 position, Vector2 size) : Ellipse(position.x, position.y, size.x, size.y) {}

    constexpr void Set(float newX, float newY, float newWidth, float newHeight) {
        *this = Ellipse(newX, newY, newWidth, newHeight);
    }
    constexpr void Set(const Ellipse& other) { *this = other; }
    constexpr void Set(Vector2 position, Vector2 size) { *this = Ellipse(position, size); }
    constexpr void SetPosition(Vector2 position) { SetPosition(position.x, position.y); }
    constexpr void SetPosition(float newX, float newY) {
        x = newX;
        y = newY;
    }
    constexpr void SetSize(float newWidth, float newHeight) {
        width = newWidth;
        height = newHeight;
    }

    /// Whether (px, py) lies inside or on the border; an ellipse with a zero extent contains nothing.
    bool Contains(float px, float py) const;
    bool Contains(Vector2 point) const { return Contains(point.x, point.y); }
    /// width × height × π / 4.
    float Area() const;
    /// Ramanujan's first approximation of the perimeter.
    float Circumference() const;

    /// All four floats equal, two NaNs counting as equal.
    bool Equals(const Ellipse& other) const;
    friend bool operator==(const Ellipse& a, const Ellipse& b) { return a.Equals(b); }
    /// ((h(x) × 397 ^ h(y)) × 397 ^ h(width)) × 397 ^ h(height) over the float bit patterns.
    std::int32_t GetHashCode() const;
};

}  // namespace terrarch::core
