// The fuzz targets' seeds from a real game: its world saves (in the current and the older layout), its
// profile files and preferences, a slot preview and version texts, and the shipped data tables. Runs only
// when TERRARCH_FUZZ_SEEDS names the folder to fill (CI does, before it runs the fuzzers).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/player_prefs.hpp"
#include "game/data/static_databases.hpp"
#include "game/persistence/files/world_preview.hpp"
#include "tests/game/persistence/damaged_folder_support.hpp"
#include "tests/game/persistence/sample_worlds.hpp"
#include "tests/game/persistence/world_file_support.hpp"

namespace terrarch::persistence {
namespace {

namespace fs = std::filesystem;

class FuzzSeeds : public testing::DamagedFolderSuite {
  protected:
    static std::string Text(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Seed(const fs::path& folder, const std::string& name, std::string_view bytes) {
        std::ofstream(folder / name, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string_view View(const std::vector<std::uint8_t>& bytes) {
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
};

TEST_F(FuzzSeeds, WritesTheSeedsOfEveryTarget) {
    const auto worlds = testing::FuzzSeedFolder("world_file");
    if (!worlds) GTEST_SKIP() << "TERRARCH_FUZZ_SEEDS is not set";
    const auto migrated = testing::FuzzSeedFolder("save_migration");
    const auto profiles = testing::FuzzSeedFolder("profile_files");
    const auto previews = testing::FuzzSeedFolder("preview_version");
    const auto tables = testing::FuzzSeedFolder("data_tables");

    // the world file and the migration: the game's autosave and its backup, and the autosave as 1.6.1 wrote
    // it
    auto& converter = Get<IGameStateByteConverter>();
    GameState* saved = converter.FromBytes(SavedBytes());
    const std::vector<std::uint8_t> older = testing::File161(*saved);
    converter.Release(saved);
    for (const auto& folder : {*worlds, *migrated}) {
        Seed(folder, "game", View(SavedBytes()));
        Seed(folder, "game_backup", View(BackupBytes()));
        Seed(folder, "game_1_6_1", View(older));
    }

    // the profile files as the game wrote them, each after its name; one that a first game leaves unwritten
    // as an empty record, so every store has a seed
    for (const std::string_view name : std::initializer_list<std::string_view>{
             "technologies", "balance", "happiness", "daily_energy", "unlocked_tools", "slot_machine",
             "daily_bonus", "achievements", "eraTasks", "eraProgresses", "reward_after_time",
             "unlocked_world_slots", engine::app::PlayerPrefsStore::kFileName}) {
        const fs::path file = PathOf(std::string(name));
        const std::string text = fs::exists(file) ? Text(file) : std::string("{}");
        Seed(*profiles, std::string(name), std::string(name) + "\n" + text);
    }
    EXPECT_NE(Text(*profiles / "balance").find("\n{"), std::string::npos) << "the balance the game wrote";

    // the preview of the running world, and the version texts the keys hold
    Get<IWorldPreviewService>().SaveCurrentPreview(0);
    const std::string preview = Text(PathOf("preview0"));
    EXPECT_EQ(preview.size(), PreviewVo::kMinByteSize + 128 * 128);
    Seed(*previews, "preview", preview);
    Seed(*previews, "version", "1.7.0");
    Seed(*previews, "version_short", " 2 ");

    // every shipped table, after its name
    for (const auto& entry : fs::directory_iterator(data::DefaultDataFolder())) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        Seed(*tables, name, name + "\n" + Text(entry.path()));
    }
}

}  // namespace
}  // namespace terrarch::persistence
