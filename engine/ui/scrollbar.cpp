// Scrollbars.
#include "engine/ui/scrollbar.hpp"

#include <algorithm>
#include <cmath>

namespace terrarch::engine::ui {

// With 5 steps the last index is 4, so 0.6 becomes round(2.4) / 4 = 0.5. Counts of 0 and 1 skip
// the rounding, which also keeps the divisor from being zero.
float Scrollbar::Clean(float v) const {
    if (!std::isfinite(v)) v = 0;  // a NaN would stick: every comparison with it fails
    v = std::clamp(v, 0.0f, 1.0f);
    if (steps_ > 1) {
        const float last = static_cast<float>(steps_ - 1);
        v = std::round(v * last) / last;
    }
    return v;
}

void Scrollbar::SetValue(float v) {
    const float clean = Clean(v);
    // The cleaned value is compared, so a drag that stays within one step emits nothing.
    if (clean == value_) return;
    value_ = clean;
    UpdateVisuals();
    changed_.OnNext(value_);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    value_ = Clean(v);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    steps_ = std::max(steps, 0);
    // Cleans the held value again under the new count: 0.6 with 3 steps becomes round(1.2) / 2 =
    // 0.5, and listeners hear of it.
    SetValue(value_);
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    if (!handle_) return;
    if (vertical)
        handle_->SetAnchors({0, value_}, {1, value_});
    else
        handle_->SetAnchors({value_, 0}, {value_, 1});
}

void Scrollbar::SetFromPointer(scene::Vector2 screenPoint) {
    const Rect r = GetRectTransform().WorldRect();
    const float length = vertical ? r.height : r.width;
    if (length <= 0) return;
    // A pointer past the end gives a fraction outside 0 ... 1, which Clean clamps: on a bar from x
    // 100 with width 200, x 350 gives 1.25 and ends as 1.
    SetValue(vertical ? (screenPoint.y - r.y) / length : (screenPoint.x - r.x) / length);
}

void Scrollbar::OnPointerDown(input::PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Scrollbar::OnBeginDrag(input::PointerEventData&) {}

void Scrollbar::OnDrag(input::PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Scrollbar::OnEndDrag(input::PointerEventData&) {}

void Scrollbar::OnDestroy() {
    changed_.OnCompleted();
    Selectable::OnDestroy();
}

}  // namespace terrarch::engine::ui
