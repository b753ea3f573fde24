// The timed and unlock states: daily bonus, daily energy, the energy reward timer, tools unlocked for a
// time and the videos watched per world slot.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "game/persistence/states/profile_stores.hpp"
#include "tests/game/persistence/profile_test_support.hpp"

namespace terrarch::persistence {
namespace {

using data::EToolType;
using namespace std::chrono_literals;
using testing::ProfileFolder;

// 2026-03-14 09:30 local time
const ecs::core::LocalDateTime kNow = std::chrono::local_days{std::chrono::year{2026} / 3 / 14} + 9h + 30min;

TEST(Ticks, CountHundredNanosecondsFromTheStartOfTheYearOne) {
    // The clock's own zero is the start of 1970. kNow lies 20,526 days and 9.5 h later, or
    // 1,773,480,600 s, which at 10,000,000 ticks a second adds 17,734,806,000,000,000.
    EXPECT_EQ(ToTicks(ecs::core::LocalDateTime{}), 621'355'968'000'000'000);
    EXPECT_EQ(ToTicks(kNow), 639'090'774'000'000'000);
    EXPECT_EQ(FromTicks(639'090'774'000'000'000), kNow);
    // a stored time the clock cannot hold is held at its end, not wrapped
    EXPECT_LT(FromTicks(0), ecs::core::LocalDateTime{});
    EXPECT_GT(FromTicks(std::numeric_limits<std::int64_t>::max()), kNow);
}

// The clock stands still at kNow until a test moves it, so stored ticks can be compared exactly.
class TimedStates : public ::testing::Test {
  protected:
    TimedStates() { clock.now = kNow; }
    ProfileFolder files;
    testing::SetClock clock;
};

TEST_F(TimedStates, AFreshProfileHasNotCollectedTodayUntilItCollects) {
    DailyBonusStateDao dao(files.folder, "daily_bonus");
    DailyBonusState bonus(dao, clock, files.crashChecker);
    bonus.Initialize();
    EXPECT_FALSE(bonus.IsTodayBonusCollected());
    EXPECT_EQ(bonus.CurrentDayIndex(), 0);
    // Initialize fills in defaults without asking for a save, so running frames must leave no file
    // behind.
    files.Frames(3);
    EXPECT_FALSE(files.Has("daily_bonus"));
    // The clock moves on so that the stored time can be told from the time at start: the file gets
    // 09:35, which is 300 s or 3,000,000,000 ticks past kNow.
    clock.now = kNow + 5min;
    bonus.SetCurrentDayCollected(false);
    EXPECT_TRUE(bonus.IsTodayBonusCollected());
    EXPECT_EQ(bonus.CurrentDayIndex(), 1);
    files.Frames(2);
    EXPECT_EQ(files.Read("daily_bonus"),
              R"({"currentDay":1,"isTodayCollected":true,"dateTimeTicks":639090777000000000})");
}

// The stored flag is false in every row, so a true answer has to come from the stored time. An age
// of 23 h 59 min counts and exactly 24 h does not; a negative age counts too, while an age of zero
// leaves the bonus uncollected.
TEST_F(TimedStates, ACollectionCountsForTodayWhenLessThanADayAgoOrInTheFuture) {
    const struct {
        const char* name;
        std::chrono::minutes before;
        bool collected;
    } cases[] = {
        {"23 h 59 min ago", 23h + 59min, true}, {"24 h ago", 24h, false},  {"25 h ago", 25h, false},
        {"one hour ahead", -1h, true},          {"just now", 0min, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t collected = ToTicks(kNow - c.before);
        files.Write("daily_bonus", R"({"currentDay":4,"isTodayCollected":false,"dateTimeTicks":)" +
                                       std::to_string(collected) + "}");
        DailyBonusStateDao dao(files.folder, "daily_bonus");
        DailyBonusState bonus(dao, clock, files.crashChecker);
        bonus.Initialize();
        EXPECT_EQ(bonus.IsTodayBonusCollected(), c.collected);
        EXPECT_EQ(bonus.CurrentDayIndex(), 4);
    }
    EXPECT_TRUE(DailyBonusState::IsCollectedToday(0, std::numeric_limits<std::int64_t>::max()));
    // The current time is the first argument. Here the age is five more than 64 bits can hold, and
    // a plain subtraction would wrap to a negative number and pass for a time in the future.
    EXPECT_FALSE(DailyBonusState::IsCollectedToday(std::numeric_limits<std::int64_t>::max(), -5));
}

TEST_F(TimedStates, TheRewardTimerIsWrittenAtTheFirstStartAndTheDailyEnergyOnlyWhenSet) {
    RestoreEnergyStateDao rewardDao(files.folder, "reward_after_time");
    DailyEnergyStateDao energyDao(files.folder, "daily_energy");
    RestoreEnergyState reward(rewardDao, clock, files.crashChecker);
    DailyEnergyState energy(energyDao, clock, files.crashChecker);
    reward.Initialize();
    energy.Initialize();
    // Without a file the two states start differently. The reward timer takes the current time and
    // has to save it, or the next start would begin the wait again; the energy falls back to
    // midnight of the current day and stays unsaved.
    EXPECT_EQ(reward.StartRestoreRewardDateTime(), kNow);
    EXPECT_EQ(energy.StartRestoreDateTime(), std::chrono::local_days{std::chrono::year{2026} / 3 / 14});
    files.Frames(2);
    EXPECT_EQ(files.Read("reward_after_time"),
              R"({"startRestoreEnergyRewardDateTimeTicks":639090774000000000})");
    EXPECT_FALSE(files.Has("daily_energy"));
    energy.StartRestoreDateTime(kNow + 1h);
    files.Frames(2);
    EXPECT_EQ(files.Read("daily_energy"), R"({"startRestoreDateTimeTicks":639090810000000000})");
}

TEST_F(TimedStates, NoRegenerationIsStoredAsZeroTicksAndReadBackAsNone) {
    DailyEnergyStateDao energyDao(files.folder, "daily_energy");
    {
        // This state ends with the block, so the second one can get the value only through the
        // DAO.
        DailyEnergyState energy(energyDao, clock, files.crashChecker);
        energy.Initialize();
        energy.StartRestoreDateTime(NoDateTime());
        files.Frames(2);
    }
    EXPECT_EQ(files.Read("daily_energy"), R"({"startRestoreDateTimeTicks":0})");
    DailyEnergyState again(energyDao, clock, files.crashChecker);
    again.Initialize();
    // A stored zero must stay apart from a missing file, which would give midnight of the current
    // day.
    EXPECT_EQ(again.StartRestoreDateTime(), NoDateTime());
}

TEST_F(TimedStates, AStoredTimeIsUsedAsItStands) {
    // These ticks stand for 10:30, an hour past the clock. Having a file keeps Initialize from
    // restarting the timer at the current time.
    files.Write("reward_after_time", R"({"startRestoreEnergyRewardDateTimeTicks":639090810000000000})");
    RestoreEnergyStateDao dao(files.folder, "reward_after_time");
    RestoreEnergyState reward(dao, clock, files.crashChecker);
    reward.Initialize();
    EXPECT_EQ(reward.StartRestoreRewardDateTime(), kNow + 1h);  // in the future: not validated
}

// Declaration order matters: the DAO needs the folder, and the state needs the DAO and the crash
// checker, before the constructor body can load.
class UnlockedTools : public ::testing::Test {
  protected:
    UnlockedTools() { state.Initialize(); }
    ProfileFolder files;
    UnlockedToolsDao dao{files.folder, "unlocked_tools"};
    UnlockToolState state{dao, files.crashChecker};
};

TEST_F(UnlockedTools, AddingAToolAgainReplacesItsSecondsWithoutASecondEntry) {
    state.Add(EToolType::Meteorite, 30);
    auto* seconds = state.GetUnlockEndTimeS(EToolType::Meteorite);
    ASSERT_NE(seconds, nullptr);
    std::vector<std::int32_t> seen;
    // A subscriber gets the current value at once, hence the leading 30. The 45 arrives because
    // the second Add sets the value of the existing entry; a new object would leave this
    // subscriber behind.
    auto watch = seconds->Subscribe([&](std::int32_t s) { seen.push_back(s); });
    state.Add(EToolType::Meteorite, 45);
    EXPECT_EQ(state.Tools().size(), 1u);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{30, 45}));
    files.Frames(2);
    const std::string meteorite = std::to_string(static_cast<int>(EToolType::Meteorite));
    EXPECT_EQ(files.Read("unlocked_tools"),
              R"({"tools":[{"toolType":)" + meteorite + R"(,"remainingTimeS":{"value":45}}]})");
}

TEST_F(UnlockedTools, TheCountdownIsWrittenOnlyWhenTheStateIsMarkedDirty) {
    state.Add(EToolType::Meteorite, 30);
    files.Frames(2);
    // Setting the seconds directly does not mark the state, so a running countdown causes no
    // writes. Code that needs the remaining time on disk must call SetDirty itself.
    state.GetUnlockEndTimeS(EToolType::Meteorite)->Set(29);
    files.Frames(2);
    EXPECT_NE(files.Read("unlocked_tools")->find(R"({"value":30})"), std::string::npos);
    static_cast<IPersistentData&>(state).SetDirty();
    files.Frames(2);
    EXPECT_NE(files.Read("unlocked_tools")->find(R"({"value":29})"), std::string::npos);
}

TEST_F(UnlockedTools, RemovingAToolThatIsNotListedAnswersFalseAndWritesNothing) {
    EXPECT_FALSE(state.Remove(EToolType::Meteorite));
    EXPECT_FALSE(state.IsSavePending());
    state.Add(EToolType::Meteorite, 10);
    auto* seconds = state.GetUnlockEndTimeS(EToolType::Meteorite);
    bool completed = false;
    // The third callback is the completion. Remove ends the stream, so a watcher of the countdown
    // learns that the tool is gone.
    auto watch =
        seconds->Subscribe([](std::int32_t) {}, [](std::exception_ptr) {}, [&] { completed = true; });
    EXPECT_TRUE(state.Remove(EToolType::Meteorite));
    EXPECT_TRUE(completed);  // the entry is disposed
    EXPECT_EQ(state.GetUnlockEndTimeS(EToolType::Meteorite), nullptr);
}

TEST_F(UnlockedTools, StoredToolsComeBackLiveAndAnUndeclaredToolSetsTheFileAside) {
    files.Write("unlocked_tools", R"({"tools":[{"toolType":12,"remainingTimeS":{"value":30}}]})");
    UnlockToolState loaded(dao, files.crashChecker);
    loaded.Initialize();
    ASSERT_EQ(loaded.Tools().size(), 1u);
    EXPECT_EQ(loaded.GetUnlockEndTimeS(static_cast<EToolType>(12))->Value(), 30);
    loaded.Clear();
    EXPECT_TRUE(loaded.Tools().empty());

    // One undeclared number refuses the whole file, not just its entry: the state starts empty and
    // the file is kept under another name.
    files.Write("unlocked_tools", R"({"tools":[{"toolType":70,"remainingTimeS":{"value":30}}]})");
    testing::LogLines quiet;
    UnlockToolState refused(dao, files.crashChecker);
    refused.Initialize();
    EXPECT_TRUE(refused.Tools().empty());
    EXPECT_TRUE(files.Has("unlocked_tools.corrupt"));
}

TEST(UnlockedWorldSlots, WatchingCountsPerSlotFromOne) {
    ProfileFolder files;
    UnlockedWorldSlotsDao dao(files.folder);
    UnlockedWorldSlotsState slots(dao, files.crashChecker);
    slots.Initialize();
    // An unknown slot reads as 0, and IncrementWatched returns the count after adding. A new state
    // carries on from the stored 2, so a restart does not reset the count.
    EXPECT_EQ(slots.GetWatched(3), 0);
    EXPECT_EQ(slots.IncrementWatched(3), 1);
    EXPECT_EQ(slots.IncrementWatched(3), 2);
    EXPECT_EQ(slots.IncrementWatched(7), 1);
    EXPECT_EQ(slots.GetWatched(3), 2);
    files.Frames(2);
    EXPECT_EQ(files.Read("unlocked_world_slots"),
              R"({"slots":[{"slotId":3,"watched":2},{"slotId":7,"watched":1}]})");

    UnlockedWorldSlotsState again(dao, files.crashChecker);
    again.Initialize();
    EXPECT_EQ(again.IncrementWatched(3), 3);
}

}  // namespace
}  // namespace terrarch::persistence
