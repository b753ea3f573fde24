// A named scene object with an active flag, one transform and its components.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"

namespace terrarch::engine::scene {

class Scene;

/// Made and owned by a Scene (Scene::CreateObject, Scene::Instantiate); gone after Scene::Destroy.
class GameObject {
  public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return name_; }
    /// A number no other object of the process has had; the UI filters and element lookups use it.
    int InstanceId() const { return instanceId_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself and every parent is active.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Switches the object on or off; components below it get OnEnable / OnDisable as the hierarchy changes.
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene& GetScene() const { return *scene_; }

    /// Adds a component built from `args`; when the object is active it wakes and is enabled at once.
    template <std::derived_from<Component> T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    /// The first component of type T on this object, or nullptr.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    /// Every T on this object (not its children), in the order they were added.
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    /// Calls `f(T&)` for every T on this object, in the order they were added, without the list
    /// GetComponents makes: the per-frame walks (drawing, late updates) allocate nothing.
    template <typename T, typename F>
    void ForEachComponent(F&& f) const {
        // by index: a component added by `f` moves the list, and is visited too
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (auto* t = dynamic_cast<T*>(components_[i].get())) f(*t);
        }
    }
    /// ForEachComponent over this object and below it, depth first in sibling order, in the order of
    /// GetComponentsInChildren.
    template <typename T, typename F>
    void ForEachComponentInChildren(bool includeInactive, F&& f) const {
        if (!includeInactive && !activeInHierarchy_) return;
        ForEachComponent<T>(f);
        for (std::size_t i = 0; i < transform_.ChildCount(); ++i) {
            transform_.GetChild(i).GetGameObject().ForEachComponentInChildren<T>(includeInactive, f);
        }
    }
    /// The first T on this object or below it, depth first in sibling order; inactive objects are skipped
    /// unless `includeInactive`.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (std::size_t i = 0; i < transform_.ChildCount(); ++i) {
            if (T* t = transform_.GetChild(i).GetGameObject().GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    /// Every T on this object and below it, depth first in sibling order.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    std::size_t ComponentCount() const { return components_.size(); }

    /// Destroy was asked for; the object may still be waiting for the end of the frame.
    bool IsDestroyed() const { return destroyQueued_ || destroying_; }
    /// Expires when the object is destroyed.
    std::weak_ptr<const void> LifeToken() const { return life_; }

  private:
    friend class Scene;
    friend class Transform;
    friend class Component;
    GameObject(Scene& scene, std::string name)
        : scene_(&scene), name_(std::move(name)), instanceId_(NextInstanceId()), transform_(*this) {}
    static int NextInstanceId();
    void Attach(std::unique_ptr<Component> component);

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (std::size_t i = 0; i < transform_.ChildCount(); ++i) {
            transform_.GetChild(i).GetGameObject().CollectInChildren(out, includeInactive);
        }
    }

    Scene* scene_;
    std::string name_;
    int instanceId_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    bool destroying_ = false;
    std::size_t index_ = 0;  // slot in the scene's object list
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const char> life_ = std::make_shared<const char>('o');
};

}  // namespace terrarch::engine::scene
