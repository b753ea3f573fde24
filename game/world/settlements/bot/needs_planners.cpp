/*
 * Turns a settlement's current state into candidate plans, appended to the list the caller passes
 * in: garden beds and wheat planting, meals for hungry units, and production at finished resource
 * buildings. None of the work is carried out here; a plan only names its target and a weight. The
 * food planner also changes state, because it takes wheat out of the context's reserve. That wheat
 * has to end up either in an eating plan or back in the context through ItemsAdded, or the
 * settlement loses it.
 */
#include "game/world/settlements/bot/needs_planners.hpp"

#include <algorithm>
#include <memory>

#include "game/core/list_pool.hpp"
#include "game/data/building_parameters.hpp"
#include "game/data/building_upgrades.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/settlements/economy/reserve_items.hpp"
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"

namespace terrarch::world::settlements::Impls {

using ecs::generated::GameEntity;

namespace {

// A building with no progress component counts as finished, as does one whose progress is 0; any
// other value means unfinished.
bool IsBuildingFinished(const GameEntity& building) {
    return !building.HasProgress() || building.Progress().Value == 0;
}

/// How much the unit can eat. A unit fuller than its maximum (its maximum lowered under it) eats nothing
/// rather than adding to the wheat that goes back.
std::int32_t HungerGap(const GameEntity& unit) {
    // A unit lacking either component gets a gap of 0, so it takes no food and no plan.
    if (!unit.HasMaxHunger() || !unit.HasHunger()) return 0;
    return std::max(unit.MaxHunger().Value - unit.Hunger().Value, 0);
}

}  // namespace

void FarmingProduceBotProcessor::EvaluatePlans(ISettlementBotContext& context, PlannedActions& plannedActions) {
    AddGardenBedCreationActions(context, plannedActions);
    AddWheatPlantingActions(context, plannedActions);
}

void FarmingProduceBotProcessor::AddGardenBedCreationActions(ISettlementBotContext& context,
                                                             PlannedActions& plannedActions) {
    ecs::generated::SettlementEntity& settlement = context.SettlementEntity();
    const std::int32_t count = _gardenBedSettlementService.GetCount(settlement);
    const std::int32_t population = settlement.Population().Value;
    // One garden-bed tile per inhabitant. The service offers one tile until it is farmland, so most of
    // these plans are equal and only one becomes work.
    for (std::int32_t i = 0; i < population - count; ++i) {
        // With 10 inhabitants and 7 tiles the loop runs 3 times, and each plan weighs 0.7. The
        // weight rises towards 1 as the target is neared. A failed position lookup skips just that
        // pass.
        core::Vector2Short position;
        if (!_gardenBedSettlementService.TryGetPosition(settlement, position)) continue;
        plannedActions.push_back(std::make_unique<GardenBedBuildingPlannedAction>(
            position, static_cast<float>(count) / static_cast<float>(population)));
    }
}

void FarmingProduceBotProcessor::AddWheatPlantingActions(ISettlementBotContext& context,
                                                         PlannedActions& plannedActions) {
    auto beds = core::ListPool<std::shared_ptr<GardenBedArea>>::Instance().Obtain();
    _gardenBedSettlementService.GetNotPlantedGardenBeds(context.SettlementEntity(), *beds);
    for (const std::shared_ptr<GardenBedArea>& bed : *beds) {
        // The weight is the share of the bed not open for planting: a 3 by 4 bed with 9 available
        // cells gives 1 - 9/12 = 0.25, and a wholly available one gives 0.
        const auto available = static_cast<float>(_gardenBedSettlementService.GetMapEntitiesAvailableToPlantingCount(*bed));
        const auto cells = static_cast<float>(static_cast<std::int32_t>(bed->Zone.width) * bed->Zone.height);
        plannedActions.push_back(
            std::make_unique<PlantPlannedAction>(data::EObjectType::Wheat, bed, 1.0f - available / cells));
    }
}

void FoodBufferBotProcessor::EvaluatePlans(ISettlementBotContext& context, PlannedActions& plannedActions) {
    ecs::generated::SettlementEntity& settlement = context.SettlementEntity();
    // The target follows the current population: 12 inhabitants ask for 120 wheat.
    _tempItems[0] = data::ItemVo{data::EItemType::Wheat, settlement.Population().Value * FOOD_PER_UNIT};
    ReserveItemsAction& reserve = context.FoodReserve();
    reserve.UpdateRequired(context.AvailableItems(), context.RequiredItems(), _tempItems);

    // Stays 0 when the reserve yields no wheat; the loop below then stops at the first unit
    // without making a plan.
    std::int32_t food = 0;
    for (const data::ItemVo& item : reserve.UseReserved(_tempItems)) {
        if (item.type != data::EItemType::Wheat) continue;
        food = item.amount;
        break;
    }

    for (GameEntity* unit : _settlementUnitProfessionCache.GetSettlementUnits(settlement.Uid().Value)) {
        const std::int32_t gap = HungerGap(*unit);
        // A meal is capped by what is left. With 25 wheat and gaps of 10 and 20, the first unit
        // gets 10 and the second the remaining 15.
        const std::int32_t give = food >= gap ? gap : food;
        if (give > 0) {
            // A positive meal implies a positive gap, so the unit has the MaxHunger component read
            // here.
            plannedActions.push_back(std::make_unique<UnitEatPlannedAction>(
                context, unit->Uid().Value, give,
                static_cast<float>(give) / static_cast<float>(unit->MaxHunger().Value)));
        }
        // Stops once the wheat is used up, clamping to 0 so that a shortfall (15 - 20) is not
        // carried on as negative food. A unit with no gap leaves the amount unchanged and the loop
        // goes on.
        if (food - gap < 1) {
            food = std::max(food - gap, 0);
            break;
        }
        food -= gap;
    }
    // what nobody eats goes back to the free stock, claimed again in reservation order
    if (food >= 1) context.ItemsAdded(data::ItemVo{data::EItemType::Wheat, food});
}

void ResourceProduceSettlementBotProcessor::EvaluatePlans(ISettlementBotContext& context,
                                                          PlannedActions& plannedActions) {
    const ecs::core::Uid settlementUid = context.SettlementEntity().Uid().Value;
    for (GameEntity* building :
         _settlementBuildingGroupCache.GetBuildingsGroup(settlementUid, data::EBuildingGroup::ResourceProduce)) {
        // Unfinished buildings are passed over before their worker count is looked up.
        if (!IsBuildingFinished(*building)) continue;
        const std::int32_t workers =
            _resourceBuildingSettingsDatabase.GetWorkersAmount(building->ObjectType().Value, building->Level().Index);
        for (std::int32_t i = 0; i < workers; ++i) {
            plannedActions.push_back(
                std::make_unique<BuildingProduceResourcePlannedAction>(building->Uid().Value, RESOURCE_PRODUCE_WEIGHT));
        }
    }
}

}  // namespace terrarch::world::settlements::Impls
