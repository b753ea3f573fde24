// The era-task strategies that count one event record by its own fields: tools used, technologies
// learned, buildings completed, units produced, spins, energy spent, plants grown and buildings destroyed.
#pragma once

#include "game/data/era_task_variables.hpp"
#include "game/progression/services/era_task_strategy.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/progression/contracts/meta_events.hpp"

namespace terrarch::engine::di {
class Container;
}

namespace terrarch::progression {

/// +1 for each use of the record's tool.
class UseToolEraTaskStrategy final
    : public AEraTaskGameEventStrategy<data::UseToolTaskVariable, Events::UseToolEvent> {
  public:
    using AEraTaskGameEventStrategy::AEraTaskGameEventStrategy;
    data::EEraTaskStrategy TaskStrategy() const override { return data::EEraTaskStrategy::UseTool; }

  protected:
    void ProcessEvent(EraTask& task, const data::UseToolTaskVariable& variable,
                      const Events::UseToolEvent& value) override;
};

/// +1 when the record's technology is learned.
class LearnTechEraTaskStrategy final
    : public AEraTaskGameEventStrategy<data::LearnTechTaskVariable, Events::LearnTechEvent> {
  public:
    using AEraTaskGameEventStrategy::AEraTaskGameEventStrategy;
    data::EEraTaskStrategy TaskStrategy() const override { return data::EEraTaskStrategy::LearnTech; }

  protected:
    void ProcessEvent(EraTask& task, const data::LearnTechTaskVariable& variable,
                      const Events::LearnTechEvent& value) override;
};

/// +1 for each building of the record's type a settlement completes.
class SettlementCompleteBuildingEraTaskStrategy final
    : public AEraTaskGameEventStrategy<data::SettlementCompleteBuildingTaskVariable,
                                       Events::SettlementCompleteBuildingEvent> {
  public:
    using AEraTaskGameEventStrategy::AEraTaskGameEventStrategy;
    data::EEraTaskStrategy TaskStrategy() const override {
        return data::EEraTaskStrategy::SettlementCompleteBuilding;
    }

  protected:
    void ProcessEvent(EraTask& task, const data::SettlementCompleteBuildingTaskVariable& variable,
                      const Events::SettlementCompleteBuildingEvent& value) override;
};

/// +1 for each building any settlement completes.
class SettlementHaveBuildingAmountEraTaskStrategy final
    : public AEraTaskGameEventStrategy<data::SettlementHaveBuildingAmountTaskVariable,
                                       Events::SettlementCompleteBuildingEvent> {
  public:
    using AEraTaskGameEventStrategy::AEraTaskGameEventStrategy;
    data::EEraTaskStrategy TaskStrategy() const override {
        return data::EEraTaskStrategy::SettlementHaveBuildingAmount;
    }

  protected:
    void ProcessEvent(EraTask& task, const data::SettlementHaveBuildingAmountTaskVariable& variable,
                      const Events::SettlementCompleteBuildingEvent& value) override;
};

/// +1 for each unit of the record's type and level a settlement gains (the event's Count is not used).
class SettlementProduceUnitTaskStrategy final
    : public AEraTaskGameEventStrategy<data::SettlementProduceUnitTaskVariable,
                                       Events::SettlementProduceUnitEvent> {
  public:
    using AEraTaskGameEventStrategy::AEraTaskGameEventStrategy;
    data::EEraTaskStrategy TaskStrategy() const override {
        return data::EEraTaskStrategy::SettlementProduceUnit;
    }

  protected:
    void ProcessEvent(EraTask& task, const data::SettlementProduceUnitTaskVariable& variable,
                      const Events::SettlementProduceUnitEvent& value) override;
};

/// +1 for each spin whose combination wins the record's symbol (WinSymbolType).
class SlotWinEraTaskStrategy final
    : public AEraTaskGameEventStrategy<data::SlotWinTaskVariable, Events::SlotWinEvent> {
  public:
    static constexpr data::SymbolsCombination CoinsBig = data::SymbolsCombination::CoinsBig;
    static constexpr data::SymbolsCombination Extra1 = data::SymbolsCombination::Extra1;
    static constexpr data::SymbolsCombination Extra2 = data::SymbolsCombination::Extra2;
    static constexpr data::SymbolsCombination Jackpot = data::SymbolsCombination::Jackpot;

    using AEraTaskGameEventStrategy::AEraTaskGameEventStrategy;
    data::EEraTaskStrategy TaskStrategy() const override { return data::EEraTaskStrategy::SlotWin; }

  protected:
    void ProcessEvent(EraTask& task, const data::SlotWinTaskVariable& variable,
                      const Events::SlotWinEvent& value) override;
};

/// +1 for each automatic spin.
class SlotUseAutoSpinEraTaskStrategy final
    : public AEraTaskGameEventStrategy<data::SlotUseAutoSpinTaskVariable, Events::SlotUseEvent> {
  public:
    using AEraTaskGameEventStrategy::AEraTaskGameEventStrategy;
    data::EEraTaskStrategy TaskStrategy() const override { return data::EEraTaskStrategy::SlotAutoSpin; }

  protected:
    void ProcessEvent(EraTask& task, const data::SlotUseAutoSpinTaskVariable& variable,
                      const Events::SlotUseEvent& value) override;
};

/// +n for n energy spent on a spin.
class SpendEnergyEraTaskStrategy final
    : public AEraTaskGameEventStrategy<data::SpendEnergyTaskVariable, Events::SpendEnergyEvent> {
  public:
    using AEraTaskGameEventStrategy::AEraTaskGameEventStrategy;
    data::EEraTaskStrategy TaskStrategy() const override { return data::EEraTaskStrategy::SpendEnergy; }

  protected:
    void ProcessEvent(EraTask& task, const data::SpendEnergyTaskVariable& variable,
                      const Events::SpendEnergyEvent& value) override;
};

/// +1 for each plant of the record's type the seeds make grow.
class GrowPlantsEraTaskStrategy final
    : public AEraTaskGameEventStrategy<data::GrowPlantsTaskVariable, Events::GrowPlantEvent> {
  public:
    using AEraTaskGameEventStrategy::AEraTaskGameEventStrategy;
    data::EEraTaskStrategy TaskStrategy() const override { return data::EEraTaskStrategy::GrowPlants; }

  protected:
    void ProcessEvent(EraTask& task, const data::GrowPlantsTaskVariable& variable,
                      const Events::GrowPlantEvent& value) override;
};

/// +1 for each use of the record's tool on an object of the record's type (whatever its race).
class UseToolOnObjectEraTaskStrategy final
    : public AEraTaskGameEventStrategy<data::UseToolOnObjectVariable, Events::UseToolOnObjectEvent> {
  public:
    using AEraTaskGameEventStrategy::AEraTaskGameEventStrategy;
    data::EEraTaskStrategy TaskStrategy() const override { return data::EEraTaskStrategy::UseToolOnObject; }

  protected:
    void ProcessEvent(EraTask& task, const data::UseToolOnObjectVariable& variable,
                      const Events::UseToolOnObjectEvent& value) override;
};

/// +1 for every technology learned.
class LearnTechAmountEraTaskStrategy final
    : public AEraTaskGameEventStrategy<data::LearnTechAmountTaskVariable, Events::LearnTechEvent> {
  public:
    using AEraTaskGameEventStrategy::AEraTaskGameEventStrategy;
    data::EEraTaskStrategy TaskStrategy() const override { return data::EEraTaskStrategy::LearnTechAmount; }

  protected:
    void ProcessEvent(EraTask& task, const data::LearnTechAmountTaskVariable& variable,
                      const Events::LearnTechEvent& value) override;
};

/// +n for n tiles the record's tool changed.
class UseToolOnSquareEraTaskStrategy final
    : public AEraTaskGameEventStrategy<data::UseToolOnSquareTaskVariable, Events::UseToolOnSquareEvent> {
  public:
    using AEraTaskGameEventStrategy::AEraTaskGameEventStrategy;
    data::EEraTaskStrategy TaskStrategy() const override { return data::EEraTaskStrategy::UseToolOnSquare; }

  protected:
    void ProcessEvent(EraTask& task, const data::UseToolOnSquareTaskVariable& variable,
                      const Events::UseToolOnSquareEvent& value) override;
};

/// +1 for each settlement building (a raced object of 400 to 599) the record's tool destroys.
class ForceBuildingByInstrumentEraTaskStrategy final
    : public AEraTaskGameEventStrategy<data::ForceBuildingByInstrumentTaskVariable,
                                       Events::ObjectDestroyedByToolEvent> {
  public:
    using AEraTaskGameEventStrategy::AEraTaskGameEventStrategy;
    data::EEraTaskStrategy TaskStrategy() const override {
        return data::EEraTaskStrategy::ForceBuildingByInstrument;
    }

  protected:
    void ProcessEvent(EraTask& task, const data::ForceBuildingByInstrumentTaskVariable& variable,
                      const Events::ObjectDestroyedByToolEvent& value) override;
};

/// Binds the eighteen era-task strategies (these and era_task_tracking_strategies.hpp's) in their order, in
/// which they subscribe and so hear each push. Bound here, beside most of their classes' code, so that the
/// installer does not build their templates again.
void BindEraTaskStrategies(engine::di::Container& container);

}  // namespace terrarch::progression
