// The settlement bot's production: the planning manager that says which planners are due, the order of
// plans (ascending weight), and the processor that turns plans into work and drives the work actions.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/world/settlements/bot/planning_processor.hpp"
#include "game/world/settlements/bot/settlement_bot_processor.hpp"

namespace terrarch::world::settlements {

class IWorkManager;

/// Plans by Weight in float order, a NaN below every number.
struct ProductionActionsComparer {
    static const ProductionActionsComparer Instance;
    int operator()(const IPlannedAction& a, const IPlannedAction& b) const;
    /// The order of two weights: negative, zero or positive.
    static int Compare(float x, float y);
    /// A whole number per weight that orders as Compare does: equal keys for weights Compare finds equal.
    static std::int32_t SortKey(float weight);
};

namespace Impls {

class PlanningSettlementBotManager final : public IPlanningSettlementBotManager {
  public:
    using Inject = engine::di::Inject<std::vector<IPlanningSettlementBotProcessor*>>;
    using Contracts = engine::di::Contracts<IPlanningSettlementBotManager>;
    explicit PlanningSettlementBotManager(std::vector<IPlanningSettlementBotProcessor*> processors)
        : _planningSettlementBotProcessors(std::move(processors)) {}

    /// Every planner counts the call, whether or not a settlement exists.
    void GetForEvaluate(std::vector<IPlanningSettlementBotProcessor*>& processors) override;

  private:
    std::vector<IPlanningSettlementBotProcessor*> _planningSettlementBotProcessors;
};

/// Keeps no count of its own: it acts on the calls on which some planner is due, and on no other.
class ProductionSettlementBotProcessor final : public IProductionSettlementBotProcessor {
  public:
    using Inject = engine::di::Inject<IPlanningSettlementBotManager&, IWorkManager&>;
    using Contracts = engine::di::Contracts<IProductionSettlementBotProcessor>;
    ProductionSettlementBotProcessor(IPlanningSettlementBotManager& planningManager, IWorkManager& workManager)
        : _planningSettlementBotManager(planningManager), _workManager(workManager) {}

    void Execute(std::span<ISettlementBotContext* const> contexts) override;
    /// One settlement: the plans become work in ascending weight, then finished works are disposed and
    /// the others that can start are started.
    void InternalExecute(ISettlementBotContext& context, PlannedActions& plannedActions);

  private:
    IPlanningSettlementBotManager& _planningSettlementBotManager;
    IWorkManager& _workManager;
    std::vector<IPlanningSettlementBotProcessor*> _planningProcessorsToExecute;  // reused every call
    // A plan's weight (as its sort key) beside its place in the list, so that the sort compares and moves
    // eight bytes within one array instead of asking every plan for its weight at every comparison; the
    // plans themselves wait in `_held` meanwhile. Both reused every call.
    struct RankedPlan {
        std::int32_t key;  // the weight's SortKey
        std::uint32_t index;
    };
    std::vector<RankedPlan> _ranked;
    std::vector<IPlannedAction*> _held;
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
