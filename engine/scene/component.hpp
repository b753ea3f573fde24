// The base of everything attached to a game object, with the hooks the scene calls through its life.
#pragma once

#include <memory>

namespace terrarch::engine::scene {

class GameObject;
class Scene;
class Transform;

/// A behaviour or renderer on a game object. The scene calls, in this order over a life:
/// Awake once (when its object is first active in the hierarchy), OnEnable each time it becomes active and
/// enabled, Start once before its first LateUpdate, LateUpdate every frame while active and enabled,
/// OnDisable when it stops being active and enabled (also before destruction), OnDestroy once if it woke.
class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& GetGameObject() const { return *owner_; }
    /// Whether it is on a game object yet (AddComponent attaches it right after making it).
    bool Attached() const { return owner_ != nullptr; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    /// Switches the component on or off; OnEnable / OnDisable follow when its object is active.
    void SetEnabled(bool enabled);
    /// Enabled, and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Expires when the component is destroyed (with its object: the object's own token, as components
    /// die only with their object); expired before the component is attached.
    std::weak_ptr<const void> LifeToken() const;

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Overrides never call this one: it marks the component as one without a late update, which the scene
    // then stops visiting.
    virtual void LateUpdate() { baseLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool baseLateUpdate_ = false;  // the late update that ran was the empty one of this class
};

}  // namespace terrarch::engine::scene
