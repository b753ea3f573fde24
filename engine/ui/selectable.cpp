// Selectables and buttons.
#include "engine/ui/selectable.hpp"

#include "engine/input/event_handlers.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"

namespace terrarch::engine::ui {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::InteractableAt(GetGameObject());
}

void Selectable::OnPointerDown(input::PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    if (auto* events = EventSystem::Current()) events->SetSelectedGameObject(&GetGameObject());
}

void Selectable::OnPointerUp(input::PointerEventData&) { pressed_ = false; }

void Selectable::OnDisable() {
    pressed_ = false;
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
    NotifyPointerClick();
    Press();
}

void Button::OnDestroy() {
    click_.OnCompleted();
    Selectable::OnDestroy();
}

}  // namespace terrarch::engine::ui
