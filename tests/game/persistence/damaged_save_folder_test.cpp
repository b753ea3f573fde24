// A real autosave folder whose files are lost, replaced or torn as a disk, a crash or another program would
// leave them: a lost or damaged version key loses no world, a copy that is no regular file, too large or
// torn is kept aside while the other loads, and a start with the file gone loads the backup.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/persistence/files/bytes_storage.hpp"
#include "game/persistence/records/unit_state.hpp"
#include "tests/game/persistence/damaged_folder_support.hpp"
#include "tests/game/persistence/sample_worlds.hpp"

namespace terrarch::persistence {
namespace {

namespace fs = std::filesystem;
using testing::EStartedWorld;

/// What a case may touch.
struct Folder {
    fs::path dir;
    IPlayerPrefsManager& prefs;
    std::vector<std::uint8_t> (*older)(const std::vector<std::uint8_t>&);  // the bytes in the 1.6.1 layout

    fs::path operator/(const std::string& name) const { return dir / name; }
    void Tear(const std::string& name) const { fs::resize_file(dir / name, fs::file_size(dir / name) / 2); }
    void Text(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
    std::string TextOf(const std::string& name) const {
        std::ifstream in(dir / name);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

struct DamagedFile {
    const char* name;
    void (*damage)(const Folder&);
    EStartedWorld started;
    std::vector<const char*> present;  // files there after the start
    void (*after)(const Folder&) = nullptr;
};

class DamagedSaveFolder : public testing::DamagedFolderSuite,
                          public ::testing::WithParamInterface<DamagedFile> {
  protected:
    static std::vector<std::uint8_t> Older(const std::vector<std::uint8_t>& bytes) {
        auto& converter = Get<IGameStateByteConverter>();
        GameState* state = converter.FromBytes(bytes);
        std::vector<std::uint8_t> older = testing::File161(*state);
        converter.Release(state);
        return older;
    }
};

TEST_P(DamagedSaveFolder, KeepsEverySoundCopyAndStartsFromTheBestOne) {
    const DamagedFile& row = GetParam();
    const Folder folder{PathOf(""), Get<IPlayerPrefsManager>(), &DamagedSaveFolder::Older};
    row.damage(folder);
    const EStartedWorld started = Restart(10);
    EXPECT_EQ(started, row.started) << testing::NameOf(started);
    for (const char* name : row.present)
        EXPECT_TRUE(Exists(name)) << name;
    if (row.after) row.after(folder);
}

void KeyIsCurrent(const Folder& f) {
    EXPECT_EQ(f.prefs.GetString("GameState.Slot.Auto", ""), "1.7.0") << "the key tells the truth again";
}

INSTANTIATE_TEST_SUITE_P(
    DamagedSaveFolder, DamagedSaveFolder,
    ::testing::Values(
        // a lost, malformed or wrong key: the file's bytes say which layout they hold
        DamagedFile{"KeyLost",
                    [](const Folder& f) { f.prefs.DeleteKey("GameState.Slot.Auto"); },
                    EStartedWorld::Saved,
                    {"auto_wdf", "auto_wdf.bak"},
                    KeyIsCurrent},
        DamagedFile{"KeyMalformed",
                    [](const Folder& f) { f.prefs.SetString("GameState.Slot.Auto", "1.x"); },
                    EStartedWorld::Saved,
                    {"auto_wdf", "auto_wdf.bak"},
                    KeyIsCurrent},
        DamagedFile{"KeyOlderThanTheFile",
                    [](const Folder& f) { f.prefs.SetString("GameState.Slot.Auto", "1.6.1"); },
                    EStartedWorld::Saved,
                    {"auto_wdf", "auto_wdf.bak"},
                    KeyIsCurrent},
        // the file gone, or no file the game can read: the backup loads
        DamagedFile{"FileGone",
                    [](const Folder& f) { fs::remove(f / "auto_wdf"); },
                    EStartedWorld::Backup,
                    {"auto_wdf.bak"}},
        DamagedFile{"FileIsAFifo",
                    [](const Folder& f) {
                        fs::remove(f / "auto_wdf");
                        ASSERT_EQ(::mkfifo((f / "auto_wdf").c_str(), 0644), 0);
                    },
                    EStartedWorld::Backup,
                    {"auto_wdf.corrupt", "auto_wdf.bak"}},
        DamagedFile{"FileLargerThanAnyWorld",
                    [](const Folder& f) { fs::resize_file(f / "auto_wdf", kMaxWorldFileBytes + 1); },
                    EStartedWorld::Backup,
                    {"auto_wdf.corrupt", "auto_wdf.bak"}},
        DamagedFile{"FileTorn",
                    [](const Folder& f) { f.Tear("auto_wdf"); },
                    EStartedWorld::Backup,
                    {"auto_wdf.corrupt", "auto_wdf.bak"}},
        DamagedFile{"BothCopiesTorn",
                    [](const Folder& f) {
                        f.Tear("auto_wdf");
                        f.Tear("auto_wdf.bak");
                    },
                    EStartedWorld::New,
                    {"auto_wdf.corrupt", "auto_wdf.bak.corrupt"}},
        // a backup a migration's write-back left in the older layout, under the key of the new one
        DamagedFile{"BackupOfTheOlderLayoutUnderTheNewKey",
                    [](const Folder& f) {
                        const fs::path backup = f / "auto_wdf.bak";
                        std::ifstream in(backup, std::ios::binary);
                        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
                        in.close();
                        const std::vector<std::uint8_t> older = f.older(bytes);
                        fs::remove(backup);
                        std::ofstream(backup, std::ios::binary)
                            .write(reinterpret_cast<const char*>(older.data()),
                                   static_cast<std::streamsize>(older.size()));
                        f.Tear("auto_wdf");
                    },
                    EStartedWorld::Backup,
                    {"auto_wdf.corrupt"}},
        // the copies set aside before are kept, numbered, the newest first
        DamagedFile{"OlderRefusedCopiesAreKept",
                    [](const Folder& f) {
                        f.Text("auto_wdf.corrupt", "second");
                        f.Text("auto_wdf.corrupt.1", "first");
                        f.Tear("auto_wdf");
                    },
                    EStartedWorld::Backup,
                    {"auto_wdf.corrupt", "auto_wdf.corrupt.1", "auto_wdf.corrupt.2"},
                    [](const Folder& f) {
                        EXPECT_EQ(f.TextOf("auto_wdf.corrupt.1"), "second");
                        EXPECT_EQ(f.TextOf("auto_wdf.corrupt.2"), "first");
                    }}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace terrarch::persistence
