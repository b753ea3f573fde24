// Template bodies of the event delivery calls (they walk scene objects, so they need the scene headers).
#pragma once

#include "engine/scene/game_object.hpp"

namespace terrarch::engine::input::ExecuteEvents {

template <typename H>
std::vector<H*> Handlers(scene::GameObject& object) {
    std::vector<H*> out;
    if (!object.ActiveInHierarchy()) return out;
    for (H* h : object.GetComponents<H>()) {
        const auto* c = dynamic_cast<const scene::Component*>(h);
        if (c && c->IsActiveAndEnabled()) out.push_back(h);
    }
    return out;
}

template <typename H>
scene::GameObject* GetEventHandler(scene::GameObject* object) {
    for (scene::Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
        if (!Handlers<H>(t->GetGameObject()).empty()) return &t->GetGameObject();
    }
    return nullptr;
}

}  // namespace terrarch::engine::input::ExecuteEvents
