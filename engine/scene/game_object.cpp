// Scene objects and their components.
#include "engine/scene/game_object.hpp"

#include "engine/app/log.hpp"
#include "engine/scene/scene.hpp"

namespace terrarch::engine::scene {

// Numbers objects from 1 and carries changes of active and enabled flags to the scene, which runs
// the hooks. Flags are set before the scene is called, because it reads them to choose between
// waking and sleeping. Once destruction has begun, flag changes no longer trigger hooks.
int GameObject::NextInstanceId() {
    static int next = 0;
    return ++next;
}

GameObject::~GameObject() {
    // its components share this token: none reads as alive while they go
    life_.reset();
    // later components may lean on earlier ones, so they go first
    while (!components_.empty())
        components_.pop_back();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    if (destroying_) {
        app::Log::Error("[GameObject] {} is being destroyed and cannot be switched", name_);
        return;
    }
    activeSelf_ = active;
    scene_->RefreshActivation(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    // Listed with the object's life token, so the scene can tell a dead entry without touching the
    // component. This comes before Wake, whose hooks may already look for the component.
    scene_->components_.push_back({&c, life_, false});
    if (activeInHierarchy_ && !destroying_) scene_->Wake(c);
}

std::weak_ptr<const void> Component::LifeToken() const {
    return owner_ ? owner_->LifeToken() : std::weak_ptr<const void>();
}

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before attachment the flag is just stored; Wake reads it when the component is attached.
    if (!owner_ || owner_->destroying_) return;
    if (enabled) {
        if (owner_->ActiveInHierarchy()) owner_->scene_->Wake(*this);
    } else {
        owner_->scene_->Sleep(*this);
    }
}

}  // namespace terrarch::engine::scene
