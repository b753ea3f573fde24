// The era-task strategies that look beyond the fields of one event: the coins earned (the coin signal),
// the effects a unit has, the most warriors of a settlement, and the names a task has collected.
#pragma once

#include "game/data/era_task_variables.hpp"
#include "game/progression/services/coin_additions.hpp"
#include "game/progression/services/era_task_strategy.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/progression/contracts/meta_events.hpp"

namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::ecs::core {
class IGameUtils;
}
namespace terrarch::world::units {
class IEffectService;
}
namespace terrarch::world::settlements {
class ISettlementUnitProfessionCache;
}

namespace terrarch::progression {

/// +n for every n coins an Add coin signal reports, whatever paid them; Sub and Set are not counted.
class EarnCoinsEraTaskStrategy final : public AEraTaskStrategy<data::EarnCoinsTaskVariable, std::int32_t> {
  public:
    using Inject = engine::di::Inject<data::IEraTaskDatabase&, engine::di::SignalBus&>;
    EarnCoinsEraTaskStrategy(data::IEraTaskDatabase& eraTaskDatabase, engine::di::SignalBus& signalBus)
        : AEraTaskStrategy(eraTaskDatabase), _coinsEarned(signalBus) {}
    data::EEraTaskStrategy TaskStrategy() const override { return data::EEraTaskStrategy::EarnCoins; }
    void Dispose() override;

  protected:
    void OnInitialize() override { _coinsEarned.Listen(); }
    engine::rx::IObservable<std::int32_t>& GetObservable() override { return _coinsEarned.Stream(); }
    void ProcessEvent(EraTask& task, const data::EarnCoinsTaskVariable& variable,
                      const std::int32_t& value) override;

  private:
    CoinAdditions _coinsEarned;
};

/// +1 for each effect applied to a unit of the record's type that then has every effect of the record's
/// list; a unit that no longer exists counts nothing.
class UnitHasEffectEraTaskStrategy final
    : public AEraTaskGameEventStrategy<data::UnitHasEffectTaskVariable, Events::UnitHasEffectEvent> {
  public:
    using Inject =
        engine::di::Inject<data::IEraTaskDatabase&, world::units::IEffectService&, ecs::core::IGameUtils&>;
    UnitHasEffectEraTaskStrategy(data::IEraTaskDatabase& eraTaskDatabase,
                                 world::units::IEffectService& effectService,
                                 ecs::core::IGameUtils& gameUtils)
        : AEraTaskGameEventStrategy(eraTaskDatabase), _effectService(effectService), _gameUtils(gameUtils) {}
    data::EEraTaskStrategy TaskStrategy() const override { return data::EEraTaskStrategy::UnitHasEffect; }

  protected:
    void ProcessEvent(EraTask& task, const data::UnitHasEffectTaskVariable& variable,
                      const Events::UnitHasEffectEvent& value) override;

  private:
    world::units::IEffectService& _effectService;
    ecs::core::IGameUtils& _gameUtils;
};

/// Progress is the most warriors one settlement has had: taken from the settlements when a task is handed
/// over (completing it at once when that is enough), then raised by the units settlements gain.
class SettlementProduceWarriorsTaskStrategy final
    : public AEraTaskGameEventStrategy<data::SettlementHaveWarriorsTaskVariable,
                                       Events::SettlementProduceUnitEvent> {
  public:
    using Inject =
        engine::di::Inject<data::IEraTaskDatabase&, world::settlements::ISettlementUnitProfessionCache&>;
    SettlementProduceWarriorsTaskStrategy(data::IEraTaskDatabase& eraTaskDatabase,
                                          world::settlements::ISettlementUnitProfessionCache& professionCache)
        : AEraTaskGameEventStrategy(eraTaskDatabase), _professionCache(professionCache) {}
    data::EEraTaskStrategy TaskStrategy() const override {
        return data::EEraTaskStrategy::SettlementHaveUnitByProfessionType;
    }

  protected:
    void OnInitializedTask(EraTask& task, const data::SettlementHaveWarriorsTaskVariable& variable) override;
    void ProcessEvent(EraTask& task, const data::SettlementHaveWarriorsTaskVariable& variable,
                      const Events::SettlementProduceUnitEvent& value) override;

  private:
    world::settlements::ISettlementUnitProfessionCache& _professionCache;
};

/// Collects the names of the record's technologies as they are learned; +1 once all are collected.
class TechLearnDesiredTechnologiesEraTaskStrategy final
    : public AEraTaskGameEventStrategy<data::TechLearnDesiredTechnologiesTaskVariable,
                                       Events::LearnTechEvent> {
  public:
    using AEraTaskGameEventStrategy::AEraTaskGameEventStrategy;
    data::EEraTaskStrategy TaskStrategy() const override {
        return data::EEraTaskStrategy::TechLearnDesiredTechnologies;
    }

  protected:
    void ProcessEvent(EraTask& task, const data::TechLearnDesiredTechnologiesTaskVariable& variable,
                      const Events::LearnTechEvent& value) override;
};

/// +1 for each object type the record's tool is used on for the first time; the names are collected.
class UseToolOnRandomObjectEraTaskStrategy final
    : public AEraTaskGameEventStrategy<data::UseToolOnRandomObjectEraTaskVariable,
                                       Events::UseToolOnObjectEvent> {
  public:
    using AEraTaskGameEventStrategy::AEraTaskGameEventStrategy;
    data::EEraTaskStrategy TaskStrategy() const override {
        return data::EEraTaskStrategy::UseToolOnRandomObject;
    }

  protected:
    void ProcessEvent(EraTask& task, const data::UseToolOnRandomObjectEraTaskVariable& variable,
                      const Events::UseToolOnObjectEvent& value) override;
};

}  // namespace terrarch::progression
