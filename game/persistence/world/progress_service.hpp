// When the running world is captured and written, and when a world file is read and applied: the
// autosave of the current game mode and the numbered save slots.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "engine/app/connection.hpp"
#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/persistence/files/game_state_dao.hpp"
#include "game/persistence/records/world_capture.hpp"
#include "game/persistence/world/progress_interfaces.hpp"

namespace terrarch::engine::app {
class FileWorkQueue;
}
namespace terrarch::ecs::core {
class IBootstrap;
}

namespace terrarch::persistence {

class ICrashChecker;
class IWorldPreviewService;

/// One save in flight: the record it holds (back to its pool at the completion) and the DAO's handle.
struct WorldSaveInFlight {
    GameState* state = nullptr;
    std::unique_ptr<IGameStateDao> dao;
    engine::app::Connection handle;
};

class ProgressService final : public IProgressService, public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<IAccess<GameState>&, IGameStatePool&, IAutoSaveGameStateDaoFactory&,
                                      engine::di::Lazy<ecs::core::IBootstrap>, ICrashChecker&,
                                      engine::app::FileWorkQueue&>;
    using Contracts = engine::di::Contracts<IProgressService>;

    ProgressService(IAccess<GameState>& gameStateAccess, IGameStatePool& gameStatePool,
                    IAutoSaveGameStateDaoFactory& gameStateDaoFactory, engine::di::Lazy<ecs::core::IBootstrap> bootstrap,
                    ICrashChecker& crashChecker, engine::app::FileWorkQueue& queue);
    ~ProgressService() override;

    bool IsSaveInProgress() const override { return _save.has_value(); }
    bool HasProgress() override;
    void CreateNewWorld(std::function<void()> beforeStart) override;
    void LoadProgress() override;
    void SaveProgress() override;
    void PrepareSave() override;
    void RemoveProgress() override;
    void StopSave() override;
    /// The scene ends: an autosave in flight is finished at once, unthrottled, version key and
    /// preferences included.
    void Dispose() override;

  private:
    void OnSaved(bool ok);

    IAccess<GameState>& _gameStateAccess;
    IGameStatePool& _gameStatePool;
    IAutoSaveGameStateDaoFactory& _gameStateDaoFactory;
    engine::di::Lazy<ecs::core::IBootstrap> _bootstrap;
    ICrashChecker& _crashChecker;
    engine::app::FileWorkQueue& _queue;
    std::optional<WorldSaveInFlight> _save;
    std::unique_ptr<IGameStateDao> _spareDao;  // the last autosave's, for the next one
    bool _worldCreated = false;  // a new world replaced the saved one: its backup is the world left
};

class SaveOrLoadWorldService final : public ISaveOrLoadWorldService, public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<IAccess<GameState>&, IGameStatePool&, IGameStateDaoFactory&,
                                      IWorldPreviewService&, engine::di::Lazy<ecs::core::IBootstrap>,
                                      IProgressService&>;
    using Contracts = engine::di::Contracts<ISaveOrLoadWorldService>;

    SaveOrLoadWorldService(IAccess<GameState>& gameStateAccess, IGameStatePool& gameStatePool,
                           IGameStateDaoFactory& gameStateDaoFactory, IWorldPreviewService& worldPreviewService,
                           engine::di::Lazy<ecs::core::IBootstrap> bootstrap, IProgressService& progressService);
    ~SaveOrLoadWorldService() override;

    bool HasProgress(std::int32_t slotId) override;
    void LoadProgress(std::int32_t slotId, Completion onComplete) override;
    void SaveProgress(std::int32_t slotId, Completion onComplete) override;
    void RemoveProgress(std::int32_t slotId, Completion onComplete) override;
    bool IsSaveInProgress() const { return _save.has_value(); }
    /// The saves asked during the one in flight, not started yet.
    std::size_t WaitingSaves() const { return _waiting.size(); }
    /// The scene ends: a slot save in flight is finished at once; the waiting ones are dropped.
    void Dispose() override;

  private:
    struct SaveRequest {
        std::int32_t slotId;
        Completion onComplete;
    };
    void BeginSave(SaveRequest request);
    void OnSaved(bool ok);

    IAccess<GameState>& _gameStateAccess;
    IGameStatePool& _gameStatePool;
    IGameStateDaoFactory& _gameStateDaoFactory;
    IWorldPreviewService& _worldPreviewService;
    engine::di::Lazy<ecs::core::IBootstrap> _bootstrap;
    IProgressService& _progressService;
    std::optional<WorldSaveInFlight> _save;
    Completion _saveCompletion;       // of the save in flight
    std::int32_t _saveSlot = 0;       // of the save in flight
    std::deque<SaveRequest> _waiting;  // in the order asked
    bool _disposed = false;
};

}  // namespace terrarch::persistence
