// The settlement bot's harvest and combat processors: every 10th call, one idle worker of each settlement
// goes to collect what the settlement lacks most, and warriors may be sent against hostile settlements.
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/world/settlements/bot/settlement_bot_processor.hpp"

namespace terrarch::data {
class IItemsCollectWeightDatabase;
}
namespace terrarch::ecs::core {
class IRandomProvider;
class ISettlementUtils;
}  // namespace terrarch::ecs::core
namespace terrarch::world::units {
class IActionLibrary;
}

namespace terrarch::world::settlements {

class IItemsManager;
class ISettlementDiplomaticService;
class ISettlementGridService;
class ISettlementUnitProfessionCache;

class CombatSettlementBotProcessor final : public ASettlementBotProcessor<ICombatSettlementBotProcessor> {
  public:
    using Inject = engine::di::Inject<ecs::core::ISettlementUtils&, ISettlementDiplomaticService&,
                                      ISettlementUnitProfessionCache&, ISettlementGridService&,
                                      units::IActionLibrary&, ecs::core::IRandomProvider&>;
    using Contracts = engine::di::Contracts<ICombatSettlementBotProcessor>;

    CombatSettlementBotProcessor(ecs::core::ISettlementUtils& settlement,
                                 ISettlementDiplomaticService& settlementDiplomaticService,
                                 ISettlementUnitProfessionCache& settlementUnitProfessionCache,
                                 ISettlementGridService& settlementGridService, units::IActionLibrary& actionLibrary,
                                 ecs::core::IRandomProvider& randomProvider)
        : _settlement(settlement),
          _settlementDiplomaticService(settlementDiplomaticService),
          _settlementUnitProfessionCache(settlementUnitProfessionCache),
          _settlementGridService(settlementGridService),
          _actionLibrary(actionLibrary),
          _randomProvider(randomProvider) {}

    /// 2 for every warrior without an action.
    std::int32_t GetWarriorForce(ecs::core::Uid settlementUid);
    /// 1 for every worker, busy or not.
    std::int32_t GetWorkersForce(ecs::core::Uid settlementUid);
    std::int32_t GetSelfWarForce(ecs::core::Uid settlementUid) { return GetWarriorForce(settlementUid); }
    std::int32_t GetEnemyWarForce(ecs::core::Uid settlementUid) {
        return GetWarriorForce(settlementUid) + GetWorkersForce(settlementUid);
    }
    /// Replaces the warrior's work with the attack on the settlement; each time that work begins, the
    /// warrior targets the settlement.
    void SetAttackEnemySettlement(ecs::generated::GameEntity& warriorEntity, ecs::core::Uid enemySettlementUid);

  protected:
    void InternalExecute(ISettlementBotContext& context) override;

  private:
    ecs::core::ISettlementUtils& _settlement;
    ISettlementDiplomaticService& _settlementDiplomaticService;
    ISettlementUnitProfessionCache& _settlementUnitProfessionCache;
    ISettlementGridService& _settlementGridService;
    units::IActionLibrary& _actionLibrary;
    ecs::core::IRandomProvider& _randomProvider;
};

class HarvestSettlementBotProcessor final : public ASettlementBotProcessor<IHarvestSettlementBotProcessor> {
  public:
    using Inject = engine::di::Inject<IItemsManager&, const data::IItemsCollectWeightDatabase&,
                                      ISettlementUnitProfessionCache&>;
    using Contracts = engine::di::Contracts<IHarvestSettlementBotProcessor>;

    HarvestSettlementBotProcessor(IItemsManager& itemsManager, const data::IItemsCollectWeightDatabase& weightDatabase,
                                  ISettlementUnitProfessionCache& settlementUnitProfessionCache)
        : _itemsManager(itemsManager),
          _weightDatabase(weightDatabase),
          _settlementUnitProfessionCache(settlementUnitProfessionCache) {}

    /// The first worker, in the profession cache's order, without an action and not inside a building.
    ecs::generated::GameEntity* FindFreeWorker(const ecs::generated::SettlementEntity& settlement);

  protected:
    void InternalExecute(ISettlementBotContext& context) override;

  private:
    IItemsManager& _itemsManager;
    const data::IItemsCollectWeightDatabase& _weightDatabase;
    ISettlementUnitProfessionCache& _settlementUnitProfessionCache;
};

}  // namespace terrarch::world::settlements
