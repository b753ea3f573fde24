// The harvest, planning, item and eating tasks.
#include "game/world/units/tasks/harvest_tasks.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/app/log.hpp"
#include "game/core/list_pool.hpp"
#include "game/data/object_parameters.hpp"
#include "game/data/tile_eating.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_math.hpp"
#include "game/world/settlements/bot/planned_actions.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"
#include "game/world/settlements/bot/work_action.hpp"
#include "game/world/settlements/contracts/plant_service.hpp"
#include "game/world/settlements/economy/consume_food_service.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/settlements/economy/reserve_items.hpp"
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"

namespace terrarch::world::units {

using data::EItemType;
using data::ItemVo;
using ecs::core::Uid;
using settlements::ECooldownType;

namespace {

bool HasRunning(const settlements::ICooldownService& cooldowns, const GameEntity& unit, ECooldownType type) {
    return cooldowns.HasCooldown(unit.Uid().Value, type);
}

float SqrDistanceBetween(core::Vector2 a, core::Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

bool NoOneHarvests(ecs::core::IGameUtils& gameUtils, const GameEntity& candidate) {
    return gameUtils.GetInteractorsCount(candidate.Uid().Value, ETaskType::Harvesting) == 0;
}

// The garden-bed tiles of one search; the pool is shared by the whole process.
core::ListPool<map::MapEntity>& MapEntityListPool() {
    static core::ListPool<map::MapEntity>& pool = core::ListPool<map::MapEntity>::Instance();
    return pool;
}

}  // namespace

namespace HarvestDetail {

void WarnMissingHolder(Uid holder) {
    engine::app::Log::Warning("[{}] Target {} is null", "AHarvest", holder);
}

bool HolderHasPlannedItem(settlements::IItemService& items, const GameEntity& unit, Uid holder) {
    return unit.HasPlanedHarvest() && items.HasItemWithType(holder, unit.PlanedHarvest().Item.type);
}

}  // namespace HarvestDetail

ETaskStatus AHarvestFromGameEntity::OnUpdate(GameEntity& entity) {
    // without a plan there is nothing to take: the unit is left as it was
    if (!entity.HasTarget() || !entity.HasPlanedHarvest()) return ETaskStatus::Failure;
    const Uid targetUid = entity.Target().Uid;
    GameEntity* target = GetTarget(targetUid);
    if (target == nullptr) {
        engine::app::Log::Warning("Target is null, uid: {}", targetUid);
        return ETaskStatus::Failure;
    }
    if (!HasRunning(cooldowns_, entity, ECooldownType::Interaction)) {
        ecs::core::GameEntityExtensions::ReplaceTaskIfNotEqual(entity, ETaskType::Harvesting);
        cooldowns_.AddCooldown(entity.Uid().Value, ECooldownType::Interaction, INTERACTION_COOLDOWN);
        target->IsInteracted(true);  // a plant shows it is being worked on
    }
    if (HasRunning(cooldowns_, entity, ECooldownType::Harvest)) return ETaskStatus::Continue;
    return Harvest(entity, target, ItemHolder(entity, targetUid));
}

GameEntity* HarvestForSettlementTask::GetTarget(Uid uid) {
    return gameUtils_.GetEntityWithUid(uid);
}

bool HarvestForSettlementTask::ProcessItem(GameEntity& unit, GameEntity& holder) {
    if (!unit.HasInSettlement()) return false;
    const Uid holderUid = holder.Uid().Value;
    if (!itemService_.MoveItems(holderUid, unit.InSettlement().Uid, unit.PlanedHarvest().Item)) return false;
    plague_.Spread(holderUid, unit.Uid().Value);
    unit.RemovePlanedHarvest();
    return true;
}

namespace {
/// The bot's eating work whose meal the unit carries (handed over and running), or nullptr. A plan of
/// another amount is no meal of the bot's (the rest of an interrupted harvest, say), even while that work
/// runs: eaten as the bot's, it would hand the bot back wheat it never gave.
settlements::IWorkAction* MealOfTheBot(settlements::ISettlementBotContext& context, const GameEntity& unit) {
    const Uid uid = unit.Uid().Value;
    const ItemVo planned = unit.PlanedHarvest().Item;
    for (const std::unique_ptr<settlements::IWorkAction>& work : context.WorkActions()) {
        const auto* meal = dynamic_cast<const settlements::UnitEatPlannedAction*>(&work->PlannedAction());
        if (meal != nullptr && meal->UnitUid == uid && work->InProgress() && planned.type == EItemType::Wheat &&
            planned.amount == meal->FoodCount)
            return work.get();
    }
    return nullptr;
}
}  // namespace

ETaskStatus ConsumeSettlementFoodActionBuilder::OnUpdate(GameEntity& entity) {
    if (!entity.HasPlanedHarvest() || !entity.HasTarget()) return ETaskStatus::Failure;
    if (HasRunning(cooldowns_, entity, ECooldownType::Harvest)) return ETaskStatus::Continue;
    const Uid settlementUid = ItemHolder(entity, entity.Target().Uid);
    return Harvest(entity, GetTarget(settlementUid), settlementUid);
}

ecs::generated::SettlementEntity* ConsumeSettlementFoodActionBuilder::GetTarget(Uid uid) {
    return settlementUtils_.GetEntityWithUid(uid);
}

Uid ConsumeSettlementFoodActionBuilder::ItemHolder(GameEntity& unit, Uid) {
    return unit.HasInSettlement() ? unit.InSettlement().Uid : Uid::Empty;
}

bool ConsumeSettlementFoodActionBuilder::ProcessItem(GameEntity& unit, ecs::generated::SettlementEntity&) {
    if (!unit.HasInSettlement()) return false;
    const Uid settlementUid = unit.InSettlement().Uid;
    settlements::ISettlementBotContext* context = botContexts_.Find(settlementUid);
    if (context == nullptr) return false;  // no bot runs the settlement, so nothing is reserved for it
    const ItemVo planned = unit.PlanedHarvest().Item;
    if (settlements::IWorkAction* meal = MealOfTheBot(*context, unit)) {
        // The bot's meal already holds its wheat, out of the bot's stock since the food planner handed it
        // over: it is eaten from the store, and what the eater leaves goes back to the free stock. Taking
        // it from the food reservation again would count the meal twice.
        const std::int32_t eaten = food_.ConsumeFood(unit.Uid().Value, settlementUid, planned.amount);
        if (eaten <= 0) return false;
        if (planned.amount > eaten) context->ItemsAdded(ItemVo{EItemType::Wheat, planned.amount - eaten});
        // whatever the rest of the unit's tree does, the meal must not come back
        if (auto* eaten = dynamic_cast<settlements::IMealWorkAction*>(meal)) eaten->MealEaten();
    } else {
        // A meal the unit's brain chose by itself: what it eats comes out of the food reservation, so the
        // bot's stock follows the store.
        const ItemVo taken = context->FoodReserve().ConsumeReserved(ItemVo{EItemType::Wheat, planned.amount});
        if (taken.amount == 0) return false;
        const std::int32_t eaten = food_.ConsumeFood(unit.Uid().Value, settlementUid, taken.amount);
        if (taken.amount > eaten) context->ItemsAdded(ItemVo{EItemType::Wheat, taken.amount - eaten});
        if (eaten <= 0) return false;
    }
    unit.RemovePlanedHarvest();
    return true;
}

ETaskStatus APlanHarvestingResourceByVision::OnUpdate(GameEntity& entity) {
    if (!ExecutorFilter(entity)) return ETaskStatus::Failure;
    if (!entity.HasVision() || !entity.Vision().Value) return ETaskStatus::Failure;
    const core::Vector2 position = entity.Position().Value;
    const EItemType resource = TargetResourceType();
    GameEntity* best = nullptr;
    std::int32_t bestAmount = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (GameEntity* candidate : entity.Vision().Value->GetGroup(VisibleObjectGroup())) {
        const float distance = SqrDistanceBetween(candidate->Position().Value, position);
        if (distance > bestDistance) continue;  // an equally near later one replaces the best
        if (!TargetFilter(*candidate, entity)) continue;
        const std::int32_t amount = itemService_.GetItemAmount(candidate->Uid().Value, resource);
        if (amount <= 0) continue;
        best = candidate;
        bestAmount = amount;
        bestDistance = distance;
    }
    if (best == nullptr) return ETaskStatus::Failure;
    entity.ReplacePlanedHarvest(ItemVo{resource, bestAmount});
    entity.ReplaceTarget(best->Uid().Value, TaskType(), ETargetType::GameEntity);
    return ETaskStatus::Success;
}

bool APlanFreePlantHarvesting::TargetFilter(GameEntity& target, GameEntity&) {
    return !target.IsDestroyed() && !target.HasDestroyAfterTime() && NoOneHarvests(gameUtils_, target);
}

ETaskStatus PlanWheatHarvestingTask::OnUpdate(GameEntity& entity) {
    if (!entity.HasInSettlement()) return ETaskStatus::Failure;
    ecs::generated::SettlementEntity* settlement = settlementUtils_.GetEntityWithUid(entity.InSettlement().Uid);
    if (settlement == nullptr) return ETaskStatus::Failure;
    core::ListPool<map::MapEntity>::Reusable tiles = MapEntityListPool().Obtain();
    gardenBeds_.GetGardenBedsWith(
        *settlement,
        [this](const map::MapEntity& tile) {
            if (!tile.HasPlacedOnTile()) return false;
            GameEntity* placed = gameUtils_.GetEntityWithUid(tile.PlacedOnTile());
            return placed != nullptr && placed->HasObjectType() && placed->ObjectType().Value == data::EObjectType::Wheat &&
                   plants_.IsMature(*placed) && NoOneHarvests(gameUtils_, *placed);
        },
        *tiles);
    if (tiles->empty()) return ETaskStatus::Failure;  // the list goes back to the pool with its handle
    const map::MapEntity closest = mapMath_.FindClosest(entity.MapPosition().Value, *tiles);
    GameEntity* wheat = closest == map::MapEntity::Empty ? nullptr : gameUtils_.GetEntityWithUid(closest.PlacedOnTile());
    if (wheat == nullptr) return ETaskStatus::Failure;
    const Uid wheatUid = wheat->Uid().Value;
    entity.ReplacePlanedHarvest(ItemVo{EItemType::Wheat, itemService_.GetItemAmount(wheatUid, EItemType::Wheat)});
    entity.ReplaceTarget(wheatUid, TaskType(), ETargetType::GameEntity);
    return ETaskStatus::Success;
}

ETaskStatus MoveItemsToTargetTask::OnUpdate(GameEntity& entity) {
    if (!entity.HasInSettlement()) return ETaskStatus::Failure;
    if (!entity.HasPlanedHarvest()) return ETaskStatus::Success;
    const ItemVo planned = entity.PlanedHarvest().Item;
    const Uid unit = entity.Uid().Value;
    // the load stops counting as on its way first, so a failed hand-over leaves it with the unit
    if (!itemService_.SetItemDelivering(unit, planned.type, false)) return ETaskStatus::Failure;
    const ItemVo items[] = {planned};
    if (!itemService_.TryMoveItems(unit, entity.InSettlement().Uid, items)) return ETaskStatus::Continue;
    entity.RemovePlanedHarvest();
    return ETaskStatus::Success;
}

ETaskStatus ConsumeTargetAsFoodTask::OnUpdate(GameEntity& entity) {
    if (!entity.HasTarget() || !entity.HasObjectType()) return ETaskStatus::Failure;
    const std::vector<data::EConsumeFoodStrategy>& strategies = consumables_.GetByType(entity.ObjectType().Value);
    const Uid targetUid = entity.Target().Uid;
    switch (entity.Target().TargetType) {
        case ETargetType::Tile: {
            const map::MapEntity tile = map_.GetEntityWithUid(targetUid);
            if (tile == map::MapEntity::Empty) return ETaskStatus::Failure;
            const data::TileEatingTransformationVo& transformation = tileEating_.Get(tile.TileType());
            for (const data::EConsumeFoodStrategy strategy : strategies)
                for (const data::TileEatingStrategyTransformationVo& entry : transformation.strategies)
                    if (entry.consumeFoodStrategy == strategy)
                        return food_.ConsumeTile(entity, strategy) ? ETaskStatus::Success : ETaskStatus::Failure;
            return ETaskStatus::Failure;
        }
        case ETargetType::GameEntity: {
            GameEntity* target = gameUtils_.GetEntityWithUid(targetUid);
            if (target == nullptr || target->IsDestroyed() || !target->HasObjectType() || !target->HasLevel())
                return ETaskStatus::Failure;
            const data::EConsumeFoodStrategy composition =
                objectParameters_.GetObjectComposition(target->ObjectType().Value, target->Level().Index);
            if (std::find(strategies.begin(), strategies.end(), composition) == strategies.end())
                return ETaskStatus::Failure;
            return food_.ConsumeFood(entity, composition) ? ETaskStatus::Success : ETaskStatus::Failure;
        }
        default:
            return ETaskStatus::Failure;
    }
}

}  // namespace terrarch::world::units
