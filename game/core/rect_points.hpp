// RectPoints: a rectangle of whole tiles with inclusive maxima; its indexer fixes the order in which
// every subsystem walks the tiles of an area.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/spatial_types.hpp"
#include "game/core/vector2_short.hpp"

namespace terrarch::core {

struct RectPointsEqualityComparer;

/// Tiles x … x + width − 1 by y … y + height − 1. Sizes are not corrected; arithmetic wraps at 16 bits.
struct RectPoints {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;

    static const RectPoints Zero;
    static const RectPoints One;
    /// The hash and equality that hash containers of rectangles use.
    static const RectPointsEqualityComparer Comparer;

    constexpr RectPoints() = default;
    /// Each value keeps its low 16 bits.
    constexpr RectPoints(std::int32_t newX, std::int32_t newY, std::int32_t newWidth, std::int32_t newHeight)
        : x(tile_math::Wrap16(newX)),
          y(tile_math::Wrap16(newY)),
          width(tile_math::Wrap16(newWidth)),
          height(tile_math::Wrap16(newHeight)) {}
    constexpr RectPoints(Vector2Short position, std::int32_t newWidth, std::int32_t newHeight)
        : RectPoints(position.x, position.y, newWidth, newHeight) {}
    constexpr RectPoints(Vector2Short position, Vector2Short size)
        : RectPoints(position.x, position.y, size.x, size.y) {}

    constexpr std::int16_t xMin() const { return x; }
    constexpr std::int16_t yMin() const { return y; }
    /// x + width − 1, wrapped.
    constexpr std::int16_t xMax() const { return tile_math::Wrap16(std::int32_t{x} + width - 1); }
    /// y + height − 1, wrapped.
    constexpr std::int16_t yMax() const { return tile_math::Wrap16(std::int32_t{y} + height - 1); }
    constexpr Vector2Short min() const { return {x, y}; }
    constexpr Vector2Short max() const { return {xMax(), yMax()}; }
    constexpr Vector2Short position() const { return {x, y}; }
    constexpr Vector2Short size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    /// width × height.
    constexpr std::int32_t Points() const { return std::int32_t{width} * height; }
    constexpr std::int32_t GetArea() const { return Points(); }
    /// The index-th tile, row by row from the bottom row, each row from xMin to xMax.
    Vector2Short operator[](std::int32_t index) const {
        // The row is the floor of the float quotient index ÷ width; below 2^24 that is integer division.
        const std::int32_t row =
            index >= 0 && index < (1 << 24) && width > 0 ? index / width : FloatRow(index);
        const std::int32_t column = tile_math::Wrap32(std::int64_t{index} - std::int64_t{row} * width);
        return {tile_math::Wrap32(std::int64_t{x} + column), tile_math::Wrap32(std::int64_t{y} + row)};
    }

    /// True when width or height is 0 (negative sizes are not empty, though they contain nothing).
    constexpr bool IsEmpty() const { return width == 0 || height == 0; }
    constexpr bool Contains(Vector2Short p) const { return ContainsXY(p.x, p.y); }
    constexpr bool Contains(Vector2Int p) const { return ContainsXY(p.x, p.y); }
    constexpr bool Contains(Int2 p) const { return ContainsXY(p.x, p.y); }
    /// Whether `other` lies wholly inside this rectangle.
    constexpr bool Contains(const RectPoints& other) const {
        return other.xMin() >= xMin() && other.xMax() <= xMax() && other.yMin() >= yMin() &&
               other.yMax() <= yMax();
    }
    /// Whether this rectangle lies wholly inside `outer`.
    constexpr bool IsInside(const RectPoints& outer) const { return outer.Contains(*this); }
    /// Whether `outer` has at least one tile beyond each side of this rectangle.
    constexpr bool IsInsideStrict(const RectPoints& outer) const {
        return outer.xMin() < xMin() && xMax() < outer.xMax() && outer.yMin() < yMin() &&
               yMax() < outer.yMax();
    }
    /// Whether the two rectangles share at least one tile.
    constexpr bool Overlaps(const RectPoints& other) const {
        return xMin() <= other.xMax() && other.xMin() <= xMax() && yMin() <= other.yMax() &&
               other.yMin() <= yMax();
    }

    /// The common tiles of `a` and `b`; disjoint rectangles give an empty one at the larger minima.
    static RectPoints IntersectUnsafe(const RectPoints& a, const RectPoints& b);
    /// `v` pulled onto the tile range of `r`; on an empty axis the result is the minimum.
    static Vector2Short Clamp(const RectPoints& r, Vector2Short v);
    /// `r` with its position moved by `move` (wrapped) and the same size.
    static RectPoints Moved(const RectPoints& r, Vector2Short move) {
        return {r.position() + move, r.size()};
    }
    /// Grows this rectangle by `expandSize` on every side; negative sizes shrink it.
    void ExpandBorders(Vector2Short expandSize) { *this = ExpandBorders(*this, expandSize); }
    static RectPoints ExpandBorders(const RectPoints& rect, Vector2Short expandSize);
    /// (0, 0) maps to the minimum corner tile and (1, 1) to the maximum corner tile.
    static Vector2 NormalizedToPoint(const RectPoints& r, Vector2 n);
    /// The position of `p` between the corner tiles, each axis limited to [0, 1]; 0 on a one-tile axis.
    static Vector2 PointToNormalized(const RectPoints& r, Vector2 p);
    /// `position` pulled onto the tile range of `r`, in floats.
    static Vector2 IntersectionPoint(const RectPoints& r, Vector2Short position);

    friend constexpr bool operator==(const RectPoints&, const RectPoints&) = default;
    constexpr bool Equals(const RectPoints& other) const { return *this == other; }
    /// "(x:{0}, y:{1}, width:{2}, height:{3})".
    std::string ToString() const;

private:
    std::int32_t FloatRow(std::int32_t index) const;
    constexpr bool ContainsXY(std::int32_t px, std::int32_t py) const {
        return xMin() <= px && px <= xMax() && yMin() <= py && py <= yMax();
    }
};

/// Hash and equality of rectangles for hash containers.
struct RectPointsEqualityComparer {
    constexpr bool operator()(const RectPoints& a, const RectPoints& b) const { return a == b; }
    constexpr std::size_t operator()(const RectPoints& r) const {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(GetHashCode(r)));
    }
    constexpr bool Equals(const RectPoints& a, const RectPoints& b) const { return a == b; }
    /// ((h(x) × 397 ^ h(y)) × 397 ^ h(width)) × 397 ^ h(height), wrapping; h(v) repeats v's 16 bits twice.
    constexpr std::int32_t GetHashCode(const RectPoints& r) const {
        std::uint32_t hash = Half(r.x);
        hash = hash * 397u ^ Half(r.y);
        hash = hash * 397u ^ Half(r.width);
        hash = hash * 397u ^ Half(r.height);
        return static_cast<std::int32_t>(hash);
    }

private:
    static constexpr std::uint32_t Half(std::int16_t v) {
        const std::uint32_t u = static_cast<std::uint16_t>(v);
        return u | (u << 16);
    }
};

inline constexpr RectPoints RectPoints::Zero{0, 0, 0, 0};
inline constexpr RectPoints RectPoints::One{0, 0, 1, 1};
inline constexpr RectPointsEqualityComparer RectPoints::Comparer{};

}  // namespace terrarch::core

template <>
struct std::hash<terrarch::core::RectPoints> : terrarch::core::RectPointsEqualityComparer {};
