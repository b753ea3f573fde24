// The daily-bonus calendar: a week of days by collections, a collection's 24 hours, the rollover to the
// next week, days past the table, and the bonus indicator.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "game/data/energy_tables.hpp"
#include "game/persistence/states/profile_stores.hpp"
#include "game/persistence/states/timed_states.hpp"
#include "game/platform/analytics.hpp"
#include "game/progression/services/daily_bonus_service.hpp"
#include "tests/game/persistence/profile_test_support.hpp"
#include "tests/game/platform/recording_wrapper.hpp"

namespace terrarch::progression {
namespace {

using namespace std::chrono_literals;

data::Reward Coins(std::int32_t value) {
    return {data::ERewardType::Currency, data::ECurrencyRewardType::Coin, value};
}

class DailyBonuses : public ::testing::Test {
  protected:
    DailyBonuses() {
        // A fixed morning, 1 March 2024 at nine, so that the results do not depend on the real
        // date.
        clock.now = ecs::core::LocalDateTime(std::chrono::sys_days(2024y / 3 / 1).time_since_epoch()) + 9h;
        data::Impls::DailyBonusDatabase::Data rows;
        // Day d pays 10 * (d + 1), from 10 up to 70. Each amount occurs once, so a reward tells
        // which row it came from.
        for (int day = 0; day < 7; ++day)
            rows.dailyBonuses.push_back({day, {Coins(10 * (day + 1))}});
        table = std::make_unique<data::Impls::DailyBonusDatabase>(std::move(rows));
        Restart();
    }
    /// The state starts again, as at a new scene.
    void Restart() {
        // The service works on the state, so it goes first; both are gone before a new state opens
        // the same store. Only the store, the clock and the table carry over.
        service.reset();
        state.reset();
        state = std::make_unique<persistence::DailyBonusState>(dao, clock, files.crashChecker);
        // The state is initialised before the service is built on it, so the week is drawn from
        // what was saved.
        state->Initialize();
        service = std::make_unique<Impls::DailyBonusService>(*table, *state);
    }
    std::vector<std::int32_t> Days() const {
        std::vector<std::int32_t> days;
        for (const auto& day : service->GetItemsForWeek())
            days.push_back(day->DayNumber());
        return days;
    }
    std::vector<EBonusState> States() const {
        std::vector<EBonusState> states;
        for (const auto& day : service->GetItemsForWeek())
            states.push_back(day->State().Value());
        return states;
    }
    /// Collects the available day, as the daily-bonus tab does.
    void Collect() {
        // Returns after the first available day, so one call makes at most one collection. Finding
        // none marks the test as failed without stopping it.
        for (const auto& day : service->GetItemsForWeek())
            if (day->State().Value() == EBonusState::Available) return service->SetCollect(*day);
        ADD_FAILURE() << "no day to collect";
    }

    // The stores, the state and the service below build on one another, so the order of these
    // members matters.
    persistence::testing::ProfileFolder files;
    persistence::testing::SetClock clock;
    persistence::DailyBonusStateDao dao{files.folder, "daily_bonus"};
    std::unique_ptr<data::Impls::DailyBonusDatabase> table;
    std::unique_ptr<persistence::DailyBonusState> state;
    std::unique_ptr<Impls::DailyBonusService> service;
    platform::test::RecordingWrapper analytics;
    platform::Analytics facade{{&analytics}};
};

constexpr EBonusState C = EBonusState::Completed;
constexpr EBonusState A = EBonusState::Available;
constexpr EBonusState N = EBonusState::NonAvailable;

TEST_F(DailyBonuses, ANewPlayerMayCollectTheFirstDay) {
    EXPECT_EQ(Days(), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(States(), (std::vector<EBonusState>{A, N, N, N, N, N, N}));
    EXPECT_EQ(service->GetItemsForWeek()[3]->Rewards()[0].value, 40);
}

TEST_F(DailyBonuses, ACollectionWaitsTwentyFourHoursForTheNextDay) {
    // Fetched before the collection and kept, to compare the old day objects with a newly fetched
    // week.
    auto week = service->GetItemsForWeek();
    service->SetCollect(*week[0]);
    EXPECT_EQ(week[0]->State().Value(), C);
    EXPECT_EQ(week[1]->State().Value(), N);  // the other snapshots stay as they were
    EXPECT_EQ(analytics.Of("daily.bonus"),
              (std::vector<platform::AnalyticsParameters>{{{"0", std::string()}}}));
    // A newly fetched week agrees: day 1 stays locked even though day 0 is done.
    EXPECT_EQ(States(), (std::vector<EBonusState>{C, N, N, N, N, N, N}));
    // Lets frames pass before the state is dropped, so that the next state can read the collection
    // back.
    files.Frames(2);
    // One minute short of the full wait.
    clock.now += 23h + 59min;
    Restart();
    EXPECT_EQ(States(), (std::vector<EBonusState>{C, N, N, N, N, N, N}));
    // Now exactly 24 hours, which is already enough: the limit itself counts.
    clock.now += 1min;
    Restart();
    EXPECT_EQ(States(), (std::vector<EBonusState>{C, A, N, N, N, N, N}));
}

TEST_F(DailyBonuses, TheSeventhCollectionTurnsTheWeekAndLaterDaysRepeatTheLastRow) {
    // Each pass collects one day, and after the seventh a new week begins.
    for (int day = 0; day < 7; ++day) {
        Collect();
        files.Frames(2);
        clock.now += 72h;  // three days away each time: the calendar counts collections, not dates
        Restart();
    }
    // Day numbers run on past 6 instead of starting again at 0.
    EXPECT_EQ(Days(), (std::vector<std::int32_t>{7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(States(), (std::vector<EBonusState>{A, N, N, N, N, N, N}));
    // The table ends at day 6, so days 7 to 13 all pay its 70.
    for (const auto& day : service->GetItemsForWeek())
        EXPECT_EQ(day->Rewards()[0].value, 70) << day->DayNumber();
}

TEST(BonusRewardIndication, TheFlagIsToldAtOnceAndOnEveryChange) {
    Impls::BonusRewardIndicationService indication;
    std::vector<bool> seen;
    const auto watch = indication.IsRewardAvailable().Subscribe([&](bool v) { seen.push_back(v); });
    indication.SetAvailable(true);
    indication.SetAvailable(false);
    // The leading false is the current value, told on subscribing; the other two are the calls.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace terrarch::progression
