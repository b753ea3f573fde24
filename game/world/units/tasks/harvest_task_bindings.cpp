// The harvest, planning, item and eating tasks' bindings.
#include "game/world/units/tasks/harvest_task_bindings.hpp"

#include "game/data/object_parameters.hpp"
#include "game/data/tile_eating.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/world/map/map.hpp"
#include "game/world/map/map_math.hpp"
#include "game/world/settlements/consume_food_service.hpp"
#include "game/world/settlements/garden_bed_settlement_service.hpp"
#include "game/world/settlements/item_service.hpp"
#include "game/world/settlements/plant_service.hpp"
#include "game/world/settlements/settlement_bot.hpp"
#include "game/world/units/behaviour_tree_bindings.hpp"
#include "game/world/units/effect_service.hpp"
#include "game/world/units/tasks/harvest_tasks.hpp"

namespace terrarch::world::units {

// Registers the concrete harvest, planning, item and eating leaf tasks; their abstract bases are
// not bound. The tasks work together through the unit's components: the three planners write
// PlanedHarvest and Target, the condition tests for a plan, and the harvest, settlement meal and
// hand-over tasks remove the plan once they succeed. ConsumeTargetAsFoodTask stands apart and
// reads only the Target, not the plan.
void BindHarvestTasks(engine::di::Container& c) {
    using namespace BindTaskExtensions;
    BindTask<HasPlannedHarvestingConditionTask>(c);
    BindTask<PlanTreeHarvestingTask>(c);
    BindTask<PlanStrawHarvestingTask>(c);
    BindTask<PlanWheatHarvestingTask>(c);
    BindTask<HarvestForSettlementTask>(c);
    BindTask<ConsumeSettlementFoodActionBuilder>(c);
    BindTask<MoveItemsToTargetTask>(c);
    BindTask<ConsumeTargetAsFoodTask>(c);
}

}  // namespace terrarch::world::units
