// The pixel loops shared by every drawing call: nearest-texel blits, axis-aligned or through an affine map.
#pragma once

#include <algorithm>
#include <cmath>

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

struct CopyOp {
    Color operator()(Color c) const { return c; }
};
struct TintOp {
    Color tint;
    Color operator()(Color c) const { return Multiply(c, tint); }
};
struct ShaderOp {
    const Shader* shader;
    const Material* material;
    Color tint;
    Color operator()(Color c) const { return shader->Shade(c, tint, *material); }
};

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

/// Blends into frame pixels [px0, px1) x [py0, py1) (clipped to the frame) the texel of `src` under each
/// pixel centre, with `src` stretched over `rect` and mirrored as asked.
template <typename Op>
void BlitSpan(Image& frame, const TexelView& src, int px0, int px1, int py0, int py1, RectF rect, bool flipX,
              bool flipY, const Op& op) {
    px0 = std::max(px0, 0);
    py0 = std::max(py0, 0);
    px1 = std::min(px1, frame.Width());
    py1 = std::min(py1, frame.Height());
    if (px0 >= px1 || py0 >= py1 || src.Empty() || rect.w <= 0 || rect.h <= 0) return;
    const float su = src.width / rect.w, sv = src.height / rect.h;
    for (int y = py0; y < py1; ++y) {
        int v = std::clamp(static_cast<int>((y + 0.5f - rect.y) * sv), 0, src.height - 1);
        if (flipY) v = src.height - 1 - v;
        const Color* texels = src.Row(v);
        Color* out = &frame.At(0, y);
        for (int x = px0; x < px1; ++x) {
            int u = std::clamp(static_cast<int>((x + 0.5f - rect.x) * su), 0, src.width - 1);
            if (flipX) u = src.width - 1 - u;
            out[x] = Blend(out[x], op(texels[u]));
        }
    }
}

/// Blends `src` stretched over `rect`, covering the pixels whose centres lie inside it.
template <typename Op>
void BlitRect(Image& frame, const TexelView& src, RectF rect, bool flipX, bool flipY, const Op& op) {
    BlitSpan(frame, src, FirstPixel(rect.x), FirstPixel(rect.x + rect.w), FirstPixel(rect.y),
             FirstPixel(rect.y + rect.h), rect, flipX, flipY, op);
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
