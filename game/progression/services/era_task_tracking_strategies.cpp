/*
 * Counts era tasks that need more than the event's own fields: the present state of units and
 * settlements, or names already collected in the task. Collected names live in the task's
 * Parameters, not in the strategy. The base class still drives the handlers and tests for
 * completion after them.
 */
#include "game/progression/services/era_task_tracking_strategies.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/settlements/core/settlement_caches.hpp"
#include "game/world/units/effects/effect_service_impl.hpp"

namespace terrarch::progression {

namespace {

/// Appends `name` to the task's names as a new list (so that the change is saved and shown); false when
/// the task has it already.
bool CollectName(EraTask& task, std::string_view name) {
    const std::vector<std::string>& names = task.Parameters();
    if (std::find(names.begin(), names.end(), name) != names.end()) return false;
    std::vector<std::string> collected = names;
    collected.emplace_back(name);
    task.SetParameters(std::move(collected));
    return true;
}

}  // namespace

// ---- coins

void EarnCoinsEraTaskStrategy::Dispose() {
    // The override replaces the base's Dispose, so without this call the stream subscription would
    // stay active.
    AEraTaskStrategy::Dispose();
    _coinsEarned.Dispose();
}

void EarnCoinsEraTaskStrategy::ProcessEvent(EraTask& task, const data::EarnCoinsTaskVariable&,
                                            const std::int32_t& value) {
    AddProgress(task, value);
}

// ---- effects

void UnitHasEffectEraTaskStrategy::ProcessEvent(EraTask& task,
                                                const data::UnitHasEffectTaskVariable& variable,
                                                const Events::UnitHasEffectEvent& value) {
    ecs::generated::GameEntity* unit = _gameUtils.GetEntityWithUid(value.Uid);
    // The unit may no longer exist when the event is handled, so the null test must come before
    // its type is read.
    if (unit == nullptr || !unit->HasObjectType() || unit->ObjectType().Value != variable.ObjectType())
        return;
    // All listed effects must be on the unit now, whichever one raised the event: with two listed
    // and one present, nothing is added.
    for (const data::EEffectType effect : variable.EffectTypes())
        if (!_effectService.HasEffect(value.Uid, effect)) return;
    AddProgress(task, 1);
}

// ---- warriors

void SettlementProduceWarriorsTaskStrategy::OnInitializedTask(
    EraTask& task, const data::SettlementHaveWarriorsTaskVariable&) {
    const world::settlements::CountUnitInSettlementByProfession most =
        _professionCache.GetMaxUnitsOfType(world::settlements::EUnitProfessionType::Warrior);
    task.SetCurrentProgress(most.Count);
    // Runs inside Subscribe, before the task joins the open list. With 5 warriors and a target of
    // 5 it is completed here, the removal finds nothing, and Subscribe then leaves it out because
    // it is Completed.
    CompleteEvent(task);
}

void SettlementProduceWarriorsTaskStrategy::ProcessEvent(EraTask& task,
                                                         const data::SettlementHaveWarriorsTaskVariable&,
                                                         const Events::SettlementProduceUnitEvent& value) {
    const std::int32_t warriors = _professionCache.GetSettlementUnitsCount(
        value.UidSettlement, world::settlements::EUnitProfessionType::Warrior);
    // Progress is the highest count seen in one settlement, not a sum: at 4, a settlement with 3
    // changes nothing and one with 6 sets it to 6.
    if (warriors >= task.CurrentProgress()) task.SetCurrentProgress(warriors);
}

// ---- collected names

void TechLearnDesiredTechnologiesEraTaskStrategy::ProcessEvent(
    EraTask& task, const data::TechLearnDesiredTechnologiesTaskVariable& variable,
    const Events::LearnTechEvent& value) {
    const std::vector<data::ETechnologyType>& desired = variable.TechnologyType();
    if (std::find(desired.begin(), desired.end(), value.TechnologyType) == desired.end()) return;
    if (!CollectName(task, data::EnumName(value.TechnologyType))) return;
    // Progress moves only when the set is full: with three desired technologies, the first two
    // only store their names and the third adds 1.
    if (task.Parameters().size() >= desired.size()) AddProgress(task, 1);
}

void UseToolOnRandomObjectEraTaskStrategy::ProcessEvent(
    EraTask& task, const data::UseToolOnRandomObjectEraTaskVariable& variable,
    const Events::UseToolOnObjectEvent& value) {
    if (value.ToolType != variable.ToolType()) return;
    // Counts distinct object types: using the tool on types A, A and B adds 2.
    if (CollectName(task, data::EnumName(value.ObjectType))) AddProgress(task, 1);
}

}  // namespace terrarch::progression
