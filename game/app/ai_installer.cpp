// The game's AI bindings, in their order.
#include "game/app/ai_installer.hpp"

#include "engine/di/container.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/data/unit_ai.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/units/ai_installer.hpp"
#include "game/world/units/apply_damage_service.hpp"
#include "game/world/units/behaviour_tree_bindings.hpp"
#include "game/world/units/skill_service.hpp"
#include "game/world/units/tasks/cooldown_tasks.hpp"
#include "game/world/units/tasks/fighting_tasks.hpp"
#include "game/world/units/tasks/skill_tasks.hpp"
#include "game/world/units/tasks/task_condition_tasks.hpp"
#include "game/world/units/tasks/waiting_tasks.hpp"
#include "game/world/units/unit_actions_installer.hpp"

namespace terrarch::app {

namespace {

using namespace world::units;
using namespace world::units::BindTaskExtensions;

// The 92 leaf tasks in the order the library lists them. A row marked PENDING names a task whose family
// is not in this tree yet: it becomes `BindTask<Class>(c);` in its place when the family lands.
void BindTasks(engine::di::Container& c) {
    BindTask<TaskTypeIsAttackConditionTask>(c);  // 1
    BindTask<TaskTypeIsConstructConditionTask>(c);  // 2
    BindTask<TaskTypeIsUpgradeConditionTask>(c);  // 3
    BindTask<TaskTypeIsPlaceFoundationConditionTask>(c);  // 4
    BindTask<TaskTypeIsHarvestConditionTask>(c);  // 5
    BindTask<TaskTypeIsNoneConditionTask>(c);  // 6
    BindTask<TaskTypeIsWalkConditionTask>(c);  // 7
    BindTask<TaskTypeIsWalkwayMakeCondition>(c);  // 8
    BindTask<TaskTypeIsGardenBedMakeConditionTask>(c);  // 9
    // PENDING 10 HasTargetConditionTask "has target condition" (targeting)
    // PENDING 11 CloseToEndPointConditionTask "close to end point condition" (moving)
    // PENDING 12 HasEndPointConditionTask "has end point condition" (moving)
    // PENDING 13 AssignTargetAsGroupMemberTargetTask "assign target as group member target" (targeting)
    // PENDING 14 IsTargetGameEntityConditionTask "is target game entity" (targeting)
    // PENDING 15 IsTargetTileConditionTask "is target tile" (targeting)
    // PENDING 16 IsTargetUnitConditionTask "is target unit" (targeting)
    // PENDING 17 IsTargetAliveConditionTask "is target alive" (targeting)
    // PENDING 18 CanClearBuildingAreaConditionTask "can clear building area" (settlement)
    BindTask<HasPursuitCooldownConditionTask>(c);  // 19
    // PENDING 20 HasPlannedHarvestingConditionTask "has planned harvesting condition" (harvest)
    // PENDING 21 GameEntityTargetIsExistConditionTask "game entity target is exist condition" (targeting)
    // PENDING 22 IsTargetTypeAttackingConditionTask "is target type attacking condition" (targeting)
    // PENDING 23 TargetIsDeadConditionTask "target is dead condition" (targeting)
    // PENDING 24 TargetInAttackDistanceConditionTask "target in attack distance" (targeting)
    BindTask<CloseToTargetConditionTask>(c);  // 25
    // PENDING 26 HasSettlementConditionTask "has settlement condition" (settlement)
    BindTask<IsSkillAvailableConditionTask>(c);  // 27
    BindTask<ReplaceGardenBedMakingCooldown>(c);  // 28
    BindTask<ReplacePursuitCooldownTask>(c);  // 29
    BindTask<HarvestCooldownTask>(c);  // 30
    BindTask<ReplaceWalkwayMakingCooldownTask>(c);  // 31
    BindTask<ReplaceWheatPlantingCooldownTask>(c);  // 32
    BindTask<ConsumeFoodCooldownTask>(c);  // 33
    BindTask<KillTargetTask>(c);  // 34
    // PENDING 35 HasResourcesForBuildTask "has resources for build" (settlement)
    // PENDING 36 HarvestForSettlementTask "harvest for settlement" (harvest)
    // PENDING 37 PlaceFoundationTask "place foundation" (settlement)
    BindTask<IdleWaitingTask>(c);  // 38
    // PENDING 39 ChooseWanderPointTask "choose wander point" (moving)
    // PENDING 40 FindFoodTask "find food" (targeting)
    // PENDING 41 ChooseFarWanderPointTask "choose far wander point" (moving)
    // PENDING 42 ChoosePointInSettlementTask "choose point in settlement" (moving)
    // PENDING 43 PlanTreeHarvestingTask "plan tree harvesting" (harvest)
    // PENDING 44 PlanStrawHarvestingTask "plan straw harvesting" (harvest)
    // PENDING 45 StopMoveTask "stop move" (moving)
    // PENDING 46 PlanWheatHarvestingTask "plan wheat harvesting" (harvest)
    // PENDING 47 ConsumeSettlementFoodActionBuilder "consume settlement food" (harvest)
    // PENDING 48 FindTargetForZombieTask "find target for zombie" (targeting)
    // PENDING 49 FindTargetForAcidSlimeTask "find target for acid slime" (targeting)
    // PENDING 50 TransformationTargetToZombieTask "transformation target to zombie" (creature)
    // PENDING 51 ConstructBuildingTask "construct building" (settlement)
    // PENDING 52 UpgradeBuildingTask "upgrade building" (settlement)
    // PENDING 53 AssignBorderEndPointForMovingTask "assign end border point for moving" (moving)
    // PENDING 54 GetFleeEndPointTask "get flee end point" (moving)
    // PENDING 55 AssignClosestEnemyAsTargetTask "assign closest enemy as target" (targeting)
    // PENDING 56 StartMovingTask "start moving" (moving)
    // PENDING 57 AssignEndPointFromTileTargetTask "assign end point from tile target" (moving)
    // PENDING 58 AssignTargetGameEntityAsEndPointTask "assign target game entity as end point" (moving)
    // PENDING 59 AssignEndPointForPlannedBuildingTask "assign end point for planned building" (moving)
    // PENDING 60 RemoveTargetTask "remove target" (targeting)
    // PENDING 61 TargetNearestUnitActionTask "target any unit in range" (targeting)
    // PENDING 62 CockroachGrowingTask "cockroach growing" (creature)
    BindTask<InitAttackTask>(c);  // 63
    // PENDING 64 StartMovingToGameEntityTask "start moving to game entity" (moving)
    // PENDING 65 PlantWheatTask "plant wheat" (settlement)
    // PENDING 66 MakeWalkwayTask "make walkway" (settlement)
    BindTask<ProtectInhabitantTask>(c);  // 67
    // PENDING 68 FindPredatorTask "find predator" (targeting)
    // PENDING 69 FindEnemySettlerTask "find enemy settler" (targeting)
    BindTask<StartProtectionTask>(c);  // 70
    // PENDING 71 MakeGardenBedTask "make garden bed" (settlement)
    // PENDING 72 AttackEnemySettlementActionBuilder "attack enemy settlement" (settlement)
    // PENDING 73 AssignTargetToClearForPlannedBuildingTask "assign target to clear for planned building" (targeting)
    // PENDING 74 FoundationPlaceIsClearTask "foundation place is clear" (settlement)
    // PENDING 75 DestroyForSettlement "destroy for settlement" (creature)
    BindTask<PlaceFoundationWaitingTask>(c);  // 76
    // PENDING 77 AssignAsTargetClosestWarehouseTask "assign as target closest warehouse" (settlement)
    // PENDING 78 FindEnemyBuildingTask "find enemy building" (targeting)
    // PENDING 79 HideUnitTask "hide unit" (creature)
    // PENDING 80 MoveItemsToTargetTask "move items to target" (harvest)
    // PENDING 81 FindClosestHumanBuildingTask "find closest human building" (targeting)
    // PENDING 82 FindClosestHumanTask "find closest human" (targeting)
    // PENDING 83 FindClosestEnemyNotAnimalTask "find closest enemy not animal" (targeting)
    BindTask<FindTargetForSkillInRangeTask>(c);  // 84
    BindTask<SkillUsingTask>(c);  // 85
    // PENDING 86 AssignTargetAsSubordinateTargetTask "assign target as subordinate target" (targeting)
    BindTask<ApplyTargetTaskActionBuilder>(c);  // 87
    // PENDING 88 JoinToSettlementTask "join to settlement" (settlement)
    // PENDING 89 AssignEndPointNearOwnerTask "assign end point near owner" (moving)
    // PENDING 90 ConsumeTargetAsFoodTask "consume target as food" (harvest)
    // PENDING 91 ReturnTrueTask "return true" (creature)
    // PENDING 92 FindClosestMeatEntityTask "find closest meat entity" (targeting)
}

}  // namespace

void AiInstaller::InstallBindings(engine::di::Container& c) {
    // The settlement bot (its context holder, managers, the nine work-action factories, its executor and
    // processors) binds here first once it is built.
    BindAiServices(c);
    BindCompositeBuilders(c);
    BindTasks(c);
    BindUnitActions(c);
}

}  // namespace terrarch::app
