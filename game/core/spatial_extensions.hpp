// Stateless operations on vectors, float and integer rectangles, four-way rotations and colours.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/spatial_types.hpp"
#include "game/core/vector2_short.hpp"

namespace terrarch::core {

/// The four axis directions.
enum class ERotation : std::int32_t { Right = 0, Up = 1, Left = 2, Down = 3 };

namespace VectorExtensions {

constexpr Vector2 To2D(Vector3 v) {
    return {v.x, v.y};
}
constexpr Vector3 To3D(Vector2 v) {
    return {v.x, v.y, 0.0f};
}
/// from.x × to.y − from.y × to.x.
constexpr float Determinant(Vector2 from, Vector2 to) {
    return from.x * to.y - from.y * to.x;
}
/// Whether `direction` turns counter-clockwise from `forward`.
constexpr bool IsLeft(Vector2 forward, Vector2 direction) {
    return Determinant(forward, direction) > 0.0f;
}
Vector2Int FloorToVector2Int(Vector2 v);
/// Rounds ties away from zero (2.5 → 3), in double precision, then cuts to 16 bits.
Vector2Short ToVector2Short(Vector2 v);
/// Rounds ties to even (2.5 → 2), then cuts to 16 bits.
Vector2Short RoundVector2Short(Vector2 v);
Vector2Short FloorToVector2Short(Vector2 v);
/// x and y rounded ties to even, then cut to 16 bits; z is ignored.
Vector2Short ToVector2Short(Vector3 v);
constexpr Vector2Short ToVector2Short(Vector3Int v) {
    return {v.x, v.y};
}
constexpr Vector2Short ToVector2Short(Int2 v) {
    return {v.x, v.y};
}
/// (round(x), round(y), 0), ties to even.
Vector3Int ToVector3Int(Vector2 v);
/// All three components rounded, ties to even.
Vector3Int ToVector3Int(Vector3 v);
constexpr Vector2 ToVector2(Vector3Int v) {
    return {float(v.x), float(v.y)};
}
constexpr Vector2 ToVector2(Int2 v) {
    return {float(v.x), float(v.y)};
}
constexpr Vector3 ToVector3(Vector2Short v) {
    return {float(v.x), float(v.y), 0.0f};
}
constexpr Vector3 ToVector3(Vector2Int v) {
    return {float(v.x), float(v.y), 0.0f};
}
/// v.x < value < v.y: both ends excluded for floats.
constexpr bool ValueInRange(Vector2 v, float value) {
    return v.x < value && value < v.y;
}
/// v.x ≤ value ≤ v.y: both ends included for integers.
constexpr bool ValueInRange(Vector2Int v, std::int32_t value) {
    return v.x <= value && value <= v.y;
}
/// The quarter turn clockwise, (y, −x).
Vector2Int Right(Vector2Int v);
constexpr Vector2Short Right(Vector2Short v) {
    return {v.y, -v.x};
}
/// The quarter turn counter-clockwise, (−y, x).
Vector2Int Left(Vector2Int v);
constexpr Vector2Short Left(Vector2Short v) {
    return {-v.y, v.x};
}

}  // namespace VectorExtensions

namespace RectExtension {

/// (lerp(x, xMax, n.x), lerp(y, yMax, n.y)) with n limited to [0, 1].
Vector2 NormalizedToPoint(const Rect& rect, Vector2 n);
/// Where `p` lies between the minimum and maximum, each axis limited to [0, 1]; 0 on a flat axis.
Vector2 PointToNormalized(const Rect& rect, Vector2 p);
/// `position` pulled into the rectangle.
Vector2 GetIntersectionPoint(const Rect& rect, Vector2Short position);
/// The point of the border in the direction of `position` from the centre; the centre for the centre.
Vector2 GetClosestPointOnRectBorder(const Rect& rect, Vector2 position);

}  // namespace RectExtension

namespace RectIntExtensions {

bool Contains(const RectInt& rect, const RectInt& other);
/// xMin ≤ x < xMax and yMin ≤ y < yMax (maxima exclusive).
bool Contains(const RectInt& rect, Vector2Short position);
bool Overlaps(const RectInt& rect, const RectInt& other);
/// The rectangle at (xMin + move.x, yMin + move.y) with the same width and height.
RectInt Moved(const RectInt& rect, Vector2Int move);
std::int32_t GetArea(const RectInt& rect);
Vector2 NormalizedToPoint(const RectInt& rect, Vector2 n);
Vector2 PointToNormalized(const RectInt& rect, Vector2 p);
Vector2 GetIntersectionPoint(const RectInt& rect, Vector2Short position);
/// The common part; disjoint rectangles give an empty one at the larger minima.
RectInt IntersectUnsafe(const RectInt& rect, const RectInt& other);
bool IsInside(const RectInt& insideRect, const RectInt& outerRect);
bool IsInsideStrict(const RectInt& insideRect, const RectInt& outerRect);

}  // namespace RectIntExtensions

namespace RotationUtil {

/// x = 1 gives Right, x = −1 Left, else y = 1 Up, everything else Down.
constexpr ERotation GetRotationByNormalized(Vector2Short direction) {
    if (direction.x == 1) return ERotation::Right;
    if (direction.x == -1) return ERotation::Left;
    if (direction.y == 1) return ERotation::Up;
    return ERotation::Down;
}
/// Right 0, Up 90, Left 180, Down 270.
constexpr std::int32_t RotationToDegrees(ERotation rotation) {
    return static_cast<std::int32_t>(rotation) * 90;
}

}  // namespace RotationUtil

namespace ColorExtensions {

constexpr Vector3 ToVector3(Color c) {
    return {c.r, c.g, c.b};
}
constexpr Color ToColor(Vector3 v) {
    return {v.x, v.y, v.z, 1.0f};
}

}  // namespace ColorExtensions

namespace ColorExtension {

/// f limited to [0, 1], times 255, truncated (0.5 → 127).
std::uint8_t ToByte(float f);
/// "#RRGGBB" in upper-case hexadecimal.
std::string ToRgbHex(Color c);
/// "#RRGGBBAA" in upper-case hexadecimal.
std::string ToRgbaHex(Color c);

}  // namespace ColorExtension

}  // namespace terrarch::core
