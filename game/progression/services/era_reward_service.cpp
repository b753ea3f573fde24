/*
 * Turns era changes and task completions into entries and counters of the era-rewards state.
 * Watches on single tasks are held apart from the three lasting subscriptions, so a reset of the
 * task collection can clear them alone. The era is subscribed first, so its entry exists before a
 * task can be counted.
 */
#include "game/progression/services/era_reward_service.hpp"

#include <memory>

#include "game/data/era_task_database.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/progression/contracts/era_task.hpp"

namespace terrarch::progression::Impls {

void EraRewardService::Initialize() {
    _disposables.Add(_technologiesState.Era().Subscribe([this](data::EEraType era) {
        if (!_eraRewardsState.HasEraReward(era)) _eraRewardsState.AddEraReward(era);
    }));
    const persistence::EraTaskCollection& tasks = _eraTaskState.EraTasks();
    _disposables.Add(tasks.ObserveAdd().Subscribe(
        [this](const engine::rx::CollectionAddEvent<std::shared_ptr<EraTask>>& added) {
            Watch(*added.Value);
        }));
    // the dropped tasks are of a past era: a late completion must not count for it
    _disposables.Add(
        tasks.ObserveReset().Subscribe([this](const engine::rx::Unit&) { _taskWatches.Clear(); }));
    // ObserveAdd reports later additions, so the tasks already held are watched here.
    for (const std::shared_ptr<EraTask>& task : tasks)
        Watch(*task);
}

void EraRewardService::Dispose() {
    _disposables.Dispose();
    _taskWatches.Dispose();
}

const std::vector<data::EraRewardRequirement>& EraRewardService::GetByEra(data::EEraType era) const {
    return _eraRewardsDatabase.GetByEra(era).rewardRequirements;
}

void EraRewardService::Watch(EraTask& task) {
    if (task.State() == EBonusState::Completed) return;
    // First ends the watch after one completion, and the era is captured by value, so counting
    // does not touch the task.
    _taskWatches.Add(task.TaskCompleted().AsObservable().First().Subscribe(
        [this, era = task.Era()](const engine::rx::Unit&) { _eraRewardsState.IncreaseCompletedTasks(era); }));
}

}  // namespace terrarch::progression::Impls
