// The synthetic input source.
#include "engine/input/synthetic_input.hpp"

#include <algorithm>

namespace terrarch::engine::input {

// Listeners hear both events before this returns. For a pointer not already pressed, both samples
// have a zero delta and the same press position, and no frame passes between them.
void SyntheticInput::Tap(scene::Vector2 at, int pointerId) {
    if (!input_) return;
    input_->PointerDown(pointerId, at);
    input_->PointerUp(pointerId, at);
}

// Input decides the phase: if the mouse was pressed earlier and not released, this arrives as a
// drag rather than a hover.
void SyntheticInput::Hover(scene::Vector2 at) {
    if (input_) input_->PointerMove(Input::kMousePointerId, at);
}

// The sample carries the input's last pointer position, so call Hover first to aim the wheel.
void SyntheticInput::Wheel(scene::Vector2 delta) {
    if (input_) input_->Scroll(delta);
}

void SyntheticInput::Drag(scene::Vector2 from, scene::Vector2 to, int steps, int pointerId) {
    if (!input_) return;
    // Zero or negative counts would skip the loop and release at `to` without a single drag
    // sample.
    steps = std::max(steps, 1);
    input_->PointerDown(pointerId, from);
    for (int i = 1; i <= steps; ++i) {
        // Starts at 1 because the press already reported `from`. From x 0 to 100 in 4 steps the
        // moves land on 25, 50, 75 and 100, so the release adds no movement.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        input_->PointerMove(pointerId, from + (to - from) * t);
    }
    input_->PointerUp(pointerId, to);
}

// The object fields stay null and the delta zero; Deliver fills in the fields that belong to the
// kind it sends.
PointerEventData SyntheticInput::MakeEvent(scene::Vector2 at, int pointerId) {
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = at;
    data.pressPosition = at;
    data.eligibleForClick = true;
    return data;
}

bool SyntheticInput::Deliver(scene::GameObject& target, EventKind kind, PointerEventData& data, bool select) {
    // Selection changes before the event goes out, so the handlers already find the target
    // selected.
    if (select && selection_) selection_->SetSelectedGameObject(&target);
    switch (kind) {
        case EventKind::PointerDown:
            // Written before the handlers run so they can read it, and kept in the caller's `data`
            // for the events that follow.
            data.pointerPress = data.rawPointerPress = &target;
            return ExecuteEvents::Execute<IPointerDownHandler>(&target,
                                                               [&](auto& h) { h.OnPointerDown(data); });
        case EventKind::PointerUp:
            return ExecuteEvents::Execute<IPointerUpHandler>(&target, [&](auto& h) { h.OnPointerUp(data); });
        case EventKind::PointerClick:
            return ExecuteEvents::Execute<IPointerClickHandler>(&target,
                                                                [&](auto& h) { h.OnPointerClick(data); });
        case EventKind::PointerEnter:
            data.pointerEnter = &target;
            return ExecuteEvents::Execute<IPointerEnterHandler>(&target,
                                                                [&](auto& h) { h.OnPointerEnter(data); });
        case EventKind::PointerExit:
            return ExecuteEvents::Execute<IPointerExitHandler>(&target, [&](auto& h) { h.OnPointerExit(data); });
        case EventKind::BeginDrag:
            data.pointerDrag = &target;
            data.dragging = true;
            return ExecuteEvents::Execute<IBeginDragHandler>(&target, [&](auto& h) { h.OnBeginDrag(data); });
        case EventKind::Drag:
            return ExecuteEvents::Execute<IDragHandler>(&target, [&](auto& h) { h.OnDrag(data); });
        case EventKind::EndDrag:
            // Handlers of the end already see `dragging` false, while `pointerDrag` still names
            // the object.
            data.dragging = false;
            return ExecuteEvents::Execute<IEndDragHandler>(&target, [&](auto& h) { h.OnEndDrag(data); });
        case EventKind::Scroll:
            return ExecuteEvents::Execute<IScrollHandler>(&target, [&](auto& h) { h.OnScroll(data); });
    }
    // Reached only by a value outside the enum.
    return false;
}

// One `data` travels through all three events, so what a handler changes is seen by the next. The
// click goes out whatever the earlier calls returned and whatever `eligibleForClick` says. The
// target must stay alive until the last call.
void SyntheticInput::Click(scene::GameObject& target, bool select) {
    PointerEventData data = MakeEvent();
    Deliver(target, EventKind::PointerDown, data, select);
    Deliver(target, EventKind::PointerUp, data);
    Deliver(target, EventKind::PointerClick, data);
}

}  // namespace terrarch::engine::input
