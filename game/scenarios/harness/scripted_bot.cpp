// The scripted settlement bot.
#include "game/scenarios/harness/scripted_bot.hpp"

#include <algorithm>

#include "game/core/substitution_registry.hpp"

namespace terrarch::scenarios::harness::Mock {

void SettlementBot::PlanningSettlementBotProcessor::Put(EActionExecuteStrategy strategy, ActionStrategy entry) {
    std::erase_if(_actionStrategies,
                  [&entry](const ActionStrategy& kept) { return kept.Action->Equals(*entry.Action); });
    entry.ExecuteStrategy = strategy;
    _actionStrategies.push_back(std::move(entry));
}

void SettlementBot::PlanningSettlementBotProcessor::EvaluatePlans(
    world::settlements::ISettlementBotContext& /*context*/, world::settlements::PlannedActions& plannedActions) {
    for (auto it = _actionStrategies.begin(); it != _actionStrategies.end();) {
        plannedActions.push_back(it->Copy());
        if (it->ExecuteStrategy == EActionExecuteStrategy::Single) {
            it = _actionStrategies.erase(it);
        } else {
            ++it;
        }
    }
}

std::shared_ptr<SettlementBot::PlanningSettlementBotProcessor> SettlementBot::Produce() {
    auto processor = std::make_shared<PlanningSettlementBotProcessor>();
    core::ResourceSubstitute::AddSubstitute<world::settlements::IPlanningSettlementBotManager>(
        std::make_shared<PlanningSettlementBotManager>(processor));
    return processor;
}

}  // namespace terrarch::scenarios::harness::Mock
