// The scripted settlement bot: a planning manager whose one planner proposes exactly the planned actions a
// scenario hands it, registered in place of the game's planners; ordering, work and walking stay the game's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/world/settlements/bot/planning_processor.hpp"

namespace terrarch::scenarios::harness::Mock {

enum class EActionExecuteStrategy : std::int32_t {
    Allways = 0,  // proposed on every evaluation until cleared
    Single = 1,   // proposed on the next evaluation only
};

class SettlementBot {
  public:
    /// One scripted entry: the action as handed in, and how to make the copy each proposal hands the game.
    struct ActionStrategy {
        EActionExecuteStrategy ExecuteStrategy = EActionExecuteStrategy::Allways;
        std::shared_ptr<const world::settlements::IPlannedAction> Action;
        std::function<std::unique_ptr<world::settlements::IPlannedAction>()> Copy;
    };

    class PlanningSettlementBotProcessor final : public world::settlements::IPlanningSettlementBotProcessor {
      public:
        /// Replaces every entry of an equal action (the action's own equality, weight aside) by one
        /// proposed on every evaluation.
        template <typename TAction>
        PlanningSettlementBotProcessor& Add(TAction action) {
            Put(EActionExecuteStrategy::Allways, Entry(std::move(action)));
            return *this;
        }
        /// The same, proposed on the next evaluation only.
        template <typename TAction>
        PlanningSettlementBotProcessor& AddSingle(TAction action) {
            Put(EActionExecuteStrategy::Single, Entry(std::move(action)));
            return *this;
        }
        void Clear() { _actionStrategies.clear(); }
        const std::vector<ActionStrategy>& Entries() const { return _actionStrategies; }

        /// The manager here never asks it.
        bool IsEvaluateTime() override { return _isEvaluateTime; }
        void SetEvaluateTime(bool value) { _isEvaluateTime = value; }
        /// Appends every entry's action, in list order, and drops the Single entries as it goes: they reach
        /// the first settlement evaluated only. The context is not looked at.
        void EvaluatePlans(world::settlements::ISettlementBotContext& context,
                           world::settlements::PlannedActions& plannedActions) override;

      private:
        template <typename TAction>
        static ActionStrategy Entry(TAction action) {
            static_assert(std::is_base_of_v<world::settlements::IPlannedAction, TAction>,
                          "the bot proposes the game's planned actions");
            auto kept = std::make_shared<const TAction>(std::move(action));
            return {EActionExecuteStrategy::Allways, kept,
                    [kept]() -> std::unique_ptr<world::settlements::IPlannedAction> {
                        return std::make_unique<TAction>(*kept);
                    }};
        }
        void Put(EActionExecuteStrategy strategy, ActionStrategy entry);

        std::vector<ActionStrategy> _actionStrategies;
        bool _isEvaluateTime = true;
    };

    /// Names its one processor on every call, due or not.
    class PlanningSettlementBotManager final : public world::settlements::IPlanningSettlementBotManager {
      public:
        explicit PlanningSettlementBotManager(std::shared_ptr<world::settlements::IPlanningSettlementBotProcessor> processor)
            : _processor(std::move(processor)) {}
        void GetForEvaluate(std::vector<world::settlements::IPlanningSettlementBotProcessor*>& processors) override {
            processors.push_back(_processor.get());
        }

      private:
        std::shared_ptr<world::settlements::IPlanningSettlementBotProcessor> _processor;
    };

    /// A scripted processor, held by a scripted manager registered under IPlanningSettlementBotManager;
    /// called at set-up, before the game binds its planning manager.
    static std::shared_ptr<PlanningSettlementBotProcessor> Produce();
};

}  // namespace terrarch::scenarios::harness::Mock
