// A data folder the game wrote, damaged as a player's disk or a crash would: one game scene on the shipped
// tables saves a real world twice (the backup without a settlement, the autosave with one, its garden bed
// and walkway), and each case puts those files back, damages them, and starts the world again as a scene
// start does (the world reset, identities forgotten, the initialize systems with the autosave's load
// first), then runs the frames in which the loaded world's values reach the tables and the map.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/app/random.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/ecs/core/uid_generator.hpp"
#include "game/ecs/fields/garden_bed_area.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/persistence/files/game_state_dao.hpp"
#include "game/persistence/records/game_state.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"
#include "game/persistence/world/progress_interfaces.hpp"
#include "game/world/settlements/core/settlement_service.hpp"
#include "game/world/settlements/grid/walkway.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::persistence::testing {

/// Which world a start showed.
enum class EStartedWorld { Saved, Backup, New };

inline const char* NameOf(EStartedWorld world) {
    switch (world) {
        case EStartedWorld::Saved:
            return "the saved world";
        case EStartedWorld::Backup:
            return "the backup's world";
        case EStartedWorld::New:
            return "a new world";
    }
    return "?";
}

class DamagedFolderSuite : public ::testing::Test {
  protected:
    static constexpr const char* kFile = "auto_wdf";
    static constexpr const char* kKey = "GameState.Slot.Auto";

    static void SetUpTestSuite() {
        engine::app::Random::InitState(42);
        loop_ = std::make_unique<engine::app::FrameLoop>(engine::app::ClockMode::Virtual);
        folder_ = std::make_unique<app::testing::TempDataFolder>();
        scene_ =
            std::make_unique<app::testing::GameSceneFixture>(*loop_, data::DefaultDataFolder(), *folder_);
        // animals of their own, so the older layout of the backup differs from the current one
        Get<ecs::core::IGameUtils>().CreateUnit(data::EObjectType::Sheep, {12.0f, 12.0f}, 0);
        Get<ecs::core::IGameUtils>().CreateUnit(data::EObjectType::Wolf, {14.0f, 12.0f}, 0);
        Frames(2);
        Autosave();  // the backup: no settlement yet
        auto& founder = Get<ecs::core::IGameUtils>().CreateUnit(data::EObjectType::Human, {10.0f, 10.0f}, 0);
        auto& town = Get<world::settlements::ISettlementService>().Create(founder.Uid().Value);
        founder.AddInSettlement(town.Uid().Value);
        town_ = town.Uid().Value;
        town.ReplaceGardenBed(
            std::make_shared<std::vector<std::shared_ptr<world::settlements::GardenBedArea>>>(std::vector{
                std::make_shared<world::settlements::GardenBedArea>(core::RectPoints(4, 4, 3, 5))}));
        town.ReplaceWalkways(std::make_shared<std::vector<std::shared_ptr<world::settlements::Walkway>>>(
            std::vector{std::make_shared<world::settlements::Walkway>(
                std::vector<core::Vector2Short>{{9, 9}, {9, 10}}, founder.Uid().Value,
                founder.Uid().Value)}));
        Frames(2);
        Autosave();
        saved_ = Read(kFile);
        backup_ = Read(std::string(kFile) + ".bak");
        ASSERT_FALSE(saved_.empty());
        ASSERT_FALSE(backup_.empty());
    }
    static void TearDownTestSuite() {
        scene_.reset();
        folder_.reset();
        loop_.reset();
    }

    template <typename T>
    static T& Get() {
        return scene_->Container().Resolve<T>();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            loop_->RunFrame();
    }
    static std::filesystem::path PathOf(const std::string& name) { return folder_->Path() / name; }
    static std::vector<std::uint8_t> Read(const std::string& name) {
        std::ifstream in(PathOf(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::filesystem::remove(PathOf(name));
        std::ofstream(PathOf(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static const std::vector<std::uint8_t>& SavedBytes() { return saved_; }
    static const std::vector<std::uint8_t>& BackupBytes() { return backup_; }
    static ecs::core::Uid Town() { return town_; }

    /// The bytes of a record read from `bytes` and changed by `change`, as the game would write it.
    static std::vector<std::uint8_t> Changed(const std::vector<std::uint8_t>& bytes,
                                             const std::function<void(GameState&)>& change) {
        auto& converter = Get<IGameStateByteConverter>();
        GameState* state = converter.FromBytes(bytes);
        change(*state);
        std::vector<std::uint8_t> changed = converter.ToBytesNow(*state);
        converter.Release(state);
        return changed;
    }

    /// The folder as the two saves left it: every other world copy gone, the key naming the version.
    void SetUp() override {
        for (const auto& entry : std::filesystem::directory_iterator(folder_->Path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(kFile)) std::filesystem::remove(entry.path());
        }
        Write(kFile, saved_);
        Write(std::string(kFile) + ".bak", backup_);
        Get<IPlayerPrefsManager>().SetString(kKey, "1.7.0");
    }

    /// Starts the world again from the folder as a scene start does and runs `frames` frames; the error
    /// lines logged meanwhile go to `errors`.
    EStartedWorld Restart(int frames, std::vector<std::string>* errors = nullptr) {
        auto sink =
            engine::app::Log::AddObserver([errors](engine::app::LogLevel level, std::string_view line) {
                if (errors && level >= engine::app::LogLevel::Error) errors->emplace_back(line);
            });
        Get<ecs::core::IBootstrap>().Reset();
        ecs::core::UidGenerator::Clear();
        Frames(2);  // the initialize systems run at the end of the frame after the one of the reset
        EStartedWorld world = EStartedWorld::New;
        if (Get<ecs::core::IWorldUtils>().IsLoaded())
            world = Get<ecs::core::ISettlementUtils>().GetEntityWithUid(town_) ? EStartedWorld::Saved
                                                                               : EStartedWorld::Backup;
        Frames(frames);
        return world;
    }

    bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }

  private:
    /// The autosave converts on its throttled thread: frames run until its completion, 60 s at most.
    static void Autosave() {
        Get<IProgressService>().SaveProgress();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Get<IProgressService>().IsSaveInProgress() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Frames(1);
        }
        ASSERT_FALSE(Get<IProgressService>().IsSaveInProgress());
    }

    static inline std::unique_ptr<engine::app::FrameLoop> loop_;
    static inline std::unique_ptr<app::testing::TempDataFolder> folder_;
    static inline std::unique_ptr<app::testing::GameSceneFixture> scene_;
    static inline std::vector<std::uint8_t> saved_;
    static inline std::vector<std::uint8_t> backup_;
    static inline ecs::core::Uid town_;
};

}  // namespace terrarch::persistence::testing
