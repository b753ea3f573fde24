// The pools of the world effect views: the drifting clouds and the laser tool's ray. Free views wait far
// below the world instead of being switched off.
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/constant_values.hpp"
#include "game/core/memory_pool.hpp"
#include "game/core/scene_object_pools.hpp"
#include "game/world/map/views/world_effect_views.hpp"

namespace terrarch::world::map {

/// The views of the drifting clouds.
class ICloudPool : public virtual core::IPool<Impls::CloudView*> {};

/// The view of the laser tool's ray.
class ILaserRayMemoryPool : public virtual core::IPool<Impls::LaserRayView*> {};

namespace Impls {

/// The common part of the two pools: views parked at the hidden position when made and when taken back;
/// they keep their rotation.
template <typename TView>
class AParkingPool : public core::ADespawnablePool<TView> {
  public:
    using core::ADespawnablePool<TView>::ADespawnablePool;

  protected:
    void OnCreated(TView*& item) override {
        core::ADespawnablePool<TView>::OnCreated(item);
        item->GetTransform().SetPosition(core::ConstantValues::HiddenPosition);
    }
    void OnDespawned(TView*& item) override {
        core::AObjectPool<TView>::OnDespawned(item);
        item->GetTransform().SetPosition(core::ConstantValues::HiddenPosition);
    }
};

/// Moves its views only.
class CloudPool final : public AParkingPool<CloudView>, public ICloudPool, public engine::di::IInitializable {
  public:
    static constexpr engine::scene::Vector3 HiddenPosition = core::ConstantValues::HiddenPosition;
    static constexpr std::int32_t kSceneCapacity = 8;  // the clouds the game scene makes in advance
    static constexpr int kInitializationOrder = -1000;  // with the other view pools, before the services

    using Contracts = engine::di::Contracts<ICloudPool>;
    using AParkingPool::AParkingPool;

    /// Makes the capacity's clouds in advance.
    void Initialize() override { AParkingPool::Initialize(); }
};

/// Taking the ray back also undoes the tool's offset of the beam.
class LaserRayMemoryPool final : public AParkingPool<LaserRayView>,
                                 public ILaserRayMemoryPool,
                                 public engine::di::IInitializable {
  public:
    static constexpr std::int32_t kSceneCapacity = 1;  // the one ray the game scene makes in advance

    using Contracts = engine::di::Contracts<ILaserRayMemoryPool>;
    using AParkingPool::AParkingPool;

    /// Makes the ray in advance.
    void Initialize() override { AParkingPool::Initialize(); }

  protected:
    void OnDespawned(LaserRayView*& item) override {
        AParkingPool::OnDespawned(item);
        item->offsetTransform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
};

}  // namespace Impls
}  // namespace terrarch::world::map
