// Vector, rectangle and colour operations of the spatial extensions.
#include "game/core/spatial_extensions.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace terrarch::core {

namespace {

using tile_math::InverseLerp;
using tile_math::TruncateToInt32;
using tile_math::Wrap32;

// The clamp keeps the result between a and b, so a factor of 1.5 gives b. b may be smaller than a:
// from 10 to 4 at 0.5 gives 7.
float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

std::int32_t RoundEven(float v) {
    return TruncateToInt32(tile_math::Round(v, MidpointRounding::ToEven));
}

}  // namespace

namespace VectorExtensions {

// floor must come before the cut to an integer: truncation alone would turn -0.5 into 0, while
// floor gives -1.
Vector2Int FloorToVector2Int(Vector2 v) {
    return {TruncateToInt32(std::floor(v.x)), TruncateToInt32(std::floor(v.y))};
}

Vector2Short ToVector2Short(Vector2 v) {
    return Vector2Short::RoundToInt(v, MidpointRounding::AwayFromZero);
}

Vector2Short RoundVector2Short(Vector2 v) {
    return Vector2Short::RoundToInt(v, MidpointRounding::ToEven);
}

Vector2Short FloorToVector2Short(Vector2 v) {
    return Vector2Short::FloorToInt(v);
}

// Goes through RoundVector2Short, not the Vector2 overload of the same name, so an x of 2.5 gives
// 2 here and 3 there.
Vector2Short ToVector2Short(Vector3 v) {
    return RoundVector2Short({v.x, v.y});
}

Vector3Int ToVector3Int(Vector2 v) {
    return {RoundEven(v.x), RoundEven(v.y), 0};
}

Vector3Int ToVector3Int(Vector3 v) {
    return {RoundEven(v.x), RoundEven(v.y), RoundEven(v.z)};
}

// Negates in 64 bits because the smallest 32-bit value has no positive 32-bit counterpart. (1, 0)
// gives (0, -1), and Left turns it back.
Vector2Int Right(Vector2Int v) {
    return {v.y, Wrap32(-std::int64_t{v.x})};
}

Vector2Int Left(Vector2Int v) {
    return {Wrap32(-std::int64_t{v.y}), v.x};
}

}  // namespace VectorExtensions

namespace RectExtension {

Vector2 NormalizedToPoint(const Rect& rect, Vector2 n) {
    return {Lerp(rect.x, rect.xMax(), n.x), Lerp(rect.y, rect.yMax(), n.y)};
}

Vector2 PointToNormalized(const Rect& rect, Vector2 p) {
    return {InverseLerp(rect.x, rect.xMax(), p.x), InverseLerp(rect.y, rect.yMax(), p.y)};
}

// The trip through normalised coordinates does the limiting: with x 0 and width 10, a position of
// 15 becomes 1 and then 10. A point inside comes back as itself, apart from float rounding.
Vector2 GetIntersectionPoint(const Rect& rect, Vector2Short position) {
    return NormalizedToPoint(rect, PointToNormalized(rect, position));
}

Vector2 GetClosestPointOnRectBorder(const Rect& rect, Vector2 position) {
    const Vector2 c{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    const Vector2 h{rect.width * 0.5f, rect.height * 0.5f};
    const Vector2 toPosition = position - c;
    const float distance = std::sqrt(toPosition.x * toPosition.x + toPosition.y * toPosition.y);
    // Guards the division: a position practically at the centre has no direction, and the zero
    // vector then yields the centre.
    const Vector2 d =
        distance < 0.00001f ? Vector2{} : Vector2{toPosition.x / distance, toPosition.y / distance};
    // A step as long as the half diagonal cannot end strictly inside the rectangle, so at least
    // one axis meets its limit. For half sizes (2, 1) and a direction of (0.6, 0.8), the step is
    // about (1.34, 1.79) and is limited to (1.34, 1).
    const float halfDiagonal = std::sqrt(h.x * h.x + h.y * h.y);
    // Limits are ordered so that a negative size does not make std::clamp's bounds invalid.
    const float ox = std::clamp(d.x * halfDiagonal, std::min(-h.x, h.x), std::max(-h.x, h.x));
    const float oy = std::clamp(d.y * halfDiagonal, std::min(-h.y, h.y), std::max(-h.y, h.y));
    return {c.x + ox, c.y + oy};
}

}  // namespace RectExtension

namespace RectIntExtensions {

// Equal edges count, so a rectangle contains itself.
bool Contains(const RectInt& rect, const RectInt& other) {
    return other.xMin() >= rect.xMin() && other.xMax() <= rect.xMax() && other.yMin() >= rect.yMin() &&
           other.yMax() <= rect.yMax();
}

bool Contains(const RectInt& rect, Vector2Short position) {
    return rect.xMin() <= position.x && position.x < rect.xMax() && rect.yMin() <= position.y &&
           position.y < rect.yMax();
}

// The strict comparisons keep neighbours apart: spans 0 to 4 and 4 to 8 only touch and do not
// overlap.
bool Overlaps(const RectInt& rect, const RectInt& other) {
    return rect.xMin() < other.xMax() && other.xMin() < rect.xMax() && rect.yMin() < other.yMax() &&
           other.yMin() < rect.yMax();
}

RectInt Moved(const RectInt& rect, Vector2Int move) {
    return {Wrap32(std::int64_t{rect.xMin()} + move.x), Wrap32(std::int64_t{rect.yMin()} + move.y),
            rect.width, rect.height};
}

// Multiplies in 64 bits because 50000 × 50000 exceeds 32 bits. The sizes keep their sign, so a
// negative size on one axis alone gives a negative area.
std::int32_t GetArea(const RectInt& rect) {
    return Wrap32(std::int64_t{rect.height} * rect.width);
}

Vector2 NormalizedToPoint(const RectInt& rect, Vector2 n) {
    return {Lerp(float(rect.x), float(rect.xMax()), n.x), Lerp(float(rect.y), float(rect.yMax()), n.y)};
}

Vector2 PointToNormalized(const RectInt& rect, Vector2 p) {
    return {InverseLerp(float(rect.x), float(rect.xMax()), p.x),
            InverseLerp(float(rect.y), float(rect.yMax()), p.y)};
}

// Limits to the exclusive maximum: for x 0 and width 4, a position of 9 gives 4, which Contains
// rejects.
Vector2 GetIntersectionPoint(const RectInt& rect, Vector2Short position) {
    return NormalizedToPoint(rect, PointToNormalized(rect, position));
}

// Spans 0 to 4 and 2 to 8 give x 2 and width 2; spans 0 to 4 and 6 to 8 give x 6 and a width of -2
// raised to 0. The differences are taken in 64 bits because distant edges can lie further apart
// than 32 bits hold.
RectInt IntersectUnsafe(const RectInt& rect, const RectInt& other) {
    const std::int32_t x = std::max(rect.xMin(), other.xMin());
    const std::int32_t y = std::max(rect.yMin(), other.yMin());
    const std::int64_t w = std::int64_t{std::min(rect.xMax(), other.xMax())} - x;
    const std::int64_t h = std::int64_t{std::min(rect.yMax(), other.yMax())} - y;
    return {x, y, Wrap32(std::max<std::int64_t>(w, 0)), Wrap32(std::max<std::int64_t>(h, 0))};
}

// Takes the inner rectangle first, the reverse of Contains.
bool IsInside(const RectInt& insideRect, const RectInt& outerRect) {
    return Contains(outerRect, insideRect);
}

bool IsInsideStrict(const RectInt& insideRect, const RectInt& outerRect) {
    return insideRect.xMin() > outerRect.xMin() && insideRect.xMax() < outerRect.xMax() &&
           insideRect.yMin() > outerRect.yMin() && insideRect.yMax() < outerRect.yMax();
}

}  // namespace RectIntExtensions

namespace ColorExtension {

std::uint8_t ToByte(float f) {
    // NaN passes through std::clamp, and converting it to an integer is undefined, so it is caught
    // first.
    if (std::isnan(f)) return 0;
    // Truncation leaves 255 to inputs of 1 and above: 0.999 gives 254.
    return static_cast<std::uint8_t>(std::trunc(double(std::clamp(f, 0.0f, 1.0f)) * 255.0));
}

std::string ToRgbHex(Color c) {
    return fmt::format("#{:02X}{:02X}{:02X}", ToByte(c.r), ToByte(c.g), ToByte(c.b));
}

std::string ToRgbaHex(Color c) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
}

}  // namespace ColorExtension

}  // namespace terrarch::core
