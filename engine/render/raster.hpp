// The pixel loops shared by every drawing call: nearest-texel blits, axis-aligned or through an affine map.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/render/color.hpp"
#include "engine/render/image.hpp"
#include "engine/render/material.hpp"
#include "engine/render/rect.hpp"
#include "engine/render/texel_view.hpp"

namespace terrarch::engine::render::raster {

/// The first pixel whose centre lies at or right of `edge`: pixels [First(a), First(b)) cover [a, b).
/// Neighbours that share an edge value therefore share no pixel and leave no gap.
inline int FirstPixel(float edge) {
    return static_cast<int>(std::ceil(edge - 0.5f));
}

/// Frame position of texel coordinates (u right, v down): (a u + b v + tx, c u + d v + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

// Pixel operations; KeepsOpaque tells whether an opaque texel always comes out opaque.
struct CopyOp {
    Color operator()(Color c) const { return c; }
    bool KeepsOpaque() const { return true; }
};
struct TintOp {
    Color tint;
    Color operator()(Color c) const { return Multiply(c, tint); }
    bool KeepsOpaque() const { return tint.a == 255; }
};
struct ShaderOp {
    const Shader* shader;
    const Material* material;
    Color tint;
    Color operator()(Color c) const { return shader->Shade(c, tint, *material); }
    bool KeepsOpaque() const { return false; }
};

/// Whether every texel of `src` is opaque, so that drawing it replaces the pixels under it.
inline bool IsOpaque(const TexelView& src) {
    unsigned alpha = 255;
    for (int v = 0; v < src.height; ++v) {
        const Color* row = src.Row(v);
        for (int u = 0; u < src.width; ++u)
            alpha &= row[u].a;
    }
    return alpha == 255;
}

/// Calls `f` with the cheapest pixel operation for `material` and `tint`.
template <typename F>
void WithOp(const Material* material, Color tint, F&& f) {
    if (material && material->GetShader()) {
        f(ShaderOp{material->GetShader(), material, tint});
    } else if (tint == colors::White) {
        f(CopyOp{});
    } else {
        f(TintOp{tint});
    }
}

/// Room for a row of shaded texels, left uninitialised: filling it on every call would cost as much as
/// drawing the row.
class ShadedRow {
  public:
    static constexpr int kSize = 256;
    ShadedRow() {}  // leaves the bytes uninitialised on purpose
    Color& operator[](int i) { return Data()[i]; }
    Color* Data() { return reinterpret_cast<Color*>(bytes_); }

  private:
    alignas(Color) unsigned char bytes_[kSize * sizeof(Color)];
};

namespace detail {

// Four pixels at a time as eight 16-bit lanes, each holding two channels of one pixel; GCC and clang lower
// these to the target's vector instructions (or to plain integer code where it has none).
using U16x8 = std::uint16_t __attribute__((vector_size(16)));
using U32x4 = std::uint32_t __attribute__((vector_size(16)));

inline constexpr std::uint32_t kAlphaBits = std::bit_cast<std::uint32_t>(Color{0, 0, 0, 255});
inline constexpr int kAlphaShift = std::countr_zero(kAlphaBits);

inline U32x4 Load4(const Color* p) {
    U32x4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void Store4(Color* p, U32x4 v) {
    std::memcpy(static_cast<void*>(p), &v, sizeof v);
}

/// x / 255 rounded down, exact for every x up to 255 * 255 + 255 (each lane).
inline U16x8 Div255(U16x8 x) {
    return (x + 1 + (x >> 8)) >> 8;
}
inline std::uint8_t Div255(unsigned x) {
    return static_cast<std::uint8_t>((x + 1 + (x >> 8)) >> 8);
}

/// Four pixels of `src` over four opaque pixels of `dst`, with each pixel's coverage in both 16-bit lanes of
/// its 32 bits in `sa`.
inline U32x4 OverOpaque4(U32x4 src, U32x4 dst, U16x8 sa) {
    const U16x8 ia = 255 - sa;
    const auto s = std::bit_cast<U16x8>(src | kAlphaBits);  // an alpha of 255 makes the result's alpha 255
    const auto d = std::bit_cast<U16x8>(dst);
    const U16x8 lo = Div255((s & 0xFF) * sa + (d & 0xFF) * ia);
    const U16x8 hi = Div255((s >> 8) * sa + (d >> 8) * ia);
    return std::bit_cast<U32x4>(lo | (hi << 8));
}

}  // namespace detail

/// Blend(dst, src) for an opaque `dst`: the output alpha is then 255, so each channel is
/// (s sa + d (255 - sa)) / 255 rounded down, the very value Blend computes, without its divisions.
inline Color BlendOverOpaque(Color dst, Color src) {
    const unsigned sa = src.a, ia = 255 - sa;
    return {detail::Div255(src.r * sa + dst.r * ia), detail::Div255(src.g * sa + dst.g * ia),
            detail::Div255(src.b * sa + dst.b * ia), 255};
}

/// Copies `n` pixels four at a time (short rows, where a call to memcpy would cost more than the copy).
inline void CopyPixels(Color* out, const Color* in, int n) {
    if (n < 4) {
        for (int i = 0; i < n; ++i)
            out[i] = in[i];
        return;
    }
    int i = 0;
    for (; i + 4 <= n; i += 4)
        detail::Store4(out + i, detail::Load4(in + i));
    if (i < n) detail::Store4(out + n - 4, detail::Load4(in + n - 4));  // the last four, overlapping
}

/// Whether every one of the `n` pixels is opaque.
inline bool AllOpaque(const Color* p, int n) {
    unsigned alpha = 255;
    for (int i = 0; i < n; ++i)
        alpha &= p[i].a;
    return alpha == 255;
}

/// Blends a run of shaded texels over `out`; a run that is wholly opaque is copied. The pixels come out as
/// Blend gives them; over an opaque frame (the camera clears to an opaque colour) four are blended at a time.
inline void BlendRow(Color* out, const Color* row, int n, bool opaque) {
    if (opaque) {
        std::memcpy(out, row, static_cast<std::size_t>(n) * sizeof(Color));
        return;
    }
    if (!AllOpaque(out, n)) {
        for (int i = 0; i < n; ++i)
            out[i] = Blend(out[i], row[i]);
        return;
    }
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const detail::U32x4 src = detail::Load4(row + i);
        const detail::U32x4 a = (src & detail::kAlphaBits) >> detail::kAlphaShift;
        detail::Store4(out + i, detail::OverOpaque4(src, detail::Load4(out + i),
                                                    std::bit_cast<detail::U16x8>(a | (a << 16))));
    }
    for (; i < n; ++i)
        out[i] = BlendOverOpaque(out[i], row[i]);
}

/// Blends one colour over `n` pixels, as Blend would each of them.
inline void BlendFill(Color* out, Color c, int n) {
    if (c.a == 255) {
        std::fill(out, out + n, c);
        return;
    }
    if (c.a == 0) return;
    if (!AllOpaque(out, n)) {
        for (int i = 0; i < n; ++i)
            out[i] = Blend(out[i], c);
        return;
    }
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(c);
    const detail::U32x4 src = {bits, bits, bits, bits};
    const auto sa = static_cast<std::uint16_t>(c.a);
    const detail::U16x8 coverage = {sa, sa, sa, sa, sa, sa, sa, sa};
    int i = 0;
    for (; i + 4 <= n; i += 4)
        detail::Store4(out + i, detail::OverOpaque4(src, detail::Load4(out + i), coverage));
    for (; i < n; ++i)
        out[i] = BlendOverOpaque(out[i], c);
}

/// Blends into frame pixels [px0, px1) x [py0, py1) (clipped to the frame) the texel of `src` under each
/// pixel centre, with `src` stretched over `rect` and mirrored as asked. `srcOpaque` promises that every
/// texel of `src` is opaque (IsOpaque), which lets the pixels be written without blending.
///
/// The texel column of each pixel column is found once per call and the shaded texels of a texel row once
/// per run of pixel rows that show it; the pixel loops then only copy or blend. A sprite stretched to at
/// least two pixels a texel is shaded and blended a run of equal texels at a time, and a wholly transparent
/// run of pixels is skipped, so the cost follows the texels shown rather than the pixels covered.
template <typename Op>
void BlitSpan(Image& frame, const TexelView& src, int px0, int px1, int py0, int py1, RectF rect, bool flipX,
              bool flipY, const Op& op, bool srcOpaque = false) {
    px0 = std::max(px0, 0);
    py0 = std::max(py0, 0);
    px1 = std::min(px1, frame.Width());
    py1 = std::min(py1, frame.Height());
    if (px0 >= px1 || py0 >= py1 || src.Empty() || rect.w <= 0 || rect.h <= 0) return;
    const float su = src.width / rect.w, sv = src.height / rect.h;
    constexpr int kChunk = ShadedRow::kSize;  // pixel columns handled at a time: the buffers stay on the stack
    int columns[kChunk];
    ShadedRow shaded;
    // runs of pixel columns showing one texel column: runStart[r] .. runStart[r + 1]
    int runStart[kChunk + 1];
    for (int cx0 = px0; cx0 < px1; cx0 += kChunk) {
        const int n = std::min(kChunk, px1 - cx0);
        int runs = 0;
        for (int i = 0; i < n; ++i) {
            int u = std::clamp(static_cast<int>((cx0 + i + 0.5f - rect.x) * su), 0, src.width - 1);
            columns[i] = flipX ? src.width - 1 - u : u;
            if (i == 0 || columns[i] != columns[i - 1]) runStart[runs++] = i;
        }
        runStart[runs] = n;
        if (srcOpaque && op.KeepsOpaque()) {
            // every pixel is replaced: shade straight into the frame, and copy rows that show one texel row
            int shownRow = -1;
            for (int y = py0; y < py1; ++y) {
                int v = std::clamp(static_cast<int>((y + 0.5f - rect.y) * sv), 0, src.height - 1);
                if (flipY) v = src.height - 1 - v;
                Color* out = &frame.At(cx0, y);
                if (v == shownRow) {
                    std::memcpy(out, &frame.At(cx0, y - 1), static_cast<std::size_t>(n) * sizeof(Color));
                    continue;
                }
                const Color* texels = src.Row(v);
                for (int i = 0; i < n; ++i)
                    out[i] = op(texels[columns[i]]);
                shownRow = v;
            }
            continue;
        }
        const bool byRuns = runs * 2 <= n;  // each texel spans two pixels or more on average
        int shadedRow = -1;
        bool opaque = true;
        bool clear = false;  // a run of wholly transparent texels leaves its pixels as they are
        for (int y = py0; y < py1; ++y) {
            int v = std::clamp(static_cast<int>((y + 0.5f - rect.y) * sv), 0, src.height - 1);
            if (flipY) v = src.height - 1 - v;
            if (v != shadedRow) {
                const Color* texels = src.Row(v);
                unsigned alpha = 255;
                unsigned any = 0;
                if (byRuns) {
                    for (int r = 0; r < runs; ++r) {
                        const Color c = op(texels[columns[runStart[r]]]);
                        shaded[r] = c;
                        alpha &= c.a;
                        any |= c.a;
                    }
                } else {
                    for (int i = 0; i < n; ++i)
                        shaded[i] = op(texels[columns[i]]);
                    for (int i = 0; i < n; ++i) {
                        alpha &= shaded[i].a;
                        any |= shaded[i].a;
                    }
                }
                opaque = alpha == 255;
                clear = any == 0;
                shadedRow = v;
            }
            if (clear) continue;
            Color* out = &frame.At(cx0, y);
            if (!byRuns) {
                BlendRow(out, shaded.Data(), n, opaque);
                continue;
            }
            for (int r = 0; r < runs; ++r)
                BlendFill(out + runStart[r], shaded[r], runStart[r + 1] - runStart[r]);
        }
    }
}

/// BlitSpan with the texel column of each frame column (`columns[x]`) and the texel row of each frame row
/// (`rows[y]`) worked out by the caller, who draws many spans through one mapping; [px0, px1) x [py0, py1)
/// lies inside the frame.
template <typename Op>
void BlitMapped(Image& frame, const TexelView& src, const int* columns, const int* rows, int px0, int px1,
                int py0, int py1, const Op& op, bool srcOpaque) {
    const bool replaces = srcOpaque && op.KeepsOpaque();
    ShadedRow shaded;
    for (int y = py0; y < py1; ++y) {
        const Color* texels = src.Row(rows[y]);
        Color* out = &frame.At(0, y);
        if (replaces) {
#pragma GCC unroll 4
            for (int x = px0; x < px1; ++x)
                out[x] = op(texels[columns[x]]);
            continue;
        }
        for (int x0 = px0; x0 < px1; x0 += ShadedRow::kSize) {
            const int n = std::min(ShadedRow::kSize, px1 - x0);
            for (int i = 0; i < n; ++i)
                shaded[i] = op(texels[columns[x0 + i]]);
            BlendRow(out + x0, shaded.Data(), n, false);
        }
    }
}

/// Blends `src` stretched over `rect`, covering the pixels whose centres lie inside it.
template <typename Op>
void BlitRect(Image& frame, const TexelView& src, RectF rect, bool flipX, bool flipY, const Op& op,
              bool srcOpaque = false) {
    BlitSpan(frame, src, FirstPixel(rect.x), FirstPixel(rect.x + rect.w), FirstPixel(rect.y),
             FirstPixel(rect.y + rect.h), rect, flipX, flipY, op, srcOpaque);
}

/// Blends `src` mapped by `m`: each pixel whose centre maps back inside the texels takes that texel.
/// A map that squashes the texels to a line draws nothing.
template <typename Op>
void BlitAffine(Image& frame, const TexelView& src, const Affine2& m, const Op& op) {
    if (src.Empty()) return;
    const float det = m.a * m.d - m.b * m.c;
    if (std::fabs(det) < 1e-6f) return;
    const float w = static_cast<float>(src.width), h = static_cast<float>(src.height);
    const float xs[4] = {m.tx, m.a * w + m.tx, m.b * h + m.tx, m.a * w + m.b * h + m.tx};
    const float ys[4] = {m.ty, m.c * w + m.ty, m.d * h + m.ty, m.c * w + m.d * h + m.ty};
    const int x0 = std::max(0, FirstPixel(*std::min_element(xs, xs + 4)));
    const int x1 = std::min(frame.Width(), FirstPixel(*std::max_element(xs, xs + 4)));
    const int y0 = std::max(0, FirstPixel(*std::min_element(ys, ys + 4)));
    const int y1 = std::min(frame.Height(), FirstPixel(*std::max_element(ys, ys + 4)));
    const float inv = 1.0f / det;
    const float du = m.d * inv, dv = -m.c * inv;  // texel step for one pixel to the right
    for (int y = y0; y < y1; ++y) {
        const float fy = y + 0.5f - m.ty, fx = x0 + 0.5f - m.tx;
        float u = (m.d * fx - m.b * fy) * inv;
        float v = (-m.c * fx + m.a * fy) * inv;
        Color* out = &frame.At(0, y);
        for (int x = x0; x < x1; ++x, u += du, v += dv) {
            if (u < 0 || v < 0 || u >= w || v >= h) continue;
            const Color texel = src.Row(static_cast<int>(v))[static_cast<int>(u)];
            out[x] = Blend(out[x], op(texel));
        }
    }
}

}  // namespace terrarch::engine::render::raster
