// The scripted settlement bot.
#include "game/scenarios/harness/scripted_bot.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/bt/behaviour_tree.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/core/spatial_types.hpp"
#include "game/ecs/fields/task_types.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::scenarios::harness::Mock {

// Keeps a scenario's planned actions in one list and feeds them to the settlement planning
// whenever it evaluates. Put fills the list, EvaluatePlans hands out a copy of each entry and
// drops the one-shot ones, and Produce registers a manager that names the processor it returns.
// The caller and that manager share one processor, so actions added later still reach the
// planning. The settlement fake and the walking tree share no state with the bot.
void SettlementBot::PlanningSettlementBotProcessor::Put(EActionExecuteStrategy strategy, ActionStrategy entry) {
    // An equal action gives way to the new one, so the latest strategy wins: Add, then AddSingle
    // of an equal action, leaves one Single entry at the end of the list.
    std::erase_if(_actionStrategies,
                  [&entry](const ActionStrategy& kept) { return kept.Action->Equals(*entry.Action); });
    entry.ExecuteStrategy = strategy;
    _actionStrategies.push_back(std::move(entry));
}

void SettlementBot::PlanningSettlementBotProcessor::EvaluatePlans(
    world::settlements::ISettlementBotContext& /*context*/, world::settlements::PlannedActions& plannedActions) {
    // The iterator moves on by itself only when nothing is erased. With Single A, Allways B and
    // Single C, the first call appends A, B, C and leaves B; the next appends B alone.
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

SettlementUtils::SettlementUtils(ecs::generated::SettlementContext& settlement)
    : _group(settlement.GetGroup(ecs::generated::SettlementMatcher::AllOf({ecs::generated::SettlementMatcher::Age()})
                                     .NoneOf({ecs::generated::SettlementMatcher::Destroyed()}))) {}

ecs::generated::SettlementEntity& SettlementUtils::Create() {
    throw std::logic_error("[Mock.SettlementUtils] Create is not implemented");
}

ecs::generated::SettlementEntity* SettlementUtils::GetEntityWithUid(ecs::core::Uid) {
    throw std::logic_error("[Mock.SettlementUtils] GetEntityWithUid is not implemented");
}

ecs::core::EntityList<ecs::generated::SettlementEntity> SettlementUtils::SettlementsGroup() {
    return ecs::core::Snapshot(_group);
}

std::shared_ptr<engine::bt::BehaviourTree> CreateBehaviourTreeMoveToPoint(
    ecs::generated::GameEntity& entity, std::function<core::Vector2Short()> endPointGetter) {
    // The tree keeps a plain pointer, so the entity has to outlive the ticking.
    ecs::generated::GameEntity* walker = &entity;
    return engine::bt::BehaviourTreeBuilder()
        .Sequence("sequence")
        .Do("Move",
            [walker, getter = std::move(endPointGetter)] {
                const core::Vector2Short tile = getter();
                if (!walker->HasTask() || walker->Task().Value != world::units::ETaskType::Walking)
                    walker->ReplaceTask(world::units::ETaskType::Walking);
                const core::Vector2 target{static_cast<float>(tile.x), static_cast<float>(tile.y)};
                walker->ReplaceEndPoint(target);
                const core::Vector2 at = walker->Position().Value;
                const float dx = target.x - at.x;
                const float dy = target.y - at.y;
                // Squared lengths need no root: from (3, 4) to (4, 4) gives 1 and succeeds, to (4,
                // 5) gives 2 and goes on.
                return dx * dx + dy * dy <= 1.0f ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Continue;
            })
        .End()
        .Build();
}

}  // namespace terrarch::scenarios::harness::Mock
