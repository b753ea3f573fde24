// The periodic building systems: production every second, the sight of seeing buildings every quarter
// second, and the zombies of zombie houses.
#pragma once

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/ecs/core/interval_systems.hpp"

namespace terrarch::ecs::core {
class IGameUtils;
class IRandomProvider;
}  // namespace terrarch::ecs::core
namespace terrarch::world::map {
class IVisionService;
}
namespace terrarch::world::units {
class IUnitService;
}

namespace terrarch::world::settlements {

class IBuildingProduceResourceService;
class ICooldownService;
class IItemService;

/// Every second of game time: each finished building with workers inside produces while its stock is
/// empty, and otherwise sends one of them, at random, out with the whole stock.
class BuildingProduceResourcesSystem final : public ecs::core::IntervalExecuteSystem {
  public:
    static constexpr float kInterval = 1.0f;
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, ecs::core::IGameUtils&,
                                      IBuildingProduceResourceService&, IItemService&, ecs::core::IRandomProvider&>;
    BuildingProduceResourcesSystem(const ecs::core::ITimeProvider& timeProvider, ecs::core::IGameUtils& gameUtils,
                                   IBuildingProduceResourceService& buildingProduceResourceService,
                                   IItemService& itemService, ecs::core::IRandomProvider& randomProvider)
        : IntervalExecuteSystem(timeProvider, kInterval, "BuildingProduceResourcesSystem"),
          _gameUtils(gameUtils),
          _buildingProduceResourceService(buildingProduceResourceService),
          _itemService(itemService),
          _randomProvider(randomProvider) {}

  protected:
    void UpdateInterval() override;

  private:
    ecs::core::IGameUtils& _gameUtils;
    IBuildingProduceResourceService& _buildingProduceResourceService;
    IItemService& _itemService;
    ecs::core::IRandomProvider& _randomProvider;
};

/// Every quarter second of game time: a refresh of the sight of every building that sees.
class BuildingVisionSystem final : public ecs::core::IntervalExecuteSystem {
  public:
    static constexpr float kInterval = 0.25f;
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, ecs::core::IGameUtils&, map::IVisionService&>;
    BuildingVisionSystem(const ecs::core::ITimeProvider& timeProvider, ecs::core::IGameUtils& gameUtils,
                         map::IVisionService& visionService)
        : IntervalExecuteSystem(timeProvider, kInterval, "BuildingVisionSystem"),
          _gameUtils(gameUtils),
          _visionService(visionService) {}

  protected:
    void UpdateInterval() override;

  private:
    ecs::core::IGameUtils& _gameUtils;
    map::IVisionService& _visionService;
};

/// Every frame: a zombie house out of its spawn cooldown takes a new one of 8 s, then, unless it owns
/// more than 4 zombies, spawns a zombie it owns.
class ZombieBuildingSpawnSystem final : public engine::ecs::IUpdateSystem {
  public:
    static constexpr float kSpawnCooldown = 8.0f;
    static constexpr std::size_t kMaxOwned = 4;  // more than this and the house waits
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, ICooldownService&, units::IUnitService&>;
    ZombieBuildingSpawnSystem(ecs::core::IGameUtils& gameUtils, ICooldownService& cooldownService,
                              units::IUnitService& unitService)
        : _gameUtils(gameUtils), _cooldownService(cooldownService), _unitService(unitService) {}
    void Update() override;

  private:
    ecs::core::IGameUtils& _gameUtils;
    ICooldownService& _cooldownService;
    units::IUnitService& _unitService;
};

}  // namespace terrarch::world::settlements
