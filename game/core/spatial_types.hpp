// Spatial value kinds of the game: float and integer vectors, rectangles and a float colour.
#pragma once

#include <cstdint>

#include "engine/scene/vector.hpp"
#include "game/core/tile_math.hpp"

namespace terrarch::core {

/// Float vectors are the engine's own, so positions pass between scene objects and game code unchanged.
using Vector2 = engine::scene::Vector2;
using Vector3 = engine::scene::Vector3;

/// The engine's two-component 32-bit integer vector; sums with tile coordinates stay 32-bit.
struct Vector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

/// The engine's three-component 32-bit integer vector.
struct Vector3Int {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    friend constexpr bool operator==(const Vector3Int&, const Vector3Int&) = default;
};

/// The mathematics library's two-component 32-bit integer vector; sums with tile coordinates wrap at 16 bits.
struct Int2 {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend constexpr bool operator==(const Int2&, const Int2&) = default;
};

/// Float rectangle; its maximum on an axis is the position plus the size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Integer rectangle; on an axis its minimum is the smaller and its (exclusive) maximum the larger of
/// the position and the position plus the size, so negative sizes extend downward.
struct RectInt {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    constexpr std::int32_t xMin() const { return width < 0 ? End(x, width) : x; }
    constexpr std::int32_t yMin() const { return height < 0 ? End(y, height) : y; }
    constexpr std::int32_t xMax() const { return width < 0 ? x : End(x, width); }
    constexpr std::int32_t yMax() const { return height < 0 ? y : End(y, height); }
    friend constexpr bool operator==(const RectInt&, const RectInt&) = default;

private:
    static constexpr std::int32_t End(std::int32_t start, std::int32_t size) {
        return tile_math::Wrap32(std::int64_t{start} + size);
    }
};

/// Colour of four floats, each nominally in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace terrarch::core
