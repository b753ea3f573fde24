// Toggles and toggle groups.
#include "engine/ui/toggle.hpp"

#include <algorithm>

#include "engine/ui/graphic.hpp"

namespace terrarch::engine::ui {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // Stored before anyone is told, so a nested call with the same value returns at the check
    // above.
    isOn_ = on;
    if (graphic_) graphic_->SetEnabled(on);
    // The others go off before this toggle emits, so its listeners find the group settled. They go
    // off through SetIsOn and emit, even when this toggle was set without notifying.
    if (on && group_) group_->NotifyToggleOn(*this);
    if (notify) valueChanged_.OnNext(on);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    if (graphic_) graphic_->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving first keeps a toggle listed only once, also when it joins the same group again.
    if (group_) std::erase(group_->toggles_, this);
    group_ = group;
    if (!group_) return;
    group_->toggles_.push_back(this);
    if (isOn_) group_->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(input::PointerEventData&) {
    NotifyPointerClick();
    if (!IsInteractable()) return;
    // in a group that must keep one on, the toggle that is on stays on
    if (isOn_ && group_ && !group_->AllowSwitchOff()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    // Takes the toggle off the group's list, which holds plain pointers and would otherwise keep
    // one to a destroyed toggle.
    SetGroup(nullptr);
    valueChanged_.OnCompleted();
    Selectable::OnDestroy();
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->IsOn(); });
}

void ToggleGroup::NotifyToggleOn(Toggle& on) {
    // Loops over a copy, because listeners run inside SetIsOn and may add or remove toggles.
    for (Toggle* t : std::vector<Toggle*>(toggles_)) {
        if (t != &on) t->SetIsOn(false);
    }
}

void ToggleGroup::OnDestroy() {
    // Clears the pointer directly: SetGroup would erase from toggles_ during the loop.
    for (Toggle* t : toggles_) t->group_ = nullptr;
    toggles_.clear();
    UiBehaviour::OnDestroy();
}

}  // namespace terrarch::engine::ui
