// Scrollbars: a value from 0 to 1 along the bar, free or in a number of equal steps, set by pointer or code.
#pragma once

#include "engine/rx/subject.hpp"
#include "engine/ui/selectable.hpp"

namespace terrarch::engine::ui {

/// Left to right, or bottom to top when vertical. A scroll view keeps it on its content's position and
/// follows it when the player moves it.
class Scrollbar final : public Selectable,
                        public input::IBeginDragHandler,
                        public input::IDragHandler,
                        public input::IEndDragHandler {
  public:
    bool vertical = false;

    float Value() const { return value_; }
    /// Clamps to 0 ... 1, rounds to the nearest step, and tells the listeners when the value changed.
    void SetValue(float v);
    /// The same, telling nobody (the scroll view mirroring its content).
    void SetValueWithoutNotify(float v);
    /// 0 or 1: free; n > 1: the values 0, 1/(n-1), ..., 1. Negative counts are taken as 0.
    int NumberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int steps);
    /// Every change of the value by SetValue or by the pointer.
    rx::Observable<float> OnValueChangedAsObservable() const { return changed_.AsObservable(); }

    /// The rectangle moved along the bar to the value; nullable.
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(input::PointerEventData& data) override;
    void OnBeginDrag(input::PointerEventData& data) override;
    void OnDrag(input::PointerEventData& data) override;
    void OnEndDrag(input::PointerEventData& data) override;

  protected:
    void OnDestroy() override;

  private:
    float Clean(float v) const;
    void SetFromPointer(scene::Vector2 screenPoint);
    void UpdateVisuals();

    float value_ = 0;
    int steps_ = 0;
    RectTransform* handle_ = nullptr;
    rx::Subject<float> changed_;
};

}  // namespace terrarch::engine::ui
