// Trigger components behind the UI streams of the reactive-extension additions: long presses, pointer
// clicks and rectangle changes.
#pragma once

#include <memory>
#include <optional>

#include "engine/input/event_handlers.hpp"
#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/rect_transform.hpp"

namespace terrarch::core {

/// Fires once when a pointer has been held down on its object for `intervalSecond` of real time (which
/// runs on while the game is paused); releasing earlier gives nothing.
class ObservableLongPointerDownTrigger final : public engine::scene::Component,
                                               public engine::input::IPointerDownHandler,
                                               public engine::input::IPointerUpHandler {
  public:
    float intervalSecond = 1.0f;

    /// The long-press stream, made at the first call.
    rx::Observable<rx::Unit> OnLongPointerDownAsObservable();

    void OnPointerDown(engine::input::PointerEventData& data) override;
    void OnPointerUp(engine::input::PointerEventData& data) override;

  protected:
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    std::unique_ptr<rx::Subject<rx::Unit>> _onLongPointerDown;
    std::optional<float> _raiseTime;
};

/// Emits its object's rectangle each frame it differs from the last one seen (all zero at first).
class ObservableRectTransformChangeRectTrigger final : public engine::scene::Component {
  public:
    rx::Observable<engine::ui::Rect> OnRectTransformChangeRectAsObservable();

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    std::unique_ptr<rx::Subject<engine::ui::Rect>> _onRectTransformChangeRect;
    engine::ui::RectTransform* _rectTransform = nullptr;
    engine::ui::Rect _lastRect;
};

/// Reports every pointer click on its object, with the event.
class ObservablePointerClickTrigger final : public engine::scene::Component,
                                            public engine::input::IPointerClickHandler {
  public:
    rx::Observable<engine::input::PointerEventData> OnPointerClickAsObservable();
    void OnPointerClick(engine::input::PointerEventData& data) override;

  protected:
    void OnDestroy() override;

  private:
    std::unique_ptr<rx::Subject<engine::input::PointerEventData>> _onPointerClick;
};

/// Reports every pointer press and release on its object (a button held down, then let go).
class ObservablePointerPressTrigger final : public engine::scene::Component,
                                            public engine::input::IPointerDownHandler,
                                            public engine::input::IPointerUpHandler {
  public:
    rx::Observable<rx::Unit> OnPointerDownAsObservable() { return _onPointerDown.AsObservable(); }
    rx::Observable<rx::Unit> OnPointerUpAsObservable() { return _onPointerUp.AsObservable(); }
    void OnPointerDown(engine::input::PointerEventData&) override { _onPointerDown.OnNext(rx::Unit{}); }
    void OnPointerUp(engine::input::PointerEventData&) override { _onPointerUp.OnNext(rx::Unit{}); }

  protected:
    void OnDestroy() override {
        _onPointerDown.OnCompleted();
        _onPointerUp.OnCompleted();
    }

  private:
    rx::Subject<rx::Unit> _onPointerDown;
    rx::Subject<rx::Unit> _onPointerUp;
};

/// Real time since start-up of the current frame loop (0 without one).
float RealtimeSinceStartup();

}  // namespace terrarch::core
