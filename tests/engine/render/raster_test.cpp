// The pixel loops against their plain definition: every pixel whose centre lies in the rectangle takes the
// texel under that centre, shaded, blended "over" with Blend. Runs of texels, four-pixel blends and the
// opaque-frame shortcut must give exactly these bytes, over opaque and see-through frames alike.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/raster.hpp"

namespace terrarch::engine::render {
namespace {

Color RandomColor(std::mt19937& rng, bool opaque) {
    std::uniform_int_distribution<int> byte(0, 255);
    const auto c = [&] { return static_cast<std::uint8_t>(byte(rng)); };
    Color color{c(), c(), c(), c()};
    // plenty of the two alphas with shortcuts of their own
    const int kind = byte(rng) % 4;
    if (opaque || kind == 0) color.a = 255;
    if (!opaque && kind == 1) color.a = 0;
    return color;
}

/// Frame pixels the slow way: one Blend per pixel, the texel found from the pixel centre.
template <typename Op>
void Reference(Image& frame, const TexelView& src, RectF rect, bool flipX, bool flipY, const Op& op) {
    const int x0 = std::max(0, raster::FirstPixel(rect.x)), x1 = std::min(frame.Width(), raster::FirstPixel(rect.x + rect.w));
    const int y0 = std::max(0, raster::FirstPixel(rect.y)), y1 = std::min(frame.Height(), raster::FirstPixel(rect.y + rect.h));
    const float su = src.width / rect.w, sv = src.height / rect.h;
    for (int y = y0; y < y1; ++y) {
        int v = std::clamp(static_cast<int>((y + 0.5f - rect.y) * sv), 0, src.height - 1);
        if (flipY) v = src.height - 1 - v;
        for (int x = x0; x < x1; ++x) {
            int u = std::clamp(static_cast<int>((x + 0.5f - rect.x) * su), 0, src.width - 1);
            if (flipX) u = src.width - 1 - u;
            frame.At(x, y) = Blend(frame.At(x, y), op(src.Row(v)[u]));
        }
    }
}

TEST(Raster, BlendingOverAnOpaquePixelEqualsBlendForEveryCoverage) {
    // every destination value in one row, every coverage, and source values from 0 to 255 in steps of 5
    constexpr int kRow = 256 + 3;  // a tail past the four-pixel steps
    std::vector<Color> dst(kRow), out(kRow), src(kRow);
    for (int d = 0; d < kRow; ++d)
        dst[static_cast<std::size_t>(d)] = {static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(255 - d % 256),
                                            static_cast<std::uint8_t>(d * 7), 255};
    long mismatches = 0;
    for (int sa = 0; sa < 256; ++sa) {
        for (int s = 0; s < 256; s += 5) {
            const Color c{static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(s ^ 0x5A),
                          static_cast<std::uint8_t>(255 - s), static_cast<std::uint8_t>(sa)};
            out = dst;
            raster::BlendFill(out.data(), c, kRow);
            for (int i = 0; i < kRow; ++i)
                mismatches += out[static_cast<std::size_t>(i)] != Blend(dst[static_cast<std::size_t>(i)], c);
            // the same colour in a row of texels, every other one see-through
            for (int i = 0; i < kRow; ++i)
                src[static_cast<std::size_t>(i)] = i % 2 ? c : c.WithAlpha(static_cast<std::uint8_t>(255 - sa));
            out = dst;
            raster::BlendRow(out.data(), src.data(), kRow, false);
            for (int i = 0; i < kRow; ++i) {
                mismatches += out[static_cast<std::size_t>(i)] !=
                              Blend(dst[static_cast<std::size_t>(i)], src[static_cast<std::size_t>(i)]);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(Raster, BlitsEqualThePerPixelDefinitionAtEveryScaleAndFrame) {
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    constexpr int kW = 300, kH = 40;  // wider than one chunk of columns
    struct Scale {
        const char* what;
        float pixelsPerTexel;
    };
    const Scale scales[] = {{"minified", 0.8f}, {"one to one", 1.0f}, {"slightly stretched", 1.3f},
                            {"blocky", 12.8f},  {"stretched far", 40.0f}};
    for (const Scale& scale : scales) {
        for (int round = 0; round < 40; ++round) {
            SCOPED_TRACE(::testing::Message() << scale.what << ", round " << round);
            const bool opaqueSprite = round % 4 == 0;
            const bool seeThroughFrame = round % 3 == 0;  // a frame that is not cleared to an opaque colour
            const int tw = 1 + static_cast<int>(unit(rng) * 24), th = 1 + static_cast<int>(unit(rng) * 12);
            std::vector<Color> texels(static_cast<std::size_t>(tw * th));
            for (Color& t : texels) t = RandomColor(rng, opaqueSprite);
            if (!opaqueSprite && round % 5 == 1) {
                for (int x = 0; x < tw; ++x) texels[static_cast<std::size_t>(x)] = colors::Transparent;  // a clear row
            }
            const TexelView view{texels.data(), tw, th, tw};
            Image frame(kW, kH);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) frame.At(x, y) = RandomColor(rng, !seeThroughFrame);
            Image expected = frame;
            const RectF rect{unit(rng) * 60 - 30, unit(rng) * 20 - 10, tw * scale.pixelsPerTexel * (0.9f + unit(rng) * 0.2f),
                             th * scale.pixelsPerTexel * (0.9f + unit(rng) * 0.2f)};
            const bool flipX = round % 2 == 1, flipY = round % 7 == 3;
            const Color tint = round % 3 == 1 ? colors::White : RandomColor(rng, round % 6 == 2);
            raster::WithOp(nullptr, tint, [&](const auto& op) {
                raster::BlitRect(frame, view, rect, flipX, flipY, op, opaqueSprite && raster::IsOpaque(view));
                Reference(expected, view, rect, flipX, flipY, op);
            });
            int different = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) different += frame.At(x, y) != expected.At(x, y);
            ASSERT_EQ(different, 0);
        }
    }
}

TEST(Raster, MappedBlitsEqualThePerPixelDefinition) {
    // a cell of a tile layer: columns and rows mapped by the caller
    std::mt19937 rng(99);
    constexpr int kW = 20, kH = 6, kTexels = 16;
    std::vector<Color> texels(kTexels * kTexels);
    for (Color& t : texels) t = RandomColor(rng, false);
    const TexelView view{texels.data(), kTexels, kTexels, kTexels};
    int columns[kW], rows[kH];
    for (int x = 0; x < kW; ++x) columns[x] = (x * 5) % kTexels;
    for (int y = 0; y < kH; ++y) rows[y] = (y * 3) % kTexels;
    for (const bool seeThroughFrame : {false, true}) {
        Image frame(kW, kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) frame.At(x, y) = RandomColor(rng, !seeThroughFrame);
        Image expected = frame;
        const raster::TintOp op{Color{200, 100, 50, 180}};
        raster::BlitMapped(frame, view, columns, rows, 2, kW - 1, 1, kH, op, false);
        for (int y = 1; y < kH; ++y)
            for (int x = 2; x < kW - 1; ++x)
                expected.At(x, y) = Blend(expected.At(x, y), op(view.Row(rows[y])[columns[x]]));
        EXPECT_EQ(frame, expected) << (seeThroughFrame ? "see-through frame" : "opaque frame");
    }
}

}  // namespace
}  // namespace terrarch::engine::render
