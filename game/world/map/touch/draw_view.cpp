// The touch surface and its controller.
#include "game/world/map/touch/draw_view.hpp"

#include <algorithm>

#include "engine/rx/frame_streams.hpp"

namespace terrarch::world::map {

// The pointer leads into the vector, so adding or removing an entry can invalidate it; use it at
// once.
const TouchEvent* TouchEvents::Find(std::int32_t pointerId) const {
    for (const Entry& entry : entries_)
        if (entry.first == pointerId) return &entry.second;
    return nullptr;
}

void TouchEvents::Set(std::int32_t pointerId, const TouchEvent& touch) {
    for (Entry& entry : entries_) {
        if (entry.first == pointerId) {
            // Overwriting in place keeps the down order, so First stays the earlier finger and
            // Last the later one.
            entry.second = touch;
            return;
        }
    }
    entries_.emplace_back(pointerId, touch);
}

void TouchEvents::Remove(std::int32_t pointerId) {
    std::erase_if(entries_, [pointerId](const Entry& entry) { return entry.first == pointerId; });
}

void DrawView::OnEnable() {
    core::UiView::OnEnable();
    lateUpdate_ = engine::rx::EveryLateUpdate().Subscribe([this](std::int64_t) { PushUpdate(); });
}

void DrawView::OnDisable() {
    lateUpdate_.Dispose();
    core::UiView::OnDisable();
}

void DrawView::OnPointerDown(PointerEventData& data) {
    _lastData = data;
    _isTouched = true;
    down_.Execute(data);
}

void DrawView::OnDrag(PointerEventData& data) {
    _lastData = data;
    _dragged = true;
    drag_.Execute(data);
}

void DrawView::OnPointerUp(PointerEventData& data) {
    _isTouched = false;
    up_.Execute(data);
}

void DrawView::PushUpdate() {
    // A drag already reported this frame suppresses the Update, which would otherwise replace the
    // Drag state before a pass had seen it.
    if (_isTouched && !_dragged) update_.Execute(_lastData);
    // Cleared on each push, so a finger that drags in one frame and rests in the next gets its
    // Update then.
    _dragged = false;
}

void DrawController::Initialize() {
    using engine::rx::AddTo;
    // The pointer handlers only record state; strategies run later, in ProcessTouches.
    AddTo(View.Down().Subscribe([this](const PointerEventData& data) { OnDown(data); }), _disposables);
    AddTo(View.Drag().Subscribe([this](const PointerEventData& data) { Replace(data::ETouchState::Drag, data); }),
          _disposables);
    AddTo(View.Up().Subscribe([this](const PointerEventData& data) { Replace(data::ETouchState::End, data); }),
          _disposables);
    AddTo(View.Update().Subscribe(
              [this](const PointerEventData& data) { Replace(data::ETouchState::Update, data); }),
          _disposables);
    AddTo(engine::rx::EveryLateUpdate().Subscribe([this](std::int64_t) { ProcessTouches(); }), _disposables);
}

void DrawController::OnDown(const PointerEventData& data) {
    _touchEvents.Set(data.pointerId, TouchEvent(data::ETouchState::Begin, data));
}

void DrawController::Replace(data::ETouchState state, const PointerEventData& data) {
    // a pointer whose down was not heard, or that was forgotten, stays forgotten
    const TouchEvent* current = _touchEvents.Find(data.pointerId);
    if (!current) return;
    // a held pointer's update does not hide a press not yet processed: the view's and this controller's
    // late-update calls come in whichever order they were subscribed
    if (state == data::ETouchState::Update && current->TouchState == data::ETouchState::Begin && !current->IsProcessed)
        return;
    // The new event starts unprocessed, which makes the next pass run. Drag and End do replace an
    // unseen Begin: a finger that goes down and up between two passes is seen only as End.
    _touchEvents.Set(data.pointerId, TouchEvent(state, data));
}

void DrawController::ProcessTouches() {
    // Also true for an empty list, so a frame without touches stops here. One fresh event is
    // enough to go on, and the strategies then get the whole list, including touches already
    // processed.
    const bool allProcessed = std::all_of(_touchEvents.begin(), _touchEvents.end(),
                                          [](const TouchEvents::Entry& entry) { return entry.second.IsProcessed; });
    if (allProcessed) return;
    for (ITouchStrategy* strategy : _touchStrategies)
        if (strategy->Process(_touchEvents)) break;
    // Runs over what the strategies left: one of them may have cleared the list, and then nothing
    // is marked.
    for (TouchEvents::Entry& entry : _touchEvents) {
        entry.second.Process();
        // Ids are collected first because erasing from the vector inside this loop would
        // invalidate its iterators.
        if (entry.second.TouchState == data::ETouchState::End) _eventsToRemove.push_back(entry.first);
    }
    for (const std::int32_t pointerId : _eventsToRemove)
        _touchEvents.Remove(pointerId);
    _eventsToRemove.clear();
}

}  // namespace terrarch::world::map
