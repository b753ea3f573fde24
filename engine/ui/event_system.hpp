// The UI event system: raycasts every pointer event through the canvases' raycasters, delivers pointer
// and drag events to the object hit, and keeps the selected object.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/input/event_handlers.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/weak_ref.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace terrarch::engine::ui {

class Canvas;
class BaseRaycaster;

struct RaycastResult {
    scene::GameObject* gameObject = nullptr;
    BaseRaycaster* module = nullptr;
    int sortingOrder = 0;   // of the canvas hit
    int depth = 0;          // drawing order within the canvas: higher is on top
    scene::Vector2 screenPosition;
};

/// Finds what a pointer query hits. Every active raycaster appends its hits to the one list of the query;
/// a derived raycaster may override Raycast to change the list afterwards (also hits of other raycasters
/// appended before it).
class BaseRaycaster : public UiBehaviour {
  public:
    virtual void Raycast(const input::PointerEventData& data, std::vector<RaycastResult>& results) = 0;
    /// The canvas the raycaster serves: the one at or above its object.
    Canvas* RaycasterCanvas() const;

    /// Every active and enabled raycaster, in the order they became so.
    static const std::vector<BaseRaycaster*>& All();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Hits the graphics of its canvas that are raycast targets, under canvas groups that block raycasts, where
/// no rectangle mask above them cuts them away.
class GraphicRaycaster : public BaseRaycaster {
  public:
    void Raycast(const input::PointerEventData& data, std::vector<RaycastResult>& results) override;
};

/// One per screen. Pointer events come from the Input it listens to (or Process); selection is kept here.
/// Every pointer event first raycasts and updates what the pointer hovers: objects it left hear exit and
/// objects it came over hear enter (the hit and its parents, child first); a finger's release leaves all.
class EventSystem final : public input::ISelectionOwner {
  public:
    explicit EventSystem(input::Input* input = nullptr);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// The event system most recently made and still alive; nullptr when there is none.
    static EventSystem* Current();

    /// Runs every raycaster for `data` into `results` (cleared first) in the order they became active, then
    /// sorts the hits topmost first (canvas sorting order, then drawing depth).
    void RaycastAll(const input::PointerEventData& data, std::vector<RaycastResult>& results);
    /// Handles one pointer event as the Input reports it.
    void Process(const input::PointerSample& sample);

    scene::GameObject* SelectedGameObject() const override { return selected_.Get(); }
    void SetSelectedGameObject(scene::GameObject* object) override;

    /// The state of a pointer that has been seen; nullptr otherwise.
    const input::PointerEventData* PointerData(int pointerId) const;

  private:
    scene::GameObject* Hit(input::PointerEventData& data);
    void Down(input::PointerEventData& data);
    void Drag(input::PointerEventData& data);
    void Up(input::PointerEventData& data);

    /// Exit to the hovered objects `hit` and its parents are not, then enter to the new ones.
    void UpdateHover(input::PointerEventData& data, scene::GameObject* hit);
    /// Forgets the pressed and dragged objects of `data` that were destroyed since the press.
    void DropDestroyed(input::PointerEventData& data);
    void Remember(const input::PointerEventData& data);

    struct Held {
        scene::WeakRef<scene::GameObject> press, rawPress, drag;
    };
    std::unordered_map<int, Held> held_;
    std::unordered_map<int, std::vector<scene::WeakRef<scene::GameObject>>> hovered_;  // hit first, then parents
    scene::WeakRef<scene::GameObject> selected_;
    std::unordered_map<int, input::PointerEventData> pointers_;
    std::vector<RaycastResult> hits_;
    app::Connection inputHook_;
    EventSystem* previous_;
};

}  // namespace terrarch::engine::ui
