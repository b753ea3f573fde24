/*
 * Gives the current era its tasks and connects each one to the strategy that its table row names.
 * At start, saved tasks without a row are dropped first; the rest are connected again, or new ones
 * are made if none remain. After that the era drives everything: a change disconnects the old
 * tasks, empties the state and creates the new era's set.
 */
#include "game/progression/services/era_task_service.hpp"

#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/app/log.hpp"
#include "game/data/era_task_database.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/progression/contracts/era_task.hpp"
#include "game/progression/services/era_task_strategy_library.hpp"

namespace terrarch::progression::Impls {

EraTaskService::EraTaskService(data::IEraTaskDatabase& eraTaskDatabase,
                               persistence::IEraTaskState& eraTaskState,
                               IEraTaskStrategyLibrary& strategyLibrary,
                               persistence::ITechnologiesState& technologiesState,
                               const data::IEraTaskIconsDatabase& eraTaskIconsDatabase,
                               persistence::IGameModeService& gameModeService)
    : _eraTaskDatabase(eraTaskDatabase),
      _eraTaskState(eraTaskState),
      _strategyLibrary(strategyLibrary),
      _technologiesState(technologiesState),
      _eraTaskIconsDatabase(eraTaskIconsDatabase),
      _gameModeService(gameModeService) {}

void EraTaskService::Initialize() {
    // In sandbox mode no task is created or connected, and era changes are not watched either.
    if (_gameModeService.GameMode() == persistence::EGameMode::Sandbox) return;
    // Must run before the tasks are connected, as SubscribeEraTaskOnEvent looks up the row of each
    // one.
    DropTasksWithoutRow();
    if (_eraTaskState.EraTasks().Count() == 0) {
        InitializeTasksForCurrentEra(_technologiesState.Era().Value());
    } else {
        for (const std::shared_ptr<EraTask>& task : _eraTaskState.EraTasks())
            SubscribeEraTaskOnEvent(task);
    }
    // the current era comes at once; it differs from the tasks' only when the saved ones are of another era
    _eraSubscription = _technologiesState.Era().Subscribe([this](data::EEraType era) { OnEraChanged(era); });
}

void EraTaskService::Dispose() {
    _eraSubscription.Dispose();
}

// Returns null both for an unknown era and for a type the era does not list, so callers can test
// for a missing row. The pointer refers to the database's own row.
const data::EraTaskExecuteSettings* EraTaskService::FindRow(data::EEraType era,
                                                            data::EEraTaskType type) const {
    // the first row of the era decides, as the database's own lookup
    for (const data::EraTaskVariablesVo& row : _eraTaskDatabase.EraTasks()) {
        if (row.era != era) continue;
        for (const data::EraTaskExecuteSettings& task : row.eraTasks)
            if (task.type == type) return &task;
        // Later rows of the same era are not searched, even when the type is missing from the
        // first.
        return nullptr;
    }
    return nullptr;
}

void EraTaskService::DropTasksWithoutRow() {
    // A data update may drop or move a task; the saved one then has nothing to count it, and the rest of
    // the profile must still start.
    std::vector<std::shared_ptr<EraTask>> kept;
    // The tasks to keep are gathered first and the collection is changed only after the loop, so
    // it is not altered while being walked.
    bool dropped = false;
    for (const std::shared_ptr<EraTask>& task : _eraTaskState.EraTasks()) {
        if (FindRow(task->Era(), task->Type()) != nullptr) {
            kept.push_back(task);
            continue;
        }
        engine::app::Log::Error(
            "[EraTaskService] The saved task {} of the era {} has no row in the era tasks: "
            "it is dropped",
            data::EnumToString(task->Type()), data::EnumToString(task->Era()));
        dropped = true;
    }
    // With nothing dropped the state stays untouched, and its observers see no reset.
    if (!dropped) return;
    // Passing the era it already has empties the collection and leaves the era as it is; the kept
    // tasks then go back in their old order with their progress.
    _eraTaskState.UpdateEra(_eraTaskState.EraType());
    for (std::shared_ptr<EraTask>& task : kept)
        _eraTaskState.Add(std::move(task));
}

void EraTaskService::InitializeTasksForCurrentEra(data::EEraType era) {
    // One task per row of the era, in table order, each starting with progress 0 and NonAvailable.
    for (const data::EraTaskExecuteSettings& row : _eraTaskDatabase.GetByEra(era)) {
        auto task =
            std::make_shared<EraTask>(era, row.type, 0, EBonusState::NonAvailable, std::vector<std::string>{},
                                      _eraTaskIconsDatabase.GetEraTaskIconSprite(row.type));
        _eraTaskState.Add(task);
        SubscribeEraTaskOnEvent(task);
    }
}

void EraTaskService::SubscribeEraTaskOnEvent(const std::shared_ptr<EraTask>& task) {
    const data::EraTaskExecuteSettings& row = _eraTaskDatabase.GetByEraAndType(task->Era(), task->Type());
    IEraTaskStrategy* strategy = _strategyLibrary.Get(row.taskStrategy);
    // A row whose strategy is not bound stops the start with an exception naming both, instead of
    // leaving a task that never counts.
    if (strategy == nullptr)
        throw std::logic_error(fmt::format("[EraTaskService] No strategy {} is bound for the task {}",
                                           data::EnumToString(row.taskStrategy),
                                           data::EnumToString(task->Type())));
    strategy->Subscribe(task);
}

void EraTaskService::OnEraChanged(data::EEraType era) {
    // The era subscription delivers the current era at once; without this return every start would
    // replace the saved tasks and lose their progress.
    if (era == _eraTaskState.EraType()) return;
    // a task of a past era must neither count nor complete for it any more
    for (const std::shared_ptr<EraTask>& task : _eraTaskState.EraTasks()) {
        const data::EraTaskExecuteSettings* row = FindRow(task->Era(), task->Type());
        // Unlike connecting, disconnecting passes over a missing row or strategy, so the change of
        // era still goes through.
        if (row == nullptr) continue;
        if (IEraTaskStrategy* strategy = _strategyLibrary.Get(row->taskStrategy))
            strategy->Unsubscribe(*task);
    }
    // Comes after the loop, which needs the old tasks still in the collection to disconnect them,
    // and before the new tasks are added, which it would otherwise drop.
    _eraTaskState.UpdateEra(era);
    InitializeTasksForCurrentEra(era);
}

}  // namespace terrarch::progression::Impls
