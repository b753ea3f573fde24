#include "game/progression/services/era_task_strategies.hpp"

#include "game/progression/services/slot_win_symbols.hpp"

namespace terrarch::progression {

namespace {
// the object types of settlement buildings
constexpr auto kFirstBuilding = static_cast<std::uint16_t>(400);
constexpr auto kLastBuilding = static_cast<std::uint16_t>(599);
}  // namespace

void UseToolEraTaskStrategy::ProcessEvent(EraTask& task, const data::UseToolTaskVariable& variable,
                                          const Events::UseToolEvent& value) {
    if (value.ToolType == variable.ToolType()) AddProgress(task, 1);
}

void LearnTechEraTaskStrategy::ProcessEvent(EraTask& task, const data::LearnTechTaskVariable& variable,
                                            const Events::LearnTechEvent& value) {
    if (value.TechnologyType == variable.TechnologyType()) AddProgress(task, 1);
}

void SettlementCompleteBuildingEraTaskStrategy::ProcessEvent(
    EraTask& task, const data::SettlementCompleteBuildingTaskVariable& variable,
    const Events::SettlementCompleteBuildingEvent& value) {
    if (value.ObjectType == variable.ObjectsType()) AddProgress(task, 1);
}

void SettlementHaveBuildingAmountEraTaskStrategy::ProcessEvent(
    EraTask& task, const data::SettlementHaveBuildingAmountTaskVariable&,
    const Events::SettlementCompleteBuildingEvent&) {
    AddProgress(task, 1);
}

void SettlementProduceUnitTaskStrategy::ProcessEvent(EraTask& task,
                                                     const data::SettlementProduceUnitTaskVariable& variable,
                                                     const Events::SettlementProduceUnitEvent& value) {
    if (value.ObjectType == variable.ObjectType() && value.UnitLevel == variable.Level())
        AddProgress(task, 1);
}

void SlotWinEraTaskStrategy::ProcessEvent(EraTask& task, const data::SlotWinTaskVariable& variable,
                                          const Events::SlotWinEvent& value) {
    if (WinSymbolType(value.Symbols) == variable.SymbolType()) AddProgress(task, 1);
}

void SlotUseAutoSpinEraTaskStrategy::ProcessEvent(EraTask& task, const data::SlotUseAutoSpinTaskVariable&,
                                                  const Events::SlotUseEvent& value) {
    if (value.IsAutoSpin) AddProgress(task, 1);
}

void SpendEnergyEraTaskStrategy::ProcessEvent(EraTask& task, const data::SpendEnergyTaskVariable&,
                                              const Events::SpendEnergyEvent& value) {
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

void LearnTechAmountEraTaskStrategy::ProcessEvent(EraTask& task, const data::LearnTechAmountTaskVariable&,
                                                  const Events::LearnTechEvent&) {
    AddProgress(task, 1);
}

void UseToolOnSquareEraTaskStrategy::ProcessEvent(EraTask& task,
                                                  const data::UseToolOnSquareTaskVariable& variable,
                                                  const Events::UseToolOnSquareEvent& value) {
    if (value.ToolType == variable.ToolType()) AddProgress(task, value.Amount);
}

void ForceBuildingByInstrumentEraTaskStrategy::ProcessEvent(
    EraTask& task, const data::ForceBuildingByInstrumentTaskVariable& variable,
    const Events::ObjectDestroyedByToolEvent& value) {
    const auto object = data::ToUnderlying(value.ObjectType);
    if (value.RaceType != data::ERaceType::None && value.ToolType == variable.ToolType() &&
        object >= kFirstBuilding && object <= kLastBuilding)
        AddProgress(task, 1);
}

}  // namespace terrarch::progression
