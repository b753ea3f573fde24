// Interface assertions: waits until a named interface object shows an expected state (label text, toggle,
// slider, rotation, shown or hidden, a component's state, a canvas group's alpha and flags), or a list
// fills. Every failure is a time-out that names the condition.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "game/scenarios/harness/conditions.hpp"
#include "game/scenarios/harness/waits.hpp"

namespace terrarch::engine::ui {
class CanvasGroup;
}

namespace terrarch::scenarios::harness {

/// Whether the object carries a view linked to an entity right now.
bool HasEntityLink(const engine::scene::GameObject& object);

namespace TestUtils {

/// The alpha tolerance of AssertCanvasGroup.
constexpr float kCanvasGroupAlphaEpsilon = 0.0001f;

Routine AssertLabel(std::string id, std::string text);
Routine AssertLabelInternal(std::string id, std::string text);
Routine AssertToggle(std::string id, bool val);
Routine AssertToggleInternal(std::string id, bool val);
Routine AssertSlider(std::string id, float val, float timeout = 2);
Routine AssertSliderValueInternal(std::string id, float val, float timeout = 2);
Routine AssertObjectEulerRotationZ(std::string id, Interval val);
Routine AssertObjectEulerRotationZInternal(std::string id, Interval val);

/// Waits (2 s) until the object named `id` is active in its hierarchy.
Routine ObjectActive(std::string id);
Routine AssertObjectActive(std::string id);
/// Waits (2 s) until no active object is named `id`: an inactive object, one under an inactive parent and
/// an unknown name all hold at once.
Routine ObjectInactive(std::string id);
Routine AssertObjectInactive(std::string id);
/// The waits of the names one after the other, stopping at the first that times out; then one frame.
Routine AssertObjectArrayActive(std::vector<std::string> ids);
Routine AssertObjectArrayInactive(std::vector<std::string> ids);

/// Waits (2 s) for the object, takes its TComponent once (missing: fails), then waits (2 s) until `check`
/// holds for that component, read live: "Object `id` component state".
template <typename TComponent>
Routine AssertObjectActiveComponentState(std::string id, std::function<bool(TComponent&)> check);

/// The canvas group of `id` reaches `alpha` within 0.0001.
Routine AssertCanvasGroup(std::string id, float alpha);
/// The same, and its interactable and blocks-raycasts flags equal the given ones. The engine's groups never
/// ignore their parents, so `ignoreParentGroups` true can never hold.
Routine AssertCanvasGroup(std::string id, float alpha, bool interactable, bool blockRaycast = true,
                          bool ignoreParentGroups = false);

/// AssertThat (10 s by default) on the list's count, read live each frame, not being 0.
template <typename T>
Routine AssertThatCollectionNotEmpty(const std::vector<T>& collection, std::string conditionName,
                                     float timeout = 10) {
    return AssertThat(std::move(conditionName), [&collection] { return !collection.empty(); }, timeout);
}

namespace detail {
/// Throws the not-null assertion's error when the found object carries no component of the kind.
void RequireComponent(const void* component, const std::string& id, std::type_index kind);
}  // namespace detail

template <typename TComponent>
Routine AssertObjectActiveComponentState(std::string id, std::function<bool(TComponent&)> check) {
    auto appeared = std::make_shared<ObjectAppeared>(id);
    co_yield WaitFor(appeared, 2);
    TComponent* component = appeared->Obj->template GetComponent<TComponent>();
    detail::RequireComponent(component, id, typeid(TComponent));
    // an object destroyed during the wait reads as a state that does not hold
    std::weak_ptr<const void> life = appeared->Obj->LifeToken();
    auto state = std::make_shared<BoolCondition>(
        [component, check, life] { return !life.expired() && check(*component); },
        "Object `" + id + "` component state");
    co_yield WaitFor(state, 2);
}

}  // namespace TestUtils

}  // namespace terrarch::scenarios::harness
