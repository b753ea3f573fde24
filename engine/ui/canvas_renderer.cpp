// Drawing the canvases.
#include "engine/ui/canvas_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/software_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_mask.hpp"

namespace terrarch::engine::ui {

namespace {

float Distance(const scene::Vector3& a, const scene::Vector3& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// A quad drawn pixel by pixel through a UI shader: uv and uv1 interpolated across it, from its corners
/// (bottom-left v[0], top-right v[2]).
void ShadeQuad(render::SoftwareRenderer& renderer, const UIVertex* v, const render::RectF& dst, render::Color tint,
               const render::Image* picture, const UiShader& shader, const render::Material& material) {
    render::Image& frame = renderer.MutableFrame();
    const render::RectI clip = renderer.Clip();
    const int x0 = std::max(clip.x, static_cast<int>(std::lround(dst.x)));
    const int y0 = std::max(clip.y, static_cast<int>(std::lround(dst.y)));
    const int x1 = std::min(clip.x + clip.w, static_cast<int>(std::lround(dst.x + dst.w)));
    const int y1 = std::min(clip.y + clip.h, static_cast<int>(std::lround(dst.y + dst.h)));
    for (int y = y0; y < y1; ++y) {
        // rows count from the top; the quad's v[0] is its bottom
        const float fy = 1.0f - ((static_cast<float>(y) + 0.5f - dst.y) / dst.h);
        for (int x = x0; x < x1; ++x) {
            const float fx = (static_cast<float>(x) + 0.5f - dst.x) / dst.w;
            const scene::Vector2 uv{v[0].uv.x + (v[2].uv.x - v[0].uv.x) * fx, v[0].uv.y + (v[2].uv.y - v[0].uv.y) * fy};
            const scene::Vector2 uv1{v[0].uv1.x + (v[2].uv1.x - v[0].uv1.x) * fx,
                                     v[0].uv1.y + (v[2].uv1.y - v[0].uv1.y) * fy};
            render::Color base = tint;
            if (picture) {
                const int px = std::clamp(static_cast<int>(uv.x * static_cast<float>(picture->Width())), 0, picture->Width() - 1);
                const int py = std::clamp(static_cast<int>((1.0f - uv.y) * static_cast<float>(picture->Height())), 0,
                                          picture->Height() - 1);
                base = shader.Shade(picture->At(px, py), tint, material);
            }
            const render::Color c = shader.ShadeUi(base, uv, uv1, material);
            if (c.a == 0) continue;
            frame.At(x, y) = render::Blend(frame.At(x, y), c);
        }
    }
}

/// One quad to draw, recorded while the canvases are walked and drawn after the walk: a quad that a later
/// opaque fill overwrites is then drawn only where that fill leaves it showing.
struct QuadOp {
    Graphic* graphic;
    std::size_t quad;
    const UIVertex* vertices;
    render::RectF dst;
    render::Color tint;
    render::RectI clip;
};

/// The pixels a later opaque fill writes: recorded op `op` fills `rect` (clipped), every pixel replaced.
struct OpaqueFill {
    std::size_t op;
    render::RectI rect;
};

render::RectI FillPixels(const render::RectF& dst) {
    return {static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
            static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h))};
}

/// Every pixel a quad at `dst` may touch (drawn or shaded), clipped to `clip`.
render::RectI TouchedPixels(const render::RectF& dst, const render::RectI& clip) {
    const int x0 = static_cast<int>(std::floor(dst.x)) - 1, y0 = static_cast<int>(std::floor(dst.y)) - 1;
    const int x1 = static_cast<int>(std::ceil(dst.x + dst.w)) + 1, y1 = static_cast<int>(std::ceil(dst.y + dst.h)) + 1;
    return render::Intersect({x0, y0, x1 - x0, y1 - y0}, clip);
}

bool Contains(const render::RectI& outer, const render::RectI& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool IsShaded(const Graphic& graphic) {
    const render::Material* material = graphic.GetMaterial().get();
    return material && dynamic_cast<const UiShader*>(material->GetShader()) != nullptr;
}

/// Records the quads of a graphic with their frame rectangles, tints and the clip they are drawn under.
void RecordGraphic(const render::SoftwareRenderer& renderer, Graphic& graphic, float alpha, std::vector<QuadOp>& ops,
                   std::vector<OpaqueFill>& fills) {
    const VertexHelper& mesh = graphic.Mesh();
    if (mesh.vertices.empty()) return;
    const scene::Vector2 pivot = graphic.GetRectTransform().WorldPivot();
    const render::Color state = graphic.StateTint();
    const float screenHeight = static_cast<float>(renderer.Height());
    for (std::size_t q = 0; q < mesh.QuadCount(); ++q) {
        const UIVertex* v = &mesh.vertices[q * 4];
        const float width = Distance(v[0].position, v[3].position);
        const float height = Distance(v[0].position, v[1].position);
        if (width <= 0 || height <= 0) continue;
        const float cx = pivot.x + (v[0].position.x + v[1].position.x + v[2].position.x + v[3].position.x) / 4;
        const float cy = pivot.y + (v[0].position.y + v[1].position.y + v[2].position.y + v[3].position.y) / 4;
        // canvas units are pixels from the bottom-left; the frame counts rows from the top
        const render::RectF dst{cx - width / 2, screenHeight - (cy + height / 2), width, height};
        render::Color tint = render::Multiply(v[0].color, state);
        tint.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(tint.a) * alpha));
        if (tint.a == 0) continue;
        // a plain opaque fill writes its colour over every pixel it covers, whatever lay there
        if (tint.a == 255 && !IsShaded(graphic) && !graphic.QuadImage(q)) {
            const render::RectI covered = render::Intersect(FillPixels(dst), renderer.Clip());
            if (covered.w > 0 && covered.h > 0) fills.push_back({ops.size(), covered});
        }
        ops.push_back({&graphic, q, v, dst, tint, renderer.Clip()});
    }
}

void DrawQuad(render::SoftwareRenderer& renderer, const QuadOp& op) {
    Graphic& graphic = *op.graphic;
    const UIVertex* v = op.vertices;
    const render::RectF& dst = op.dst;
    const render::Material* material = graphic.GetMaterial().get();
    if (const auto* ui = material ? dynamic_cast<const UiShader*>(material->GetShader()) : nullptr) {
        ShadeQuad(renderer, v, dst, op.tint, graphic.QuadImage(op.quad), *ui, *material);
    } else if (const render::Image* picture = graphic.QuadImage(op.quad)) {
        const float u0 = std::min(v[0].uv.x, v[2].uv.x), u1 = std::max(v[0].uv.x, v[2].uv.x);
        const float v0 = std::min(v[0].uv.y, v[2].uv.y), v1 = std::max(v[0].uv.y, v[2].uv.y);
        const int pw = picture->Width(), ph = picture->Height();
        const int sx = static_cast<int>(std::floor(u0 * static_cast<float>(pw)));
        const int sy = static_cast<int>(std::floor((1 - v1) * static_cast<float>(ph)));
        const int sw = std::max(1, static_cast<int>(std::lround((u1 - u0) * static_cast<float>(pw))));
        const int sh = std::max(1, static_cast<int>(std::lround((v1 - v0) * static_cast<float>(ph))));
        renderer.DrawImage(*picture, {sx, sy, sw, sh}, dst, op.tint);
    } else {
        renderer.FillRect(FillPixels(dst), op.tint);
    }
}

/// Draws the recorded quads in order. A quad wholly under a later opaque fill is left out, and a fill
/// partly under one is drawn around it: that fill replaces those pixels anyway, so the frame comes out the same.
void DrawOps(render::SoftwareRenderer& renderer, const std::vector<QuadOp>& ops, const std::vector<OpaqueFill>& fills) {
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const QuadOp& op = ops[i];
        const render::RectI touched = TouchedPixels(op.dst, op.clip);
        if (touched.w <= 0 || touched.h <= 0) continue;
        // the later fill that hides the most of this quad
        const render::RectI* cover = nullptr;
        long coveredArea = 0;
        for (const OpaqueFill& fill : fills) {
            if (fill.op <= i) continue;
            const render::RectI common = render::Intersect(fill.rect, touched);
            const long area = static_cast<long>(common.w) * common.h;
            if (area > coveredArea) {
                coveredArea = area;
                cover = &fill.rect;
            }
        }
        if (cover && Contains(*cover, touched)) continue;
        const bool plainFill = !IsShaded(*op.graphic) && !op.graphic->QuadImage(op.quad);
        if (!cover || !plainFill) {
            renderer.SetClip(op.clip);
            DrawQuad(renderer, op);
            continue;
        }
        // a fill's pixels do not depend on each other: draw the bands around the cover
        const render::RectI& c = *cover;
        const int top = c.y, bottom = c.y + c.h, left = c.x, right = c.x + c.w;
        const render::RectI bands[4] = {
            {touched.x, touched.y, touched.w, top - touched.y},
            {touched.x, bottom, touched.w, touched.y + touched.h - bottom},
            {touched.x, top, left - touched.x, c.h},
            {right, top, touched.x + touched.w - right, c.h},
        };
        for (const render::RectI& band : bands) {
            const render::RectI clip = render::Intersect(band, op.clip);
            if (clip.w <= 0 || clip.h <= 0) continue;
            renderer.SetClip(clip);
            DrawQuad(renderer, op);
        }
    }
    renderer.ClearClip();
}

/// The frame pixels of a canvas rectangle (rows from the top).
render::RectI FramePixels(const Rect& r, int screenHeight) {
    const int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.xMax()));
    const int top = screenHeight - static_cast<int>(std::lround(r.yMax()));
    const int bottom = screenHeight - static_cast<int>(std::lround(r.y));
    return {x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

void DrawTree(render::SoftwareRenderer& renderer, scene::GameObject& object, float alpha, std::vector<QuadOp>& ops,
              std::vector<OpaqueFill>& fills) {
    if (!object.ActiveInHierarchy()) return;
    object.ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
        if (group.IsActiveAndEnabled()) alpha *= group.Alpha();
    });
    if (alpha <= 0) return;
    // a mask narrows the clip for its object and everything below it, and the clip comes back after them
    const render::RectI outer = renderer.Clip();
    bool masked = false;
    object.ForEachComponent<RectMask2D>([&](const RectMask2D& mask) {
        if (!mask.IsActiveAndEnabled()) return;
        renderer.SetClip(render::Intersect(renderer.Clip(),
                                           FramePixels(mask.GetRectTransform().WorldRect(), renderer.Height())));
        masked = true;
    });
    const render::RectI clip = renderer.Clip();
    if (clip.w > 0 && clip.h > 0) {
        object.ForEachComponent<Graphic>([&](Graphic& g) {
            if (g.IsActiveAndEnabled()) RecordGraphic(renderer, g, alpha, ops, fills);
        });
        auto& t = object.GetTransform();
        for (std::size_t i = 0; i < t.ChildCount(); ++i) DrawTree(renderer, t.GetChild(i).GetGameObject(), alpha, ops, fills);
    }
    if (masked) renderer.SetClip(outer);
}

}  // namespace

void DrawCanvases(render::SoftwareRenderer& renderer) {
    Canvas::SetScreenSize(renderer.Width(), renderer.Height());
    renderer.ClearClip();
    static std::vector<Canvas*> ordered;  // kept between frames: drawing allocates nothing
    Canvas::Ordered(ordered);
    static std::vector<QuadOp> ops;
    static std::vector<OpaqueFill> fills;
    ops.clear();
    fills.clear();
    for (Canvas* canvas : ordered) DrawTree(renderer, canvas->GetGameObject(), 1.0f, ops, fills);
    renderer.ClearClip();
    DrawOps(renderer, ops, fills);
}

}  // namespace terrarch::engine::ui
