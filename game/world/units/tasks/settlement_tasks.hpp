// The settlement and building leaf tasks: joining a settlement, laying walkways and garden beds, planting
// wheat, checking and placing foundations, bringing construction and upgrades forward, finding the
// warehouse and marching on an enemy settlement. What to build and where is the settlement bot's plan
// (PlanedBuilding, Target); these tasks test it against the world at the moment they act.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/inject.hpp"
#include "game/world/settlements/rules/cooldown_service.hpp"
#include "game/world/units/ai/behaviour_tree.hpp"
#include "game/world/units/ai/task_names.hpp"

namespace terrarch::data {
class IBuildingUpgradeDatabase;
}
namespace terrarch::ecs::core {
class ICommandsBuffer;
class IGameUtils;
class ISettlementUtils;
}  // namespace terrarch::ecs::core
namespace terrarch::world::map {
class IMap;
class IMapService;
class IPlacedOnTileService;
class ITileLayersService;
}  // namespace terrarch::world::map
namespace terrarch::world::settlements {
class IBuildingPlacementService;
class IBuildingResourceService;
class IBuildingService;
class IGardenBedSettlementService;
class IItemService;
class ISettlementBuildingGroupCache;
class ISettlementBuildingService;
class ISettlementGridService;
class ISettlementService;
class ISettlementWalkwayService;
class PlacementBuilder;
}  // namespace terrarch::world::settlements

namespace terrarch::world::units {

/// "has settlement condition": the unit belongs to a settlement (InSettlement).
class HasSettlementConditionTask final : public AConditionTask {
  public:
    std::string_view Name() const override { return TaskNames::HAS_SETTLEMENT; }
    bool Condition(GameEntity& entity) override;
};

/// "join to settlement": the closest live settlement from the unit's tile (halves away from zero), with
/// the unit's RangeView as the limit of the service's squared distance, takes in the unit's whole group.
class JoinToSettlementTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<settlements::ISettlementService&, ecs::core::IGameUtils&>;
    JoinToSettlementTask(settlements::ISettlementService& settlements, ecs::core::IGameUtils& gameUtils)
        : settlements_(settlements), gameUtils_(gameUtils) {}
    std::string_view Name() const override { return TaskNames::JOIN_TO_SETTLEMENT; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    settlements::ISettlementService& settlements_;
    ecs::core::IGameUtils& gameUtils_;
};

/// "make walkway": one road tile per Building cooldown. The walkway cell of the target tile is marked done
/// before the tile is tested, so a cell that cannot take a road is not asked for again.
class MakeWalkwayTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<settlements::ICooldownService&, ecs::core::ISettlementUtils&,
                                      settlements::ISettlementWalkwayService&, map::IMap&,
                                      map::ITileLayersService&, map::IMapService&>;
    MakeWalkwayTask(settlements::ICooldownService& cooldowns, ecs::core::ISettlementUtils& settlementUtils,
                    settlements::ISettlementWalkwayService& walkways, map::IMap& map,
                    map::ITileLayersService& tileLayers, map::IMapService& mapService)
        : cooldowns_(cooldowns),
          settlementUtils_(settlementUtils),
          walkways_(walkways),
          map_(map),
          tileLayers_(tileLayers),
          mapService_(mapService) {}
    std::string_view Name() const override { return TaskNames::MAKE_WALKWAY; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    settlements::ICooldownService& cooldowns_;
    ecs::core::ISettlementUtils& settlementUtils_;
    settlements::ISettlementWalkwayService& walkways_;
    map::IMap& map_;
    map::ITileLayersService& tileLayers_;
    map::IMapService& mapService_;
};

/// "make garden bed": one farmland tile per Building cooldown, inside a garden-bed area of the settlement
/// (made on the spot when none holds the tile).
class MakeGardenBedTask final : public AActionTask {
  public:
    using Inject =
        engine::di::Inject<settlements::ICooldownService&, ecs::core::ISettlementUtils&,
                           settlements::IGardenBedSettlementService&, map::IMap&, map::IMapService&>;
    MakeGardenBedTask(settlements::ICooldownService& cooldowns, ecs::core::ISettlementUtils& settlementUtils,
                      settlements::IGardenBedSettlementService& gardenBeds, map::IMap& map,
                      map::IMapService& mapService)
        : cooldowns_(cooldowns),
          settlementUtils_(settlementUtils),
          gardenBeds_(gardenBeds),
          map_(map),
          mapService_(mapService) {}
    std::string_view Name() const override { return TaskNames::MAKE_GARDEN_BED; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    settlements::ICooldownService& cooldowns_;
    ecs::core::ISettlementUtils& settlementUtils_;
    settlements::IGardenBedSettlementService& gardenBeds_;
    map::IMap& map_;
    map::IMapService& mapService_;
};

/// "plant wheat": Continue while the Farming cooldown runs; on a garden-bed target tile, a PlacePlant
/// command for wheat (shown appearing, not a tool's).
class PlantWheatTask final : public AActionTask {
  public:
    using Inject =
        engine::di::Inject<settlements::ICooldownService&, map::IMap&, ecs::core::ICommandsBuffer&>;
    PlantWheatTask(settlements::ICooldownService& cooldowns, map::IMap& map,
                   ecs::core::ICommandsBuffer& commands)
        : cooldowns_(cooldowns), map_(map), commands_(commands) {}
    std::string_view Name() const override { return TaskNames::PLANT_WHEAT; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    settlements::ICooldownService& cooldowns_;
    map::IMap& map_;
    ecs::core::ICommandsBuffer& commands_;
};

/// "attack enemy settlement": EndPoint = a random tile of the target settlement's building zones; Continue
/// while it has none; once the settlement (or the target) is gone, the unit's attack work ends.
class AttackEnemySettlementActionBuilder final : public AActionTask {
  public:
    using Inject = engine::di::Inject<ecs::core::ISettlementUtils&, settlements::ISettlementGridService&>;
    AttackEnemySettlementActionBuilder(ecs::core::ISettlementUtils& settlementUtils,
                                       settlements::ISettlementGridService& grids)
        : settlementUtils_(settlementUtils), grids_(grids) {}
    std::string_view Name() const override { return TaskNames::ATTACK_ENEMY_SETTLEMENT; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    ecs::core::ISettlementUtils& settlementUtils_;
    settlements::ISettlementGridService& grids_;
};

/// "assign as target closest warehouse": the nearest warehouse of the unit's settlement (its main hut when
/// it has none), without a distance limit, becomes the unit's Harvesting target.
class AssignAsTargetClosestWarehouseTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<settlements::ISettlementBuildingGroupCache&>;
    explicit AssignAsTargetClosestWarehouseTask(settlements::ISettlementBuildingGroupCache& buildingGroups)
        : buildingGroups_(buildingGroups) {}
    std::string_view Name() const override { return TaskNames::ASSIGN_AS_TARGET_CLOSEST_WAREHOUSE; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    settlements::ISettlementBuildingGroupCache& buildingGroups_;
};

/// "can clear building area": the planned building's rectangle holds no existing building (plants, rocks
/// and other objects can be cleared).
class CanClearBuildingAreaConditionTask final : public AConditionTask {
  public:
    using Inject = engine::di::Inject<settlements::IBuildingPlacementService&, map::IPlacedOnTileService&,
                                      ecs::core::IGameUtils&>;
    CanClearBuildingAreaConditionTask(settlements::IBuildingPlacementService& placement,
                                      map::IPlacedOnTileService& placedOnTile,
                                      ecs::core::IGameUtils& gameUtils)
        : placement_(placement), placedOnTile_(placedOnTile), gameUtils_(gameUtils) {}
    std::string_view Name() const override { return TaskNames::CAN_CLEAR_BUILDING_AREA; }
    bool Condition(GameEntity& entity) override;

  private:
    settlements::IBuildingPlacementService& placement_;
    map::IPlacedOnTileService& placedOnTile_;
    ecs::core::IGameUtils& gameUtils_;
};

/// "foundation place is clear": nothing is placed anywhere on the planned building's area.
class FoundationPlaceIsClearTask final : public AConditionTask {
  public:
    using Inject = engine::di::Inject<settlements::IBuildingPlacementService&, map::ITileLayersService&,
                                      ecs::core::IGameUtils&>;
    FoundationPlaceIsClearTask(settlements::IBuildingPlacementService& placement,
                               map::ITileLayersService& tileLayers, ecs::core::IGameUtils& gameUtils);
    ~FoundationPlaceIsClearTask() override;
    std::string_view Name() const override { return TaskNames::FOUNDATION_PLACE_IS_CLEAR; }
    bool Condition(GameEntity& entity) override;

  private:
    settlements::IBuildingPlacementService& placement_;
    std::unique_ptr<settlements::PlacementBuilder> freeFilter_;  // built once: free tiles only
};

/// "has resources for build": the first item the building under construction (the Target) still lacks and
/// of which the unit's settlement holds enough becomes the unit's PlanedHarvest.
class HasResourcesForBuildTask final : public AConditionTask {
  public:
    using Inject = engine::di::Inject<settlements::IBuildingResourceService&, settlements::IItemService&>;
    HasResourcesForBuildTask(settlements::IBuildingResourceService& buildingResources,
                             settlements::IItemService& items)
        : buildingResources_(buildingResources), items_(items) {}
    std::string_view Name() const override { return TaskNames::HAS_RESOURCES_FOR_BUILD; }
    bool Condition(GameEntity& entity) override;

  private:
    settlements::IBuildingResourceService& buildingResources_;
    settlements::IItemService& items_;
};

/// "place foundation": when the settlement may have another building of the planned type, the building
/// fits its grid and the area's tiles allow it and are free, the level's items leave the settlement's
/// store (all or nothing) and a CreateBuilding command follows. PlanedBuilding stays.
class PlaceFoundationTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<ecs::core::ISettlementUtils&, settlements::ISettlementBuildingService&,
                                      settlements::ISettlementGridService&,
                                      settlements::IBuildingPlacementService&, map::ITileLayersService&,
                                      ecs::core::IGameUtils&, const data::IBuildingUpgradeDatabase&,
                                      settlements::IItemService&, ecs::core::ICommandsBuffer&>;
    PlaceFoundationTask(ecs::core::ISettlementUtils& settlementUtils,
                        settlements::ISettlementBuildingService& settlementBuildings,
                        settlements::ISettlementGridService& grids,
                        settlements::IBuildingPlacementService& placement,
                        map::ITileLayersService& tileLayers, ecs::core::IGameUtils& gameUtils,
                        const data::IBuildingUpgradeDatabase& upgrades, settlements::IItemService& items,
                        ecs::core::ICommandsBuffer& commands);
    ~PlaceFoundationTask() override;
    std::string_view Name() const override { return TaskNames::PLACE_FOUNDATION; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    ecs::core::ISettlementUtils& settlementUtils_;
    settlements::ISettlementBuildingService& settlementBuildings_;
    settlements::ISettlementGridService& grids_;
    settlements::IBuildingPlacementService& placement_;
    const data::IBuildingUpgradeDatabase& upgrades_;
    settlements::IItemService& items_;
    ecs::core::ICommandsBuffer& commands_;
    std::unique_ptr<settlements::PlacementBuilder> filter_;  // built once: suitable and free tiles
};

/// "construct building": one step of 100 Progress per Building cooldown of 1 s, armed before the building
/// is looked up; Success once Progress is 0.
class ConstructBuildingTask final : public AActionTask {
  public:
    /// Progress taken off per step (one step a second).
    static constexpr std::int32_t CONSTRUCTION_STEP = 100;
    static constexpr float CONSTRUCTION_PACE = 1.0f;

    using Inject = engine::di::Inject<settlements::ICooldownService&, ecs::core::IGameUtils&>;
    ConstructBuildingTask(settlements::ICooldownService& cooldowns, ecs::core::IGameUtils& gameUtils)
        : cooldowns_(cooldowns), gameUtils_(gameUtils) {}
    std::string_view Name() const override { return TaskNames::CONSTRUCT_BUILDING; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    settlements::ICooldownService& cooldowns_;
    ecs::core::IGameUtils& gameUtils_;
};

/// "upgrade building": starts the next level's construction of the target building when it may be upgraded.
class UpgradeBuildingTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, settlements::IBuildingService&>;
    UpgradeBuildingTask(ecs::core::IGameUtils& gameUtils, settlements::IBuildingService& buildings)
        : gameUtils_(gameUtils), buildings_(buildings) {}
    std::string_view Name() const override { return TaskNames::UPGRADE_BUILDING; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
    settlements::IBuildingService& buildings_;
};

}  // namespace terrarch::world::units
