// The binding of the moving and targeting tasks, in the order of their tables. The services' headers are
// here because the container names each injected type.
#include "game/world/units/tasks/moving_targeting_bindings.hpp"

#include "game/data/brush_database.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/data/object_parameters.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/map/map.hpp"
#include "game/world/map/map_entity.hpp"
#include "game/world/map/map_math.hpp"
#include "game/world/map/placed_on_tile_service.hpp"
#include "game/world/map/placement_service.hpp"
#include "game/world/settlements/building_placement.hpp"
#include "game/world/settlements/consume_food_service.hpp"
#include "game/world/settlements/settlement_grid_service.hpp"
#include "game/world/units/action_helping_services.hpp"
#include "game/world/units/allow_for_moving_service.hpp"
#include "game/world/units/behaviour_tree_bindings.hpp"
#include "game/world/units/border_point_find_service.hpp"
#include "game/world/units/move_service.hpp"
#include "game/world/units/tasks/moving_tasks.hpp"
#include "game/world/units/tasks/targeting_tasks.hpp"

namespace terrarch::world::units {

// Binds a subset of what BindLeafTasks binds, in a different order: StartMovingTask comes first
// here and 56th there. A container passed to both functions gets two BindTask calls for each of
// these types, and a new moving or targeting task has to be added to both lists to appear in both.
void BindMovingAndTargetingTasks(engine::di::Container& c) {
    using namespace BindTaskExtensions;
    // From here to the flee task come the moving and navigation tasks, whose classes are in
    // moving_tasks.hpp. The first five take no services; the others name theirs in an Inject
    // alias, and those have to be resolvable from the same container.
    BindTask<StartMovingTask>(c);
    BindTask<StartMovingToGameEntityTask>(c);
    BindTask<StopMoveTask>(c);
    BindTask<HasEndPointConditionTask>(c);
    BindTask<CloseToEndPointConditionTask>(c);
    BindTask<AssignTargetGameEntityAsEndPointTask>(c);
    BindTask<AssignEndPointFromTileTargetTask>(c);
    BindTask<AssignEndPointForPlannedBuildingTask>(c);
    BindTask<AssignBorderEndPointForMovingTask>(c);
    // Only the two concrete wander tasks are listed, since their common base is abstract.
    BindTask<ChooseWanderPointTask>(c);
    BindTask<ChooseFarWanderPointTask>(c);
    BindTask<ChoosePointInSettlementTask>(c);
    BindTask<AssignEndPointNearOwnerTask>(c);
    BindTask<GetFleeEndPointTask>(c);

    // The finding and targeting tasks start here. They are kept apart from the group above because
    // their classes come from targeting_tasks.hpp.
    BindTask<FindClosestHumanBuildingTask>(c);
    BindTask<FindClosestHumanTask>(c);
    BindTask<FindClosestMeatEntityTask>(c);
    BindTask<FindPredatorTask>(c);
    BindTask<FindTargetForAcidSlimeTask>(c);
    BindTask<FindTargetForZombieTask>(c);
    BindTask<FindClosestEnemyNotAnimalTask>(c);
    BindTask<FindEnemySettlerTask>(c);
    BindTask<FindEnemyBuildingTask>(c);
    BindTask<FindFoodTask>(c);
    BindTask<TargetNearestUnitActionTask>(c);
    BindTask<AssignClosestEnemyAsTargetTask>(c);
    BindTask<AssignTargetAsSubordinateTargetTask>(c);
    BindTask<AssignTargetAsGroupMemberTargetTask>(c);
    BindTask<AssignTargetToClearForPlannedBuildingTask>(c);
    BindTask<RemoveTargetTask>(c);
    BindTask<HasTargetConditionTask>(c);
    BindTask<IsTargetGameEntityConditionTask>(c);
    BindTask<IsTargetTileConditionTask>(c);
    BindTask<IsTargetUnitConditionTask>(c);
    BindTask<IsTargetAliveConditionTask>(c);
    BindTask<IsTargetTypeAttackingConditionTask>(c);
    BindTask<GameEntityTargetIsExistConditionTask>(c);
    BindTask<TargetIsDeadConditionTask>(c);
    // CloseToTargetConditionTask is not part of this list, although BindLeafTasks binds it right
    // after this task.
    BindTask<TargetInAttackDistanceConditionTask>(c);
}

}  // namespace terrarch::world::units
