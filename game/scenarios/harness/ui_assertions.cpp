// Interface assertions.
#include "game/scenarios/harness/ui_assertions.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/app/type_name.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ecs/core/linkable_view.hpp"

namespace terrarch::scenarios::harness {

// Turns expectations about named interface objects into wait routines. The simple assertions wrap
// an id and an expected value in a condition and pass it to WaitFor, while the array versions
// yield such waits one by one. The canvas-group versions give a check to
// AssertObjectActiveComponentState, which finds the component first and then polls the check.
bool HasEntityLink(const engine::scene::GameObject& object) {
    const auto* view = object.GetComponent<ecs::core::Impls::LinkableBehaviourView<>>();
    return view && view->GetEntityLink().IsLinked();
}

namespace TestUtils {

using engine::scenario::NextFrame;

namespace detail {
void RequireComponent(const void* component, const std::string& id, std::type_index kind) {
    // This fails at once: a component that is added to the object later is not waited for.
    if (!component)
        throw std::runtime_error("[TestUtils] Expected: a " + engine::app::ShortTypeName(kind) + " on `" + id +
                                 "`, but was: null");
}
}  // namespace detail

Routine AssertLabel(std::string id, std::string text) {
    return AssertLabelInternal(std::move(id), std::move(text));
}
Routine AssertLabelInternal(std::string id, std::string text) {
    return WaitFor(std::make_shared<LabelTextAppeared>(std::move(id), std::move(text)), 2);
}
Routine AssertToggle(std::string id, bool val) {
    return AssertToggleInternal(std::move(id), val);
}
Routine AssertToggleInternal(std::string id, bool val) {
    return WaitFor(std::make_shared<ToggleValueAppeared>(std::move(id), val), 2);
}
Routine AssertSlider(std::string id, float val, float timeout) {
    return AssertSliderValueInternal(std::move(id), val, timeout);
}
Routine AssertSliderValueInternal(std::string id, float val, float timeout) {
    return WaitFor(std::make_shared<AssertSliderValue>(std::move(id), val), timeout);
}
Routine AssertObjectEulerRotationZ(std::string id, Interval val) {
    return AssertObjectEulerRotationZInternal(std::move(id), val);
}
Routine AssertObjectEulerRotationZInternal(std::string id, Interval val) {
    return WaitFor(std::make_shared<ObjectRotationZCondition>(std::move(id), val), 2);
}

Routine ObjectActive(std::string id) {
    return WaitFor(std::make_shared<ObjectAppeared>(std::move(id)), 2);
}
Routine AssertObjectActive(std::string id) {
    return ObjectActive(std::move(id));
}
Routine ObjectInactive(std::string id) {
    return WaitFor(std::make_shared<ObjectDisappeared>(std::move(id)), 2);
}
Routine AssertObjectInactive(std::string id) {
    return ObjectInactive(std::move(id));
}

Routine AssertObjectArrayActive(std::vector<std::string> ids) {
    // Each name has its own 2 s, so three names can take almost 6 s together. The ids are held by
    // value, which keeps the strings alive between the yields; an empty list goes straight to the
    // single frame below.
    for (auto& id : ids)
        co_yield ObjectActive(id);
    co_yield NextFrame{};
}
Routine AssertObjectArrayInactive(std::vector<std::string> ids) {
    // A name is not looked at again once its own wait has ended, so the names need not be hidden
    // in the same frame.
    for (auto& id : ids)
        co_yield ObjectInactive(id);
    co_yield NextFrame{};
}

Routine AssertCanvasGroup(std::string id, float alpha) {
    return AssertObjectActiveComponentState<engine::ui::CanvasGroup>(
        std::move(id), [alpha](engine::ui::CanvasGroup& group) {
            // The tolerance is strict and works both ways: for an alpha of 0.5, a reading of
            // 0.50005 passes and 0.5002 does not.
            return std::fabs(group.Alpha() - alpha) < kCanvasGroupAlphaEpsilon;
        });
}

Routine AssertCanvasGroup(std::string id, float alpha, bool interactable, bool blockRaycast,
                          bool ignoreParentGroups) {
    return AssertObjectActiveComponentState<engine::ui::CanvasGroup>(
        std::move(id), [=](engine::ui::CanvasGroup& group) {
            // One call tests the alpha and the flags together, so they have to hold in the same
            // frame.
            return std::fabs(group.Alpha() - alpha) < kCanvasGroupAlphaEpsilon &&
                   group.Interactable() == interactable && group.BlocksRaycasts() == blockRaycast &&
                   !ignoreParentGroups;
        });
}

}  // namespace TestUtils

}  // namespace terrarch::scenarios::harness
