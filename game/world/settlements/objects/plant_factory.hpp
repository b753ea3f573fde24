// The views of plants: the pool of plant views and the factory that links one to a plant entity.
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/core/scene_object_pools.hpp"
#include "game/ecs/core/linkable_view.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/core/world_object_views.hpp"
#include "game/ecs/generated/game_context.hpp"

namespace terrarch::world::settlements {

using PlantView = ecs::core::Impls::PlantView;

class IPlantViewPool : public virtual core::IPool<PlantView*> {};

class IPlantFactory : public ecs::core::ILinkableInstantiate<ecs::generated::GameEntity> {};

namespace Impls {

/// "[Pool] PlantView": 4096 views made before ordinary start-up work (order -1000), parked out of sight.
class PlantViewPool final : public core::ATransformHidePool<PlantView>,
                            public IPlantViewPool,
                            public engine::di::IInitializable {
  public:
    static constexpr std::int32_t kCapacity = 4096;
    static constexpr int kInitializationOrder = -1000;
    static constexpr const char* kGroupName = "[Pool] PlantView";

    PlantViewPool(engine::di::Container& container, engine::scene::Scene& scene, engine::scene::Template prefab,
                  std::int32_t capacity = kCapacity)
        : ATransformHidePool(container, scene, std::move(prefab), kGroupName, capacity) {}
    void Initialize() override { ATransformHidePool::Initialize(); }
};

class PlantFactory final : public IPlantFactory, public ecs::core::IContextAccess<ecs::generated::GameContext> {
  public:
    using Inject = engine::di::Inject<ecs::generated::GameContext&, IPlantViewPool&>;
    using Contracts = engine::di::Contracts<IPlantFactory>;
    PlantFactory(ecs::generated::GameContext& game, IPlantViewPool& plantViewPool)
        : _game(game), _plantViewPool(plantViewPool) {}
    /// A pooled view linked to the plant, held in its Link.
    void Instantiate(ecs::generated::GameEntity& entity) override;

  private:
    [[maybe_unused]] ecs::generated::GameContext& _game;
    IPlantViewPool& _plantViewPool;
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
