// The autosave's cadence and its load at scene start.
#include "game/persistence/world/progress_systems.hpp"

#include <utility>

#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/world/progress_service.hpp"

namespace terrarch::persistence {

void SaveProgressSystem::Initialize() {
    _nextSaveTime = _timeProvider.UnscaledTime() + SAVE_PROGRESS_TIME_INTERVAL;
    _prepare = true;
}

void SaveProgressSystem::EndOfFrame() {
    // the world's objects and their views are made by the end of its first frame
    if (std::exchange(_prepare, false)) _progressService.PrepareSave();
    const float now = _timeProvider.UnscaledTime();
    if (now < _nextSaveTime) return;
    _nextSaveTime = now + SAVE_PROGRESS_TIME_INTERVAL;
    _progressService.SaveProgress();
}

void InitializeProgressSystem::Initialize() {
    if (!_worldUtils.IsLoaded() && _progressService.HasProgress()) _progressService.LoadProgress();
}

}  // namespace terrarch::persistence
