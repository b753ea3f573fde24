// RGBA colours, 8 bits a channel.
#pragma once

#include <cstdint>

namespace terrarch::engine::render {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    static constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b, 255}; }
    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), 255};
    }
    constexpr Color WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color Black = Color::Rgb(0, 0, 0);
inline constexpr Color White = Color::Rgb(255, 255, 255);
inline constexpr Color Transparent = {0, 0, 0, 0};
}  // namespace colors

/// `src` drawn over `dst` with `src.a` as coverage ("over" compositing, straight alpha).
constexpr Color Blend(Color dst, Color src) {
    if (src.a == 255) return src;
    if (src.a == 0) return dst;
    const unsigned sa = src.a, da = dst.a;
    const unsigned outA = sa + da * (255 - sa) / 255;
    auto mix = [&](unsigned s, unsigned d) {
        return static_cast<std::uint8_t>((s * sa + d * da * (255 - sa) / 255) / (outA == 0 ? 1 : outA));
    };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), static_cast<std::uint8_t>(outA)};
}

/// Channel-wise product, the way a tint colours a sprite.
constexpr Color Multiply(Color a, Color b) {
    auto m = [](unsigned x, unsigned y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

}  // namespace terrarch::engine::render
