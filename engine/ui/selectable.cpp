// Selectables and buttons.
#include "engine/ui/selectable.hpp"

#include "engine/input/event_handlers.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic.hpp"

namespace terrarch::engine::ui {

// Worked out on every call, because the object's active state and the canvas groups can change
// without this widget being told.
bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::InteractableAt(GetGameObject());
}

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
    ApplyTint();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    // ApplyTint reaches only the current graphic, so the old one must go back to white before the
    // pointer changes, or it would keep the hover tint.
    if (Graphic* before = TintedGraphic()) before->SetStateTint(render::colors::White);
    targetGraphic_ = g;
    ApplyTint();
}

void Selectable::SetHoverTint(render::Color tint) {
    hoverTint_ = tint;
    ApplyTint();
}

Graphic* Selectable::TintedGraphic() const {
    return targetGraphic_ ? targetGraphic_ : GetGameObject().GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
    if (Graphic* g = TintedGraphic()) g->SetStateTint(hovered_ && IsInteractable() ? hoverTint_ : render::colors::White);
}

void Selectable::OnPointerEnter(input::PointerEventData&) {
    hovered_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(input::PointerEventData&) {
    hovered_ = false;
    ApplyTint();
}

void Selectable::LateUpdate() {
    if (hovered_) ApplyTint();
}

void Selectable::OnPointerDown(input::PointerEventData&) {
    // A refused press neither marks the widget pressed nor moves the selection. OnPointerUp has no
    // such check, so a widget made non-interactable during a press is still released.
    if (!IsInteractable()) return;
    pressed_ = true;
    if (auto* events = EventSystem::Current()) events->SetSelectedGameObject(&GetGameObject());
}

void Selectable::OnPointerUp(input::PointerEventData&) { pressed_ = false; }

void Selectable::OnDisable() {
    pressed_ = false;
    // a hidden widget hears no exit: it is not hovered when it shows again
    hovered_ = false;
    // Has to follow the clearing of hovered_: the tint is then white whatever IsInteractable
    // returns.
    ApplyTint();
    UiBehaviour::OnDisable();
}

void Selectable::OnDestroy() {
    pointerClick_.OnCompleted();
    UiBehaviour::OnDestroy();
}

void Button::Press() {
    if (IsInteractable()) click_.OnNext(rx::Unit{});
}

void Button::OnPointerClick(input::PointerEventData&) {
    // Comes before the check in Press, so a button that is not interactable still reports the
    // pointer click but emits no click_.
    NotifyPointerClick();
    Press();
}

void Button::OnDestroy() {
    click_.OnCompleted();
    Selectable::OnDestroy();
}

}  // namespace terrarch::engine::ui
