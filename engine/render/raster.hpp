// The pixel loops shared by every drawing call: nearest-texel blits, axis-aligned or through an affine map.
#pragma once

#include <algorithm>
#include <cmath>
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

/// Blends a run of shaded texels over `out`; a run that is wholly opaque is copied.
inline void BlendRow(Color* out, const Color* row, int n, bool opaque) {
    if (opaque) {
        std::memcpy(out, row, static_cast<std::size_t>(n) * sizeof(Color));
        return;
    }
    for (int i = 0; i < n; ++i) {
        const Color c = row[i];
        if (c.a == 255) {
            out[i] = c;
        } else if (c.a != 0) {
            out[i] = Blend(out[i], c);
        }
    }
}

/// Blends into frame pixels [px0, px1) x [py0, py1) (clipped to the frame) the texel of `src` under each
/// pixel centre, with `src` stretched over `rect` and mirrored as asked. `srcOpaque` promises that every
/// texel of `src` is opaque (IsOpaque), which lets the pixels be written without blending.
///
/// The texel column of each pixel column is found once per call and the shaded texels of a texel row once
/// per run of pixel rows that show it; the pixel loops then only copy or blend.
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
    for (int cx0 = px0; cx0 < px1; cx0 += kChunk) {
        const int n = std::min(kChunk, px1 - cx0);
        for (int i = 0; i < n; ++i) {
            int u = std::clamp(static_cast<int>((cx0 + i + 0.5f - rect.x) * su), 0, src.width - 1);
            columns[i] = flipX ? src.width - 1 - u : u;
        }
        if (srcOpaque && op.KeepsOpaque()) {
            // every pixel is replaced: shade straight into the frame
            for (int y = py0; y < py1; ++y) {
                int v = std::clamp(static_cast<int>((y + 0.5f - rect.y) * sv), 0, src.height - 1);
                if (flipY) v = src.height - 1 - v;
                const Color* texels = src.Row(v);
                Color* out = &frame.At(cx0, y);
                for (int i = 0; i < n; ++i)
                    out[i] = op(texels[columns[i]]);
            }
            continue;
        }
        int shadedRow = -1;
        bool opaque = true;
        bool clear = false;  // a run of wholly transparent texels leaves its pixels as they are
        for (int y = py0; y < py1; ++y) {
            int v = std::clamp(static_cast<int>((y + 0.5f - rect.y) * sv), 0, src.height - 1);
            if (flipY) v = src.height - 1 - v;
            if (v != shadedRow) {
                const Color* texels = src.Row(v);
                for (int i = 0; i < n; ++i)
                    shaded[i] = op(texels[columns[i]]);
                unsigned alpha = 255;
                unsigned any = 0;
                for (int i = 0; i < n; ++i) {
                    alpha &= shaded[i].a;
                    any |= shaded[i].a;
                }
                opaque = alpha == 255;
                clear = any == 0;
                shadedRow = v;
            }
            if (!clear) BlendRow(&frame.At(cx0, y), shaded.Data(), n, opaque);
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
    for (int y = py0; y < py1; ++y) {
        const Color* texels = src.Row(rows[y]);
        Color* out = &frame.At(0, y);
        if (replaces) {
#pragma GCC unroll 4
            for (int x = px0; x < px1; ++x)
                out[x] = op(texels[columns[x]]);
        } else {
            for (int x = px0; x < px1; ++x)
                out[x] = Blend(out[x], op(texels[columns[x]]));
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
