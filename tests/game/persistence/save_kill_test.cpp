// A saving process killed at any instant, and a failure at each step of a write: the slot always loads
// a whole world, the last completed one or the one that was being written.
#include <csignal>
#include <fstream>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/app/file_io.hpp"
#include "engine/app/log.hpp"
#include "engine/app/player_prefs.hpp"
#include "tests/game/persistence/byte_test_support.hpp"
#include "tests/game/persistence/sample_worlds.hpp"
#include "tests/game/persistence/world_file_support.hpp"

namespace terrarch::persistence {
namespace {

using testing::Drained;

/// World number n: its own contents and its own size, so a torn file cannot pass for another world.
GameState World(std::int32_t n) {
    // World 1 has 6 units and 11 plants, world 2 has 7 and 12. Units wrap from 21 at n = 16 to 5
    // at n = 17, so neighbouring worlds always differ in size.
    GameState world = testing::SampleWorld(static_cast<std::uint32_t>(n),
                                           testing::SampleWorldSize{.units = 5 + n % 17, .plants = 10 + n % 5});
    // Writes the number into the world itself, so worlds stay distinct even where the sizes
    // repeat, as they do after 85 numbers.
    world.WorldState->Age = n;
    return world;
}

struct SaveTarget {
    const char* file;
    const char* key;
    bool async;
};
// The child waits for two completions per round, one for each entry here, so a change to the
// number of targets must change that wait too.
constexpr SaveTarget kTargets[] = {{"wdf0", "GameState.Slot.0", false},
                                   {"auto_wdf", "GameState.Slot.Auto", true}};

/// The child: saves worlds 1, 2, 3, ... to the slot and the autosave, and after both completed writes
/// the number to `report`. Never returns.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int report) {
    // Each way out of the child is _exit, so a forked copy of the test process never unwinds into
    // the test runner or flushes buffers it shares with the parent. The codes are 2 for an
    // exception, 3 for a failed save and 4 for a failed report; the parent prints them.
    try {
        // what goes wrong in the child ends up beside its files, for the failure message
        const int childLog = ::open((folder / "child.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        auto sink = engine::app::Log::AddObserver([childLog](engine::app::LogLevel level, std::string_view message) {
            if (level < engine::app::LogLevel::Error) return;
            std::string line(message);
            line += '\n';
            (void)!::write(childLog, line.data(), line.size());
        });
        engine::app::Dispatcher dispatcher;
        testing::TestGameStatePools pools;
        GameStateByteConverter converter{dispatcher,  pools.game,  pools.settlements, pools.effects,
                                         pools.items, pools.plants, pools.units,      pools.buildings};
        GameStateDaoMigration_1_6_1_To_1_7_0 step;
        GameStateDaoMigration migration{{&step}};
        engine::app::PlayerPrefsStore store(folder);
        PersistancePlayerPrefsManager prefs(store);
        testing::FixedAppVersion version(Version(1, 7, 0));
        testing::MapPartCheck check;
        engine::app::FileWorkQueue queue(dispatcher);
        const GameStateDaoServices services{converter, migration, prefs, version, check, queue,
                                            PosixFileSteps::Instance(), folder};
        for (std::int32_t n = 1;; ++n) {
            const GameState world = World(n);
            // The callbacks capture this by reference. The loop body does not end before both have
            // run, so the counter, the world and the DAOs outlive the saves that use them.
            int completed = 0;
            std::vector<engine::app::Connection> handles;
            std::vector<std::unique_ptr<GameStateDao>> daos;
            for (const SaveTarget& target : kTargets) {
                daos.push_back(std::make_unique<GameStateDao>(services, target.file, target.key, target.async));
                handles.push_back(daos.back()->Save(world, [&completed](bool ok) {
                    if (!ok) ::_exit(3);
                    ++completed;
                }));
            }
            // Completions are awaited by draining the dispatcher on this thread; the short sleep
            // keeps the wait from spinning.
            while (completed < 2) {
                dispatcher.Drain();
                ::usleep(100);
            }
            // A pipe write this small is atomic, so the parent reads a whole number or none. A
            // kill after the saves completed but before this write leaves world n on disk while
            // the parent knows only n - 1, which is one reason it also accepts last + 1.
            if (::write(report, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(4);
        }
    } catch (...) {
        ::_exit(2);
    }
}

/// What one target of the folder loads: the world's number, 0 for nothing, -1 for anything else.
std::int32_t LoadedNumber(const std::filesystem::path& folder, const SaveTarget& target, std::int32_t last,
                          std::vector<std::string>& errors) {
    auto sink =
        engine::app::Log::AddObserver([&errors](engine::app::LogLevel level, std::string_view message) {
            // a warning too: a file read under a missing or wrong key is a window a kill found
            if (level >= engine::app::LogLevel::Warning) errors.emplace_back(message);
        });
    engine::app::Dispatcher dispatcher;
    testing::TestGameStatePools pools;
    GameStateByteConverter converter{dispatcher,  pools.game,  pools.settlements, pools.effects,
                                     pools.items, pools.plants, pools.units,      pools.buildings};
    GameStateDaoMigration_1_6_1_To_1_7_0 step;
    GameStateDaoMigration migration{{&step}};
    engine::app::PlayerPrefsStore store(folder);
    PersistancePlayerPrefsManager prefs(store);
    testing::FixedAppVersion version(Version(1, 7, 0));
    testing::MapPartCheck check;
    engine::app::FileWorkQueue queue(dispatcher);
    GameStateDao dao({converter, migration, prefs, version, check, queue, PosixFileSteps::Instance(), folder},
                     target.file, target.key, target.async);
    GameState* loaded = dao.Load();
    if (!loaded) return 0;
    std::int32_t number = -1;
    // The whole world is compared as bytes, not just its age, so a mix of two saves matches
    // neither candidate and the result stays -1.
    const Bytes bytes = Drained(*loaded);
    // Only the last reported world and the one after it can be on disk, since the child starts
    // world n + 1 after reporting n. With last = 0 the candidate 0 is skipped and World(1) alone
    // is tried.
    for (std::int32_t n : {last, last + 1})
        if (n > 0 && bytes == Drained(World(n))) number = n;
    converter.Release(loaded);
    return number;
}

/// The preference file's text and the child's error lines, for failure messages.
std::string PrefsText(const std::filesystem::path& folder) {
    std::string text;
    // A file that does not exist reads as empty text, so this also works when the child was killed
    // before it created either one.
    for (const char* name : {"player_prefs", "child.log"}) {
        std::ifstream in(folder / name);
        text += std::string(name) + ":\n" + std::string(std::istreambuf_iterator<char>(in), {}) + "\n";
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        text += entry.path().filename().string() + " " + std::to_string(entry.file_size()) + "\n";
    return text;
}

TEST(SaveKill, AKilledSaveLeavesTheLastCompletedWorldOrTheOneInFlight) {
    // The fixed seed repeats the same delays on each run; where in a save the kill lands still
    // depends on scheduling.
    std::mt19937 random(39);
    std::uniform_int_distribution<int> delayMicroseconds(0, 40000);
    int killedBeforeTheFirstCompletion = 0;
    for (int round = 0; round < 200; ++round) {
        testing::TempFolder folder("save-kill");
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            // Does not return, so the child never goes on into the parent's half of the loop.
            SaveForever(folder.Path(), pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped nothing writes to the folder any more, so the loads below see a
        // fixed set of files.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with " << WEXITSTATUS(status);
        // The loop keeps the last number reported. It ends at end of file, which needs both write
        // ends closed: the parent's by the close above, the child's by its death.
        std::int32_t last = 0, n = 0;
        while (::read(pipeEnds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) last = n;
        ::close(pipeEnds[0]);
        killedBeforeTheFirstCompletion += last == 0 ? 1 : 0;

        // The targets are checked separately, because a kill may fall between their two writes and
        // leave one at last and the other at last + 1.
        for (const SaveTarget& target : kTargets) {
            std::vector<std::string> errors;
            const std::int32_t loaded = LoadedNumber(folder.Path(), target, last, errors);
            // The message is evaluated only when the check fails, so front() is reached only with
            // at least one error in the list.
            EXPECT_TRUE(errors.empty()) << target.file << " round " << round << ": " << errors.front() << "\n"
                                        << PrefsText(folder.Path()) << "last completed " << last;
            // Finding nothing is allowed only while no save has been reported. After that a load
            // of 0 fails the check below, because a completed world would have been lost.
            if (last == 0) {
                EXPECT_TRUE(loaded == 0 || loaded == 1) << target.file << " round " << round << " loaded " << loaded;
            } else {
                EXPECT_TRUE(loaded == last || loaded == last + 1)
                    << target.file << " round " << round << ": last completed " << last << ", loaded " << loaded;
            }
        }
        if (::testing::Test::HasFailure()) break;
    }
    // the seeded delays reach the very first save and later ones
    EXPECT_GT(killedBeforeTheFirstCompletion, 0);
    EXPECT_LT(killedBeforeTheFirstCompletion, 200);
}

TEST(SaveKill, AFailureAtEachStepOfAWriteLeavesThePreviousSaveLoadable) {
    using testing::EWriteStep;
    const GameState older = World(1), previous = World(2), next = World(3);
    for (EWriteStep failing : {EWriteStep::WriteTemp, EWriteStep::LinkBackup, EWriteStep::RenameBackup,
                               EWriteStep::RenameFile, EWriteStep::SyncFolder}) {
        testing::WorldFileRig rig("save-step");
        testing::FaultySteps steps;
        GameStateDao dao(rig.Services(steps), "wdf1", "GameState.Slot.1", false);
        // Turns the callback into a plain result. If the pump gives up without an answer, the
        // expectation fails and the save counts as false.
        const auto save = [&](const GameState& world) {
            std::optional<bool> result;
            auto handle = dao.Save(world, [&result](bool ok) { result = ok; });
            EXPECT_TRUE(rig.PumpUntil([&result] { return result.has_value(); }));
            return result.value_or(false);
        };
        // Two good saves come first, so the file holds world 2 and the backup world 1 before the
        // fault. With different contents in each, the checks can tell which one a failed step left
        // behind.
        ASSERT_TRUE(save(older));
        ASSERT_TRUE(save(previous));
        steps.failAt = failing;
        EXPECT_FALSE(save(next)) << static_cast<int>(failing);
        // A failed write must also remove its temporary file, whichever step failed.
        for (const auto& entry : std::filesystem::directory_iterator(rig.folder.Path()))
            EXPECT_FALSE(engine::app::IsTemporaryName(entry.path().filename().string())) << entry.path();

        // A failure up to RenameBackup leaves world 2 in the file and world 1 in the backup. At
        // RenameFile the backup has already become world 2. At SyncFolder both renames are done,
        // so the file is world 3 although the save reported failure.
        const Bytes file = Drained(failing == EWriteStep::SyncFolder ? next : previous);
        const Bytes backup = Drained(failing == EWriteStep::SyncFolder || failing == EWriteStep::RenameFile ? previous : older);
        const auto read = [](const std::string& path) {
            std::ifstream in(path, std::ios::binary);
            return Bytes(std::istreambuf_iterator<char>(in), {});
        };
        // the name was given to the new file last: before that step the previous save is the file
        EXPECT_EQ(read(rig.folder.File("wdf1")), file) << static_cast<int>(failing);
        EXPECT_EQ(read(rig.folder.File("wdf1.bak")), backup) << static_cast<int>(failing);
        GameState* loaded = dao.Load();
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(Drained(*loaded), file);
        rig.converter.Release(loaded);

        // The same DAO is used again, which shows that a failed write leaves no state in it that
        // blocks the next one.
        steps.failAt.reset();
        ASSERT_TRUE(save(next));  // the next write goes through
        EXPECT_EQ(read(rig.folder.File("wdf1")), Drained(next));
    }
}

}  // namespace
}  // namespace terrarch::persistence
