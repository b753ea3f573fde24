// Sliders: a value in a range, shown by a fill and a handle, set by pointer or code.
#pragma once

#include "engine/rx/reactive_property.hpp"
#include "engine/ui/selectable.hpp"

namespace terrarch::engine::ui {

/// Left to right. The value is kept inside the range, rounded when WholeNumbers is set.
class Slider final : public Selectable, public input::IDragHandler, public input::IBeginDragHandler {
  public:
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    /// Sets the range; the value is brought inside it.
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    float Value() const { return value_.Value(); }
    void SetValue(float v);
    /// The value mapped onto 0 ... 1 of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    /// The current value on subscribe, then every change.
    rx::Observable<float> OnValueChangedAsObservable() const { return value_.AsObservable(); }

    /// The rectangle stretched from the left edge to the value, and the one moved to it; both nullable.
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(input::PointerEventData& data) override;
    void OnBeginDrag(input::PointerEventData& data) override;
    void OnDrag(input::PointerEventData& data) override;

  protected:
    void OnDestroy() override;

  private:
    float Clean(float v) const;
    void SetFromPointer(scene::Vector2 screenPoint);
    void UpdateVisuals();

    float min_ = 0, max_ = 1;
    bool wholeNumbers_ = false;
    rx::ReactiveProperty<float> value_{0.0f};
    RectTransform* fill_ = nullptr;
    RectTransform* handle_ = nullptr;
};

}  // namespace terrarch::engine::ui
