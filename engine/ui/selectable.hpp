// Selectables (widgets that take input and the selection) and buttons.
#pragma once

#include "engine/input/event_handlers.hpp"
#include "engine/render/color.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace terrarch::engine::ui {

class Graphic;

/// A widget that can be interactable and selected; it reports every pointer click on it, whether or not
/// the click does anything. While the pointer hovers it and it is interactable, its target graphic (or the
/// graphic on its own object) is drawn tinted by `HoverTint`.
class Selectable : public UiBehaviour,
                   public input::IPointerDownHandler,
                   public input::IPointerUpHandler,
                   public input::IPointerEnterHandler,
                   public input::IPointerExitHandler,
                   public input::ISelectHandler,
                   public input::IDeselectHandler {
  public:
    static constexpr render::Color kDefaultHoverTint{215, 215, 215, 255};

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v);
    /// Interactable itself, active and enabled, and no canvas group above it forbids input.
    bool IsInteractable() const;
    /// The graphic that shows the widget (the image of a button); may be null.
    Graphic* TargetGraphic() const { return targetGraphic_; }
    void SetTargetGraphic(Graphic* g);
    render::Color HoverTint() const { return hoverTint_; }
    void SetHoverTint(render::Color tint);

    bool IsPressed() const { return pressed_; }
    bool IsHovered() const { return hovered_; }
    bool IsSelected() const { return selected_; }

    /// Every pointer click on the widget.
    rx::Observable<rx::Unit> OnPointerClickAsObservable() const { return pointerClick_.AsObservable(); }

    void OnPointerDown(input::PointerEventData& data) override;
    void OnPointerUp(input::PointerEventData& data) override;
    void OnPointerEnter(input::PointerEventData& data) override;
    void OnPointerExit(input::PointerEventData& data) override;
    void OnSelect() override { selected_ = true; }
    void OnDeselect() override { selected_ = false; }

  protected:
    void NotifyPointerClick() { pointerClick_.OnNext(rx::Unit{}); }
    void OnDisable() override;
    void OnDestroy() override;
    /// Only while hovered: a canvas group above may have stopped or allowed input since the pointer came.
    void LateUpdate() override;

  private:
    Graphic* TintedGraphic() const;
    void ApplyTint();

    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    render::Color hoverTint_ = kDefaultHoverTint;
    bool selected_ = false;
    Graphic* targetGraphic_ = nullptr;
    rx::Subject<rx::Unit> pointerClick_;
};

class Button final : public Selectable, public input::IPointerClickHandler {
  public:
    /// A click while the button is interactable.
    rx::Observable<rx::Unit> OnClickAsObservable() const { return click_.AsObservable(); }
    /// Clicks it from code, as a tap would.
    void Press();

    void OnPointerClick(input::PointerEventData& data) override;

  protected:
    void OnDestroy() override;

  private:
    rx::Subject<rx::Unit> click_;
};

}  // namespace terrarch::engine::ui
