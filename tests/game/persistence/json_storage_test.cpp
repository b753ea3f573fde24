// The JSON profile storage: the record text, the store's files and the deferred save of a state.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/file_io.hpp"
#include "engine/app/log.hpp"
#include "game/data/era_type.hpp"
#include "game/persistence/states/crash_checker.hpp"
#include "game/persistence/states/json.hpp"
#include "game/persistence/states/local_storage_dao.hpp"
#include "game/persistence/states/persistent_data.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "tests/game/persistence/profile_test_support.hpp"

namespace terrarch::persistence {
namespace {

using testing::LogLines;
using testing::ProfileFolder;

// Follows a small profile record from a change in memory to its file and back. A state marks
// itself dirty, the frame loop later makes it convert its live value into the record, and the
// storage object writes that as JSON through a temporary file. The tests drive the frames by hand
// and count the save calls, which shows when a write happens and that a burst shares one. They
// also cover unreadable files, failed writes and disposal with a save pending.
struct CounterVo {
    std::int32_t count = 0;
    data::EEraType era = data::EEraType::Prehistoric;
    std::string name = "fresh";
    TERRARCH_FIELDS(CounterVo, count, era, name)
};

/// The "counter" file, counting its saves.
class CounterDao final : public LocalStorageDao<CounterVo> {
  public:
    explicit CounterDao(const PrivateDataFolder& folder)
        : LocalStorageDao(folder, "counter", "CounterDao") {}
    void Save(const CounterVo& record) override {
        // Counted before the write, so a save that throws is counted too; the failure tests rely
        // on this number being attempts, not successes.
        ++saves;
        LocalStorageDao::Save(record);
    }
    int saves = 0;
};

/// The smallest state: one number, loaded at construction.
class CounterState final : public APersistentData<CounterVo> {
  public:
    // Loading does not mark the state dirty, which is why merely constructing one over a missing
    // file creates no file.
    CounterState(CounterDao& dao, ICrashChecker& crashChecker) : APersistentData(dao, crashChecker) {
        vo_ = dao.Load(CounterVo{});
    }
    // The flush belongs in this destructor and not in the base's: it needs the conversion override
    // and the members below, which are gone once the base destructor runs. It must not throw,
    // since an exception leaving a destructor ends the program.
    ~CounterState() override { FlushPendingSaveNoThrow(); }
    // Changes only the live value; the record catches up when a save converts it. Ten calls before
    // one save therefore write just the tenth value.
    void Set(std::int32_t count) {
        live_ = count;
        SetDirty();
    }
    const CounterVo& Record() const { return vo_; }

  private:
    // Copies the count alone, so the era and the name go out as they were loaded.
    const CounterVo& ConvertToVo() override {
        vo_.count = live_;
        return vo_;
    }
    CounterVo vo_;
    std::int32_t live_ = 0;
};

class JsonStorage : public ::testing::Test {
  protected:
    // Declared before the storage object, which is built from its folder; members are constructed
    // in declaration order.
    ProfileFolder files;
    CounterDao dao{files.folder};
    /// `work` at the update point of frame `frame`.
    engine::app::Connection At(std::int64_t frame, std::function<void()> work) {
        // The handler runs on every update and acts only on the matching frame. It holds its own
        // copy of the work because it is called after this function has returned.
        return files.loop.On(engine::app::Phase::Update, [this, frame, work] {
            if (files.loop.GetClock().FrameCount() == frame) work();
        });
    }
};

TEST_F(JsonStorage, RecordsAreCompactWithTheirMembersInFieldOrder) {
    EXPECT_EQ(Json::Serialize(BalanceVo{}), R"({"points":0,"energy":0,"mana":0})");
    // An enum goes out as its number, here 4 for Medieval, and the quote inside the name is
    // escaped.
    EXPECT_EQ(Json::Serialize(CounterVo{7, data::EEraType::Medieval, "a\"b"}),
              R"({"count":7,"era":4,"name":"a\"b"})");
}

TEST_F(JsonStorage, AnIntegerArrayGoesOutBareAndComesBack) {
    const std::vector<std::int32_t> values{1, 2};
    EXPECT_EQ(Json::SerializeBare(values), "[1,2]");
    EXPECT_EQ(Json::Deserialize<std::vector<std::int32_t>>("[1,2]"), values);
    EXPECT_EQ(Json::SerializeBare(std::int32_t{5}), "5");
}

// A missing name keeps the member's initialiser, "fresh", so a field added to a record must have a
// usable default for older files. Text that breaks off throws instead of giving a half-read
// record.
TEST_F(JsonStorage, ReadingIgnoresUnknownMembersAndKeepsTheDefaultsOfMissingOnes) {
    const CounterVo read = Json::Deserialize<CounterVo>(R"({"count":3,"colour":"red"})");
    EXPECT_EQ(read.count, 3);
    EXPECT_EQ(read.name, "fresh");
    EXPECT_THROW(Json::Deserialize<CounterVo>("{\"count\":"), data::DataError);
}

TEST_F(JsonStorage, TenChangesInOneFrameWriteOnceAtTheEndOfTheNextFrameWithTheTenthValue) {
    CounterState state(dao, files.crashChecker);
    auto burst = At(1, [&] {
        for (int i = 1; i <= 10; ++i)
            state.Set(i);
    });
    // Frame 1 makes the ten changes and ends with no file; the write comes at the end of frame 2.
    files.Frames(1);
    EXPECT_FALSE(files.Has("counter"));
    files.Frames(1);
    EXPECT_EQ(dao.saves, 1);
    EXPECT_EQ(files.Read("counter"), R"({"count":10,"era":0,"name":"fresh"})");
    EXPECT_FALSE(files.Has("counter.tmp"));  // written aside, then renamed over
    files.Frames(3);
    EXPECT_EQ(dao.saves, 1);
}

TEST_F(JsonStorage, AChangeAfterTheSaveWritesAgainAtTheEndOfTheFollowingFrame) {
    CounterState state(dao, files.crashChecker);
    auto first = At(1, [&] { state.Set(1); });
    auto second = At(3, [&] { state.Set(2); });
    // The change of frame 1 was written in frame 2, and the one made in frame 3 is still waiting,
    // so one save is counted here and the second comes with frame 4.
    files.Frames(3);
    EXPECT_EQ(dao.saves, 1);
    files.Frames(1);
    EXPECT_EQ(dao.saves, 2);
    EXPECT_EQ(files.Read("counter"), R"({"count":2,"era":0,"name":"fresh"})");
}

TEST_F(JsonStorage, AMissingFileGivesTheDefaultAndNoFileUntilAChange) {
    CounterState state(dao, files.crashChecker);
    EXPECT_EQ(state.Record().name, "fresh");
    files.Frames(4);
    EXPECT_FALSE(files.Has("counter"));
    EXPECT_FALSE(dao.Exists());
}

TEST_F(JsonStorage, AFileThatDoesNotReadIsLoggedKeptAsideAndReplacedByTheNextSave) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"not JSON", "{\"count\": 4,"},
        {"not an object", "[1,2]"},
        {"an era that is not declared", R"({"count":4,"era":99})"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        files.Write("counter", c.text);
        std::vector<std::pair<engine::app::LogLevel, std::string>> lines;
        {
            LogLines log;
            const CounterVo loaded = dao.Load(CounterVo{1, data::EEraType::Primal, "default"});
            // Copied out because the capture ends with this block, before the assertions run.
            lines = log.lines;
            EXPECT_EQ(loaded.count, 1);
            EXPECT_EQ(loaded.era, data::EEraType::Primal);
            EXPECT_EQ(loaded.name, "default");
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].first, engine::app::LogLevel::Error);
        EXPECT_EQ(lines[0].second.rfind("[CounterDao] ", 0), 0u) << lines[0].second;
        EXPECT_FALSE(files.Has("counter"));
        // All cases share this one name, so each refused file must replace the one kept aside
        // before it.
        EXPECT_EQ(files.Read("counter.corrupt"), c.text);  // nothing of the player's is lost
    }
    // no regular file, or one larger than any profile: refused unread, never waited on
    const struct {
        const char* name;
        // A fatal assertion inside one of these functions leaves only that function, not the test.
        void (*make)(const std::filesystem::path&);
    } unread[] = {
        {"a FIFO", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }},
        {"a folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }},
        {"too large",
         [](const std::filesystem::path& f) {
             std::ofstream(f) << "{}";
             // One byte above the limit is the smallest size that must be refused.
             std::filesystem::resize_file(f, LocalStorageFile::kMaxProfileFileBytes + 1);
         }},
    };
    for (const auto& c : unread) {
        SCOPED_TRACE(c.name);
        c.make(files.PathOf("counter"));
        LogLines log;
        // Opening a FIFO for reading normally blocks until a writer appears, and none does here,
        // so a load that simply opened the path would hang the test.
        EXPECT_EQ(dao.Load(CounterVo{1}).count, 1);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].first, engine::app::LogLevel::Error);
        EXPECT_FALSE(files.Has("counter"));
        EXPECT_TRUE(files.Has("counter.corrupt"));
    }
    CounterState state(dao, files.crashChecker);
    state.Set(5);
    files.Frames(2);
    EXPECT_EQ(files.Read("counter"), R"({"count":5,"era":0,"name":"fresh"})");
}

TEST_F(JsonStorage, ProfilesKeepSavingAfterAnExceptionHasBeenLogged) {
    // Built before the exception is logged; the assertion further down confirms that it noticed,
    // without which the save would prove nothing.
    CrashChecker crashChecker;
    CounterState state(dao, crashChecker);
    {
        LogLines quiet;
        engine::app::Log::Exception(std::runtime_error("boom"));
    }
    ASSERT_TRUE(crashChecker.HasExceptions());
    state.Set(3);
    files.Frames(2);
    EXPECT_EQ(dao.saves, 1);
    EXPECT_EQ(files.Read("counter"), R"({"count":3,"era":0,"name":"fresh"})");
}

TEST_F(JsonStorage, DisposingWithASavePendingWritesAtOnceAndNothingFiresAfterwards) {
    {
        CounterState state(dao, files.crashChecker);
        state.Set(8);
        state.Dispose();
        EXPECT_EQ(dao.saves, 1);
        EXPECT_FALSE(state.IsSavePending());
        state.Set(9);  // a change after disposal is still written, by the destructor
    }
    EXPECT_EQ(dao.saves, 2);
    EXPECT_EQ(files.Read("counter"), R"({"count":9,"era":0,"name":"fresh"})");
    // The state is gone by now, so a callback still registered for it would touch a destroyed
    // object or add a third save.
    files.Frames(3);
    EXPECT_EQ(dao.saves, 2);
}

TEST_F(JsonStorage, AStateWhoseSaveFailsLogsOnceGoesOnAndWritesOnceItCan) {
    CounterState state(dao, files.crashChecker);
    const std::filesystem::path taken = engine::app::TemporaryPathFor(files.PathOf("counter"));
    // every write fails, as on a full disk: the temporary's name is a folder that a failed write's
    // clean-up cannot remove
    std::filesystem::create_directories(taken / "kept");
    LogLines log;
    state.Set(1);
    files.Frames(2);
    state.Set(2);
    files.Frames(2);
    // Two attempts, both failed: each change led to one try, and the frames in between added none.
    EXPECT_EQ(dao.saves, 2);
    EXPECT_FALSE(files.Has("counter"));
    ASSERT_EQ(log.lines.size(), 1u) << "one line for a run of failures";
    EXPECT_NE(log.lines[0].second.find("[APersistentData] The profile was not saved"), std::string::npos);
    // Frees the temporary name, so the write made on disposal can succeed.
    std::filesystem::remove_all(taken);
    state.Dispose();  // the failed save is written at the end, with no change since
    EXPECT_EQ(files.Read("counter"), R"({"count":2,"era":0,"name":"fresh"})");
}

TEST_F(JsonStorage, AWriteThatCannotBeMadeThrowsAndLeavesTheFileAsItWas) {
    files.Write("counter", R"({"count":1})");
    // the temporary name is taken
    std::filesystem::create_directories(engine::app::TemporaryPathFor(files.PathOf("counter")));
    // The new text never reaches the real name, because the temporary has to be written before it
    // is renamed; the old content survives the failure.
    EXPECT_THROW(dao.Save(CounterVo{2}), std::runtime_error);
    EXPECT_EQ(files.Read("counter"), R"({"count":1})");
    dao.Remove();
    EXPECT_FALSE(files.Has("counter"));
    dao.Remove();  // nothing to delete
}

}  // namespace
}  // namespace terrarch::persistence
