// The settlement, building and creature tasks' bindings.
#include "game/world/units/tasks/settlement_and_creature_task_bindings.hpp"

#include "game/data/building_upgrades.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/world/map/map.hpp"
#include "game/world/map/map_service.hpp"
#include "game/world/map/placed_on_tile_service.hpp"
#include "game/world/map/remove_from_map_service.hpp"
#include "game/world/map/tile_layers_service.hpp"
#include "game/world/settlements/building_placement.hpp"
#include "game/world/settlements/building_resources.hpp"
#include "game/world/settlements/building_service.hpp"
#include "game/world/settlements/destroying_visualize_service.hpp"
#include "game/world/settlements/garden_bed_settlement_service.hpp"
#include "game/world/settlements/item_service.hpp"
#include "game/world/settlements/settlement_caches.hpp"
#include "game/world/settlements/settlement_grid_service.hpp"
#include "game/world/settlements/settlement_service.hpp"
#include "game/world/settlements/settlement_walkway_service.hpp"
#include "game/world/units/behaviour_tree_bindings.hpp"
#include "game/world/units/tasks/creature_tasks.hpp"
#include "game/world/units/tasks/settlement_tasks.hpp"
#include "game/world/units/unit_service.hpp"

namespace terrarch::world::units {

// Registers the leaf tasks of settlement life and of a few creatures with the dependency
// container, one BindTask call per class. An instance is shared by the units that run it, so a
// task must not keep anything about one unit in its members. The settlement tasks hold only
// service references and prebuilt placement filters, and leave a unit's own state in its
// components and cooldowns.
void BindSettlementAndCreatureTasks(engine::di::Container& c) {
    using namespace BindTaskExtensions;
    // The one settlement task without dependencies, hence without an Inject alias. In the others
    // the alias lists the constructor's parameter types in the same order, so a new dependency has
    // to be added in both places.
    BindTask<HasSettlementConditionTask>(c);
    BindTask<JoinToSettlementTask>(c);
    BindTask<MakeWalkwayTask>(c);
    BindTask<MakeGardenBedTask>(c);
    BindTask<PlantWheatTask>(c);
    BindTask<AttackEnemySettlementActionBuilder>(c);
    BindTask<AssignAsTargetClosestWarehouseTask>(c);
    BindTask<CanClearBuildingAreaConditionTask>(c);
    BindTask<FoundationPlaceIsClearTask>(c);
    BindTask<HasResourcesForBuildTask>(c);
    BindTask<PlaceFoundationTask>(c);
    BindTask<ConstructBuildingTask>(c);
    BindTask<UpgradeBuildingTask>(c);
    // The creature tasks start here.
    BindTask<ReturnTrueTask>(c);
    BindTask<CockroachGrowingTask>(c);
    BindTask<TransformationTargetToZombieTask>(c);
    BindTask<HideUnitTask>(c);
    BindTask<DestroyForSettlement>(c);
}

}  // namespace terrarch::world::units
