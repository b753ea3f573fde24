// The autosave and the slot saves: capture, save, load, new world.
#include "game/persistence/world/progress_service.hpp"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/app/log.hpp"
#include "engine/app/work_threads.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/core/uid_generator.hpp"
#include "game/persistence/files/world_preview.hpp"
#include "game/persistence/records/game_state.hpp"
#include "game/persistence/states/crash_checker.hpp"
#include "game/platform/analytics.hpp"

namespace terrarch::persistence {

namespace {

constexpr const char* kProgressEvent = "game.progress";

/// Captures the running world into a record from the pool (a capture that fails gives it back) and
/// starts `dao`'s save of it; `save` holds both until the completion.
void StartSave(std::optional<WorldSaveInFlight>& save, IAccess<GameState>& access, IGameStatePool& pool,
               std::unique_ptr<IGameStateDao> dao, std::function<void(bool)> onComplete) {
    GameState* state = pool.Spawn();
    try {
        access.WriteState(*state);
    } catch (...) {
        pool.Despawn(state);
        throw;
    }
    save.emplace();
    save->state = state;
    save->dao = std::move(dao);
    save->handle = save->dao->Save(*state, std::move(onComplete));
}

/// The save is over: its record goes back to the pool and its handle goes; its DAO is answered, for the
/// next save of the same file.
std::unique_ptr<IGameStateDao> EndSave(std::optional<WorldSaveInFlight>& save, IGameStatePool& pool) {
    GameState* state = save->state;
    const engine::app::Connection handle = std::move(save->handle);  // disposed on return, not from inside it
    std::unique_ptr<IGameStateDao> dao = std::move(save->dao);
    save.reset();
    pool.Despawn(state);
    return dao;
}

/// The scene ends: a save in flight is finished now; its completion runs before this returns.
void FinishSave(std::optional<WorldSaveInFlight>& save) {
    if (!save) return;
    const std::unique_ptr<IGameStateDao> dao = std::move(save->dao);  // alive while it finishes
    dao->FinishSave();
}

void Complete(const ISaveOrLoadWorldService::Completion& onComplete, bool ok) {
    if (onComplete) onComplete(ok);
}

void RemovePreviewQuietly(IWorldPreviewService& previews, std::int32_t slotId) {
    try {
        previews.RemovePreview(slotId);
    } catch (const std::runtime_error& e) {
        engine::app::Log::Error("[SaveOrLoadWorldService] {}", e.what());
    }
}

void SendProgressEvent(const char* what, std::int32_t slotId) {
    platform::Analytics::Event(kProgressEvent, platform::AnalyticsParameters{{what, std::to_string(slotId)}});
}

/// Applies a record that passed its file's check, then gives it back: the map took its arrays, the
/// settlements share its garden beds, and nothing else refers to it.
void Apply(IAccess<GameState>& access, IGameStatePool& pool, GameState* state) {
    try {
        access.ReadState(*state);
    } catch (...) {
        pool.Despawn(state);
        throw;
    }
    pool.Despawn(state);
}

}  // namespace

ProgressService::ProgressService(IAccess<GameState>& gameStateAccess, IGameStatePool& gameStatePool,
                                 IAutoSaveGameStateDaoFactory& gameStateDaoFactory,
                                 engine::di::Lazy<ecs::core::IBootstrap> bootstrap, ICrashChecker& crashChecker,
                                 engine::app::FileWorkQueue& queue)
    : _gameStateAccess(gameStateAccess),
      _gameStatePool(gameStatePool),
      _gameStateDaoFactory(gameStateDaoFactory),
      _bootstrap(std::move(bootstrap)),
      _crashChecker(crashChecker),
      _queue(queue) {}

ProgressService::~ProgressService() = default;

bool ProgressService::HasProgress() {
    const std::unique_ptr<IGameStateDao> dao = _gameStateDaoFactory.Create();
    return dao->Exists() || (!_worldCreated && dao->BackupExists());
}

void ProgressService::CreateNewWorld(std::function<void()> beforeStart) {
    // the world the player leaves must not come back through a write that lands after the removal
    StopSave();
    _gameStateDaoFactory.Create()->Remove();
    _worldCreated = true;
    _bootstrap.Value().Reset();
    ecs::core::UidGenerator::Clear();
    if (beforeStart) beforeStart();
    platform::Analytics::Event(kProgressEvent, std::string("create_world"));
}

void ProgressService::LoadProgress() {
    const std::unique_ptr<IGameStateDao> dao = _gameStateDaoFactory.Create();
    GameState* state = dao->Load();
    if (state == nullptr) return;  // refused and logged by the file: a new world is generated
    try {
        Apply(_gameStateAccess, _gameStatePool, state);
    } catch (const std::exception& e) {
        // the world is half built and the scene fails; the copy must not fail every later start too
        dao->RefuseLoaded(fmt::format("the world could not take it: {}", e.what()));
        throw;
    }
}

void ProgressService::SaveProgress() {
    if (_crashChecker.HasExceptions() || _save) return;
    StartSave(_save, _gameStateAccess, _gameStatePool, _gameStateDaoFactory.Reuse(std::move(_spareDao)),
              [this](bool ok) { OnSaved(ok); });
}

void ProgressService::PrepareSave() {
    if (_crashChecker.HasExceptions() || _save) return;
    // the autosave's file access is made now, with the world, not during the first save's frame
    _spareDao = _gameStateDaoFactory.Reuse(std::move(_spareDao));
    GameState* state = _gameStatePool.Spawn();
    try {
        _gameStateAccess.WriteState(*state);
    } catch (...) {
        _gameStatePool.Despawn(state);
        throw;
    }
    // every record and the map record's lists go back to their pools, now as many as the world needs
    _gameStatePool.Despawn(state);
}

void ProgressService::RemoveProgress() {
    _gameStateDaoFactory.Create()->Remove();
}

void ProgressService::StopSave() {
    if (!_save) return;
    _queue.WaitIdle();
    _save->handle.Dispose();  // a conversion still running stops; a completed write's completion is dropped
    _spareDao = EndSave(_save, _gameStatePool);
}

void ProgressService::Dispose() {
    FinishSave(_save);
}

void ProgressService::OnSaved(bool ok) {
    if (!ok) engine::app::Log::Error("[ProgressService] The autosave was not written; the next one tries again");
    _spareDao = EndSave(_save, _gameStatePool);
}

SaveOrLoadWorldService::SaveOrLoadWorldService(IAccess<GameState>& gameStateAccess, IGameStatePool& gameStatePool,
                                               IGameStateDaoFactory& gameStateDaoFactory,
                                               IWorldPreviewService& worldPreviewService,
                                               engine::di::Lazy<ecs::core::IBootstrap> bootstrap,
                                               IProgressService& progressService)
    : _gameStateAccess(gameStateAccess),
      _gameStatePool(gameStatePool),
      _gameStateDaoFactory(gameStateDaoFactory),
      _worldPreviewService(worldPreviewService),
      _bootstrap(std::move(bootstrap)),
      _progressService(progressService) {}

SaveOrLoadWorldService::~SaveOrLoadWorldService() = default;

bool SaveOrLoadWorldService::HasProgress(std::int32_t slotId) {
    return _gameStateDaoFactory.Create(slotId)->Exists();
}

void SaveOrLoadWorldService::LoadProgress(std::int32_t slotId, Completion onComplete) {
    // read and checked before anything is reset: a refused file keeps the world in play
    GameState* state = _gameStateDaoFactory.Create(slotId)->Load();
    if (state == nullptr) {
        engine::app::Log::Error("[SaveOrLoadWorldService] Slot {} holds no world that loads; the world stays", slotId);
        Complete(onComplete, false);
        return;
    }
    _progressService.StopSave();
    _bootstrap.Value().Reset();
    ecs::core::UidGenerator::Clear();
    Apply(_gameStateAccess, _gameStatePool, state);
    SendProgressEvent("load", slotId);
    Complete(onComplete, true);
}

void SaveOrLoadWorldService::SaveProgress(std::int32_t slotId, Completion onComplete) {
    SaveRequest request{slotId, std::move(onComplete)};
    if (_save) {
        _waiting.push_back(std::move(request));  // one slot write at a time: it starts when this one ends
        return;
    }
    BeginSave(std::move(request));
}

void SaveOrLoadWorldService::BeginSave(SaveRequest request) {
    try {
        _worldPreviewService.SaveCurrentPreview(request.slotId);
        const std::int32_t slotId = request.slotId;
        StartSave(_save, _gameStateAccess, _gameStatePool, _gameStateDaoFactory.Create(slotId),
                  [this](bool ok) { OnSaved(ok); });
        _saveSlot = slotId;
        _saveCompletion = std::move(request.onComplete);
    } catch (const std::exception& e) {
        // a world that cannot be captured is not saved; the one asking hears so
        engine::app::Log::Error("[SaveOrLoadWorldService] Slot {} was not saved: {}", request.slotId, e.what());
        Complete(request.onComplete, false);
    }
}

void SaveOrLoadWorldService::RemoveProgress(std::int32_t slotId, Completion onComplete) {
    try {
        _worldPreviewService.RemovePreview(slotId);
        _gameStateDaoFactory.Create(slotId)->Remove();
    } catch (const std::runtime_error& e) {
        engine::app::Log::Error("[SaveOrLoadWorldService] Slot {} was not deleted: {}", slotId, e.what());
        Complete(onComplete, false);
        return;
    }
    SendProgressEvent("delete", slotId);
    Complete(onComplete, true);
}

void SaveOrLoadWorldService::Dispose() {
    _disposed = true;
    _waiting.clear();
    FinishSave(_save);
}

void SaveOrLoadWorldService::OnSaved(bool ok) {
    EndSave(_save, _gameStatePool);
    const std::int32_t slotId = _saveSlot;
    Completion completion = std::move(_saveCompletion);
    _saveCompletion = nullptr;
    if (ok) {
        SendProgressEvent("save", slotId);
    } else {
        engine::app::Log::Error("[SaveOrLoadWorldService] Slot {} was not saved", slotId);
        // the preview written at the start must not show a world in a slot that holds none
        if (!HasProgress(slotId)) RemovePreviewQuietly(_worldPreviewService, slotId);
    }
    // the screens are going with the scene: they hear nothing more
    if (_disposed) return;
    Complete(completion, ok);
    while (!_save && !_waiting.empty()) {
        SaveRequest next = std::move(_waiting.front());
        _waiting.pop_front();
        BeginSave(std::move(next));
    }
}

}  // namespace terrarch::persistence
