// A synthetic input source for scenarios and tests: the same events a player makes, without a device.
#pragma once

#include "engine/input/event_handlers.hpp"
#include "engine/input/input.hpp"

namespace terrarch::engine::input {

/// The kinds of event that can be delivered straight to an object.
enum class EventKind { PointerDown, PointerUp, PointerClick, PointerEnter, PointerExit, BeginDrag, Drag, EndDrag, Scroll };

/// Two ways in: through an Input (the UI event system then raycasts as for a real pointer), or straight to
/// one object's handlers, with no raycast and no bubbling to its parents. Works headless.
class SyntheticInput {
  public:
    /// `input` and `selection` may be null; calls that need them then do nothing.
    explicit SyntheticInput(Input* input = nullptr, ISelectionOwner* selection = nullptr)
        : input_(input), selection_(selection) {}

    /// Down then up at `at` through the input.
    void Tap(scene::Vector2 at, int pointerId = Input::kMousePointerId);
    /// The mouse moved to `at` without a button held, through the input (what it now hovers hears enter).
    void Hover(scene::Vector2 at);
    /// The wheel turned by `delta` (y up, x right) where the mouse is, through the input.
    void Wheel(scene::Vector2 delta);
    /// Down at `from`, `steps` moves along the line to `to` (at least one), up at `to`, through the input.
    void Drag(scene::Vector2 from, scene::Vector2 to, int steps = 4, int pointerId = Input::kMousePointerId);

    /// A pointer event at `at`, pressed there, as a handler would receive it.
    static PointerEventData MakeEvent(scene::Vector2 at = {}, int pointerId = Input::kMousePointerId);
    /// Delivers one event to `target`'s own handlers; with `select` the target is made the selected object
    /// first. True when a handler heard it.
    bool Deliver(scene::GameObject& target, EventKind kind, PointerEventData& data, bool select = false);
    /// Pointer down, up and click on `target`, as a tap on it would make them.
    void Click(scene::GameObject& target, bool select = false);

  private:
    Input* input_;
    ISelectionOwner* selection_;
};

}  // namespace terrarch::engine::input
