// Sliders.
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

namespace terrarch::engine::ui {

// The bounds are sorted first because std::clamp is undefined when the low bound is above the high
// one; SetRange accepts them in either order.
float Slider::Clean(float v) const {
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Passes the held value through Clean under the new bounds: 5 becomes 4 when the range changes
    // to 0 ... 4.
    SetValue(value_.Value());
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    SetValue(value_.Value());
}

void Slider::SetValue(float v) {
    value_.Set(Clean(v));
    // Reads the value back from value_, so it must come after Set.
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // An empty range gives 0 instead of dividing by zero. A reversed one still works: min 10, max
    // 0 and value 7.5 give -2.5 / -10 = 0.25.
    return max_ == min_ ? 0.0f : (value_.Value() - min_) / (max_ - min_);
}

// On a range of 0 ... 10 with whole numbers, 0.37 maps to 3.7 and SetValue rounds it to 4.
void Slider::SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (fill_) fill_->SetAnchors({0, 0}, {t, 1});
    if (handle_) handle_->SetAnchors({t, 0}, {t, 1});
}

void Slider::SetFromPointer(scene::Vector2 screenPoint) {
    const Rect r = GetRectTransform().WorldRect();
    if (r.width <= 0) return;
    SetNormalizedValue((screenPoint.x - r.x) / r.width);
}

void Slider::OnPointerDown(input::PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnBeginDrag(input::PointerEventData&) {}

void Slider::OnDrag(input::PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDestroy() {
    value_.Dispose();
    Selectable::OnDestroy();
}

}  // namespace terrarch::engine::ui
