// The UI event system and the raycasters.
#include "engine/ui/event_system.hpp"

#include <algorithm>

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_mask.hpp"

namespace terrarch::engine::ui {

namespace ee = input::ExecuteEvents;
using scene::GameObject;

namespace {
// Turns pointer samples into calls on the handlers of UI objects. Enabled raycasters keep
// themselves in one shared list; for each sample the event system runs them, sorts their hits and
// takes the topmost. Hover is updated from that hit first, then the phase decides between press,
// drag, release and scroll. Each pointer's event data lives on between samples and holds raw
// object pointers, so weak references are stored beside it and read back before the next sample is
// handled.
std::vector<BaseRaycaster*>& Raycasters() {
    static std::vector<BaseRaycaster*> all;
    return all;
}
EventSystem* current = nullptr;

/// Depth-first in sibling order, the order graphics are drawn in.
void CollectGraphics(GameObject& object, std::vector<Graphic*>& out) {
    // An inactive object hides its whole subtree, so the walk stops here.
    if (!object.ActiveInHierarchy()) return;
    // A parent's graphics go in before its children's, so a later index means drawn later and
    // lying on top.
    for (auto* g : object.GetComponents<Graphic>()) out.push_back(g);
    auto& t = object.GetTransform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) CollectGraphics(t.GetChild(i).GetGameObject(), out);
}
}  // namespace

Canvas* BaseRaycaster::RaycasterCanvas() const { return Canvas::Of(GetGameObject()); }

const std::vector<BaseRaycaster*>& BaseRaycaster::All() { return Raycasters(); }

void BaseRaycaster::OnEnable() {
    Raycasters().push_back(this);
    UiBehaviour::OnEnable();
}

void BaseRaycaster::OnDisable() {
    std::erase(Raycasters(), this);
    UiBehaviour::OnDisable();
}

void GraphicRaycaster::Raycast(const input::PointerEventData& data, std::vector<RaycastResult>& results) {
    Canvas* canvas = RaycasterCanvas();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    std::vector<Graphic*> graphics;
    CollectGraphics(canvas->GetGameObject(), graphics);
    // The index is unsigned, so it is tested before it is decremented; an empty list ends the loop
    // at once.
    for (std::size_t i = graphics.size(); i-- > 0;) {  // topmost first
        Graphic* g = graphics[i];
        if (!g->IsActiveAndEnabled() || !g->RaycastTarget()) continue;
        if (!CanvasGroup::RaycastsAt(g->GetGameObject()) || !g->HitTest(data.position)) continue;
        if (!RectMask2D::Shows(g->GetGameObject(), data.position)) continue;  // scrolled out of its viewport
        // The depth is the index among all graphics collected, including those that take no
        // raycasts, so it matches the drawing order.
        results.push_back({&g->GetGameObject(), this, canvas->SortingOrder(), static_cast<int>(i), data.position});
    }
}

EventSystem::EventSystem(input::Input* input) : previous_(current) {
    current = this;
    // The callback captures `this`, so the event system has to stay at its address while the hook
    // is connected.
    if (input) inputHook_ = input->OnPointer([this](const input::PointerSample& s) { Process(s); });
}

EventSystem::~EventSystem() {
    if (current == this) current = previous_;
}

EventSystem* EventSystem::Current() { return current; }

void EventSystem::RaycastAll(const input::PointerEventData& data, std::vector<RaycastResult>& results) {
    results.clear();
    // in the order they became active, as each raycaster may rework what those before it appended
    for (BaseRaycaster* r : std::vector<BaseRaycaster*>(Raycasters())) {
        // The loop walks a copy of the list, because a raycaster switched on or off during a
        // Raycast changes the shared one. This check passes over one that was disabled in the
        // meantime.
        if (r->IsActiveAndEnabled()) r->Raycast(data, results);
    }
    // A hit with sorting order 5 and depth 0 comes before one with order 1 and depth 9. Full ties
    // stay in the order the raycasters appended them.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : a.depth > b.depth;
    });
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object) return;
    // Stored before the handlers run, so a handler that asks for the selection already sees the
    // new object.
    selected_ = scene::WeakRef<GameObject>(object);
    ee::Execute<input::IDeselectHandler>(old, [](auto& h) { h.OnDeselect(); });
    ee::Execute<input::ISelectHandler>(object, [](auto& h) { h.OnSelect(); });
}

const input::PointerEventData* EventSystem::PointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

// The sorted list stays in hits_ after this returns; Down reads its first entry to find the canvas
// that was pressed.
GameObject* EventSystem::Hit(input::PointerEventData& data) {
    RaycastAll(data, hits_);
    GameObject* hit = hits_.empty() ? nullptr : hits_.front().gameObject;
    data.pointerEnter = hit;
    return hit;
}

void EventSystem::Process(const input::PointerSample& s) {
    // The first sample of a pointer creates its entry. References into an unordered_map survive
    // later insertions, so `data` stays valid even if a handler brings in another pointer.
    input::PointerEventData& data = pointers_[s.pointerId];
    data.pointerId = s.pointerId;
    data.position = s.position;
    data.delta = s.delta;
    data.scrollDelta = s.scrollDelta;
    data.used = false;
    // Has to come before the raycast and any handler: the pointers left from the last sample may
    // belong to objects destroyed since, and pointerEnter is reset here for Hit to fill.
    DropDestroyed(data);
    UpdateHover(data, Hit(data));
    switch (s.phase) {
        case input::PointerPhase::Down:
            data.pressPosition = s.pressPosition;
            Down(data);
            Remember(data);
            break;
        case input::PointerPhase::Drag:
            Drag(data);
            Remember(data);
            break;
        case input::PointerPhase::Up:
            Up(data);
            // Up has cleared the press and drag by now, so this stores empty references and the
            // next sample starts with nothing held.
            Remember(data);
            // a finger that lifts is nowhere any more; the mouse still hovers where it was released
            if (s.pointerId != input::Input::kMousePointerId) UpdateHover(data, nullptr);
            break;
        case input::PointerPhase::Move:
            // The hover update above is all a plain move needs.
            break;
        case input::PointerPhase::Scroll: {
            GameObject* target = ee::GetEventHandler<input::IScrollHandler>(data.pointerEnter);
            ee::Execute<input::IScrollHandler>(target, [&](auto& h) { h.OnScroll(data); });
            break;
        }
    }
}

// Compares the chain from the hit up to its root with the chain of the last sample. Moving from
// one button to its sibling under a panel sends exit to the first and enter to the second, while
// the panel, in both chains, hears nothing. A null hit gives an empty chain, so everything hovered
// hears exit.
void EventSystem::UpdateHover(input::PointerEventData& data, GameObject* hit) {
    std::vector<scene::WeakRef<GameObject>> now;
    for (scene::Transform* t = hit ? &hit->GetTransform() : nullptr; t; t = t->Parent())
        now.emplace_back(&t->GetGameObject());
    std::vector<scene::WeakRef<GameObject>>& before = hovered_[data.pointerId];
    const auto contains = [](const std::vector<scene::WeakRef<GameObject>>& list, GameObject* object) {
        return std::any_of(list.begin(), list.end(), [object](const auto& ref) { return ref.Get() == object; });
    };
    std::vector<scene::WeakRef<GameObject>> left = std::move(before);
    before = now;  // kept before the calls: a handler may move the pointer's state on
    for (const auto& ref : left) {
        // Read again at each step, since an earlier handler may have destroyed the object.
        GameObject* object = ref.Get();
        if (object && !contains(now, object))
            ee::Execute<input::IPointerExitHandler>(object, [&](auto& h) { h.OnPointerExit(data); });
    }
    for (const auto& ref : now) {
        GameObject* object = ref.Get();
        if (object && !contains(left, object))
            ee::Execute<input::IPointerEnterHandler>(object, [&](auto& h) { h.OnPointerEnter(data); });
    }
}

void EventSystem::Remember(const input::PointerEventData& data) {
    held_[data.pointerId] = {scene::WeakRef<GameObject>(data.pointerPress),
                             scene::WeakRef<GameObject>(data.rawPointerPress),
                             scene::WeakRef<GameObject>(data.pointerDrag)};
}

void EventSystem::DropDestroyed(input::PointerEventData& data) {
    // A pointer not seen before gets an empty entry here, which reads back as three null pointers.
    const Held& h = held_[data.pointerId];
    data.pointerPress = h.press.Get();
    data.rawPointerPress = h.rawPress.Get();
    data.pointerDrag = h.drag.Get();
    data.pointerEnter = nullptr;  // raycast again below
}

void EventSystem::Down(input::PointerEventData& data) {
    GameObject* hit = data.pointerEnter;
    data.pressEventCamera = nullptr;
    if (!hits_.empty()) {
        // The camera comes from the canvas of the topmost hit; a press on nothing leaves it null.
        if (Canvas* c = hits_.front().module->RaycasterCanvas()) data.pressEventCamera = c->WorldCamera();
    }
    data.eligibleForClick = true;
    data.dragging = false;
    // a press outside the selected object takes the selection away; selectables then select themselves
    if (ee::GetEventHandler<input::ISelectHandler>(hit) != selected_.Get()) SetSelectedGameObject(nullptr);
    GameObject* press = ee::GetEventHandler<input::IPointerDownHandler>(hit);
    data.pointerPress = press;  // set before the call: handlers may read it
    data.rawPointerPress = hit;
    // The drag target is chosen at the press and kept, so a drag goes on reaching it after the
    // pointer has left it.
    data.pointerDrag = ee::GetEventHandler<input::IDragHandler>(hit);
    if (press) {
        ee::Execute<input::IPointerDownHandler>(press, [&](auto& h) { h.OnPointerDown(data); });
    } else {
        // With no down handler found, the click handler is held as the pressed object instead;
        // otherwise Up would have nothing to match and the click would be lost.
        data.pointerPress = ee::GetEventHandler<input::IPointerClickHandler>(hit);
    }
}

void EventSystem::Drag(input::PointerEventData& data) {
    // Without a drag target the press is left alone, so a pointer that wanders and returns can
    // still click.
    if (!data.pointerDrag) return;
    if (!data.dragging) {
        data.dragging = true;
        ee::Execute<input::IBeginDragHandler>(data.pointerDrag, [&](auto& h) { h.OnBeginDrag(data); });
    }
    // The drag takes over from a different pressed object: a button inside a dragged list hears
    // its release early and gets no click. When one object is both, the press stays and a click
    // may still follow the drag.
    if (data.pointerPress && data.pointerPress != data.pointerDrag) {
        ee::Execute<input::IPointerUpHandler>(data.pointerPress, [&](auto& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ee::Execute<input::IDragHandler>(data.pointerDrag, [&](auto& h) { h.OnDrag(data); });
}

void EventSystem::Up(input::PointerEventData& data) {
    GameObject* hit = data.pointerEnter;
    if (data.pointerPress) {
        ee::Execute<input::IPointerUpHandler>(data.pointerPress, [&](auto& h) { h.OnPointerUp(data); });
        GameObject* clickTarget = ee::GetEventHandler<input::IPointerClickHandler>(hit);
        // A click needs the release to find the same object that was pressed; released elsewhere,
        // that object hears only the pointer up.
        if (data.eligibleForClick && clickTarget == data.pointerPress) {
            ee::Execute<input::IPointerClickHandler>(clickTarget, [&](auto& h) { h.OnPointerClick(data); });
        }
    }
    // Both are tested because the drag target may have been destroyed during the drag, which
    // leaves `dragging` set and the pointer null.
    if (data.dragging && data.pointerDrag) {
        ee::Execute<input::IEndDragHandler>(data.pointerDrag, [&](auto& h) { h.OnEndDrag(data); });
    }
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
}

}  // namespace terrarch::engine::ui
