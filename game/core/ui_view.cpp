// Views and their elements.
#include "game/core/ui_view.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace terrarch::core {

namespace {
// Gathers a view's elements by walking its object tree, places a view among its siblings, and
// switches a view's object and shown flag together.
void Collect(engine::scene::GameObject& object, std::vector<IUiElement*>& out, bool root) {
    // The root skips this test, so its own elements are listed even when it is inactive.
    if (!root && !object.ActiveInHierarchy()) return;
    for (auto* e : object.GetComponents<IUiElement>()) out.push_back(e);
    auto& t = object.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) Collect(t.GetChild(i).GetGameObject(), out, false);
}
}  // namespace

std::vector<IUiElement*> CollectUiElements(engine::scene::GameObject& object) {
    std::vector<IUiElement*> out;
    Collect(object, out, true);
    return out;
}

void SetViewOrder(engine::scene::Transform& transform, int index) {
    const auto* parent = transform.Parent();
    if (!parent) return;
    // With 5 children, index 1 gives position 3; index 5 gives -1, which becomes 0 below.
    const int position = static_cast<int>(parent->ChildCount()) - 1 - index;
    transform.SetSiblingIndex(static_cast<std::size_t>(position < 0 ? 0 : position));
}

void UiView::Show() {
    GetGameObject().SetActive(true);
    // Set before OnShow, so an override already sees IsShow return true.
    isShow_ = true;
    OnShow();
}

void UiView::Hide() {
    GetGameObject().SetActive(false);
    isShow_ = false;
    OnHide();
}

void UiView::Destroy() { GetGameObject().GetScene().Destroy(GetGameObject()); }

}  // namespace terrarch::core
