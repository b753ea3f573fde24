// Fixtures of the world-file tests and the fuzz target: record pools like the game's, a check of the
// map part, an in-memory preference manager, a fixed app version, and a folder with a DAO set-up.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/app/dispatcher.hpp"
#include "engine/app/work_threads.hpp"
#include "game/core/memory_pool.hpp"
#include "game/data/enum_traits.hpp"
#include "game/data/tile_type.hpp"
#include "game/persistence/bytes/dao_migration.hpp"
#include "game/persistence/files/game_state_dao.hpp"
#include "game/persistence/records/game_state.hpp"
#include "game/persistence/records/game_state_check.hpp"
#include "game/persistence/records/object_levels.hpp"
#include "game/persistence/records/world_capture.hpp"
#include "game/persistence/states/app_version_service.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"
#include "game/world/map/storage/map_state.hpp"

namespace terrarch::persistence::testing {

/// Hands out records reset to their defaults and counts those not given back.
template <typename T>
class CountingStatePool final : public core::AQuickerMemoryPool<std::unique_ptr<T>> {
  public:
    std::int32_t Outstanding() const { return outstanding_; }

  protected:
    std::unique_ptr<T> AllocNew() override { return std::make_unique<T>(); }
    void OnSpawned(std::unique_ptr<T>& /*item*/) override { ++outstanding_; }
    void OnDespawned(std::unique_ptr<T>& item) override {
        *item = T{};
        --outstanding_;
    }

  private:
    std::int32_t outstanding_ = 0;
};

/// The whole-world pool's behaviour: spawned with an empty map record and a world record, despawned with
/// every record it holds given back.
class TestGameStatePools {
  public:
    class GamePool final : public core::SimpleMemoryPool<GameState> {
      public:
        explicit GamePool(TestGameStatePools& pools) : pools_(pools) {}
        std::int32_t Outstanding() const { return outstanding_; }

      protected:
        void OnSpawned(GameState*& state) override {
            ++outstanding_;
            state->MapState = std::make_unique<world::map::MapState>();
            state->WorldState = std::make_unique<WorldState>();
        }
        void OnDespawned(GameState*& state) override {
            --outstanding_;
            GiveBack(state->Settlements, pools_.settlements);
            GiveBack(state->Effects, pools_.effects);
            GiveBack(state->Items, pools_.items);
            GiveBack(state->Plants, pools_.plants);
            GiveBack(state->Units, pools_.units);
            GiveBack(state->Buildings, pools_.buildings);
            state->MapState.reset();
            state->WorldState.reset();
        }

      private:
        template <typename T>
        static void GiveBack(std::vector<std::unique_ptr<T>>& list, CountingStatePool<T>& pool) {
            for (auto& record : list) pool.Despawn(std::move(record));
            list.clear();
        }
        TestGameStatePools& pools_;
        std::int32_t outstanding_ = 0;
    };

    CountingStatePool<SettlementState> settlements;
    CountingStatePool<EffectState> effects;
    CountingStatePool<ItemState> items;
    CountingStatePool<PlantState> plants;
    CountingStatePool<UnitState> units;
    CountingStatePool<BuildingState> buildings;
    GamePool game{*this};

    /// Records of any kind not given back.
    std::int32_t Outstanding() const {
        return game.Outstanding() + settlements.Outstanding() + effects.Outstanding() + items.Outstanding() +
               plants.Outstanding() + units.Outstanding() + buildings.Outstanding();
    }
};

/// Room for 64 sprite variants of every tile type.
inline const std::vector<std::int32_t>& AnyVariants() {
    static const std::vector<std::int32_t> variants(static_cast<std::size_t>(data::EnumSlotCount<data::ETileType>()),
                                                    64);
    return variants;
}

/// 64 levels for every object type but None.
class AnyLevels final : public IObjectLevels {
  public:
    std::int32_t LevelCount(data::EObjectType type) const override {
        return type == data::EObjectType::None ? 0 : 64;
    }
};

/// The map's own check; the rest of a record passes (the file tests write records of any content).
class MapPartCheck final : public IGameStateCheck {
  public:
    std::optional<std::string> Check(const GameState& state) const override {
        if (!state.MapState) return "no map record";
        return world::map::CheckMapState(*state.MapState, AnyVariants());
    }
};

/// The check a loaded world must pass in the game.
class WholeRecordCheck final : public IGameStateCheck {
  public:
    AnyLevels levels;
    std::optional<std::string> Check(const GameState& state) const override {
        return CheckGameState(state, AnyVariants(), levels);
    }
};

/// Preferences in memory, counting the saves.
class MemoryPrefs final : public IPlayerPrefsManager {
  public:
    std::int32_t GetInt(std::string_view key) override { return GetInt(key, 0); }
    std::int32_t GetInt(std::string_view key, std::int32_t d) override {
        auto v = values.find(std::string(key));
        return v == values.end() ? d : std::stoi(v->second);
    }
    void SetInt(std::string_view key, std::int32_t value) override { values[std::string(key)] = std::to_string(value); }
    std::int64_t GetLong(std::string_view key) override { return GetLong(key, 0); }
    std::int64_t GetLong(std::string_view key, std::int64_t d) override {
        auto v = values.find(std::string(key));
        return v == values.end() ? d : std::stoll(v->second);
    }
    void SetLong(std::string_view key, std::int64_t value) override { values[std::string(key)] = std::to_string(value); }
    float GetFloat(std::string_view key) override { return GetFloat(key, 0.0F); }
    float GetFloat(std::string_view key, float d) override {
        auto v = values.find(std::string(key));
        return v == values.end() ? d : std::stof(v->second);
    }
    void SetFloat(std::string_view key, float value) override { values[std::string(key)] = std::to_string(value); }
    std::string GetString(std::string_view key) override { return GetString(key, {}); }
    std::string GetString(std::string_view key, std::string_view d) override {
        auto v = values.find(key);
        return v == values.end() ? std::string(d) : v->second;
    }
    void SetString(std::string_view key, std::string_view value) override { values[std::string(key)] = std::string(value); }
    bool HasKey(std::string_view key) override { return values.find(key) != values.end(); }
    void DeleteKey(std::string_view key) override { values.erase(std::string(key)); }
    void DeleteAll() override { values.clear(); }
    bool Save() override {
        ++saves;
        return !failSaves;
    }

    std::map<std::string, std::string, std::less<>> values;  // looked up by the key as given, as the real store is
    int saves = 0;
    bool failSaves = false;  // every save fails, as on a full disk
};

class FixedAppVersion final : public IAppVersionService {
  public:
    explicit FixedAppVersion(Version version) : version_(version) {}
    Version GetVersion() const override { return version_; }

  private:
    Version version_;
};

/// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder {
  public:
    explicit TempFolder(const std::string& tag) {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("terrarch-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

/// The seed folder of the fuzz target `target` under TERRARCH_FUZZ_SEEDS, made when missing; nothing when the
/// variable is not set (CI sets it before it runs the fuzzers).
inline std::optional<std::filesystem::path> FuzzSeedFolder(const std::string& target) {
    const char* root = std::getenv("TERRARCH_FUZZ_SEEDS");
    if (!root) return std::nullopt;
    const std::filesystem::path folder = std::filesystem::path(root) / target;
    std::filesystem::create_directories(folder);
    return folder;
}

/// Drains `dispatcher` until `done` answers true; false after 20 s.
inline bool PumpUntil(engine::app::Dispatcher& dispatcher, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        dispatcher.Drain();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

/// Everything a world-file DAO needs, in one folder.
struct WorldFileRig {
    explicit WorldFileRig(const std::string& tag, Version appVersion = Version(1, 7, 0))
        : folder(tag), version(appVersion) {}

    GameStateDaoServices Services(IFileSteps& steps = PosixFileSteps::Instance()) {
        return GameStateDaoServices{converter, migration, prefs, version, check, queue, steps, folder.Path()};
    }
    /// Drains the dispatcher until `done` answers true; false after 20 s.
    bool PumpUntil(const std::function<bool()>& done) { return testing::PumpUntil(dispatcher, done); }
    /// Waits for the file work queued so far and delivers its completions.
    void Settle() {
        queue.WaitIdle();
        dispatcher.Drain();
    }

    TempFolder folder;
    engine::app::Dispatcher dispatcher;
    TestGameStatePools pools;
    GameStateByteConverter converter{dispatcher, pools.game, pools.settlements, pools.effects, pools.items,
                                     pools.plants, pools.units, pools.buildings};
    GameStateDaoMigration_1_6_1_To_1_7_0 step;
    GameStateDaoMigration migration{{&step}};
    MemoryPrefs prefs;
    FixedAppVersion version;
    MapPartCheck check;
    engine::app::FileWorkQueue queue{dispatcher};  // last: joined before the rest goes
};

/// The steps of a file write, as the fault injection names them.
enum class EWriteStep { WriteTemp, LinkBackup, RenameBackup, RenameFile, SyncFolder };

/// The real file steps, with a hook before each step of a write and one step that fails on demand
/// (as a full disk or a lost permission would). The hook runs on the file-work thread.
class FaultySteps final : public IFileSteps {
  public:
    std::optional<EWriteStep> failAt;
    std::function<void(EWriteStep)> before;

    bool Exists(const std::string& path) override { return real_.Exists(path); }
    std::optional<std::vector<std::uint8_t>> ReadAll(const std::string& path, std::size_t maxBytes) override {
        return real_.ReadAll(path, maxBytes);
    }
    void WriteSynced(const std::string& path, std::span<const std::uint8_t> bytes) override {
        Enter(EWriteStep::WriteTemp);
        real_.WriteSynced(path, bytes);
    }
    void LinkOrCopy(const std::string& from, const std::string& to) override {
        Enter(EWriteStep::LinkBackup);
        real_.LinkOrCopy(from, to);
    }
    void Rename(const std::string& from, const std::string& to) override {
        if (to.ends_with(".bak")) Enter(EWriteStep::RenameBackup);
        else if (from.ends_with(".tmp")) Enter(EWriteStep::RenameFile);
        real_.Rename(from, to);
    }
    void SyncFolder(const std::string& folder) override {
        Enter(EWriteStep::SyncFolder);
        real_.SyncFolder(folder);
    }
    bool Remove(const std::string& path) override { return real_.Remove(path); }

  private:
    void Enter(EWriteStep step) {
        if (before) before(step);
        if (failAt == step) throw std::runtime_error("injected failure");
    }
    PosixFileSteps real_;
};

}  // namespace terrarch::persistence::testing
