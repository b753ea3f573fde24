// Drawing the canvases.
#include "engine/ui/canvas_renderer.hpp"

#include <cmath>
#include <vector>

#include "engine/render/software_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

namespace terrarch::engine::ui {

namespace {

float Distance(const scene::Vector3& a, const scene::Vector3& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

void DrawGraphic(render::SoftwareRenderer& renderer, Graphic& graphic, float alpha) {
    const VertexHelper& mesh = graphic.Mesh();
    if (mesh.vertices.empty()) return;
    const scene::Vector2 pivot = graphic.GetRectTransform().WorldPivot();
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
        render::Color tint = v[0].color;
        tint.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(tint.a) * alpha));
        if (tint.a == 0) continue;
        if (const render::Image* picture = graphic.QuadImage(q)) {
            const float u0 = std::min(v[0].uv.x, v[2].uv.x), u1 = std::max(v[0].uv.x, v[2].uv.x);
            const float v0 = std::min(v[0].uv.y, v[2].uv.y), v1 = std::max(v[0].uv.y, v[2].uv.y);
            const int pw = picture->Width(), ph = picture->Height();
            const int sx = static_cast<int>(std::floor(u0 * static_cast<float>(pw)));
            const int sy = static_cast<int>(std::floor((1 - v1) * static_cast<float>(ph)));
            const int sw = std::max(1, static_cast<int>(std::lround((u1 - u0) * static_cast<float>(pw))));
            const int sh = std::max(1, static_cast<int>(std::lround((v1 - v0) * static_cast<float>(ph))));
            renderer.DrawImage(*picture, {sx, sy, sw, sh}, dst, tint);
        } else {
            renderer.FillRect({static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                               static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h))},
                              tint);
        }
    }
}

void DrawTree(render::SoftwareRenderer& renderer, scene::GameObject& object, float alpha) {
    if (!object.ActiveInHierarchy()) return;
    for (auto* group : object.GetComponents<CanvasGroup>()) {
        if (group->IsActiveAndEnabled()) alpha *= group->Alpha();
    }
    if (alpha <= 0) return;
    for (auto* g : object.GetComponents<Graphic>()) {
        if (g->IsActiveAndEnabled()) DrawGraphic(renderer, *g, alpha);
    }
    auto& t = object.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) DrawTree(renderer, t.GetChild(i).GetGameObject(), alpha);
}

}  // namespace

void DrawCanvases(render::SoftwareRenderer& renderer) {
    Canvas::SetScreenSize(renderer.Width(), renderer.Height());
    static std::vector<Canvas*> ordered;  // kept between frames: drawing allocates nothing
    Canvas::Ordered(ordered);
    for (Canvas* canvas : ordered) DrawTree(renderer, canvas->GetGameObject(), 1.0f);
}

}  // namespace terrarch::engine::ui
