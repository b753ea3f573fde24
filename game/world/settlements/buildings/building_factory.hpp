// The views of buildings: the pool of building views and the factory that links a view (or, for a tile
// building, its tile link) to a building entity.
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/core/scene_object_pools.hpp"
#include "game/ecs/core/linkable_view.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/core/world_object_views.hpp"
#include "game/ecs/generated/game_context.hpp"
#include "game/world/settlements/contracts/building_initialize_service.hpp"

namespace terrarch::world::settlements {

class IBuildingTileService;
using BuildingView = ecs::core::Impls::BuildingView;

class IBuildingViewPool : public virtual core::IPool<BuildingView*> {};

class IBuildingFactory : public ecs::core::ILinkableInstantiate<ecs::generated::GameEntity> {};

namespace Impls {

/// "[Pool] BuildingView": 256 views made before ordinary start-up work (order -1000), parked out of sight.
class BuildingViewPool final : public core::ATransformHidePool<BuildingView>,
                               public IBuildingViewPool,
                               public engine::di::IInitializable {
  public:
    static constexpr std::int32_t kCapacity = 256;
    static constexpr int kInitializationOrder = -1000;
    static constexpr const char* kGroupName = "[Pool] BuildingView";

    BuildingViewPool(engine::di::Container& container, engine::scene::Scene& scene, engine::scene::Template prefab,
                     std::int32_t capacity = kCapacity)
        : ATransformHidePool(container, scene, std::move(prefab), kGroupName, capacity) {}
    void Initialize() override { ATransformHidePool::Initialize(); }
};

class BuildingFactory final : public IBuildingFactory, public ecs::core::IContextAccess<ecs::generated::GameContext> {
  public:
    using Inject = engine::di::Inject<ecs::generated::GameContext&, IBuildingTileService&, IBuildingViewPool&>;
    using Contracts = engine::di::Contracts<IBuildingFactory>;
    BuildingFactory(ecs::generated::GameContext& game, IBuildingTileService& buildingTileService,
                    IBuildingViewPool& buildingViewPool)
        : _game(game), _buildingTileService(buildingTileService), _buildingViewPool(buildingViewPool) {}
    /// Floors and walls take their tile link and are drawn with their neighbours, the others a pooled view;
    /// the entity gets Link.
    void Instantiate(ecs::generated::GameEntity& entity) override;

  private:
    [[maybe_unused]] ecs::generated::GameContext& _game;
    IBuildingTileService& _buildingTileService;
    IBuildingViewPool& _buildingViewPool;
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
