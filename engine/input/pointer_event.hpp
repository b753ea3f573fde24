// One pointer's event as the handlers of scene objects receive it: where, how far it moved, where it was pressed.
#pragma once

#include "engine/scene/vector.hpp"

namespace terrarch::engine::render {
class OrthographicCamera;
}
namespace terrarch::engine::scene {
class GameObject;
}

namespace terrarch::engine::input {

/// Positions are screen pixels with the origin at the bottom-left, y up.
struct PointerEventData {
    int pointerId = 0;                  // the mouse is 0, fingers count from 1
    scene::Vector2 position;            // where the pointer is now
    scene::Vector2 delta;               // movement since this pointer's previous event
    scene::Vector2 pressPosition;       // where the pointer went down
    scene::Vector2 scrollDelta;         // wheel movement of a scroll event
    render::OrthographicCamera* pressEventCamera = nullptr;  // the camera of the canvas hit at the press
    scene::GameObject* pointerEnter = nullptr;               // the object under the pointer
    scene::GameObject* pointerPress = nullptr;               // the object that took the press
    scene::GameObject* rawPointerPress = nullptr;            // the object hit at the press
    scene::GameObject* pointerDrag = nullptr;                // the object that takes the drag
    bool eligibleForClick = false;      // the release may still click (no drag began)
    bool dragging = false;
    bool used = false;                  // a handler consumed the event
};

}  // namespace terrarch::engine::input
