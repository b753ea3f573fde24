// World save files: the converter between a whole-world record and bytes, the DAO of one world file
// with its version key, and the factories that choose file and key by slot and game mode.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/app/connection.hpp"
#include "engine/di/inject.hpp"
#include "game/core/memory_pool.hpp"
#include "game/persistence/bytes/version.hpp"
#include "game/persistence/files/bytes_storage.hpp"
#include "game/persistence/states/dao.hpp"
#include "game/persistence/states/game_mode_service.hpp"

namespace terrarch::engine::app {
class Dispatcher;
class FileWorkQueue;
}  // namespace terrarch::engine::app

namespace terrarch::persistence {

class GameState;
class WorldState;
class SettlementState;
class EffectState;
class ItemState;
class PlantState;
class UnitState;
class BuildingState;
class IGameStateCheck;
class IGameStateDaoMigration;
class IPlayerPrefsManager;
class IAppVersionService;

/// The record pools the loader fills from: whole-world records (handed out with an empty map record and
/// a world record, taken back with everything they hold) and one pool per entity record kind.
using IGameStatePool = core::IPool<GameState*>;
template <typename T>
using IStatePool = core::IPool<std::unique_ptr<T>>;

class IGameStateByteConverter {
  public:
    using OnBytes = std::function<void(Bytes)>;
    using OnError = std::function<void(std::exception_ptr)>;
    virtual ~IGameStateByteConverter() = default;
    /// Converts `state`, which must not change until the conversion ends. The result arrives on the main
    /// thread through the dispatcher: the bytes, or the error that stopped the conversion. Synchronous,
    /// the whole record is converted before the call returns; asynchronous, on a throttled thread of its
    /// own. Disposing the handle stops the conversion and drops its result.
    [[nodiscard]] virtual engine::app::Connection ToBytes(const GameState& state, bool asyncConvert, OnBytes onBytes,
                                                          OnError onError) = 0;
    /// The record's bytes, converted on the calling thread with no pause; throws what stopped it.
    virtual Bytes ToBytesNow(const GameState& state) = 0;
    /// A pooled record read from `bytes`, which must hold exactly one record. A short, malformed or
    /// overlong input throws, with every record taken so far back in its pool.
    virtual GameState* FromBytes(std::span<const std::uint8_t> bytes) = 0;
    /// Gives a record from FromBytes back to its pool.
    virtual void Release(GameState* state) = 0;
};

class GameStateByteConverter final : public IGameStateByteConverter {
  public:
    /// The first conversion's start storage; later ones start from the length of the last record.
    static constexpr std::size_t kStartBufferSize = 262144;

    using Inject = engine::di::Inject<engine::app::Dispatcher&, IGameStatePool&, IStatePool<SettlementState>&,
                                      IStatePool<EffectState>&, IStatePool<ItemState>&, IStatePool<PlantState>&,
                                      IStatePool<UnitState>&, IStatePool<BuildingState>&>;
    using Contracts = engine::di::Contracts<IGameStateByteConverter>;

    GameStateByteConverter(engine::app::Dispatcher& dispatcher, IGameStatePool& gameStatePool,
                           IStatePool<SettlementState>& settlementStatePool, IStatePool<EffectState>& effectStatePool,
                           IStatePool<ItemState>& itemStatePool, IStatePool<PlantState>& plantStatePool,
                           IStatePool<UnitState>& unitStatePool, IStatePool<BuildingState>& buildingStatePool);
    ~GameStateByteConverter() override;

    /// Asynchronous, on the converter's long-lived worker; a second conversion asked while one is held
    /// takes a thread of its own.
    [[nodiscard]] engine::app::Connection ToBytes(const GameState& state, bool asyncConvert, OnBytes onBytes,
                                                  OnError onError) override;
    Bytes ToBytesNow(const GameState& state) override;
    GameState* FromBytes(std::span<const std::uint8_t> bytes) override;
    void Release(GameState* state) override { _gameStatePool.Despawn(state); }

  private:
    struct Conversion;

    engine::app::Dispatcher& _dispatcher;
    std::shared_ptr<Conversion> _conversion;  // the worker's; its handles hold it weakly
    IGameStatePool& _gameStatePool;
    IStatePool<SettlementState>& _settlementStatePool;
    IStatePool<EffectState>& _effectStatePool;
    IStatePool<ItemState>& _itemStatePool;
    IStatePool<PlantState>& _plantStatePool;
    IStatePool<UnitState>& _unitStatePool;
    IStatePool<BuildingState>& _buildingStatePool;
    // the last record's length in bytes, 0 before the first; shared with conversions still running
    std::shared_ptr<std::atomic<std::size_t>> _lastLength = std::make_shared<std::atomic<std::size_t>>(0);
};

/// Stores a loaded record is given by `Load`: the caller gives it back with the converter's `Release`
/// (or its pool). Nothing when neither the file nor its backup gave a sound world.
class IGameStateDao : public IAsyncDao<GameState, GameState*> {
  public:
    /// Finishes the latest save of this DAO, if it is still in flight, before returning (main thread):
    /// a conversion not done yet is done again at once with no pause, the write is awaited, and the
    /// completion (the version key and the preferences with it) runs now instead of at a later drain.
    /// Answers whether the world is stored whole; false when no save was in flight.
    virtual bool FinishSave() = 0;
    /// Whether the ".bak" copy exists.
    virtual bool BackupExists() = 0;
    /// Moves aside the copy the last Load answered, logged with `reason`: its record passed the check but
    /// the world could not take it, so no later start tries it again.
    virtual void RefuseLoaded(const std::string& reason) = 0;
};

/// The services every world file needs.
struct GameStateDaoServices {
    IGameStateByteConverter& converter;
    IGameStateDaoMigration& migration;
    IPlayerPrefsManager& playerPrefs;
    IAppVersionService& appVersion;
    const IGameStateCheck& check;
    engine::app::FileWorkQueue& queue;
    IFileSteps& steps;
    std::filesystem::path folder;
};

/// One world file and its version key, built for one operation. The save-format version of the file
/// is the app version stored under the key; where the key is missing, malformed or names a layout the
/// file does not hold, the file's bytes decide (Load).
class GameStateDao final : public IGameStateDao {
  public:
    GameStateDao(const GameStateDaoServices& services, std::string_view fileName, std::string versionKey,
                 bool saveAsync);

    /// The file alone.
    bool Exists() override;
    bool BackupExists() override { return _bytesStorage.BackupExists(); }
    void RefuseLoaded(const std::string& reason) override;
    /// Converts (asynchronously for the autosave), then writes. A file that exists in no copy gets the
    /// app version under its key first. A failed conversion is logged as "[GameStateDao] ..." and, like
    /// a failed write, completes with false; the key changes only after a completed write.
    [[nodiscard]] engine::app::Connection Save(const GameState& state, std::function<void(bool)> onComplete) override;
    /// Reads the file, else ".bak": migrates, reads and checks the whole record before answering it. Each
    /// copy is read in the layout of its key first, then in every other layout, newest first: the first
    /// that gives a sound world is taken (logged when it is not the key's), so a lost key loses no world.
    /// A copy no layout reads is logged with its path and reason and moved aside to "<name>.corrupt"; the
    /// backup is tried next. A migrated record is written back (the key follows once that write
    /// completed); a current one whose key was wrong gets the app version under its key at once.
    GameState* Load() override;
    void Remove() override { _bytesStorage.Remove(); }
    bool FinishSave() override;

    const std::string& VersionKey() const { return _versionKey; }
    BytesStorageAsyncDao& Storage() { return _bytesStorage; }

  private:
    struct SaveRun;

    /// Reads, migrates, converts and checks one copy; refuses it (logged, set aside) on any fault.
    GameState* LoadCopy(EFileCopy copy);
    /// Logs the refusal of a copy and moves it aside.
    void Refuse(EFileCopy copy, const std::string& reason);

    GameStateDaoServices _services;
    BytesStorageAsyncDao _bytesStorage;
    std::string _versionKey;
    bool _saveAsync;
    std::shared_ptr<Version> _currentVersion;
    std::shared_ptr<SaveRun> _run;     // kept for the saves of this DAO, one after another
    std::weak_ptr<SaveRun> _lastRun;  // the latest save, while its handle lives
    std::optional<EFileCopy> _loaded;  // the copy the last Load answered
};

class IGameStateDaoFactory {
  public:
    virtual ~IGameStateDaoFactory() = default;
    /// A new DAO of the slot's file in the game mode of this moment.
    virtual std::unique_ptr<IGameStateDao> Create(std::int32_t slotId) = 0;
};

class IAutoSaveGameStateDaoFactory {
  public:
    virtual ~IAutoSaveGameStateDaoFactory() = default;
    virtual std::unique_ptr<IGameStateDao> Create() = 0;
    /// `previous` (a DAO this factory made) again while it is the file of the game mode of this moment,
    /// else a new one: a save after save needs no new DAO.
    virtual std::unique_ptr<IGameStateDao> Reuse(std::unique_ptr<IGameStateDao> previous) = 0;
};

using GameStateDaoFactoryInject =
    engine::di::Inject<IGameStateByteConverter&, IGameStateDaoMigration&, IPlayerPrefsManager&, IAppVersionService&,
                       IGameModeService&, const IGameStateCheck&, engine::app::FileWorkQueue&, const PrivateDataFolder&>;

/// The numbered slots: converted on the main thread.
class GameStateDaoFactory final : public IGameStateDaoFactory {
  public:
    static constexpr std::string_view WORLD_FILE_NAME = "wdf{0}";
    static constexpr std::string_view WORLD_FILE_NAME_SANDBOX = "wdf_sb{0}";
    static constexpr std::string_view SAVE_KEY = "GameState.Slot.";
    static constexpr std::string_view SAVE_KEY_SANDBOX = "GameState.Slot.Sandbox.";

    using Inject = GameStateDaoFactoryInject;
    using Contracts = engine::di::Contracts<IGameStateDaoFactory>;
    GameStateDaoFactory(IGameStateByteConverter& converter, IGameStateDaoMigration& migration,
                        IPlayerPrefsManager& playerPrefs, IAppVersionService& appVersion,
                        IGameModeService& gameMode, const IGameStateCheck& check, engine::app::FileWorkQueue& queue,
                        const PrivateDataFolder& folder);

    std::unique_ptr<IGameStateDao> Create(std::int32_t slotId) override;
    /// (file name pattern, key prefix) of the current mode; std::out_of_range for another mode.
    std::pair<std::string_view, std::string_view> GetVariables() const;
    /// The file name and the key of a slot in the current mode.
    std::pair<std::string, std::string> NamesOf(std::int32_t slotId) const;

  private:
    GameStateDaoServices _services;
    IGameModeService& _gameModeService;
};

/// The autosave: converted on a throttled thread of its own.
class AutoSaveGameStateDaoFactory final : public IAutoSaveGameStateDaoFactory {
  public:
    static constexpr std::string_view WORLD_FILE_NAME = "auto_wdf";
    static constexpr std::string_view WORLD_FILE_NAME_SANDBOX = "auto_wdf_sb";
    static constexpr std::string_view SAVE_KEY = "GameState.Slot.Auto";
    static constexpr std::string_view SAVE_KEY_SANDBOX = "GameState.Slot.Auto.Sandbox";

    using Inject = GameStateDaoFactoryInject;
    using Contracts = engine::di::Contracts<IAutoSaveGameStateDaoFactory>;
    AutoSaveGameStateDaoFactory(IGameStateByteConverter& converter, IGameStateDaoMigration& migration,
                                IPlayerPrefsManager& playerPrefs, IAppVersionService& appVersion,
                                IGameModeService& gameMode, const IGameStateCheck& check,
                                engine::app::FileWorkQueue& queue, const PrivateDataFolder& folder);

    std::unique_ptr<IGameStateDao> Create() override;
    std::unique_ptr<IGameStateDao> Reuse(std::unique_ptr<IGameStateDao> previous) override;
    std::pair<std::string_view, std::string_view> GetVariables() const;

  private:
    GameStateDaoServices _services;
    IGameModeService& _gameModeService;
};

}  // namespace terrarch::persistence
