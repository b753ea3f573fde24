// Vector2Short: one tile coordinate of two signed 16-bit numbers. Every result wraps at 16 bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "game/core/spatial_types.hpp"
#include "game/core/tile_math.hpp"

namespace terrarch::core {

struct Vector2ShortEqualityComparer;

/// A tile coordinate: x grows to the right, y upward. Arithmetic is done in 32 bits and cut to 16.
struct Vector2Short {
    std::int16_t x = 0;
    std::int16_t y = 0;

    static const Vector2Short zero;
    static const Vector2Short one;
    static const Vector2Short up;
    static const Vector2Short down;
    static const Vector2Short left;
    static const Vector2Short right;
    static const Vector2Short upRight;
    static const Vector2Short upLeft;
    static const Vector2Short downLeft;
    static const Vector2Short downRight;
    /// The hash and equality that hash containers of tile coordinates use.
    static const Vector2ShortEqualityComparer Comparer;

    constexpr Vector2Short() = default;
    /// Each component keeps its low 16 bits.
    constexpr Vector2Short(std::int32_t newX, std::int32_t newY)
        : x(tile_math::Wrap16(newX)), y(tile_math::Wrap16(newY)) {}
    /// From the mathematics library's vector, keeping the low 16 bits of each component.
    constexpr Vector2Short(Int2 v) : Vector2Short(v.x, v.y) {}  // NOLINT: implicit by design

    /// Overwrites both components (each cut to 16 bits).
    constexpr void Set(std::int32_t newX, std::int32_t newY) { *this = Vector2Short(newX, newY); }

    friend constexpr Vector2Short operator+(Vector2Short a, Vector2Short b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2Short operator-(Vector2Short a, Vector2Short b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2Short operator-(Vector2Short a) { return {-a.x, -a.y}; }
    friend constexpr Vector2Short operator*(Vector2Short a, Vector2Short b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2Short operator*(Vector2Short a, std::int32_t s) {
        return {tile_math::Wrap32(std::int64_t{a.x} * s), tile_math::Wrap32(std::int64_t{a.y} * s)};
    }

    /// Componentwise product of `a` and `b`.
    static constexpr Vector2Short Scale(Vector2Short a, Vector2Short b) { return a * b; }
    /// Multiplies this coordinate componentwise by `scale`.
    constexpr void Scale(Vector2Short scale) { *this = *this * scale; }
    static constexpr Vector2Short Min(Vector2Short l, Vector2Short r) {
        return {l.x < r.x ? l.x : r.x, l.y < r.y ? l.y : r.y};
    }
    static constexpr Vector2Short Max(Vector2Short l, Vector2Short r) {
        return {l.x > r.x ? l.x : r.x, l.y > r.y ? l.y : r.y};
    }
    /// Limits each component to [min, max]; where min exceeds max the result is max.
    constexpr void Clamp(Vector2Short min, Vector2Short max) {
        const std::int16_t cx = min.x > x ? min.x : x;
        const std::int16_t cy = min.y > y ? min.y : y;
        x = max.x < cx ? max.x : cx;
        y = max.y < cy ? max.y : cy;
    }

    /// x·x + y·y in 32 bits (wraps only at (-32768, -32768)).
    constexpr std::int32_t sqrMagnitude() const {
        return tile_math::Wrap32(std::int64_t{x} * x + std::int64_t{y} * y);
    }
    float magnitude() const;
    /// Length of the wrapped difference a − b.
    static float Distance(Vector2Short a, Vector2Short b) { return (a - b).magnitude(); }
    /// (x, y) divided by its length; (0, 0) stays (0, 0).
    Vector2 normalized() const;

    constexpr operator Vector2() const { return {float(x), float(y)}; }  // NOLINT: implicit by design
    constexpr explicit operator Vector3() const { return {float(x), float(y), 0.0f}; }
    constexpr explicit operator Vector3Int() const { return {x, y, 0}; }
    constexpr operator Int2() const { return {x, y}; }  // NOLINT: implicit by design

    /// Components rounded down, cut to 16 bits.
    static Vector2Short FloorToInt(Vector2 v);
    /// Components rounded up, cut to 16 bits.
    static Vector2Short CeilToInt(Vector2 v);
    /// Components rounded to nearest, ties to even, cut to 16 bits.
    static Vector2Short RoundToInt(Vector2 v);
    /// Components rounded to nearest with the given midpoint rule (in double precision), cut to 16 bits.
    static Vector2Short RoundToInt(Vector2 v, MidpointRounding rounding);

    friend constexpr bool operator==(const Vector2Short&, const Vector2Short&) = default;
    constexpr bool Equals(Vector2Short other) const { return *this == other; }
    /// (x × 33) XOR y on the sign-extended components.
    constexpr std::int32_t GetHashCode() const { return (std::int32_t{x} * 33) ^ std::int32_t{y}; }
    /// "(x, y)" in plain decimal.
    std::string ToString() const;
};

/// Hash and equality of tile coordinates for hash containers.
struct Vector2ShortEqualityComparer {
    constexpr bool operator()(Vector2Short a, Vector2Short b) const { return a == b; }
    constexpr std::size_t operator()(Vector2Short v) const {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(v.GetHashCode()));
    }
    constexpr bool Equals(Vector2Short a, Vector2Short b) const { return a == b; }
    constexpr std::int32_t GetHashCode(Vector2Short v) const { return v.GetHashCode(); }
};

inline constexpr Vector2Short Vector2Short::zero{0, 0};
inline constexpr Vector2Short Vector2Short::one{1, 1};
inline constexpr Vector2Short Vector2Short::up{0, 1};
inline constexpr Vector2Short Vector2Short::down{0, -1};
inline constexpr Vector2Short Vector2Short::left{-1, 0};
inline constexpr Vector2Short Vector2Short::right{1, 0};
inline constexpr Vector2Short Vector2Short::upRight{1, 1};
inline constexpr Vector2Short Vector2Short::upLeft{-1, 1};
inline constexpr Vector2Short Vector2Short::downLeft{-1, -1};
inline constexpr Vector2Short Vector2Short::downRight{1, -1};
inline constexpr Vector2ShortEqualityComparer Vector2Short::Comparer{};

// Mixed arithmetic. The engine's integer vector keeps full 32 bits; the mathematics vector wraps at 16.
namespace vector2_short_detail {

template <typename R, typename A, typename B, typename Op>
constexpr R Zip(A a, B b, Op op) {
    return R{tile_math::Wrap32(op(std::int64_t{a.x}, std::int64_t{b.x})),
             tile_math::Wrap32(op(std::int64_t{a.y}, std::int64_t{b.y}))};
}
template <typename R, typename A, typename B>
constexpr R Add(A a, B b) {
    return Zip<R>(a, b, [](std::int64_t l, std::int64_t r) { return l + r; });
}
template <typename R, typename A, typename B>
constexpr R Sub(A a, B b) {
    return Zip<R>(a, b, [](std::int64_t l, std::int64_t r) { return l - r; });
}
template <typename R, typename A, typename B>
constexpr R Mul(A a, B b) {
    return Zip<R>(a, b, [](std::int64_t l, std::int64_t r) { return l * r; });
}

}  // namespace vector2_short_detail

constexpr Vector2Int operator+(Vector2Int a, Vector2Short b) {
    return vector2_short_detail::Add<Vector2Int>(a, b);
}
constexpr Vector2Int operator-(Vector2Int a, Vector2Short b) {
    return vector2_short_detail::Sub<Vector2Int>(a, b);
}
constexpr Vector2Int operator*(Vector2Int a, Vector2Short b) {
    return vector2_short_detail::Mul<Vector2Int>(a, b);
}
constexpr Vector2Int operator+(Vector2Short a, Vector2Int b) {
    return vector2_short_detail::Add<Vector2Int>(a, b);
}
constexpr Vector2Int operator-(Vector2Short a, Vector2Int b) {
    return vector2_short_detail::Sub<Vector2Int>(a, b);
}
constexpr Vector2Int operator*(Vector2Short a, Vector2Int b) {
    return vector2_short_detail::Mul<Vector2Int>(a, b);
}
constexpr Vector2Short operator+(Int2 a, Vector2Short b) {
    return vector2_short_detail::Add<Vector2Short>(a, b);
}
constexpr Vector2Short operator-(Int2 a, Vector2Short b) {
    return vector2_short_detail::Sub<Vector2Short>(a, b);
}
constexpr Vector2Short operator*(Int2 a, Vector2Short b) {
    return vector2_short_detail::Mul<Vector2Short>(a, b);
}
constexpr Vector2Short operator+(Vector2Short a, Int2 b) {
    return vector2_short_detail::Add<Vector2Short>(a, b);
}
constexpr Vector2Short operator-(Vector2Short a, Int2 b) {
    return vector2_short_detail::Sub<Vector2Short>(a, b);
}
constexpr Vector2Short operator*(Vector2Short a, Int2 b) {
    return vector2_short_detail::Mul<Vector2Short>(a, b);
}

}  // namespace terrarch::core

template <>
struct std::hash<terrarch::core::Vector2Short> : terrarch::core::Vector2ShortEqualityComparer {};
