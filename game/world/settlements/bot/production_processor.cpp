// The production processor, the planning manager and the order of plans.
#include "game/world/settlements/bot/production_processor.hpp"

#include <cmath>
#include <cstdint>

#include "game/core/heap_sort.hpp"
#include "game/core/list_pool.hpp"
#include "game/world/settlements/bot/planned_actions.hpp"
#include "game/world/settlements/bot/settlement_bot.hpp"
#include "game/world/settlements/bot/work_action.hpp"

namespace terrarch::world::settlements {

const ProductionActionsComparer ProductionActionsComparer::Instance{};

int ProductionActionsComparer::operator()(const IPlannedAction& a, const IPlannedAction& b) const {
    return Compare(a.Weight(), b.Weight());
}

std::int32_t ProductionActionsComparer::SortKey(float weight) {
    return core::FloatSortKey(weight);
}

int ProductionActionsComparer::Compare(float x, float y) {
    const bool xn = std::isnan(x), yn = std::isnan(y);
    if (xn || yn) return xn == yn ? 0 : (xn ? -1 : 1);
    return x < y ? -1 : (x > y ? 1 : 0);
}

namespace Impls {

void PlanningSettlementBotManager::GetForEvaluate(std::vector<IPlanningSettlementBotProcessor*>& processors) {
    for (IPlanningSettlementBotProcessor* processor : _planningSettlementBotProcessors)
        if (processor->IsEvaluateTime()) processors.push_back(processor);
}

namespace {
/// Empties the reused list of due planners on every way out.
struct ClearOnExit {
    std::vector<IPlanningSettlementBotProcessor*>& list;
    ~ClearOnExit() { list.clear(); }
};
}  // namespace

void ProductionSettlementBotProcessor::Execute(std::span<ISettlementBotContext* const> contexts) {
    ClearOnExit clear{_planningProcessorsToExecute};
    _planningSettlementBotManager.GetForEvaluate(_planningProcessorsToExecute);
    // Frames between the planners' cadences touch no work action.
    if (_planningProcessorsToExecute.empty()) return;
    auto plans = core::ListPool<std::unique_ptr<IPlannedAction>>::Instance().Obtain();
    for (ISettlementBotContext* context : contexts) {
        for (IPlanningSettlementBotProcessor* planner : _planningProcessorsToExecute)
            planner->EvaluatePlans(*context, *plans);
        InternalExecute(*context, *plans);
        plans->clear();
    }
}

void ProductionSettlementBotProcessor::InternalExecute(ISettlementBotContext& context, PlannedActions& plannedActions) {
    // The heap sort's own moves over whole-number keys that order as the comparer orders the weights: its
    // comparisons give the same answers, so the order (ties included) is the one a sort of the plans gives.
    _ranked.clear();
    _held.clear();
    for (std::size_t i = 0; i < plannedActions.size(); ++i) {
        _ranked.push_back({ProductionActionsComparer::SortKey(plannedActions[i]->Weight()), static_cast<std::uint32_t>(i)});
        _held.push_back(plannedActions[i].get());
    }
    // MinHeapSort by the comparer is the heap sort whose heap keeps the heaviest on top: its moves are
    // the bottom-up heap sort's with "heavier" as the heap's order.
    core::HeapSortExtensions::MaxHeapSortBottomUp(
        _ranked.data(), _ranked.size(), [](const RankedPlan& a, const RankedPlan& b) { return a.key > b.key; });
    for (std::unique_ptr<IPlannedAction>& plan : plannedActions)
        plan.release();  // each is held in `_held`, and goes back in its sorted place
    for (std::size_t i = 0; i < _ranked.size(); ++i)
        plannedActions[i].reset(_held[_ranked[i].index]);
    // a refused eating plan gives its food back to the settlement (the plan's own answer, not a cast of
    // every refused plan)
    _workManager.CreateWorks(context, plannedActions, [](IPlannedAction& plan) { plan.Refused(); });
    auto completed = core::ListPool<std::int32_t>::Instance().Obtain();
    WorkActionList& works = context.WorkActions();
    for (std::size_t i = 0; i < works.size(); ++i) {
        IWorkAction& work = *works[i];
        if (work.IsComplete()) {
            work.Dispose();
            completed->push_back(work.Id());
        } else if (!work.InProgress() && work.CanExecute()) {
            work.Execute();
        }
    }
    if (completed->empty()) return;
    // The ids were noted walking this list in this order, so one walk in step with them finds them all.
    std::size_t next = 0;
    std::erase_if(works, [&completed, &next](const std::unique_ptr<IWorkAction>& work) {
        if (next == completed->size() || work->Id() != (*completed)[next]) return false;
        ++next;
        return true;
    });
}

}  // namespace Impls
}  // namespace terrarch::world::settlements
