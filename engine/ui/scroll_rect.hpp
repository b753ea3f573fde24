// Scroll views: dragging moves a content rectangle inside a viewport, kept from leaving it.
#pragma once

#include "engine/input/event_handlers.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/subject.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace terrarch::engine::ui {

class Scrollbar;

/// The viewport is its own rectangle unless one is set. The content is clamped so that it never shows a
/// gap inside the viewport where it could cover it. A RectMask2D on the viewport clips the content to it.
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

    /// Optional scrollbars per axis (nullptr: none): each shows the content's position on its axis, and
    /// moving one moves the content.
    Scrollbar* HorizontalScrollbar() const { return horizontalScrollbar_; }
    Scrollbar* VerticalScrollbar() const { return verticalScrollbar_; }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    void OnBeginDrag(input::PointerEventData& data) override;
    void OnDrag(input::PointerEventData& data) override;
    void OnEndDrag(input::PointerEventData& data) override;
    void OnScroll(input::PointerEventData& data) override;

  protected:
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void MoveBy(scene::Vector2 delta);
    Rect ViewRect() const;
    void UpdateScrollbars();

    rx::Subject<scene::Vector2> changed_;
    Scrollbar* horizontalScrollbar_ = nullptr;
    Scrollbar* verticalScrollbar_ = nullptr;
    rx::Disposable horizontalValue_;
    rx::Disposable verticalValue_;
};

}  // namespace terrarch::engine::ui
