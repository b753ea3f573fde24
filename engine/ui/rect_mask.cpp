// Rectangular masks.
#include "engine/ui/rect_mask.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"

namespace terrarch::engine::ui {

namespace {
// Intersects the rectangles of the enabled masks met on the way from an object up to its root. No
// mask gives no clip at all, while masks that do not meet give an empty rectangle, and the two
// must be kept apart.
Rect Overlap(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

std::optional<Rect> RectMask2D::ClipOf(const scene::GameObject& object) {
    std::optional<Rect> clip;
    for (const scene::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        const scene::GameObject& o = t->GetGameObject();
        o.ForEachComponent<RectMask2D>([&clip](const RectMask2D& mask) {
            if (!mask.IsActiveAndEnabled()) return;
            const Rect r = mask.GetRectTransform().WorldRect();
            // The first mask found is taken whole, since there is nothing yet to overlap it with.
            clip = clip ? Overlap(*clip, r) : r;
        });
    }
    return clip;
}

bool RectMask2D::Shows(const scene::GameObject& object, scene::Vector2 canvasPoint) {
    const std::optional<Rect> clip = ClipOf(object);
    // Contains accepts points on the edges, so an empty clip could still accept a point without
    // the size tests.
    return !clip || (clip->width > 0 && clip->height > 0 && clip->Contains(canvasPoint));
}

}  // namespace terrarch::engine::ui
