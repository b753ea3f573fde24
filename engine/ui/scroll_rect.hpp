// Scroll views: dragging moves a content rectangle inside a viewport, kept from leaving it.
#pragma once

#include "engine/input/event_handlers.hpp"
#include "engine/rx/subject.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace terrarch::engine::ui {

/// The viewport is its own rectangle unless one is set. The content is clamped so that it never shows a
/// gap inside the viewport where it could cover it. Drawing does not clip to the viewport.
class ScrollRect final : public UiBehaviour,
                         public input::IBeginDragHandler,
                         public input::IDragHandler,
                         public input::IEndDragHandler,
                         public input::IScrollHandler {
  public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    float scrollSensitivity = 20;  // canvas units per wheel step

    /// 0 ... 1 on each axis: (0, 0) shows the content's bottom-left, (1, 1) its top-right.
    scene::Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(scene::Vector2 position);
    /// Emits the normalized position after every move of the content.
    rx::Observable<scene::Vector2> OnValueChangedAsObservable() const { return changed_.AsObservable(); }

    void OnBeginDrag(input::PointerEventData& data) override;
    void OnDrag(input::PointerEventData& data) override;
    void OnEndDrag(input::PointerEventData& data) override;
    void OnScroll(input::PointerEventData& data) override;

  protected:
    void OnDestroy() override;

  private:
    void MoveBy(scene::Vector2 delta);
    Rect ViewRect() const;

    rx::Subject<scene::Vector2> changed_;
};

}  // namespace terrarch::engine::ui
