/*
 * Checks how game worlds are converted to bytes, saved to slot and autosave files and loaded back,
 * together with the preference key that records the version of each file. A save converts the
 * world, passes the bytes to a write queue and reports through a completion, which arrives only
 * once the test pumps the rig. A load hands out a record that has to be released to the converter
 * again. The tests compare the drained bytes of sample worlds with the file, its `.bak` and
 * `.corrupt` copies, and check the key at the moments when it may change. One last test fills the
 * seed folders for the fuzzers from the same saves.
 */
#include <cstdlib>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/log.hpp"
#include "game/persistence/files/game_state_dao.hpp"
#include "tests/game/persistence/byte_test_support.hpp"
#include "tests/game/persistence/sample_worlds.hpp"
#include "tests/game/persistence/world_file_support.hpp"

namespace terrarch::persistence {
namespace {

using engine::app::Log;
using engine::app::LogLevel;
using testing::Drained;
using testing::SampleWorld;
using testing::SampleWorldSize;
using testing::WorldFileRig;

// A file that cannot be opened gives no bytes, the same answer as an empty file, so a test that
// must tell the two apart also asks Exists.
Bytes SavedFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole content. The stream closes on return, so the bytes are on their way to the
// file before a dao opens it.
void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool Exists(const std::string& path) {
    return std::filesystem::exists(path);
}

/// The error lines logged while `run` runs.
std::vector<std::string> ErrorLines(const std::function<void()>& run) {
    // The observer holds a reference to this vector, so it is declared before the sink and
    // outlives it.
    std::vector<std::string> lines;
    auto sink = Log::AddObserver([&lines](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) lines.emplace_back(message);
    });
    run();
    return lines;
}

// gtest builds a new fixture for each test, so no key, mode or queued write carries over from one
// test to the next through these members.
class WorldFiles : public ::testing::Test {
  protected:
    WorldFileRig rig{"world-files"};
    GameModeService mode;
    // Takes its path from `rig`, and members are initialised in declaration order, so `rig` has to
    // stay above it.
    PrivateDataFolder folder{rig.folder.Path()};

    // The factory is given the fixture's `mode`, so a test sets the mode first and then asks for a
    // dao.
    GameStateDaoFactory Slots() {
        return GameStateDaoFactory(rig.converter, rig.migration, rig.prefs, rig.version, mode, rig.check, rig.queue,
                                   folder);
    }
    AutoSaveGameStateDaoFactory Autosave() {
        return AutoSaveGameStateDaoFactory(rig.converter, rig.migration, rig.prefs, rig.version, mode, rig.check,
                                           rig.queue, folder);
    }

    /// Saves and waits for the completion; answers what it reported (nothing when it never came).
    std::optional<bool> SaveAndWait(IGameStateDao& dao, const GameState& state) {
        // Three outcomes are kept apart: true, false, and empty when no completion arrived. That
        // is why callers compare with std::optional<bool>(true) instead of testing the value
        // itself.
        std::optional<bool> result;
        auto handle = dao.Save(state, [&result](bool ok) { result = ok; });
        rig.PumpUntil([&result] { return result.has_value(); });
        return result;
    }

    /// Loads and compares with `expected`, giving the record back.
    ::testing::AssertionResult LoadsAs(IGameStateDao& dao, const GameState& expected) {
        GameState* loaded = dao.Load();
        if (!loaded) return ::testing::AssertionFailure() << "nothing loaded";
        // World equality ignores the order of the lists, so the drained bytes are compared as
        // well: a load that shuffled the units would pass the first test and fail the second.
        const bool same = *loaded == expected && Drained(*loaded) == Drained(expected);
        // Released before either verdict is returned, so a mismatch gives the record back too;
        // tests that expect no outstanding pool objects depend on it.
        rig.converter.Release(loaded);
        if (!same) return ::testing::AssertionFailure() << "another world loaded";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(WorldFiles, TheConverterGivesEachWorldItsOwnBytesWhateverItConvertedBefore) {
    // a later conversion starts from the last one's length: a smaller or larger world after it must
    // still come out whole and with nothing past its end
    const GameState large = SampleWorld(5, SampleWorldSize{.side = 200, .units = 400, .plants = 3000});
    const GameState small = SampleWorld(6);
    const GameState larger = SampleWorld(7, SampleWorldSize{.side = 210, .units = 500, .plants = 4000});
    const Bytes largeBytes = Drained(large);
    const Bytes smallBytes = Drained(small);
    const Bytes largerBytes = Drained(larger);
    // Makes sure the first conversion cannot fit in the starting buffer and has to grow it.
    ASSERT_GT(largeBytes.size(), GameStateByteConverter::kStartBufferSize);
    // The step from large to larger is more than a sixteenth of the length, so a buffer sized by
    // the previous world plus that margin would still be too short.
    ASSERT_GT(largerBytes.size(), largeBytes.size() + largeBytes.size() / 16);
    // The order covers a repeated size, a shrink (large to small), a growth (small to large, large
    // to larger) and a shrink after the largest. In each round ToBytesNow meets the change of
    // size, while ToBytes follows a conversion of the same world.
    for (const GameState* state : {&large, &large, &small, &large, &larger, &larger, &small}) {
        const Bytes& expected = state == &large ? largeBytes : state == &small ? smallBytes : largerBytes;
        EXPECT_EQ(rig.converter.ToBytesNow(*state), expected);
        std::optional<Bytes> converted;
        // The failure callback does nothing: a failed conversion leaves `converted` empty, and the
        // assertion on the pump reports it.
        auto handle = rig.converter.ToBytes(
            *state, true, [&converted](Bytes bytes) { converted = std::move(bytes); }, [](std::exception_ptr) {});
        ASSERT_TRUE(rig.PumpUntil([&converted] { return converted.has_value(); }));
        EXPECT_EQ(*converted, expected);
    }
}

TEST_F(WorldFiles, FilesAndKeysFollowTheSlotAndTheGameMode) {
    struct Case {
        EGameMode mode;
        std::optional<std::int32_t> slot;  // nothing: the autosave
        const char* file;
        const char* key;
    };
    // The mode part stands before a slot number but after Auto: `GameState.Slot.Sandbox.3` against
    // `GameState.Slot.Auto.Sandbox`. Classic adds no mode part to either the file or the key.
    const Case cases[] = {
        {EGameMode::Sandbox, 3, "wdf_sb3", "GameState.Slot.Sandbox.3"},
        {EGameMode::Classic, 2, "wdf2", "GameState.Slot.2"},
        {EGameMode::Classic, std::nullopt, "auto_wdf", "GameState.Slot.Auto"},
        {EGameMode::Sandbox, std::nullopt, "auto_wdf_sb", "GameState.Slot.Auto.Sandbox"},
    };
    const GameState world = SampleWorld(3);
    for (const Case& c : cases) {
        mode.SetGameMode(c.mode);
        auto slots = Slots();
        auto autosave = Autosave();
        auto dao = c.slot ? slots.Create(*c.slot) : autosave.Create();
        // The cast is valid only while both factories create a GameStateDao behind the interface.
        EXPECT_EQ(static_cast<GameStateDao&>(*dao).VersionKey(), c.key);
        ASSERT_EQ(SaveAndWait(*dao, world), std::optional<bool>(true)) << c.file;
        EXPECT_EQ(SavedFileBytes(rig.folder.File(c.file)), Drained(world)) << c.file;
        EXPECT_EQ(rig.prefs.GetString(c.key), "1.7.0") << c.key;
    }
    // A mode without names of its own is refused when the dao is created, for slots and for the
    // autosave alike, so no save can start under a wrong file name.
    mode.SetGameMode(static_cast<EGameMode>(2));
    EXPECT_THROW((void)Slots().Create(0), std::out_of_range);
    EXPECT_THROW((void)Autosave().Create(), std::out_of_range);
}

// Only one older generation is kept. After the three saves the file holds the third world and the
// backup the second, and the first is gone.
TEST_F(WorldFiles, EachSaveMovesThePreviousFileToItsBackup) {
    const GameState first = SampleWorld(1), second = SampleWorld(2), third = SampleWorld(3);
    auto dao = Slots().Create(0);
    const std::string file = rig.folder.File("wdf0"), backup = file + ".bak";

    ASSERT_EQ(SaveAndWait(*dao, first), std::optional<bool>(true));
    EXPECT_EQ(SavedFileBytes(file), Drained(first));
    // The first save has no previous file to move, so no backup may appear.
    EXPECT_FALSE(Exists(backup));
    ASSERT_EQ(SaveAndWait(*dao, second), std::optional<bool>(true));
    EXPECT_EQ(SavedFileBytes(file), Drained(second));
    EXPECT_EQ(SavedFileBytes(backup), Drained(first));
    ASSERT_EQ(SaveAndWait(*dao, third), std::optional<bool>(true));
    EXPECT_EQ(SavedFileBytes(file), Drained(third));
    EXPECT_EQ(SavedFileBytes(backup), Drained(second));
    // The temporary file of a finished save must not stay behind.
    EXPECT_FALSE(Exists(file + ".tmp"));
    EXPECT_TRUE(LoadsAs(*dao, third));
    EXPECT_EQ(rig.pools.Outstanding(), 0);
}

TEST_F(WorldFiles, RemoveLeavesTheBackupAndTheKeyAndLoadReadsTheBackup) {
    const GameState first = SampleWorld(1), second = SampleWorld(2);
    auto dao = Slots().Create(1);
    ASSERT_EQ(SaveAndWait(*dao, first), std::optional<bool>(true));
    ASSERT_EQ(SaveAndWait(*dao, second), std::optional<bool>(true));
    // After two saves the backup holds the first world, so the load below answers `first`, not the
    // world saved last. The key stays because the backup still needs a version to be read under.
    dao->Remove();
    EXPECT_FALSE(dao->Exists());
    EXPECT_TRUE(Exists(rig.folder.File("wdf1.bak")));
    EXPECT_TRUE(rig.prefs.HasKey("GameState.Slot.1"));
    EXPECT_TRUE(LoadsAs(*dao, first));
    EXPECT_FALSE(dao->Exists());  // reading the backup does not bring the file back
}

TEST_F(WorldFiles, TheKeyRules) {
    testing::FaultySteps steps;
    // Collects the key as it stands just before each temporary file is written, with an empty
    // entry for no key. It lives through all the blocks below, so its size counts the writes since
    // the start of the test.
    std::vector<std::optional<std::string>> keyAtWrite;
    steps.before = [&](testing::EWriteStep step) {
        if (step != testing::EWriteStep::WriteTemp) return;
        keyAtWrite.push_back(rig.prefs.HasKey("GameState.Slot.Auto")
                                 ? std::optional(rig.prefs.GetString("GameState.Slot.Auto")) : std::nullopt);
    };
    const GameState world = SampleWorld(4);
    {
        // a key that cannot be stored (a full disk): no first write, which a kill would leave keyless
        rig.prefs.failSaves = true;
        GameStateDao dao(rig.Services(steps), "auto_wdf", "GameState.Slot.Auto", true);
        EXPECT_EQ(SaveAndWait(dao, world), std::optional<bool>(false));
        EXPECT_TRUE(keyAtWrite.empty());
        EXPECT_FALSE(dao.Exists());
        rig.prefs.failSaves = false;
        // Returns the preferences to no key and a count of zero, from which the next block's
        // expectations start.
        rig.prefs.DeleteKey("GameState.Slot.Auto");
        rig.prefs.saves = 0;
    }
    {
        // a file that exists in no copy gets the key before its first write
        GameStateDao dao(rig.Services(steps), "auto_wdf", "GameState.Slot.Auto", true);
        ASSERT_EQ(SaveAndWait(dao, world), std::optional<bool>(true));
        EXPECT_EQ(keyAtWrite, (std::vector<std::optional<std::string>>{"1.7.0"}));
        EXPECT_EQ(rig.prefs.saves, 1);
        // the key already names the running version: no preference is written
        ASSERT_EQ(SaveAndWait(dao, world), std::optional<bool>(true));
        EXPECT_EQ(rig.prefs.saves, 1);
    }
    {
        // an older key changes only once the write has completed
        rig.prefs.SetString("GameState.Slot.Auto", "1.6.1");
        GameStateDao dao(rig.Services(steps), "auto_wdf", "GameState.Slot.Auto", true);
        bool done = false;
        auto handle = dao.Save(world, [&done](bool ok) { done = ok; });
        // The block before recorded two writes, so the third entry means that this save has
        // reached its write.
        ASSERT_TRUE(rig.PumpUntil([&] { return keyAtWrite.size() == 3; }));
        EXPECT_EQ(keyAtWrite.back(), std::optional<std::string>("1.6.1"));
        // Waits for the queue alone and does not pump, which holds the save between its finished
        // write and its completion.
        rig.queue.WaitIdle();
        EXPECT_EQ(rig.prefs.GetString("GameState.Slot.Auto"), "1.6.1");  // written, completion not yet delivered
        ASSERT_TRUE(rig.PumpUntil([&] { return done; }));
        EXPECT_EQ(rig.prefs.GetString("GameState.Slot.Auto"), "1.7.0");
        // The count goes from 1 to 2: the key update adds one, and the SetString above adds none.
        EXPECT_EQ(rig.prefs.saves, 2);
    }
    // a malformed key is no key: the file's bytes decide, and the key tells the truth again
    rig.prefs.SetString("GameState.Slot.Auto", "1.x");
    GameStateDao dao(rig.Services(), "auto_wdf", "GameState.Slot.Auto", true);
    EXPECT_TRUE(LoadsAs(dao, world));
    EXPECT_EQ(rig.prefs.GetString("GameState.Slot.Auto"), "1.7.0");
}

TEST_F(WorldFiles, AFileUnderAnOlderKeyLoadsMigratedAndIsWrittenBackBeforeTheKeyChanges) {
    GameState world = SampleWorld(11, SampleWorldSize{.units = 4});
    // One type for each of the four units; the loops index this array by unit, so both counts must
    // agree.
    const std::uint16_t types[] = {227, 100, 231, 5};
    for (std::size_t i = 0; i < world.Units.size(); ++i) {
        world.Units[i]->ObjectType = static_cast<data::EObjectType>(types[i]);
        world.Units[i]->UnitGroup.reset();
    }
    // Written before the groups are filled in below. From here on `world` stops being the file's
    // content and becomes the expected result of the migration, in which a legendary hero's group
    // is its own Uid.
    WriteFile(rig.folder.File("wdf0"), testing::File161(world));
    rig.prefs.SetString("GameState.Slot.0", "1.6.1");
    for (std::size_t i = 0; i < world.Units.size(); ++i)
        if (GameStateDaoMigration_1_6_1_To_1_7_0::IsLegendaryHero(types[i])) world.Units[i]->UnitGroup = world.Units[i]->Uid;

    auto dao = Slots().Create(0);
    EXPECT_TRUE(LoadsAs(*dao, world));
    EXPECT_EQ(rig.prefs.GetString("GameState.Slot.0"), "1.6.1");  // the write-back is still in flight
    rig.Settle();
    EXPECT_EQ(SavedFileBytes(rig.folder.File("wdf0")), Drained(world));
    // The write-back rotates like any other save, so the old file survives byte for byte as the
    // backup.
    EXPECT_EQ(SavedFileBytes(rig.folder.File("wdf0.bak")), testing::File161(world));
    EXPECT_EQ(rig.prefs.GetString("GameState.Slot.0"), "1.7.0");
    // A new dao is used, so the result comes from the file and the key and not from what the first
    // dao did.
    EXPECT_TRUE(LoadsAs(*Slots().Create(0), world));  // read as it is now, with no second migration
}

TEST_F(WorldFiles, AThrowingConversionLogsOneLineWritesNothingAndCompletesWithFailure) {
    GameState broken = SampleWorld(5);
    broken.MapState.reset();  // its step throws
    // The last constructor argument selects the way of converting. In both, the failure reaches
    // the caller as a false completion and not as an exception out of Save.
    for (bool async : {false, true}) {
        GameStateDao dao(rig.Services(), "auto_wdf", "GameState.Slot.Auto", async);
        std::optional<bool> result;
        const auto lines = ErrorLines([&] { result = SaveAndWait(dao, broken); });
        ASSERT_EQ(lines.size(), 1u) << async;
        EXPECT_EQ(lines[0].rfind("[GameStateDao] ", 0), 0u) << lines[0];
        // The entry has a line break inside it but still counts as one logged line.
        EXPECT_NE(lines[0].find(" \r\n "), std::string::npos);
        EXPECT_EQ(result, std::optional<bool>(false));
        EXPECT_FALSE(Exists(rig.folder.File("auto_wdf")));
        EXPECT_FALSE(Exists(rig.folder.File("auto_wdf.tmp")));
    }
    // A first write stores the key just ahead of itself, and neither attempt got as far as a
    // write.
    EXPECT_FALSE(rig.prefs.HasKey("GameState.Slot.Auto"));
}

TEST_F(WorldFiles, DisposingTheHandleCancelsTheSave) {
    const GameState world = SampleWorld(6, SampleWorldSize{.side = 64, .units = 300, .plants = 300});
    // asynchronous: stopped while converting (its pauses are cut short), nothing delivered afterwards
    {
        GameStateDao dao(rig.Services(), "auto_wdf", "GameState.Slot.Auto", true);
        bool called = false;
        auto handle = dao.Save(world, [&called](bool) { called = true; });
        handle.Dispose();
        // Runs whatever is still outstanding, so a completion or a write that had survived Dispose
        // would show in the checks below.
        rig.Settle();
        EXPECT_FALSE(called);
        EXPECT_FALSE(Exists(rig.folder.File("auto_wdf")));
    }
    // a write still queued behind other work never starts
    {
        std::promise<void> release;
        // Occupies the queue until `release` is set. The future is shared because that makes the
        // closure copyable.
        auto blocker = rig.queue.Enqueue([future = release.get_future().share()] {
            future.wait();
            return true;
        });
        GameStateDao dao(rig.Services(), "wdf0", "GameState.Slot.0", false);
        bool called = false;
        auto handle = dao.Save(world, [&called](bool) { called = true; });
        rig.dispatcher.Drain();  // the bytes arrive and the write is queued
        // The blocker and this save's write. Without this check the test could pass merely because
        // the write had not been queued yet.
        EXPECT_EQ(rig.queue.Pending(), 2u);
        // Must come before the blocker is released, since otherwise the write could start before
        // it is cancelled.
        handle.Dispose();
        release.set_value();
        rig.Settle();
        EXPECT_FALSE(called);
        EXPECT_FALSE(Exists(rig.folder.File("wdf0")));
    }
}

TEST_F(WorldFiles, ARefusedFileIsKeptAsCorruptAndTheBackupLoads) {
    const GameState good = SampleWorld(7);
    GameState oddMap = SampleWorld(8);
    oddMap.MapState->Width = 15;  // the map's check refuses it
    const Bytes whole = Drained(SampleWorld(9));
    Bytes negativeCount = Drained(SampleWorld(9, SampleWorldSize{.settlements = 0, .units = 0, .plants = 0,
                                                                  .buildings = 0, .items = 0, .effects = 0}));
    // With every list empty the file ends in six counts of four bytes, 24 in all. The loop sets
    // the bytes at size - 24 to size - 21, which turns the first of these counts into -1.
    for (int i = 1; i <= 4; ++i) negativeCount[negativeCount.size() - 24 + static_cast<std::size_t>(i) - 1] = 0xff;
    Bytes trailing = whole;
    // The world itself still reads in full; what is refused is the single byte left over after it.
    trailing.push_back(0);
    struct Case {
        const char* name;
        Bytes bytes;
        // Text that the error line has to contain for this case.
        const char* reason;
    };
    const Case cases[] = {
        {"truncated", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)), "out of range"},
        {"empty", Bytes{}, "out of range"},
        {"overlong", trailing, "1 bytes after the world record"},
        {"negative count", negativeCount, "count"},
        {"refused by the check", Drained(oddMap), ""},
    };
    rig.prefs.SetString("GameState.Slot.2", "1.7.0");  // current files: no migration runs
    for (const Case& c : cases) {
        const std::string file = rig.folder.File("wdf2");
        // Clears the copy left by the previous round, so the `.corrupt` file checked below belongs
        // to this case.
        std::filesystem::remove(file + ".corrupt");
        WriteFile(file, c.bytes);
        WriteFile(file + ".bak", Drained(good));
        auto dao = Slots().Create(2);
        std::vector<std::string> lines;
        lines = ErrorLines([&] { EXPECT_TRUE(LoadsAs(*dao, good)) << c.name; });
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_NE(lines[0].find(file), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("kept as " + file + ".corrupt"), std::string::npos) << lines[0];
        EXPECT_FALSE(Exists(file)) << c.name;
        EXPECT_EQ(SavedFileBytes(file + ".corrupt"), c.bytes) << c.name;
        // A refused read may have built part of a world already; its pooled objects have to be
        // back as well as those of the backup that loaded.
        EXPECT_EQ(rig.pools.Outstanding(), 0) << c.name;
    }
    // a later save does not rotate the refused file over the backup
    auto dao = Slots().Create(2);
    // The refused file was moved away, so this save finds no current file to rotate and the good
    // backup stays.
    ASSERT_EQ(SaveAndWait(*dao, SampleWorld(10)), std::optional<bool>(true));
    EXPECT_EQ(SavedFileBytes(rig.folder.File("wdf2.bak")), Drained(good));
}

TEST_F(WorldFiles, WithBothCopiesRefusedNothingLoadsAndBothAreSetAside) {
    const std::string file = rig.folder.File("auto_wdf");
    rig.prefs.SetString("GameState.Slot.Auto", "1.7.0");
    // A world record starts with a four-byte width, so three bytes, and the one byte of the
    // backup, already run out in the first field.
    WriteFile(file, Bytes{1, 2, 3});
    WriteFile(file + ".bak", Bytes{4});
    auto dao = Autosave().Create();
    const auto lines = ErrorLines([&] { EXPECT_EQ(dao->Load(), nullptr); });
    // One line for each refused copy.
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(SavedFileBytes(file + ".corrupt"), (Bytes{1, 2, 3}));
    EXPECT_EQ(SavedFileBytes(file + ".bak.corrupt"), (Bytes{4}));
    EXPECT_FALSE(dao->Exists());
    EXPECT_EQ(dao->Load(), nullptr);  // nothing left to read
}

TEST_F(WorldFiles, AMigratedFileThatFailsTheCheckIsNotWrittenBack) {
    GameState oddMap = SampleWorld(12, SampleWorldSize{.units = 0});
    oddMap.MapState->Height = 12;
    WriteFile(rig.folder.File("wdf4"), Drained(oddMap));
    rig.prefs.SetString("GameState.Slot.4", "1.6.1");
    auto dao = Slots().Create(4);
    const auto lines = ErrorLines([&] { EXPECT_EQ(dao->Load(), nullptr); });
    rig.Settle();
    // There is no backup to try here, so one refusal gives one line.
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_FALSE(Exists(rig.folder.File("wdf4")));
    EXPECT_EQ(SavedFileBytes(rig.folder.File("wdf4.corrupt")), Drained(oddMap));
    // The key moves on only after a completed write, and a refused world is never written.
    EXPECT_EQ(rig.prefs.GetString("GameState.Slot.4"), "1.6.1");
}

TEST(DaoEmpty, HoldsOneValueInMemory) {
    // The constructor's text is not a held value: until the first Save, Load answers the default
    // it is given.
    DaoEmpty<std::string> dao("kept, never used");
    EXPECT_FALSE(dao.Exists());
    EXPECT_EQ(dao.Load("default"), "default");
    dao.Save("held");
    EXPECT_TRUE(dao.Exists());
    EXPECT_EQ(dao.Load("default"), "held");
    dao.Remove();
    EXPECT_FALSE(dao.Exists());
    EXPECT_EQ(dao.GetPath(), "");
}

/// Seeds of the world-file and migration fuzz targets: world files as the saves write them, a 1.6.1 file,
/// a refused file. Runs only when TERRARCH_FUZZ_SEEDS names the folder to fill (CI does, before it runs
/// the fuzzers); the real game's saves are added by FuzzSeeds (fuzz_seeds_test.cpp).
TEST_F(WorldFiles, WritesTheFuzzSeeds) {
    const std::optional<std::filesystem::path> seeds = testing::FuzzSeedFolder("world_file");
    const std::optional<std::filesystem::path> migrated = testing::FuzzSeedFolder("save_migration");
    // Both folders are needed, because the samples are copied into each of them.
    if (!seeds || !migrated) GTEST_SKIP() << "TERRARCH_FUZZ_SEEDS is not set";
    rig.prefs.SetString("GameState.Slot.0", "1.7.0");
    const std::vector<GameState> worlds = [] {
        // Filled with push_back, which moves each world in; an initializer list would have to copy
        // them, and their parts are held by unique_ptr.
        std::vector<GameState> w;
        w.push_back(SampleWorld(1, SampleWorldSize{.side = 2, .settlements = 0, .units = 0, .plants = 0,
                                                   .buildings = 0, .items = 0, .effects = 0}));
        w.push_back(SampleWorld(2));
        w.push_back(SampleWorld(3, SampleWorldSize{.side = 8, .settlements = 1, .units = 3, .plants = 2,
                                                   .buildings = 1, .items = 2, .effects = 1}));
        return w;
    }();
    int index = 0;
    for (const GameState& world : worlds) {
        // Every round saves to the same slot, so the file has to be copied out before the next
        // round replaces it. The copies are named sample0, sample1 and sample2.
        auto dao = Slots().Create(0);
        ASSERT_EQ(SaveAndWait(*dao, world), std::optional<bool>(true));
        EXPECT_TRUE(LoadsAs(*dao, world));
        const std::string name = "sample" + std::to_string(index++);
        for (const auto& folder : {*seeds, *migrated})
            std::filesystem::copy_file(rig.folder.File("wdf0"), folder / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    GameState old = SampleWorld(4, SampleWorldSize{.units = 3});
    for (auto& unit : old.Units) unit->UnitGroup.reset();
    for (const auto& folder : {*seeds, *migrated})
        WriteFile((folder / "sample_1_6_1").string(), testing::File161(old));
    GameState odd = SampleWorld(5);
    odd.MapState->Width = 6;
    // Goes only to the world-file seeds, while the 1.6.1 file above goes to both folders.
    WriteFile((*seeds / "refused").string(), Drained(odd));
    for (const auto& folder : {*seeds, *migrated})
        EXPECT_TRUE(std::filesystem::exists(folder / "sample_1_6_1"));
}

}  // namespace
}  // namespace terrarch::persistence
