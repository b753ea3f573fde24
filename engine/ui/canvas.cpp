// Canvases and canvas groups.
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace terrarch::engine::ui {

namespace {
std::vector<Canvas*>& Registry() {
    // Built on first use, so it does not depend on the initialisation order of other files. The
    // pointers do not own their canvases.
    static std::vector<Canvas*> canvases;
    return canvases;
}
long long nextSerial = 0;
scene::Vector2 screen{960, 640};
}  // namespace

// objects below may now find another canvas: their cached lookups are stale
Canvas::Canvas() { scene::Transform::HierarchyChanged(); }
Canvas::~Canvas() { scene::Transform::HierarchyChanged(); }

// Numbers start at 1 and follow the order of Awake calls, not of construction.
void Canvas::Awake() { serial_ = ++nextSerial; }

scene::GameObject& CreateUiObject(scene::Scene& scene, std::string name, scene::Transform* parent) {
    auto& object = scene.CreateObject(std::move(name), parent);
    object.AddComponent<RectTransform>();
    return object;
}

void Canvas::OnEnable() {
    Registry().push_back(this);
    UiBehaviour::OnEnable();
}

void Canvas::OnDisable() {
    // Leaving the list here keeps Ordered from handing out a disabled canvas.
    std::erase(Registry(), this);
    UiBehaviour::OnDisable();
}

void Canvas::Ordered(std::vector<Canvas*>& out) {
    // Callers get a copy, so enabling or disabling a canvas while they loop does not disturb their
    // iteration.
    out.assign(Registry().begin(), Registry().end());
    // serials are unique, so the order is total and a plain sort (which needs no buffer) gives the same
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        // Canvases given as (order, serial) (5,2), (0,3), (0,1) come out as (0,1), (0,3), (5,2).
        return a->sortingOrder_ != b->sortingOrder_ ? a->sortingOrder_ < b->sortingOrder_ : a->serial_ < b->serial_;
    });
}

Canvas* Canvas::Of(const scene::GameObject& object) {
    for (const scene::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        // The search starts at the object itself and does not check whether the canvas found is
        // enabled.
        if (auto* c = t->GetGameObject().GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

scene::Vector2 Canvas::ScreenSize() { return screen; }

void Canvas::SetScreenSize(int width, int height) {
    screen = {static_cast<float>(width), static_cast<float>(height)};
}

namespace {
template <typename F>
void ForGroups(const scene::GameObject& object, F&& f) {
    for (const scene::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        for (auto* g : t->GetGameObject().GetComponents<CanvasGroup>()) {
            // A false result from `f` ends the whole climb, not just this object's groups.
            // Disabled groups are passed over without calling it.
            if (g->IsActiveAndEnabled() && !f(*g)) return;
        }
    }
}
}  // namespace

float CanvasGroup::AlphaOf(const scene::GameObject& object) {
    float alpha = 1;
    ForGroups(object, [&](const CanvasGroup& g) {
        // Two nested groups at 0.5 give 0.25; with no group the result stays 1.
        alpha *= g.alpha_;
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const scene::GameObject& object) {
    bool ok = true;
    // The assignment both stores the answer and serves as the return value, so the first group
    // that refuses input stops the walk with `ok` false.
    ForGroups(object, [&](const CanvasGroup& g) { return ok = g.interactable_; });
    return ok;
}

bool CanvasGroup::RaycastsAt(const scene::GameObject& object) {
    bool ok = true;
    ForGroups(object, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts_; });
    return ok;
}

}  // namespace terrarch::engine::ui
