// Test support: an object found by name below a root, as a finger would find it on the screen.
#pragma once

#include <cstddef>
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace terrarch::engine::scene::testing {

/// The first active object named `name` at or below `object`, depth first in child order; nullptr when
/// none (an inactive object hides everything below it).
inline GameObject* FindActiveIn(GameObject& object, const std::string& name) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (object.Name() == name) return &object;
    for (std::size_t i = 0; i < object.GetTransform().ChildCount(); ++i)
        if (auto* found = FindActiveIn(object.GetTransform().GetChild(i).GetGameObject(), name)) return found;
    return nullptr;
}

}  // namespace terrarch::engine::scene::testing
