// A recipe for scene objects: Scene::Instantiate runs it on a fresh object to make a copy of the template.
#pragma once

#include <functional>
#include <string>

namespace terrarch::engine::scene {

class GameObject;

/// `build` adds the components and children of one copy; it runs while the copy is still inactive, so every
/// Awake and OnEnable of the copy runs after the whole copy is built, in hierarchy order.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
    bool active = true;  // whether copies start active
};

}  // namespace terrarch::engine::scene
