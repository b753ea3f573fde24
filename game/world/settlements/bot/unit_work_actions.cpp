// The plant, unit-creation, eating and unit-upgrade work actions.
#include "game/world/settlements/bot/unit_work_actions.hpp"

#include "game/core/list_pool.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"
#include "game/world/settlements/core/settlement_spawn_service.hpp"
#include "game/world/settlements/economy/consume_food_service.hpp"
#include "game/world/settlements/economy/item_service.hpp"
#include "game/world/settlements/economy/items_manager.hpp"
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"
#include "game/world/units/contracts/action_library.hpp"

namespace terrarch::world::settlements {

using ecs::generated::GameEntity;
using units::ETargetType;
using units::ETaskStatus;
using units::ETaskType;

namespace {
ReserveItemsList::iterator Reserve(ISettlementBotContext& context, const data::UnitLevelPrice& price) {
    return ReserveItemsUtils::AddReserve(context.ReserveItemsActions(), context.AvailableItems(),
                                         context.RequiredItems(), price.price);
}
void Unreserve(ISettlementBotContext& context, ReserveItemsList::iterator node) {
    ReserveItemsUtils::RemoveReserve(context.ReserveItemsActions(), node, context.AvailableItems(),
                                     context.RequiredItems());
}
}  // namespace

// planting

PlantWorkAction::PlantWorkAction(std::int32_t id, const PlantPlannedAction& action, ISettlementBotContext& botContext,
                                 IUnitManager& unitManager, units::IActionLibrary& actionLibrary,
                                 IGardenBedSettlementService& gardenBedSettlementService)
    : AUnitWorkAction(id, action),
      _botContext(botContext),
      _unitManager(unitManager),
      _actionLibrary(actionLibrary),
      _gardenBedSettlementService(gardenBedSettlementService) {}

GameEntity* PlantWorkAction::GetUnit() {
    return _unitManager.GetFreeWorker(_botContext);
}

void PlantWorkAction::WorkAttachedToUnit(GameEntity& unitEntity) {
    if (unitEntity.HasAction() && unitEntity.Action().Value == ActionType) return;
    _inProgress = true;
    ChooseNextTile();
    GameEntity* unit = &unitEntity;
    HandOver(
        _actionLibrary, unitEntity, ActionType,
        [this, unit] {
            if (!_isComplete)
                unit->ReplaceTarget(_mapEntity.Uid(), ETaskType::Harvesting, ETargetType::Tile);
        },
        [this](ETaskStatus status) {
            if (status == ETaskStatus::Success) {
                ChooseNextTile();
            } else {
                _isComplete = true;
            }
        });
}

void PlantWorkAction::ChooseNextTile() {
    const std::shared_ptr<GardenBedArea> bed = Action.Area.lock();
    if (!bed) {  // the bed was removed: nothing is left to plant
        _isComplete = true;
        return;
    }
    auto tiles = terrarch::core::ListPool<map::MapEntity>::Instance().Obtain();
    _gardenBedSettlementService.GetMapEntitiesAvailableToPlanting(*bed, tiles.List());
    if (tiles.List().empty()) {
        _isComplete = true;
    } else {
        _mapEntity = tiles.List().front();
    }
}

void PlantWorkAction::Dispose() {
    DisposeUnitAction();
    AUnitWorkAction::Dispose();
}

// making a unit

UnitCreateWorkAction::UnitCreateWorkAction(std::int32_t id, const UnitCreatePlannedAction& action,
                                           ISettlementBotContext& botContext, ecs::core::IGameUtils& game,
                                           const data::IUnitPricesDatabase& unitPricesDatabase,
                                           IItemService& itemService, ISettlementSpawnService& spawnService)
    : AWorkAction(id, action),
      _botContext(botContext),
      _game(game),
      _itemService(itemService),
      _spawnService(spawnService),
      _unitPrice(unitPricesDatabase.GetPrice(Action.ObjectType, Action.Level)) {
    _reserveNode = Reserve(_botContext, _unitPrice);
}

void UnitCreateWorkAction::Execute() {
    _buildingEntity = _game.GetEntityWithUid(Action.TargetUid);
    if (_buildingEntity != nullptr) {
        ecs::generated::SettlementEntity& settlement = _botContext.SettlementEntity();
        // the reservation only counts the stock: what is really there is taken whole or not at all
        if (_itemService.TryRemoveItems(settlement.Uid().Value, _unitPrice.price)) {
            _spawnService.Spawn(settlement, *_buildingEntity, Action.ObjectType, Action.Level);
            _reserveNode->Use();
        }
    }
    _isComplete = true;
}

void UnitCreateWorkAction::Dispose() {
    Unreserve(_botContext, _reserveNode);
    AWorkAction::Dispose();
}

// eating

UnitEatWorkAction::UnitEatWorkAction(std::int32_t id, const UnitEatPlannedAction& action,
                                     ISettlementBotContext& botContext, ecs::core::IGameUtils& game,
                                     units::IActionLibrary& actionLibrary, ecs::core::IRandomProvider& randomProvider,
                                     IItemsManager& itemsManager, IConsumeFoodService& consumeFood)
    : AUnitWorkAction(id, action),
      _botContext(botContext),
      _game(game),
      _actionLibrary(actionLibrary),
      _randomProvider(randomProvider),
      _itemsManager(itemsManager),
      _consumeFood(consumeFood) {}

GameEntity* UnitEatWorkAction::GetUnit() {
    GameEntity* unit = _game.GetEntityWithUid(Action.UnitUid);
    if (unit == nullptr) _isComplete = true;
    return unit;
}

void UnitEatWorkAction::WorkAttachedToUnit(GameEntity& unitEntity) {
    const bool busy = unitEntity.HasAction() && !_itemsManager.IsUnitHarvestItem(unitEntity);
    // a harvester may stop for a meal
    if (unitEntity.HasAction() && !busy) _itemsManager.RemoveCollect(_botContext, unitEntity);
    // the plan's weight is the chance that the unit eats at all
    if (_randomProvider.Value() > Action.Weight()) {
        _isComplete = true;
        return;
    }
    if (busy) {
        // Any other job is not interrupted: the meal is brought to the unit from the store, where a
        // settlement whose people always have work would otherwise starve beside a full store.
        // The plan holds its wheat already; what the unit leaves goes back to the free stock.
        const std::int32_t eaten = _consumeFood.ConsumeFood(unitEntity.Uid().Value,
                                                            _botContext.SettlementEntity().Uid().Value, Action.FoodCount);
        if (eaten > 0) {
            _isItemsUsed = true;
            if (Action.FoodCount > eaten)
                _botContext.ItemsAdded(data::ItemVo{data::EItemType::Wheat, Action.FoodCount - eaten});
        }
        _isComplete = true;
        return;
    }
    GameEntity* unit = &unitEntity;
    const data::ItemVo food{data::EItemType::Wheat, Action.FoodCount};
    HandOver(
        _actionLibrary, unitEntity, data::EActionType::SettlementEat, [unit, food] { unit->ReplacePlanedHarvest(food); },
        [this, unit](ETaskStatus status) {
            // The unit's work may end again (its tree run once more, failing without a plan) before this
            // work is disposed: a meal once eaten stays eaten, or its wheat would be given back twice.
            if (status == ETaskStatus::Success) _isItemsUsed = true;
            else DropUneatenMeal(*unit);
            _isComplete = true;
        });
}

void UnitEatWorkAction::DropUneatenMeal(GameEntity& unit) const {
    // The meal's wheat goes back to the bot: a plan left on the unit would let its brain eat it later
    // from the store on its own, with nothing left to count it.
    const data::ItemVo food{data::EItemType::Wheat, Action.FoodCount};
    if (unit.HasPlanedHarvest() && unit.PlanedHarvest().Item == food && !_itemsManager.IsUnitHarvestItem(unit))
        unit.RemovePlanedHarvest();
}

void UnitEatWorkAction::Dispose() {
    if (!_isItemsUsed) {
        if (GameEntity* unit = _game.GetEntityWithUid(Action.UnitUid)) DropUneatenMeal(*unit);
    }
    DisposeUnitAction();
    if (!_isItemsUsed) _botContext.ItemsAdded(data::ItemVo{data::EItemType::Wheat, Action.FoodCount});
    AUnitWorkAction::Dispose();
}

// upgrading a unit

UnitUpgradeWorkAction::UnitUpgradeWorkAction(std::int32_t id, const UnitUpgradePlannedAction& action,
                                             ISettlementBotContext& botContext, ecs::core::IGameUtils& game,
                                             const data::IUnitPricesDatabase& unitPricesDatabase,
                                             IItemService& itemService, units::IActionLibrary& actionLibrary,
                                             ISettlementSpawnService& spawnService, IItemsManager& itemsManager)
    : AUnitWorkAction(id, action),
      _botContext(botContext),
      _game(game),
      _unitPricesDatabase(unitPricesDatabase),
      _itemService(itemService),
      _actionLibrary(actionLibrary),
      _spawnService(spawnService),
      _itemsManager(itemsManager) {}

bool UnitUpgradeWorkAction::CanExecute() {
    // Looked up before the price: an order whose unit or building is gone ends at once. Left waiting for
    // its price, it would claim the settlement's next items ahead of every later order, for nobody.
    _buildingEntity = _game.GetEntityWithUid(Action.TargetUid);
    _unitEntity = _game.GetEntityWithUid(Action.UnitUid);
    if (_buildingEntity == nullptr || _unitEntity == nullptr) {
        _isComplete = true;
        return false;
    }
    if (!_isReserved) {
        _unitPrice = _unitPricesDatabase.GetPrice(Action.ObjectType, Action.Level);
        _reserveNode = Reserve(_botContext, _unitPrice);
        _isReserved = true;
    }
    if (!_reserveNode->IsSatisfied()) return false;
    if (_unitEntity->HasAction()) {
        if (!_itemsManager.IsUnitHarvestItem(*_unitEntity)) {
            _isComplete = true;
            return false;
        }
        _itemsManager.RemoveCollect(_botContext, *_unitEntity);
    }
    _buildingGone = ecs::core::GameEntityObservableExtension::OnDeadOrDestroyObservable(*_buildingEntity);
    _disposables.Add(_buildingGone->Subscribe([this](engine::rx::Unit) { _isComplete = true; }));
    return true;
}

void UnitUpgradeWorkAction::WorkAttachedToUnit(GameEntity& unitEntity) {
    GameEntity* unit = &unitEntity;
    const ecs::core::Uid building = Action.TargetUid;
    HandOver(
        _actionLibrary, unitEntity, data::EActionType::MoveToGameEntity,
        [unit, building] { unit->ReplaceTarget(building, ETaskType::Walking, ETargetType::GameEntity); },
        [this, unit](ETaskStatus status) {
            // complete already: the building went while the unit walked
            if (status == ETaskStatus::Success && !_isComplete) Spawn(*unit);
            _isComplete = true;
        });
}

void UnitUpgradeWorkAction::Spawn(GameEntity& unit) {
    // looked up again: the building may have gone while the unit walked
    GameEntity* building = _game.GetEntityWithUid(Action.TargetUid);
    if (building == nullptr) return;
    ecs::generated::SettlementEntity& settlement = _botContext.SettlementEntity();
    // the whole price first: a short stock must not make the new unit free, nor cost the old one
    if (!_itemService.TryRemoveItems(settlement.Uid().Value, _unitPrice.price)) return;
    unit.IsDestroyed(true);
    _spawnService.Spawn(settlement, *building, Action.ObjectType, Action.Level);
    _reserveNode->Use();
}

void UnitUpgradeWorkAction::Dispose() {
    DisposeUnitAction();
    if (_isReserved) Unreserve(_botContext, _reserveNode);
    AUnitWorkAction::Dispose();
}

}  // namespace terrarch::world::settlements
