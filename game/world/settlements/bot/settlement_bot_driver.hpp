// The settlement bot's frame: the per-settlement state, the registry of those states, the manager that gives
// each configured settlement its bot and takes it away, and the driver that runs the three processors.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"
#include "game/world/settlements/bot/settlement_bot_processor.hpp"
#include "game/world/settlements/economy/reserve_items.hpp"

namespace terrarch::world::settlements {

class IItemService;
class IItemsManager;

namespace Impls {

class SettlementBotContext final : public ISettlementBotContext {
  public:
    /// Empty lists but for the food reserve, the first reservation.
    SettlementBotContext(ecs::generated::SettlementEntity& settlementEntity, data::BehaviourParameters behaviour);
    SettlementBotContext(const SettlementBotContext&) = delete;
    SettlementBotContext& operator=(const SettlementBotContext&) = delete;

    void ItemsAdded(std::span<const data::ItemVo> items) override;
    void ItemsAdded(data::ItemVo item) override;
    data::BehaviourParameters Behaviour() const override { return _behaviour; }
    void Behaviour(data::BehaviourParameters behaviour) override { _behaviour = behaviour; }
    ecs::generated::SettlementEntity& SettlementEntity() override { return *_settlementEntity; }
    std::vector<data::ItemVo>& AvailableItems() override { return _availableItems; }
    std::vector<settlements::RequiredItems>& RequiredItems() override { return _requiredItems; }
    ReserveItemsAction& FoodReserve() override { return *_foodReserve; }
    ItemsCollectorsMap& ItemsCollectors() override { return _itemsCollectors; }
    ReserveItemsList& ReserveItemsActions() override { return _reserveItemsActions; }
    WorkActionList& WorkActions() override { return _workActions; }
    std::int32_t GetNextWorkId() override { return ++_workId; }

    /// Expires when the context is destroyed: a listener that outlives it (the holder was cleared) checks it.
    std::weak_ptr<void> LifeToken() const { return _lifeToken; }

  private:
    data::BehaviourParameters _behaviour;
    ecs::generated::SettlementEntity* _settlementEntity;
    std::vector<data::ItemVo> _availableItems;
    std::vector<settlements::RequiredItems> _requiredItems;
    ItemsCollectorsMap _itemsCollectors;
    ReserveItemsList _reserveItemsActions;
    WorkActionList _workActions;
    ReserveItemsList::iterator _foodReserve;
    std::int32_t _workId = 0;  // the last id handed out
    std::shared_ptr<int> _lifeToken = std::make_shared<int>(0);
};

class SettlementBotContextsHolder final : public ISettlementBotContextsHolder {
  public:
    using Contracts = engine::di::Contracts<ISettlementBotContextsHolder>;

    std::span<ISettlementBotContext* const> Contexts() const override { return _view; }
    ISettlementBotContext* Find(ecs::core::Uid settlementUid) const override;
    void Add(std::unique_ptr<ISettlementBotContext> context) override;
    std::unique_ptr<ISettlementBotContext> Remove(ecs::core::Uid settlementUid) override;
    void Clear() override;

  private:
    std::vector<std::unique_ptr<ISettlementBotContext>> _contexts;
    std::vector<ISettlementBotContext*> _view;  // the same contexts, in the same slots, for Contexts()
};

class SettlementBotManager final : public ISettlementBotManager {
  public:
    using Inject = engine::di::Inject<ISettlementBotContextsHolder&, IItemService&, IItemsManager&>;
    using Contracts = engine::di::Contracts<ISettlementBotManager>;
    SettlementBotManager(ISettlementBotContextsHolder& holder, IItemService& itemService, IItemsManager& itemsManager)
        : _holder(holder), _itemService(itemService), _itemsManager(itemsManager) {}

    /// The bot's personality is One.Normalized; the settlement's items at this moment are its free stock.
    void AddBotFor(ecs::generated::SettlementEntity& settlement) override;
    /// Also lets go of the context's collectors and disposes its work actions, so that no unit stays held.
    void RemoveBotFor(ecs::generated::SettlementEntity& settlement) override;
    /// Takes the unit out of the collectors whatever it does now; its work goes only if it is harvesting.
    void RemoveUnitFromSettlement(ecs::generated::SettlementEntity& settlement,
                                  ecs::generated::GameEntity& unit) override;

  private:
    struct Listening {
        const ISettlementBotContext* context;
        ecs::core::Uid uid;
        std::uint64_t listener;
        std::weak_ptr<void> alive;
    };
    /// Unregisters the listeners of contexts that a cleared holder destroyed.
    void ForgetGoneListeners();

    ISettlementBotContextsHolder& _holder;
    IItemService& _itemService;
    IItemsManager& _itemsManager;
    std::vector<Listening> _listening;
};

class SettlementBotExecutor final : public ISettlementBotExecutor {
  public:
    using Inject = engine::di::Inject<IProductionSettlementBotProcessor&, IHarvestSettlementBotProcessor&,
                                      ICombatSettlementBotProcessor&>;
    using Contracts = engine::di::Contracts<ISettlementBotExecutor>;
    SettlementBotExecutor(IProductionSettlementBotProcessor& production, IHarvestSettlementBotProcessor& harvest,
                          ICombatSettlementBotProcessor& combat)
        : _productionProcessor(production), _harvestSettlementBotProcessor(harvest), _combatSettlementBotProcessor(combat) {}

    /// Production, then harvest, then combat, each over the same list.
    void Execute(std::span<ISettlementBotContext* const> contexts) override;

  private:
    IProductionSettlementBotProcessor& _productionProcessor;
    IHarvestSettlementBotProcessor& _harvestSettlementBotProcessor;
    ICombatSettlementBotProcessor& _combatSettlementBotProcessor;
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
