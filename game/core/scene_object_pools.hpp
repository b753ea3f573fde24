// Pools of scene objects made from a template through the dependency-injection container; free objects
// are parked out of sight instead of being switched off.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/di/container.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/template.hpp"
#include "game/core/constant_values.hpp"
#include "game/core/memory_pool.hpp"

namespace terrarch::core {

/// Hands out the T component of copies of a template, made in `scene` and injected by `container`. A
/// despawned object leaves its parent, keeping its world position. Nothing is destroyed by the pool: its
/// objects go away with their scene.
template <typename T>
class AObjectPool : public AQuickerMemoryPool<T*> {
  public:
    AObjectPool(engine::di::Container& container, engine::scene::Scene& scene, engine::scene::Template prefab,
                std::string groupName, std::int32_t capacity)
        : AQuickerMemoryPool<T*>(capacity),
          _container(container),
          _scene(scene),
          _prefab(std::move(prefab)),
          _groupName(std::move(groupName)) {}

  protected:
    /// A new copy of the template; a template without a T on its root object is a configuration error.
    T* AllocNew() override {
        engine::scene::GameObject& copy = _scene.Instantiate(_prefab);
        T* item = copy.GetComponent<T>();
        if (!item) {
            _scene.DestroyImmediate(copy);
            throw std::logic_error("[AObjectPool] Template " + _prefab.name +
                                   " has no component of the pool's type");
        }
        _container.Inject(*item);
        return item;
    }
    void OnCreated(T*& /*item*/) override {}
    void OnDespawned(T*& item) override { item->GetTransform().SetParent(nullptr, true); }

    engine::di::Container& _container;
    engine::scene::Scene& _scene;
    engine::scene::Template _prefab;
    std::string _groupName;  // kept for the editor's grouping; not used
};

/// Gives each object its way back (IDespawnable) at creation and tells it when it is handed out
/// (ISpawnable).
template <typename T>
class ADespawnablePool : public AObjectPool<T> {
  public:
    using AObjectPool<T>::AObjectPool;

  protected:
    void OnCreated(T*& item) override {
        AObjectPool<T>::OnCreated(item);
        if (auto* despawnable = dynamic_cast<IDespawnable*>(item)) {
            T* self = item;
            despawnable->SetDespawn([this, self] { this->Despawn(self); });
        }
    }
    void OnSpawned(T*& item) override {
        if (auto* spawnable = dynamic_cast<ISpawnable*>(item)) spawnable->OnSpawn();
    }
};

/// Parks free objects at the hidden position, upright.
template <typename TView>
class ATransformHidePool : public ADespawnablePool<TView> {
  public:
    static constexpr engine::scene::Vector3 HiddenPosition = ConstantValues::HiddenPosition;
    using ADespawnablePool<TView>::ADespawnablePool;

  protected:
    void OnCreated(TView*& item) override {
        ADespawnablePool<TView>::OnCreated(item);
        Hide(*item);
    }
    void OnDespawned(TView*& item) override {
        AObjectPool<TView>::OnDespawned(item);
        Hide(*item);
    }

  private:
    static void Hide(TView& view) {
        view.GetTransform().SetPositionAndRotation(HiddenPosition, engine::scene::Quaternion::Identity());
    }
};

/// The pools of unit views and unit models: free objects at the hidden position, their local rotation reset.
template <typename TView>
class ObjectViewPool : public ADespawnablePool<TView> {
  public:
    using ADespawnablePool<TView>::ADespawnablePool;

  protected:
    void OnCreated(TView*& item) override {
        ADespawnablePool<TView>::OnCreated(item);
        item->GetTransform().SetPosition(ConstantValues::HiddenPosition);
    }
    void OnDespawned(TView*& item) override {
        AObjectPool<TView>::OnDespawned(item);
        item->GetTransform().SetPosition(ConstantValues::HiddenPosition);
        item->GetTransform().SetLocalRotation(engine::scene::Quaternion::Identity());
    }
};

/// Particle effects: handed out two units above their parent's origin.
template <typename TView>
class ATransformPool : public AObjectPool<TView> {
  public:
    using AObjectPool<TView>::AObjectPool;

  protected:
    void OnCreated(TView*& item) override {
        item->GetTransform().SetPosition(ConstantValues::HiddenPosition);
    }
    void OnSpawned(TView*& item) override { item->GetTransform().SetLocalPosition({0, 2, 0}); }
    void OnDespawned(TView*& item) override {
        AObjectPool<TView>::OnDespawned(item);
        item->GetTransform().SetPosition(ConstantValues::HiddenPosition);
    }
};

}  // namespace terrarch::core
