/*
 * Decides when an era task is finished, reports it and takes it out of a list, as plain functions
 * shared by the strategy templates.
 */
#include "game/progression/services/era_task_strategy.hpp"

#include "game/platform/analytics_events.hpp"

namespace terrarch::progression {

bool EraTaskCompletion::IsCompleted(EraTask& task) {
    if (task.CurrentProgress() < task.TotalProgress()) return false;
    task.SetCurrentProgress(task.TotalProgress());  // never shown beyond the target
    task.SetState(EBonusState::Completed);
    task.TaskCompleted().Execute();
    // Emptied only after TaskCompleted has run, so its handlers can still read the collected
    // names.
    task.SetParameters({});
    return true;
}

void EraTaskCompletion::SendCompleted(const EraTask& task) {
    platform::AnalyticsEvents::EraTaskComplete(task.Era(), task.Type());
}

bool EraTaskCompletion::SwapBackRemove(std::vector<std::shared_ptr<EraTask>>& tasks, const EraTask& task) {
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].get() != &task) continue;
        // Order is not kept: removing A from A, B, C leaves C, B.
        tasks[i] = std::move(tasks.back());
        tasks.pop_back();
        return true;
    }
    return false;
}

}  // namespace terrarch::progression
