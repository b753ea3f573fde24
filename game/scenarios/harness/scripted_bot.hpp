// The scripted settlement bot: a planning manager whose one planner proposes exactly the planned actions a
// scenario hands it, registered in place of the game's planners; ordering, work and walking stay the game's.
// Beside it, two small companions: a settlement-utility fake that serves only the settlement group, and a
// behaviour tree that walks an entity to a tile.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/core/vector2_short.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/world/settlements/bot/planning_processor.hpp"

namespace terrarch::engine::bt {
class BehaviourTree;
}
namespace terrarch::ecs::generated {
class GameEntity;
}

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

/// The settlement group of the Settlement context (with an Age, not destroyed) as pooled lists; Create and
/// GetEntityWithUid are not supported (std::logic_error).
class SettlementUtils final : public ecs::core::ISettlementUtils {
  public:
    explicit SettlementUtils(ecs::generated::SettlementContext& settlement);
    ecs::generated::SettlementEntity& Create() override;
    ecs::generated::SettlementEntity* GetEntityWithUid(ecs::core::Uid uid) override;
    ecs::core::EntityList<ecs::generated::SettlementEntity> SettlementsGroup() override;

  private:
    engine::ecs::Group<ecs::generated::SettlementEntity>& _group;
};

/// A sequence "sequence" of one action "Move": each tick reads the target tile, sets the entity walking
/// (unless it is), replaces its end point with the tile, and succeeds once the entity stands within a
/// squared distance of 1 of it (else it keeps running).
std::shared_ptr<engine::bt::BehaviourTree> CreateBehaviourTreeMoveToPoint(
    ecs::generated::GameEntity& entity, std::function<core::Vector2Short()> endPointGetter);

}  // namespace terrarch::scenarios::harness::Mock
