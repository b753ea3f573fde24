// Long-press and rectangle-change triggers.
#include "game/core/observable_triggers.hpp"

#include "engine/app/frame_loop.hpp"
#include "engine/scene/game_object.hpp"

namespace terrarch::core {

// Three trigger components turn pointer and layout callbacks into streams. Each creates its
// subject when a stream is first requested, so events before that are dropped, and completes it in
// OnDestroy. The long press and the rectangle change are detected by polling in LateUpdate, the
// first against a deadline on the real-time clock read here, the second against the last rectangle
// seen. Clicks are forwarded directly.
float RealtimeSinceStartup() {
    auto* loop = engine::app::FrameLoop::Current();
    return loop ? loop->GetClock().RealtimeSinceStartup() : 0.0f;
}

rx::Observable<rx::Unit> ObservableLongPointerDownTrigger::OnLongPointerDownAsObservable() {
    if (!_onLongPointerDown) _onLongPointerDown = std::make_unique<rx::Subject<rx::Unit>>();
    return _onLongPointerDown->AsObservable();
}

void ObservableLongPointerDownTrigger::OnPointerDown(engine::input::PointerEventData&) {
    // Stores a deadline rather than a start time: a press at 12.0 s with an interval of 1 s is due
    // at 13.0 s. Another press before then replaces it, and changing the interval mid-press has no
    // effect.
    _raiseTime = RealtimeSinceStartup() + intervalSecond;
}

void ObservableLongPointerDownTrigger::OnPointerUp(engine::input::PointerEventData&) { _raiseTime.reset(); }

void ObservableLongPointerDownTrigger::LateUpdate() {
    if (!_raiseTime || *_raiseTime > RealtimeSinceStartup()) return;
    // Clearing the deadline before emitting limits a press to one event, however long it is held;
    // the next needs a new OnPointerDown.
    _raiseTime.reset();
    if (_onLongPointerDown) _onLongPointerDown->OnNext(rx::Unit{});
}

void ObservableLongPointerDownTrigger::OnDestroy() {
    if (_onLongPointerDown) _onLongPointerDown->OnCompleted();
}

rx::Observable<engine::ui::Rect> ObservableRectTransformChangeRectTrigger::OnRectTransformChangeRectAsObservable() {
    if (!_onRectTransformChangeRect) _onRectTransformChangeRect = std::make_unique<rx::Subject<engine::ui::Rect>>();
    return _onRectTransformChangeRect->AsObservable();
}

void ObservableRectTransformChangeRectTrigger::Awake() {
    // Looked up once and kept; if it is null, LateUpdate does nothing.
    _rectTransform = GetGameObject().GetComponent<engine::ui::RectTransform>();
}

void ObservableRectTransformChangeRectTrigger::LateUpdate() {
    if (!_rectTransform) return;
    const engine::ui::Rect rect = _rectTransform->GetRect();
    if (rect == _lastRect) return;
    // Recorded even when no stream exists yet, so a late subscriber hears only of the next change,
    // not the current rectangle.
    _lastRect = rect;
    if (_onRectTransformChangeRect) _onRectTransformChangeRect->OnNext(rect);
}

void ObservableRectTransformChangeRectTrigger::OnDestroy() {
    if (_onRectTransformChangeRect) _onRectTransformChangeRect->OnCompleted();
}

rx::Observable<engine::input::PointerEventData> ObservablePointerClickTrigger::OnPointerClickAsObservable() {
    if (!_onPointerClick) _onPointerClick = std::make_unique<rx::Subject<engine::input::PointerEventData>>();
    return _onPointerClick->AsObservable();
}

void ObservablePointerClickTrigger::OnPointerClick(engine::input::PointerEventData& data) {
    if (_onPointerClick) _onPointerClick->OnNext(data);
}

void ObservablePointerClickTrigger::OnDestroy() {
    if (_onPointerClick) _onPointerClick->OnCompleted();
}

}  // namespace terrarch::core
