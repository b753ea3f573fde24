/*
 * Turns game events into progress on era tasks: a handler compares the event's fields with the
 * task's record and calls AddProgress. It never completes the task itself, because the base class
 * tests the target right after the handler returns. The handlers keep no state of their own, so
 * what has been counted lives only in the task. The function at the end registers these classes,
 * together with the tracking strategies, as the list from which the strategy library builds its
 * table.
 */
#include "game/progression/services/era_task_strategies.hpp"

#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"
#include "game/progression/services/era_task_tracking_strategies.hpp"
#include "game/progression/services/slot_win_symbols.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/ecs/core/game_utils.hpp"

namespace terrarch::progression {

namespace {
// the object types of settlement buildings
constexpr auto kFirstBuilding = static_cast<std::uint16_t>(400);
// Both ends belong to the range: 400 and 599 count, 399 and 600 do not.
constexpr auto kLastBuilding = static_cast<std::uint16_t>(599);
}  // namespace

// Uses are not remembered one by one: with a target of 3, the third matching event brings progress
// to 3 and the base completes the task in the same pass.
void UseToolEraTaskStrategy::ProcessEvent(EraTask& task, const data::UseToolTaskVariable& variable,
                                          const Events::UseToolEvent& value) {
    if (value.ToolType == variable.ToolType()) AddProgress(task, 1);
}

// Only events heard while the task is open count; nothing here looks up technologies learned
// earlier.
void LearnTechEraTaskStrategy::ProcessEvent(EraTask& task, const data::LearnTechTaskVariable& variable,
                                            const Events::LearnTechEvent& value) {
    if (value.TechnologyType == variable.TechnologyType()) AddProgress(task, 1);
}

void SettlementCompleteBuildingEraTaskStrategy::ProcessEvent(
    EraTask& task, const data::SettlementCompleteBuildingTaskVariable& variable,
    const Events::SettlementCompleteBuildingEvent& value) {
    if (value.ObjectType == variable.ObjectsType()) AddProgress(task, 1);
}

// This is a running total of completions, not of buildings now standing: nothing subtracts when
// one is lost. The record supplies only the target, so it is not read here.
void SettlementHaveBuildingAmountEraTaskStrategy::ProcessEvent(
    EraTask& task, const data::SettlementHaveBuildingAmountTaskVariable&,
    const Events::SettlementCompleteBuildingEvent&) {
    AddProgress(task, 1);
}

void SettlementProduceUnitTaskStrategy::ProcessEvent(EraTask& task,
                                                     const data::SettlementProduceUnitTaskVariable& variable,
                                                     const Events::SettlementProduceUnitEvent& value) {
    // The level must match exactly: for a record of level 2, a unit of level 3 adds nothing.
    if (value.ObjectType == variable.ObjectType() && value.UnitLevel == variable.Level())
        AddProgress(task, 1);
}

void SlotWinEraTaskStrategy::ProcessEvent(EraTask& task, const data::SlotWinTaskVariable& variable,
                                          const Events::SlotWinEvent& value) {
    // WinSymbolType reduces the whole combination to one value before the comparison, so a spin
    // adds at most 1.
    if (WinSymbolType(value.Symbols) == variable.SymbolType()) AddProgress(task, 1);
}

void SlotUseAutoSpinEraTaskStrategy::ProcessEvent(EraTask& task, const data::SlotUseAutoSpinTaskVariable&,
                                                  const Events::SlotUseEvent& value) {
    if (value.IsAutoSpin) AddProgress(task, 1);
}

void SpendEnergyEraTaskStrategy::ProcessEvent(EraTask& task, const data::SpendEnergyTaskVariable&,
                                              const Events::SpendEnergyEvent& value) {
    // The amount may overshoot the target: 8 of 10 plus 5 gives 13, which the completion test cuts
    // back to 10. The excess is not carried over to another task.
    AddProgress(task, value.Amount);
}

void GrowPlantsEraTaskStrategy::ProcessEvent(EraTask& task, const data::GrowPlantsTaskVariable& variable,
                                             const Events::GrowPlantEvent& value) {
    if (value.PlantType == variable.ObjectType()) AddProgress(task, 1);
}

void UseToolOnObjectEraTaskStrategy::ProcessEvent(EraTask& task,
                                                  const data::UseToolOnObjectVariable& variable,
                                                  const Events::UseToolOnObjectEvent& value) {
    if (value.ToolType == variable.ToolType() && value.ObjectType == variable.ObjectType())
        AddProgress(task, 1);
}

// Listens to the same event type as LearnTechEraTaskStrategy but through its own subscription and
// task list, so one learned technology can advance a task of both kinds.
void LearnTechAmountEraTaskStrategy::ProcessEvent(EraTask& task, const data::LearnTechAmountTaskVariable&,
                                                  const Events::LearnTechEvent&) {
    AddProgress(task, 1);
}

void UseToolOnSquareEraTaskStrategy::ProcessEvent(EraTask& task,
                                                  const data::UseToolOnSquareTaskVariable& variable,
                                                  const Events::UseToolOnSquareEvent& value) {
    // One event stands for a whole batch of tiles, so it adds its amount and not 1.
    if (value.ToolType == variable.ToolType()) AddProgress(task, value.Amount);
}

void ForceBuildingByInstrumentEraTaskStrategy::ProcessEvent(
    EraTask& task, const data::ForceBuildingByInstrumentTaskVariable& variable,
    const Events::ObjectDestroyedByToolEvent& value) {
    const auto object = data::ToUnderlying(value.ObjectType);
    // The number range alone is not enough: an object of type 450 whose race is None adds nothing.
    if (value.RaceType != data::ERaceType::None && value.ToolType == variable.ToolType() &&
        object >= kFirstBuilding && object <= kLastBuilding)
        AddProgress(task, 1);
}

void BindEraTaskStrategies(engine::di::Container& container) {
    // Binding by interfaces lets the container hand these objects to the library as
    // IEraTaskStrategy and also run their Initialize and Dispose. A strategy missing from this
    // list gets no slot in the library, so looking up its kind gives nullptr or throws.
    container.BindInterfacesTo<UnitHasEffectEraTaskStrategy>().AsSingle();
    container.BindInterfacesTo<EarnCoinsEraTaskStrategy>().AsSingle();
    container.BindInterfacesTo<GrowPlantsEraTaskStrategy>().AsSingle();
    container.BindInterfacesTo<LearnTechEraTaskStrategy>().AsSingle();
    container.BindInterfacesTo<LearnTechAmountEraTaskStrategy>().AsSingle();
    container.BindInterfacesTo<SettlementCompleteBuildingEraTaskStrategy>().AsSingle();
    container.BindInterfacesTo<SettlementHaveBuildingAmountEraTaskStrategy>().AsSingle();
    container.BindInterfacesTo<SettlementProduceUnitTaskStrategy>().AsSingle();
    container.BindInterfacesTo<SettlementProduceWarriorsTaskStrategy>().AsSingle();
    container.BindInterfacesTo<SlotUseAutoSpinEraTaskStrategy>().AsSingle();
    container.BindInterfacesTo<SlotWinEraTaskStrategy>().AsSingle();
    container.BindInterfacesTo<SpendEnergyEraTaskStrategy>().AsSingle();
    container.BindInterfacesTo<TechLearnDesiredTechnologiesEraTaskStrategy>().AsSingle();
    container.BindInterfacesTo<UseToolEraTaskStrategy>().AsSingle();
    container.BindInterfacesTo<UseToolOnRandomObjectEraTaskStrategy>().AsSingle();
    container.BindInterfacesTo<UseToolOnObjectEraTaskStrategy>().AsSingle();
    container.BindInterfacesTo<ForceBuildingByInstrumentEraTaskStrategy>().AsSingle();
    container.BindInterfacesTo<UseToolOnSquareEraTaskStrategy>().AsSingle();
}

}  // namespace terrarch::progression
