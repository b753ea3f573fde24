// The building systems: completion when the construction work runs out, and the initialisation of the
// buildings of a loaded world.
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/ecs/core/component_replaced_reactive_system.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/settlements/buildings/building_service.hpp"

namespace terrarch::ecs::core {
class IGameUtils;
}

namespace terrarch::world::settlements {

/// Follows Progress (a missing one counts as 0): the construction sound when work starts and when it
/// runs out; then completion, unless the building is destroyed or due to be destroyed after a time.
class BuildingCompletedSystem final
    : public ecs::core::AGameComponentReplacedReactiveSystem<ecs::generated::ProgressComponent, std::int32_t> {
  public:
    static constexpr const char* kConstructionSound = "BuildingConstruction";
    using Inject =
        engine::di::Inject<ecs::core::IComponentReplacedCollectorFactory<ecs::generated::GameEntity>&, IBuildingService&>;
    BuildingCompletedSystem(ecs::core::IComponentReplacedCollectorFactory<ecs::generated::GameEntity>& factory,
                            IBuildingService& buildingService)
        : AGameComponentReplacedReactiveSystem(factory, "BuildingCompletedSystem"), _buildingService(buildingService) {}

  protected:
    std::int32_t GetValue(const ecs::generated::ProgressComponent* component) override {
        return component ? component->Value : 0;
    }
    void OnReplaced(ecs::generated::GameEntity& entity, const std::int32_t& last, const std::int32_t& next) override;

  private:
    IBuildingService& _buildingService;
};

/// At every world start: the loaded buildings that have a level are initialised as completed at it (they
/// keep their saved progress).
class BuildingLoadSystem final : public engine::ecs::IInitializeSystem {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, IBuildingService&>;
    BuildingLoadSystem(ecs::core::IGameUtils& gameUtils, IBuildingService& buildingService)
        : _gameUtils(gameUtils), _buildingService(buildingService) {}
    void Initialize() override;

  private:
    ecs::core::IGameUtils& _gameUtils;
    IBuildingService& _buildingService;
};

}  // namespace terrarch::world::settlements
