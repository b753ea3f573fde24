// The settlement bot's work on crops and units: plant a garden bed, make a unit at a building, let a unit
// eat, and turn a unit into a better kind at a building.
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/settlements/bot/planned_actions.hpp"
#include "game/world/settlements/bot/work_action_bases.hpp"
#include "game/world/settlements/economy/reserve_items.hpp"

namespace terrarch::ecs::core {
class IGameUtils;
class IRandomProvider;
}  // namespace terrarch::ecs::core

namespace terrarch::world::settlements {

class IConsumeFoodService;
class IGardenBedSettlementService;
class IItemService;
class IItemsManager;
class ISettlementSpawnService;

/// One worker plants tile after tile of the garden bed until none is left or a run fails.
class PlantWorkAction final : public AUnitWorkAction<PlantPlannedAction> {
  public:
    static constexpr data::EActionType ActionType = data::EActionType::WheatPlanting;
    using Factory = InjectedWorkActionFactory<PlantWorkAction, PlantPlannedAction>;
    using Inject = engine::di::Inject<std::int32_t, const PlantPlannedAction&, ISettlementBotContext&, IUnitManager&,
                                      units::IActionLibrary&, IGardenBedSettlementService&>;
    PlantWorkAction(std::int32_t id, const PlantPlannedAction& action, ISettlementBotContext& botContext,
                    IUnitManager& unitManager, units::IActionLibrary& actionLibrary,
                    IGardenBedSettlementService& gardenBedSettlementService);

    bool CanExecute() override { return true; }
    /// Also once its bed has been removed, so the plan is dropped at the next pass.
    bool IsComplete() const override { return _isComplete || Action.Area.expired(); }
    void Dispose() override;

  protected:
    ecs::generated::GameEntity* GetUnit() override;
    void WorkAttachedToUnit(ecs::generated::GameEntity& unitEntity) override;

  private:
    /// The bed's first tile still to plant; complete when there is none (or no bed).
    void ChooseNextTile();

    ISettlementBotContext& _botContext;
    IUnitManager& _unitManager;
    units::IActionLibrary& _actionLibrary;
    IGardenBedSettlementService& _gardenBedSettlementService;
    map::MapEntity _mapEntity;
};

/// Reserves the unit's price; when the reservation holds, takes the price from the settlement's stock and
/// has the building give birth to the unit. Done after one try, whatever happened.
class UnitCreateWorkAction final : public AWorkAction<UnitCreatePlannedAction> {
  public:
    using Factory = InjectedWorkActionFactory<UnitCreateWorkAction, UnitCreatePlannedAction>;
    using Inject = engine::di::Inject<std::int32_t, const UnitCreatePlannedAction&, ISettlementBotContext&,
                                      ecs::core::IGameUtils&, const data::IUnitPricesDatabase&, IItemService&,
                                      ISettlementSpawnService&>;
    UnitCreateWorkAction(std::int32_t id, const UnitCreatePlannedAction& action, ISettlementBotContext& botContext,
                         ecs::core::IGameUtils& game, const data::IUnitPricesDatabase& unitPricesDatabase,
                         IItemService& itemService, ISettlementSpawnService& spawnService);

    bool CanExecute() override { return _reserveNode->IsSatisfied(); }
    void Execute() override;
    void Dispose() override;

  private:
    ISettlementBotContext& _botContext;
    ecs::core::IGameUtils& _game;
    IItemService& _itemService;
    ISettlementSpawnService& _spawnService;
    ecs::generated::GameEntity* _buildingEntity = nullptr;
    ReserveItemsList::iterator _reserveNode;
    data::UnitLevelPrice _unitPrice;
};

/// Lets the unit eat the planned wheat, with the plan's weight as the chance that it eats at all; wheat
/// not eaten goes back to the bot's free stock.
class UnitEatWorkAction final : public AUnitWorkAction<UnitEatPlannedAction>, public IMealWorkAction {
  public:
    using Factory = InjectedWorkActionFactory<UnitEatWorkAction, UnitEatPlannedAction>;
    using Inject = engine::di::Inject<std::int32_t, const UnitEatPlannedAction&, ISettlementBotContext&,
                                      ecs::core::IGameUtils&, units::IActionLibrary&, ecs::core::IRandomProvider&,
                                      IItemsManager&, IConsumeFoodService&>;
    UnitEatWorkAction(std::int32_t id, const UnitEatPlannedAction& action, ISettlementBotContext& botContext,
                      ecs::core::IGameUtils& game, units::IActionLibrary& actionLibrary,
                      ecs::core::IRandomProvider& randomProvider, IItemsManager& itemsManager,
                      IConsumeFoodService& consumeFood);

    bool CanExecute() override { return true; }
    void Dispose() override;
    void MealEaten() override { _isItemsUsed = true; }

  protected:
    ecs::generated::GameEntity* GetUnit() override;
    void WorkAttachedToUnit(ecs::generated::GameEntity& unitEntity) override;

  private:
    ISettlementBotContext& _botContext;
    ecs::core::IGameUtils& _game;
    units::IActionLibrary& _actionLibrary;
    ecs::core::IRandomProvider& _randomProvider;
    IItemsManager& _itemsManager;
    IConsumeFoodService& _consumeFood;
    bool _isItemsUsed = false;

    void DropUneatenMeal(ecs::generated::GameEntity& unit) const;
};

/// Walks the unit to the building and, when it gets there and the settlement can pay, replaces it with a
/// unit of the planned kind and level born at that building.
class UnitUpgradeWorkAction final : public AUnitWorkAction<UnitUpgradePlannedAction> {
  public:
    using Factory = InjectedWorkActionFactory<UnitUpgradeWorkAction, UnitUpgradePlannedAction>;
    using Inject = engine::di::Inject<std::int32_t, const UnitUpgradePlannedAction&, ISettlementBotContext&,
                                      ecs::core::IGameUtils&, const data::IUnitPricesDatabase&, IItemService&,
                                      units::IActionLibrary&, ISettlementSpawnService&, IItemsManager&>;
    UnitUpgradeWorkAction(std::int32_t id, const UnitUpgradePlannedAction& action, ISettlementBotContext& botContext,
                          ecs::core::IGameUtils& game, const data::IUnitPricesDatabase& unitPricesDatabase,
                          IItemService& itemService, units::IActionLibrary& actionLibrary,
                          ISettlementSpawnService& spawnService, IItemsManager& itemsManager);

    /// Complete at once when the building or the unit is gone; else reserves the price on the first call,
    /// then true once the reservation holds and the unit is free (a harvesting unit is taken off its harvest).
    bool CanExecute() override;
    void Dispose() override;

  protected:
    ecs::generated::GameEntity* GetUnit() override { return _unitEntity; }
    void WorkAttachedToUnit(ecs::generated::GameEntity& unitEntity) override;

  private:
    void Spawn(ecs::generated::GameEntity& unit);

    ISettlementBotContext& _botContext;
    ecs::core::IGameUtils& _game;
    const data::IUnitPricesDatabase& _unitPricesDatabase;
    IItemService& _itemService;
    units::IActionLibrary& _actionLibrary;
    ISettlementSpawnService& _spawnService;
    IItemsManager& _itemsManager;
    ecs::generated::GameEntity* _buildingEntity = nullptr;
    ecs::generated::GameEntity* _unitEntity = nullptr;
    std::shared_ptr<ecs::core::DeadOrDestroyObservable> _buildingGone;
    bool _isReserved = false;
    ReserveItemsList::iterator _reserveNode;
    data::UnitLevelPrice _unitPrice;
};

}  // namespace terrarch::world::settlements
