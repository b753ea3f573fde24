// The handler interfaces scene components implement to hear pointer and selection events, and the calls
// that deliver one event to one object.
#pragma once

#include <vector>

#include "engine/input/pointer_event.hpp"

namespace terrarch::engine::scene {
class GameObject;
}

namespace terrarch::engine::input {

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
/// The pointer came over the object (or one of its children) / left it and all its children.
class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
/// Selection events carry no pointer: the object gained or lost the event system's selection.
class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
  public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

/// Who keeps the selected object (the UI event system); the synthetic source selects through it.
class ISelectionOwner {
  public:
    virtual ~ISelectionOwner() = default;
    virtual scene::GameObject* SelectedGameObject() const = 0;
    /// Deselects the current object, then selects `object` (nullptr: nothing selected).
    virtual void SetSelectedGameObject(scene::GameObject* object) = 0;
};

namespace ExecuteEvents {

/// The active and enabled components of `object` that implement H, in the order they were added.
template <typename H>
std::vector<H*> Handlers(scene::GameObject& object);

/// Calls `call(handler)` on every active and enabled H of `object` (not its parents); true when one was found.
template <typename H, typename F>
bool Execute(scene::GameObject* object, F&& call) {
    if (!object) return false;
    auto handlers = Handlers<H>(*object);
    for (H* h : handlers) call(*h);
    return !handlers.empty();
}

/// `object` or the nearest parent with an active and enabled H; nullptr when none has one.
template <typename H>
scene::GameObject* GetEventHandler(scene::GameObject* object);

}  // namespace ExecuteEvents

}  // namespace terrarch::engine::input

#include "engine/input/event_handlers_impl.hpp"
