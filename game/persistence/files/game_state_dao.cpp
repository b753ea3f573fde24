// World save files: conversion, the DAO of one file, the factories.
#include "game/persistence/files/game_state_dao.hpp"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "engine/app/log.hpp"
#include "engine/app/type_name.hpp"
#include "engine/app/work_threads.hpp"
#include "game/persistence/bytes/dao_migration.hpp"
#include "game/persistence/records/game_state.hpp"
#include "game/persistence/records/game_state_check.hpp"
#include "game/persistence/records/map_state_bytes.hpp"
#include "game/persistence/states/app_version_service.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"

namespace terrarch::persistence {

namespace {

using engine::app::Connection;
using engine::app::GuardedPoster;
using engine::app::Throttle;

/// Drains a step sequence depth first; with a throttle, pauses between steps as it asks. False when
/// the throttle was cancelled.
bool Drain(core::IEnumerator& steps, Throttle* throttle) {
    while (steps.MoveNext()) {
        if (core::IEnumerator* nested = steps.Current()) {
            if (!Drain(*nested, throttle)) return false;
        }
        if (throttle && !throttle->Step()) return false;
    }
    return true;
}

/// The record's bytes, or nothing when the throttle was cancelled. The storage starts a sixteenth above
/// the last record's length (the world changes little between saves), so it is written without growth and
/// its bytes move out with no copy: a save holds one buffer of about the record's length, not the start
/// size, the storage grown by half from it and a copy of the bytes at once.
std::optional<Bytes> Convert(const GameState& state, Throttle* throttle, std::atomic<std::size_t>& lastLength) {
    const std::size_t last = lastLength.load(std::memory_order_relaxed);
    const std::size_t start = last == 0 ? GameStateByteConverter::kStartBufferSize : last + last / 16 + 64;
    ByteWriter writer{Bytes(start)};
    StepSequence steps = state.ToByte(writer);
    if (!Drain(steps, throttle)) return std::nullopt;
    Bytes bytes = writer.TakeArray();
    lastLength.store(bytes.size(), std::memory_order_relaxed);
    return bytes;
}

template <typename T>
void ReadList(std::vector<std::unique_ptr<T>>& list, IStatePool<T>& pool, ByteReader& reader) {
    const std::int32_t count = reader.ReadCount(ByteForm<T>::kMinSize);
    list.reserve(list.size() + static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        std::unique_ptr<T> record = pool.Spawn();
        try {
            record->FromByte(reader);
        } catch (...) {
            pool.Despawn(std::move(record));
            throw;
        }
        list.push_back(std::move(record));
    }
}

std::string ExceptionText(const std::exception_ptr& error, std::string* kind) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        *kind = engine::app::TypeName(typeid(e));
        return e.what();
    } catch (...) {
        *kind = "unknown exception";
        return "unknown error";
    }
}

/// The version stored under the key; nothing when there is none or its text is no version (a damaged
/// preference file), so the file's own bytes decide.
std::optional<Version> StoredVersion(IPlayerPrefsManager& prefs, const std::string& key) {
    if (!prefs.HasKey(key)) return std::nullopt;
    try {
        return Version::FromString(prefs.GetString(key, ""));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// Stores the running app's version under the key when it differs from the one the DAO knows; false
/// when the preferences could not be written (a later call tries again).
bool SaveCurrentVersion(const GameStateDaoServices& services, const std::string& key, Version& current) {
    const Version version = services.appVersion.GetVersion();
    if (version == current) return true;
    services.playerPrefs.SetString(key, version.ToString());
    if (!services.playerPrefs.Save()) return false;
    current = version;
    return true;
}

}  // namespace

/// The conversions of the converter's long-lived worker, one at a time: the record, the callbacks and the
/// result are kept here between conversions, so starting one allocates nothing on the main thread.
struct GameStateByteConverter::Conversion {
    explicit Conversion(engine::app::Dispatcher& dispatcher) : poster(dispatcher) {}
    // what the worker posted and has not run yet is dropped; the worker itself ends first of the members
    ~Conversion() { poster.Revoke(); }

    GuardedPoster poster;
    const GameState* state = nullptr;
    OnBytes onBytes;
    OnError onError;
    std::optional<Bytes> bytes;  // the result, written by the worker before it posts
    std::exception_ptr error;    // or what stopped it
    std::uint64_t ticket = 0;    // of the conversion held (from the start to its delivery or its drop); 0: none
    std::uint64_t lastTicket = 0;
    std::shared_ptr<std::atomic<std::size_t>> lastLength;  // the converter's: the last record's length
    engine::app::ThrottledWorker worker;  // last: its thread is joined before the rest goes

    bool Held() const { return ticket != 0; }

    /// Worker thread.
    void Run(Throttle& throttle, std::uint64_t id) {
        try {
            std::optional<Bytes> converted = Convert(*state, &throttle, *lastLength);
            if (!converted) return;  // dropped: nobody waits for the result
            bytes = std::move(converted);
        } catch (...) {
            error = std::current_exception();
        }
        poster.Post([this, id] { Deliver(id); });
    }

    /// Main thread: hands the result of conversion `id` over, unless it was dropped since.
    void Deliver(std::uint64_t id) {
        if (id != ticket) return;
        ticket = 0;
        OnBytes done = std::exchange(onBytes, nullptr);
        OnError failed = std::exchange(onError, nullptr);
        if (error) {
            failed(std::exchange(error, nullptr));
            return;
        }
        Bytes result = std::move(*bytes);
        bytes.reset();
        done(std::move(result));
    }

    /// The handle of conversion `id` went: it stops (awaited) and what it gave is dropped.
    static void Drop(void* source, std::uint64_t id) {
        Conversion& conversion = *static_cast<Conversion*>(source);
        if (id != conversion.ticket) return;
        conversion.worker.Cancel();
        conversion.ticket = 0;
        conversion.onBytes = nullptr;
        conversion.onError = nullptr;
        conversion.bytes.reset();
        conversion.error = nullptr;
    }
};

GameStateByteConverter::GameStateByteConverter(engine::app::Dispatcher& dispatcher, IGameStatePool& gameStatePool,
                                               IStatePool<SettlementState>& settlementStatePool,
                                               IStatePool<EffectState>& effectStatePool,
                                               IStatePool<ItemState>& itemStatePool,
                                               IStatePool<PlantState>& plantStatePool,
                                               IStatePool<UnitState>& unitStatePool,
                                               IStatePool<BuildingState>& buildingStatePool)
    : _dispatcher(dispatcher),
      _conversion(std::make_shared<Conversion>(dispatcher)),
      _gameStatePool(gameStatePool),
      _settlementStatePool(settlementStatePool),
      _effectStatePool(effectStatePool),
      _itemStatePool(itemStatePool),
      _plantStatePool(plantStatePool),
      _unitStatePool(unitStatePool),
      _buildingStatePool(buildingStatePool) {
    _conversion->lastLength = _lastLength;
}

GameStateByteConverter::~GameStateByteConverter() = default;

Connection GameStateByteConverter::ToBytes(const GameState& state, bool asyncConvert, OnBytes onBytes,
                                           OnError onError) {
    if (!asyncConvert) {
        GuardedPoster poster(_dispatcher);
        try {
            Bytes bytes = *Convert(state, nullptr, *_lastLength);
            poster.Post([onBytes = std::move(onBytes), bytes = std::move(bytes)]() mutable { onBytes(std::move(bytes)); });
        } catch (...) {
            poster.Post([onError = std::move(onError), error = std::current_exception()] { onError(error); });
        }
        return Connection([poster] { poster.Revoke(); });
    }
    Conversion& conversion = *_conversion;
    if (!conversion.Held()) {
        const std::uint64_t id = ++conversion.lastTicket;
        conversion.state = &state;
        conversion.onBytes = std::move(onBytes);
        conversion.onError = std::move(onError);
        conversion.ticket = id;
        if (conversion.worker.Start([&conversion, id](Throttle& throttle) { conversion.Run(throttle, id); }))
            return Connection(std::weak_ptr<void>(_conversion), &Conversion::Drop, id);
        // the worker still holds a dropped job: this one takes a thread of its own
        conversion.ticket = 0;
        onBytes = std::exchange(conversion.onBytes, nullptr);
        onError = std::exchange(conversion.onError, nullptr);
    }
    auto thread = std::make_shared<engine::app::ThrottledThread>(
        _dispatcher, [&state, lastLength = _lastLength, onBytes = std::move(onBytes), onError = std::move(onError)](
                         Throttle& throttle, const GuardedPoster& poster) {
            try {
                std::optional<Bytes> bytes = Convert(state, &throttle, *lastLength);
                if (!bytes) return;  // disposed: nobody waits for the result
                poster.Post([onBytes, bytes = std::move(*bytes)]() mutable { onBytes(std::move(bytes)); });
            } catch (...) {
                poster.Post([onError, error = std::current_exception()] { onError(error); });
            }
        });
    return Connection([thread] { thread->Dispose(); });
}

Bytes GameStateByteConverter::ToBytesNow(const GameState& state) {
    return *Convert(state, nullptr, *_lastLength);
}

GameState* GameStateByteConverter::FromBytes(std::span<const std::uint8_t> bytes) {
    GameState* state = _gameStatePool.Spawn();
    try {
        ByteReader reader(bytes);
        if (!state->MapState) state->MapState = std::make_unique<world::map::MapState>();
        if (!state->WorldState) state->WorldState = std::make_unique<WorldState>();
        ByteForm<world::map::MapState>::FromByte(*state->MapState, reader);
        state->WorldState->FromByte(reader);
        ReadList(state->Settlements, _settlementStatePool, reader);
        ReadList(state->Effects, _effectStatePool, reader);
        ReadList(state->Items, _itemStatePool, reader);
        ReadList(state->Plants, _plantStatePool, reader);
        ReadList(state->Units, _unitStatePool, reader);
        ReadList(state->Buildings, _buildingStatePool, reader);
        if (reader.Position() != reader.Size())
            throw std::runtime_error(fmt::format("{} bytes after the world record", reader.Size() - reader.Position()));
    } catch (...) {
        _gameStatePool.Despawn(state);
        throw;
    }
    return state;
}

/// One save in flight: what its continuations on the main thread need. The DAO keeps one for its saves
/// one after another (its handle holds it weakly and the callbacks it gives hold its address, both let
/// go when the handle goes or the run ends); a save asked while the kept one is busy has a run of its
/// own, alive as long as its handle. The DAO outlives the handles (their owner lets them go first), so
/// the run reads the DAO's own services, file and key instead of copies of them.
struct GameStateDao::SaveRun {
    SaveRun(const GameStateDaoServices& services, BytesStorageAsyncDao& storage, const std::string& versionKey,
            std::shared_ptr<Version> currentVersion)
        : services(services), storage(storage), versionKey(versionKey), currentVersion(std::move(currentVersion)) {}
    SaveRun(const SaveRun&) = delete;
    SaveRun& operator=(const SaveRun&) = delete;
    ~SaveRun() {
        toBytes.Dispose();
        save.Dispose();  // a write not started yet never starts
        // one that is running reads this run's bytes and file name: it ends first
        if (writing && written.load() < 0) services.queue.WaitIdle();
    }

    const GameStateDaoServices& services;
    BytesStorageAsyncDao& storage;
    const std::string& versionKey;
    std::shared_ptr<Version> currentVersion;
    std::function<void(bool)> onComplete;
    const GameState* state = nullptr;
    Bytes bytes;                   // converted, written on the file-work thread
    std::uint64_t handleId = 0;    // of the save whose handle lives; 0: none
    std::uint64_t lastHandleId = 0;
    bool writing = false;          // the bytes went to the queue
    std::atomic<int> written{-1};  // what the write answered, set on the file-work thread: -1 until it ran
    Connection toBytes;
    Connection save;

    /// Free for the next save: its handle went and no write of it may still read its bytes (it ran, or
    /// the queue holds nothing, so it was dropped before it started).
    bool Free() const {
        return handleId == 0 && (!writing || written.load() >= 0 || services.queue.Pending() == 0);
    }

    /// A new save of `state` begins on this run.
    void Begin(const GameState& saved, std::function<void(bool)> complete) {
        onComplete = std::move(complete);
        state = &saved;
        writing = false;
        written.store(-1);
    }

    /// The handle went: nothing more runs of this save (a write already running ends by itself).
    void Drop() {
        toBytes.Dispose();
        save.Dispose();
        onComplete = nullptr;
        handleId = 0;
    }
    static void DropById(void* source, std::uint64_t id) {
        auto& run = *static_cast<SaveRun*>(source);
        if (run.handleId == id) run.Drop();
    }

    void Complete(bool ok) {
        if (auto callback = std::exchange(onComplete, nullptr)) callback(ok);
    }

    /// Queues the write of the converted record; its completion runs through the dispatcher.
    void StartWrite(Bytes converted) {
        // a kill after the first write must not leave a current file under a missing key: no key stored,
        // no first write
        if (!storage.Exists() && !storage.BackupExists() &&
            !SaveCurrentVersion(services, versionKey, *currentVersion)) {
            engine::app::Log::Error(
                "[GameStateDao] {} was not written: its version key {} could not be stored", storage.Path(),
                versionKey);
            Complete(false);
            return;
        }
        bytes = std::move(converted);
        writing = true;
        save = services.queue.Enqueue(
            [this] {
                const bool ok = BytesStorageAsyncDao::Write(services.steps, storage.Path(), bytes);
                written.store(ok ? 1 : 0);
                return ok;
            },
            [this](bool ok) { Written(ok); });
    }

    void Written(bool ok) {
        bytes = Bytes();  // on the disk now, or lost: the next save converts again
        if (ok) SaveCurrentVersion(services, versionKey, *currentVersion);
        Complete(ok);
    }
};

GameStateDao::GameStateDao(const GameStateDaoServices& services, std::string_view fileName,
                           std::string versionKey, bool saveAsync)
    : _services(services),
      _bytesStorage(services.folder, fileName, services.queue, services.steps),
      _versionKey(std::move(versionKey)),
      _saveAsync(saveAsync),
      _currentVersion(
          std::make_shared<Version>(StoredVersion(services.playerPrefs, _versionKey).value_or(Version()))) {
    // the autosave's DAO is kept from save to save: its run is made with it, not during a save
    if (_saveAsync) _run = std::make_shared<SaveRun>(_services, _bytesStorage, _versionKey, _currentVersion);
}


bool GameStateDao::Exists() {
    return _bytesStorage.Exists();
}

namespace {
void LogConversionError(const std::exception_ptr& error) {
    std::string kind;
    const std::string text = ExceptionText(error, &kind);
    engine::app::Log::Error(fmt::format("[{0}] {1} \r\n {2} \r\n", "GameStateDao", text, kind));
}
}  // namespace

Connection GameStateDao::Save(const GameState& state, std::function<void(bool)> onComplete) {
    // read again as a new DAO reads it: one kept from an earlier save may know an older key
    *_currentVersion = StoredVersion(_services.playerPrefs, _versionKey).value_or(Version());
    const bool kept = _run && _run->Free();
    std::shared_ptr<SaveRun> run =
        kept ? _run : std::make_shared<SaveRun>(_services, _bytesStorage, _versionKey, _currentVersion);
    if (!_run) _run = run;
    run->Begin(state, std::move(onComplete));
    _lastRun = run;
    SaveRun* r = run.get();
    Connection handle;
    if (kept || run == _run) {
        r->handleId = ++r->lastHandleId;
        handle = Connection(std::weak_ptr<void>(run), &SaveRun::DropById, r->handleId);
    } else {
        handle = Connection([run] { run->Drop(); });
    }
    // the callbacks hold the run's address: its conversion handle goes before the run does
    r->toBytes = _services.converter.ToBytes(
        state, _saveAsync, [r](Bytes bytes) { r->StartWrite(std::move(bytes)); },
        [r](std::exception_ptr error) {
            LogConversionError(error);
            r->Complete(false);
        });
    return handle;
}

bool GameStateDao::FinishSave() {
    const std::shared_ptr<SaveRun> run = _lastRun.lock();
    if (!run || !run->onComplete) return false;
    if (!run->writing) {
        // the throttled conversion stops (its result, if any, is dropped) and is done here in one go
        run->toBytes.Dispose();
        Bytes bytes;
        try {
            bytes = _services.converter.ToBytesNow(*run->state);
        } catch (...) {
            LogConversionError(std::current_exception());
            run->Complete(false);
            return false;
        }
        run->StartWrite(std::move(bytes));
    }
    _services.queue.WaitIdle();
    run->save.Dispose();  // its posted completion is dropped: it runs here
    const bool ok = run->written.load() == 1;
    run->Written(ok);
    return ok;
}

GameState* GameStateDao::Load() {
    _loaded.reset();
    for (EFileCopy copy : {EFileCopy::Current, EFileCopy::Backup}) {
        if (GameState* state = LoadCopy(copy)) {
            _loaded = copy;
            return state;
        }
    }
    return nullptr;
}

void GameStateDao::RefuseLoaded(const std::string& reason) {
    if (_loaded) Refuse(*std::exchange(_loaded, std::nullopt), reason);
}

GameState* GameStateDao::LoadCopy(EFileCopy copy) {
    const std::string& path = _bytesStorage.PathOf(copy);
    std::optional<Bytes> read;
    try {
        read = _bytesStorage.Read(copy);
    } catch (const std::exception& e) {  // no regular file, too large, unreadable
        Refuse(copy, e.what());
        return nullptr;
    }
    if (!read) return nullptr;

    // The key says which layout the file holds, but a lost or damaged preference file loses it and a
    // copy written before a migration's write-back keeps the older one: each layout is tried, the key's
    // first, then the newest, and the copy is refused only when none reads as a sound world.
    const IGameStateDaoMigration& migration = _services.migration;
    const std::optional<Version> keyed = StoredVersion(_services.playerPrefs, _versionKey);
    std::vector<Version> layouts;
    if (keyed) layouts.push_back(migration.LayoutOf(*keyed));
    for (const Version& layout : migration.Layouts())
        if (std::find(layouts.begin(), layouts.end(), layout) == layouts.end()) layouts.push_back(layout);

    const Version current = migration.Layouts().front();
    std::string firstFault;
    for (const Version& layout : layouts) {
        Bytes migrated;
        GameState* state = nullptr;
        try {
            if (layout != current) {
                migrated = *read;
                migration.Migrate(layout, migrated);
            }
            state = _services.converter.FromBytes(layout == current ? *read : migrated);
            if (std::optional<std::string> fault = _services.check.Check(*state))
                throw std::runtime_error(*fault);
        } catch (const std::exception& e) {
            if (state) _services.converter.Release(state);
            if (firstFault.empty()) firstFault = e.what();
            continue;
        }
        if (!keyed || migration.LayoutOf(*keyed) != layout) {
            engine::app::Log::Warning("[GameStateDao] {} holds {}; its key {} {}", path,
                                      layout == Version() ? "a layout older than " + current.ToString()
                                                          : "the layout of " + layout.ToString(),
                                      _versionKey,
                                      keyed ? "says " + keyed->ToString() : std::string("is missing"));
        }
        if (layout != current) {
            // written back only now that it passed the check; the key follows the completed write
            _bytesStorage
                .SaveBytes(std::move(migrated),
                           [services = _services, key = _versionKey, version = _currentVersion](bool ok) {
                               if (ok) SaveCurrentVersion(services, key, *version);
                           })
                .Release();
        } else if (!keyed || migration.LayoutOf(*keyed) != current) {
            SaveCurrentVersion(_services, _versionKey, *_currentVersion);  // the key tells the truth again
        }
        return state;
    }
    Refuse(copy, firstFault);
    return nullptr;
}

void GameStateDao::Refuse(EFileCopy copy, const std::string& reason) {
    const std::optional<std::string> aside = _bytesStorage.SetAside(copy);
    engine::app::Log::Error("[GameStateDao] Refused {}: {}; {}", _bytesStorage.PathOf(copy), reason,
                            aside ? "kept as " + *aside : std::string("left in place"));
}

namespace {

GameStateDaoServices MakeServices(IGameStateByteConverter& converter, IGameStateDaoMigration& migration,
                                  IPlayerPrefsManager& playerPrefs, IAppVersionService& appVersion,
                                  const IGameStateCheck& check, engine::app::FileWorkQueue& queue,
                                  const PrivateDataFolder& folder) {
    return GameStateDaoServices{converter, migration, playerPrefs, appVersion, check, queue,
                                PosixFileSteps::Instance(), folder.Path};
}

[[noreturn]] void UnknownMode(EGameMode mode) {
    throw std::out_of_range(fmt::format("[GameStateDao] Unknown game mode {}", static_cast<std::int32_t>(mode)));
}

}  // namespace

GameStateDaoFactory::GameStateDaoFactory(IGameStateByteConverter& converter, IGameStateDaoMigration& migration,
                                         IPlayerPrefsManager& playerPrefs, IAppVersionService& appVersion,
                                         IGameModeService& gameMode, const IGameStateCheck& check,
                                         engine::app::FileWorkQueue& queue, const PrivateDataFolder& folder)
    : _services(MakeServices(converter, migration, playerPrefs, appVersion, check, queue, folder)),
      _gameModeService(gameMode) {}

std::pair<std::string_view, std::string_view> GameStateDaoFactory::GetVariables() const {
    switch (_gameModeService.GameMode()) {
        case EGameMode::Classic: return {WORLD_FILE_NAME, SAVE_KEY};
        case EGameMode::Sandbox: return {WORLD_FILE_NAME_SANDBOX, SAVE_KEY_SANDBOX};
    }
    UnknownMode(_gameModeService.GameMode());
}

std::pair<std::string, std::string> GameStateDaoFactory::NamesOf(std::int32_t slotId) const {
    const auto [pattern, keyPrefix] = GetVariables();
    return {fmt::format(fmt::runtime(pattern), slotId), fmt::format("{}{}", keyPrefix, slotId)};
}

std::unique_ptr<IGameStateDao> GameStateDaoFactory::Create(std::int32_t slotId) {
    auto [fileName, key] = NamesOf(slotId);
    return std::make_unique<GameStateDao>(_services, fileName, std::move(key), false);
}

AutoSaveGameStateDaoFactory::AutoSaveGameStateDaoFactory(IGameStateByteConverter& converter,
                                                         IGameStateDaoMigration& migration,
                                                         IPlayerPrefsManager& playerPrefs,
                                                         IAppVersionService& appVersion, IGameModeService& gameMode,
                                                         const IGameStateCheck& check,
                                                         engine::app::FileWorkQueue& queue,
                                                         const PrivateDataFolder& folder)
    : _services(MakeServices(converter, migration, playerPrefs, appVersion, check, queue, folder)),
      _gameModeService(gameMode) {}

std::pair<std::string_view, std::string_view> AutoSaveGameStateDaoFactory::GetVariables() const {
    switch (_gameModeService.GameMode()) {
        case EGameMode::Classic: return {WORLD_FILE_NAME, SAVE_KEY};
        case EGameMode::Sandbox: return {WORLD_FILE_NAME_SANDBOX, SAVE_KEY_SANDBOX};
    }
    UnknownMode(_gameModeService.GameMode());
}

std::unique_ptr<IGameStateDao> AutoSaveGameStateDaoFactory::Create() {
    const auto [fileName, key] = GetVariables();
    return std::make_unique<GameStateDao>(_services, fileName, std::string(key), true);
}

std::unique_ptr<IGameStateDao> AutoSaveGameStateDaoFactory::Reuse(std::unique_ptr<IGameStateDao> previous) {
    // each mode's file has a key of its own, and every DAO of this factory shares its folder
    const auto* dao = dynamic_cast<const GameStateDao*>(previous.get());
    if (dao && dao->VersionKey() == GetVariables().second) return previous;
    return Create();
}

}  // namespace terrarch::persistence
