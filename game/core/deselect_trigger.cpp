// The deselect trigger.
#include "game/core/deselect_trigger.hpp"

#include "engine/rx/frame_streams.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/graphic.hpp"

namespace terrarch::core {

// Turns select and deselect events into one signal on _command. SubscribeChildren routes the
// children's events into _isSelected and OnDeselect, and LateUpdate runs it again when the graphic
// count changes. OnDeselect postpones the verdict by a frame, with _isWaitDeselect marking a
// pending check.
std::size_t ObservableDeselectObjectTrigger::CountGraphics() const {
    std::size_t count = 0;  // counted in place: this runs every frame
    GetGameObject().ForEachComponentInChildren<engine::ui::Graphic>(true, [&](const engine::ui::Graphic&) { ++count; });
    return count;
}

void ObservableDeselectObjectTrigger::SubscribeChildren() {
    // The whole set is rebuilt below, so keeping old subscriptions would handle a child's events
    // twice.
    _disposable.Clear();
    auto graphics = GetGameObject().GetComponentsInChildren<engine::ui::Graphic>(true);
    graphics_ = graphics.size();
    for (engine::ui::Graphic* g : graphics) {
        auto& object = g->GetGameObject();
        if (&object == &GetGameObject()) continue;  // its own events come to the trigger itself
        auto* trigger = object.GetComponent<ObservableSelectTrigger>();
        if (!trigger) trigger = &object.AddComponent<ObservableSelectTrigger>();
        _disposable.Add(trigger->OnSelectAsObservable().Subscribe([this](rx::Unit) { _isSelected = true; }));
        _disposable.Add(trigger->OnDeselectAsObservable().Subscribe([this](rx::Unit) { OnDeselect(); }));
    }
}

void ObservableDeselectObjectTrigger::LateUpdate() {
    if (CountGraphics() != graphics_) SubscribeChildren();
}

void ObservableDeselectObjectTrigger::OnDeselect() {
    _isSelected = false;
    // Several deselections before the check share the one already pending.
    if (_isWaitDeselect) return;
    _isWaitDeselect = true;
    _waitUpdateDisposable = rx::NextFrame().Subscribe([this](rx::Unit) {
        _isWaitDeselect = false;
        // Moving from one child to another sets _isSelected again before this runs, so nothing
        // fires.
        if (!_isSelected) _command.OnNext(rx::Unit{});
    });
}

void ObservableDeselectObjectTrigger::OnDisable() {
    _waitUpdateDisposable.Dispose();
    // Left set, this flag would make OnDeselect return early after re-enabling, with no check
    // pending.
    _isWaitDeselect = false;
}

}  // namespace terrarch::core
