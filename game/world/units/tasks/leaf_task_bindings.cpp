// The leaf tasks of the behaviour trees, bound in the one order the game and the tests use. The services'
// headers are here because the container names each injected type.
#include "game/world/units/tasks/leaf_task_bindings.hpp"

#include "engine/di/container.hpp"
#include "game/data/brush_database.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/data/object_parameters.hpp"
#include "game/data/tile_eating.hpp"
#include "game/data/unit_ai.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/placed_on_tile_service.hpp"
#include "game/world/map/storage/placement_service.hpp"
#include "game/world/map/storage/remove_from_map_service.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"
#include "game/world/settlements/buildings/building_resources.hpp"
#include "game/world/settlements/buildings/building_service.hpp"
#include "game/world/settlements/contracts/destroying_visualize_service.hpp"
#include "game/world/settlements/contracts/plant_service.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/core/settlement_service.hpp"
#include "game/world/settlements/economy/consume_food_service.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"
#include "game/world/settlements/grid/settlement_walkway_service.hpp"
#include "game/world/units/ai/action_helping_services.hpp"
#include "game/world/units/ai/behaviour_tree_bindings.hpp"
#include "game/world/units/ai/skill_service.hpp"
#include "game/world/units/combat/apply_damage_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/units/life/unit_service.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "game/world/units/movement/border_point_find_service.hpp"
#include "game/world/units/movement/move_service.hpp"
#include "game/world/units/tasks/cooldown_tasks.hpp"
#include "game/world/units/tasks/creature_tasks.hpp"
#include "game/world/units/tasks/fighting_tasks.hpp"
#include "game/world/units/tasks/harvest_tasks.hpp"
#include "game/world/units/tasks/moving_tasks.hpp"
#include "game/world/units/tasks/settlement_tasks.hpp"
#include "game/world/units/tasks/skill_tasks.hpp"
#include "game/world/units/tasks/targeting_tasks.hpp"
#include "game/world/units/tasks/task_condition_tasks.hpp"
#include "game/world/units/tasks/waiting_tasks.hpp"

namespace terrarch::world::units {

// The 92 leaf tasks in the order the library lists them.
void BindLeafTasks(engine::di::Container& c) {
    using namespace BindTaskExtensions;
    // Each call hands the container one concrete task type, and the number behind it is its place
    // in the list. A task inserted in the middle shifts the ones after it, so their numbers have
    // to move too. One instance serves all units, so a task must keep per-unit state on the
    // GameEntity passed to OnUpdate or Condition, not in its own fields.
    BindTask<TaskTypeIsAttackConditionTask>(c);  // 1
    BindTask<TaskTypeIsConstructConditionTask>(c);  // 2
    BindTask<TaskTypeIsUpgradeConditionTask>(c);  // 3
    BindTask<TaskTypeIsPlaceFoundationConditionTask>(c);  // 4
    BindTask<TaskTypeIsHarvestConditionTask>(c);  // 5
    BindTask<TaskTypeIsNoneConditionTask>(c);  // 6
    BindTask<TaskTypeIsWalkConditionTask>(c);  // 7
    BindTask<TaskTypeIsWalkwayMakeCondition>(c);  // 8
    BindTask<TaskTypeIsGardenBedMakeConditionTask>(c);  // 9
    BindTask<HasTargetConditionTask>(c);  // 10
    // Tests MoveEndPoint, while HasEndPointConditionTask below tests EndPoint. These are separate
    // components, so one condition can hold while the other does not.
    BindTask<CloseToEndPointConditionTask>(c);  // 11
    BindTask<HasEndPointConditionTask>(c);  // 12
    BindTask<AssignTargetAsGroupMemberTargetTask>(c);  // 13
    BindTask<IsTargetGameEntityConditionTask>(c);  // 14
    BindTask<IsTargetTileConditionTask>(c);  // 15
    BindTask<IsTargetUnitConditionTask>(c);  // 16
    BindTask<IsTargetAliveConditionTask>(c);  // 17
    BindTask<CanClearBuildingAreaConditionTask>(c);  // 18
    BindTask<HasPursuitCooldownConditionTask>(c);  // 19
    BindTask<HasPlannedHarvestingConditionTask>(c);  // 20
    BindTask<GameEntityTargetIsExistConditionTask>(c);  // 21
    BindTask<IsTargetTypeAttackingConditionTask>(c);  // 22
    BindTask<TargetIsDeadConditionTask>(c);  // 23
    BindTask<TargetInAttackDistanceConditionTask>(c);  // 24
    BindTask<CloseToTargetConditionTask>(c);  // 25
    BindTask<HasSettlementConditionTask>(c);  // 26
    BindTask<IsSkillAvailableConditionTask>(c);  // 27
    BindTask<ReplaceGardenBedMakingCooldown>(c);  // 28
    BindTask<ReplacePursuitCooldownTask>(c);  // 29
    BindTask<HarvestCooldownTask>(c);  // 30
    BindTask<ReplaceWalkwayMakingCooldownTask>(c);  // 31
    BindTask<ReplaceWheatPlantingCooldownTask>(c);  // 32
    BindTask<ConsumeFoodCooldownTask>(c);  // 33
    BindTask<KillTargetTask>(c);  // 34
    BindTask<HasResourcesForBuildTask>(c);  // 35
    BindTask<HarvestForSettlementTask>(c);  // 36
    BindTask<PlaceFoundationTask>(c);  // 37
    BindTask<IdleWaitingTask>(c);  // 38
    // The base AChooseWanderPointTask leaves FindPoint pure virtual and cannot be instantiated, so
    // the concrete classes are bound instead. They inherit its constructor and its Inject alias,
    // which is why neither declares dependencies of its own.
    BindTask<ChooseWanderPointTask>(c);  // 39
    BindTask<FindFoodTask>(c);  // 40
    // Shares OnUpdate with ChooseWanderPointTask and differs in its name and search: a distance of
    // 20 to 30 instead of a radius of 6.
    BindTask<ChooseFarWanderPointTask>(c);  // 41
    // Makes a single random draw per run, so a Failure does not prove that the settlement has no
    // walkable tile; a later run may succeed.
    BindTask<ChoosePointInSettlementTask>(c);  // 42
    BindTask<PlanTreeHarvestingTask>(c);  // 43
    BindTask<PlanStrawHarvestingTask>(c);  // 44
    // Removes EndPoint as well as the moving flags, so HasEndPointConditionTask is false
    // afterwards until an end point is written again.
    BindTask<StopMoveTask>(c);  // 45
    BindTask<PlanWheatHarvestingTask>(c);  // 46
    BindTask<ConsumeSettlementFoodActionBuilder>(c);  // 47
    BindTask<FindTargetForZombieTask>(c);  // 48
    BindTask<FindTargetForAcidSlimeTask>(c);  // 49
    BindTask<TransformationTargetToZombieTask>(c);  // 50
    BindTask<ConstructBuildingTask>(c);  // 51
    BindTask<UpgradeBuildingTask>(c);  // 52
    // Takes both the entity lookup and the map, because the Target's type decides which of the two
    // can resolve its uid.
    BindTask<AssignBorderEndPointForMovingTask>(c);  // 53
    // Depends on an alive target: with none there is nothing to flee from, and the task fails
    // without writing an end point.
    BindTask<GetFleeEndPointTask>(c);  // 54
    BindTask<AssignClosestEnemyAsTargetTask>(c);  // 55
    // Also the base class of StartMovingToGameEntityTask. The two are bound separately, so a
    // change to this OnUpdate affects both entries.
    BindTask<StartMovingTask>(c);  // 56
    // Completes what the wander and settlement point tasks begin: they store a tile's uid in
    // Target, and this one turns that uid into an EndPoint. That sequence is set by the behaviour
    // tree; the binding order here does not make one run before the other.
    BindTask<AssignEndPointFromTileTargetTask>(c);  // 57
    // Writes the target's position when it runs and sets no follow flag.
    // StartMovingToGameEntityTask is the one that marks the walk as following an entity.
    BindTask<AssignTargetGameEntityAsEndPointTask>(c);  // 58
    // Works from PlanedBuilding and ignores Target, so it can run for a unit that has no target at
    // all.
    BindTask<AssignEndPointForPlannedBuildingTask>(c);  // 59
    BindTask<RemoveTargetTask>(c);  // 60
    BindTask<TargetNearestUnitActionTask>(c);  // 61
    BindTask<CockroachGrowingTask>(c);  // 62
    BindTask<InitAttackTask>(c);  // 63
    // Sets the MovingToGameEntity flag before running the inherited start of the walk; it neither
    // checks for a target nor assigns one.
    BindTask<StartMovingToGameEntityTask>(c);  // 64
    BindTask<PlantWheatTask>(c);  // 65
    BindTask<MakeWalkwayTask>(c);  // 66
    BindTask<ProtectInhabitantTask>(c);  // 67
    BindTask<FindPredatorTask>(c);  // 68
    BindTask<FindEnemySettlerTask>(c);  // 69
    BindTask<StartProtectionTask>(c);  // 70
    BindTask<MakeGardenBedTask>(c);  // 71
    BindTask<AttackEnemySettlementActionBuilder>(c);  // 72
    BindTask<AssignTargetToClearForPlannedBuildingTask>(c);  // 73
    BindTask<FoundationPlaceIsClearTask>(c);  // 74
    BindTask<DestroyForSettlement>(c);  // 75
    BindTask<PlaceFoundationWaitingTask>(c);  // 76
    BindTask<AssignAsTargetClosestWarehouseTask>(c);  // 77
    BindTask<FindEnemyBuildingTask>(c);  // 78
    BindTask<HideUnitTask>(c);  // 79
    BindTask<MoveItemsToTargetTask>(c);  // 80
    BindTask<FindClosestHumanBuildingTask>(c);  // 81
    BindTask<FindClosestHumanTask>(c);  // 82
    BindTask<FindClosestEnemyNotAnimalTask>(c);  // 83
    BindTask<FindTargetForSkillInRangeTask>(c);  // 84
    BindTask<SkillUsingTask>(c);  // 85
    BindTask<AssignTargetAsSubordinateTargetTask>(c);  // 86
    BindTask<ApplyTargetTaskActionBuilder>(c);  // 87
    BindTask<JoinToSettlementTask>(c);  // 88
    // Its random provider picks among the tiles around the owner, so repeated runs with the owner
    // standing still can give different end points.
    BindTask<AssignEndPointNearOwnerTask>(c);  // 89
    BindTask<ConsumeTargetAsFoodTask>(c);  // 90
    BindTask<ReturnTrueTask>(c);  // 91
    // A task appended after this entry leaves the existing positions unchanged; the count of 92
    // stated here and in the header then has to grow with it.
    BindTask<FindClosestMeatEntityTask>(c);  // 92
}

}  // namespace terrarch::world::units
