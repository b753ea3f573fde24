// Energy regeneration on a set clock: the units of the elapsed intervals at the first tick, capped at the
// era's limit, the countdown the screens are told, one timer and one notification per regeneration, and a
// clock that goes back.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/energy_tables.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/persistence/states/profile_stores.hpp"
#include "game/persistence/states/timed_states.hpp"
#include "game/platform/analytics.hpp"
#include "game/progression/services/daily_energy_service.hpp"
#include "game/progression/services/energy_timer_handler.hpp"
#include "tests/game/platform/recording_wrapper.hpp"
#include "tests/game/persistence/fixed_technologies.hpp"
#include "tests/game/progression/slot_test_support.hpp"

namespace terrarch::progression {
namespace {

using namespace std::chrono_literals;
using ecs::core::LocalDateTime;

// Keeps every call in order, so a test can check the first countdown told, the last one, and how
// many there were.
class NotedHandler final : public IEnergyTimerHandler {
  public:
    std::vector<bool> active;
    std::vector<double> remaining;
    void SetTimerActive(bool isActive) override { active.push_back(isActive); }
    void SetRestoreTimer(double remainingTimeS) override { remaining.push_back(remainingTimeS); }
};

// What a test varies in the two tables: the Prehistoric limit and the two bonus figures. With the
// defaults each interval brings one unit.
struct Table {
    std::int32_t limit = 10;
    std::int32_t percent = 0;
    std::int32_t restoreBonus = 0;
};

class DailyEnergy : public ::testing::Test {
  protected:
    DailyEnergy() {
        clock.now = LocalDateTime(std::chrono::sys_days(2024y / 3 / 1).time_since_epoch()) + 9h;
        energyState.Initialize();
    }
    ~DailyEnergy() override {
        // A test may have no service in the fixture, either because it made its own or because it
        // already dropped this one.
        if (service) service->Dispose();
    }

    /// The service started at `energy`, the interval started `since` ago (or none running).
    void Start(std::int32_t energy, std::optional<std::chrono::seconds> since, Table t = {}) {
        // An interval lasts 300 seconds and brings 1 unit. Replacing the tables here is fine only
        // when no earlier service still works with them, so a test that starts several drops the
        // old one first.
        energyTable =
            std::make_unique<data::Impls::DailyEnergyDatabase>(data::Impls::DailyEnergyDatabase::Data{
                300,
                1,
                t.restoreBonus,
                0,
                {{data::EEraType::Prehistoric, t.limit}, {data::EEraType::Primal, 40}}});
        bonusTable = std::make_unique<data::Impls::DailyBonusDatabase>(
            data::Impls::DailyBonusDatabase::Data{t.percent, {{0, {}}}});
        // The balance and the start time are set before the service exists, so they look like
        // loaded state and not like a change it should react to.
        balance.Energy().Set(energy);
        energyState.StartRestoreDateTime(since ? clock.now - *since : persistence::NoDateTime());
        service = std::make_unique<Impls::DailyEnergyService>(
            balance, energyState, technologies, *energyTable, *bonusTable, texts, notifications, clock,
            std::vector<IEnergyTimerHandler*>{&handler});
        // The first tick happens in here, which is why tests can check the energy straight after
        // Start.
        service->Initialize();
    }
    std::int32_t Energy() { return balance.Energy().Value(); }
    LocalDateTime StartTime() const { return energyState.StartRestoreDateTime(); }

    // Later members take references to earlier ones, the service to nearly all of them, so the
    // order has to be kept.
    persistence::testing::ProfileFolder files;
    testing::BalanceSignals signals;
    persistence::BalanceStateDao balanceDao{files.folder, "balance"};
    persistence::BalanceState balance{balanceDao, signals.bus, files.crashChecker};
    persistence::testing::SetClock clock;
    persistence::DailyEnergyStateDao energyDao{files.folder, "daily_energy"};
    persistence::DailyEnergyState energyState{energyDao, clock, files.crashChecker};
    persistence::testing::FixedTechnologies technologies;
    testing::KeyTexts texts;
    testing::NotedNotifications notifications;
    NotedHandler handler;
    platform::test::RecordingWrapper analytics;
    platform::Analytics facade{{&analytics}};
    std::unique_ptr<data::Impls::DailyEnergyDatabase> energyTable;
    std::unique_ptr<data::Impls::DailyBonusDatabase> bonusTable;
    std::unique_ptr<Impls::DailyEnergyService> service;
};

// Worked through for the first two cases: 1000 s hold three intervals of 300 with 100 s left, so 7
// becomes 10 and the countdown says 200. At a limit of 10 the start is cleared; at 20 it moves to
// 100 s ago, so the remainder is not lost. A day is 288 intervals, cut to the limit of 20, and
// divides evenly, so 300 is told.
TEST_F(DailyEnergy, TheFirstTickAddsTheElapsedUnitsUpToTheLimit) {
    const struct {
        const char* name;
        Table table;
        std::int32_t energy;
        std::chrono::seconds since;
        std::int32_t expected;
        std::optional<std::chrono::seconds> startAgo;  // none: the limit was reached and the start cleared
        double told;
    } cases[] = {
        {"three units reach the limit", {10}, 7, 1000s, 10, std::nullopt, 200},
        {"three units below the limit", {20}, 7, 1000s, 10, 100s, 200},
        {"not a whole interval", {20}, 7, 299s, 7, 299s, 1},
        {"a bonus of half", {10, 50, 2}, 0, 900s, 6, 0s, 300},
        {"a day away", {20}, 3, 24h, 20, std::nullopt, 300},
    };
    for (const auto& c : cases) {
        // Only the handler is cleared between cases; the recorded notifications add up over all of
        // them.
        handler = {};
        Start(c.energy, c.since, c.table);
        EXPECT_EQ(Energy(), c.expected) << c.name;
        if (c.startAgo) {
            EXPECT_EQ(StartTime(), clock.now - *c.startAgo) << c.name;
            EXPECT_TRUE(service->IsTimerRunning()) << c.name;
            EXPECT_EQ(handler.active, (std::vector<bool>{true})) << c.name;
        } else {
            EXPECT_EQ(StartTime(), persistence::NoDateTime()) << c.name;
            EXPECT_FALSE(service->IsTimerRunning()) << c.name;
            // Even when the first tick fills the energy, the timer is shown as active and then
            // switched off, in that order.
            EXPECT_EQ(handler.active, (std::vector<bool>{true, false})) << c.name;
        }
        ASSERT_FALSE(handler.remaining.empty()) << c.name;
        // The first countdown told is the one worked out at the first tick.
        EXPECT_EQ(handler.remaining.front(), c.told) << c.name;
        // An interval already running at the start gets no new notification.
        EXPECT_TRUE(notifications.scheduled.empty()) << c.name;
        service->Dispose();
        service.reset();
    }
    // The last case ended at the limit, so the file must hold the cleared start, which is saved as
    // 0 ticks. A missing file parses as JSON null and fails the comparison instead of throwing.
    files.Frames(2);
    EXPECT_EQ(nlohmann::json::parse(files.Read("daily_energy").value_or("null")),
              nlohmann::json::parse(R"({"startRestoreDateTimeTicks":0})"));
}

TEST_F(DailyEnergy, ANewProfileGetsTheUnitsSinceMidnight) {
    handler = {};
    balance.Energy().Set(2);
    // A store of its own, with nothing saved in it, because the fixture's state has already been
    // initialised.
    persistence::DailyEnergyStateDao freshDao{files.folder, "fresh_energy"};
    persistence::DailyEnergyState fresh{freshDao, clock, files.crashChecker};
    fresh.Initialize();
    // The limit of 200 lies well above the expected 110, so the cap cannot hide a wrong count.
    energyTable = std::make_unique<data::Impls::DailyEnergyDatabase>(
        data::Impls::DailyEnergyDatabase::Data{300, 1, 0, 0, {{data::EEraType::Prehistoric, 200}}});
    bonusTable =
        std::make_unique<data::Impls::DailyBonusDatabase>(data::Impls::DailyBonusDatabase::Data{0, {}});
    Impls::DailyEnergyService since(balance, fresh, technologies, *energyTable, *bonusTable, texts,
                                    notifications, clock, {&handler});
    since.Initialize();
    // 9 * 60 / 5 = 108 intervals since midnight, added to the 2 already there.
    EXPECT_EQ(Energy(), 2 + 108);  // nine hours of five minutes
    // The 108 intervals end exactly now, so no remainder is carried into the next one.
    EXPECT_EQ(fresh.StartRestoreDateTime(), clock.now);
    EXPECT_TRUE(notifications.scheduled.empty());
    // The fixture disposes only its own service, so this local one has to be disposed here.
    since.Dispose();
}

TEST_F(DailyEnergy, ARegenerationStartsOneTimerAndOneNotification) {
    Start(5, std::nullopt);
    // No interval was running and 5 is below the limit of 10, so one begins at the current time.
    EXPECT_EQ(StartTime(), clock.now);
    ASSERT_EQ(notifications.scheduled.size(), 1u);
    EXPECT_EQ(notifications.scheduled[0].title, "notification.restoreEnergy.title text");
    EXPECT_EQ(notifications.scheduled[0].text, "notification.restoreEnergy.message text");
    // One interval ahead of the start.
    EXPECT_EQ(notifications.scheduled[0].sendTime, clock.now + 300s);
    EXPECT_EQ(notifications.cancellations, 1);
    EXPECT_EQ(analytics.Of("notification"),
              (std::vector<platform::AnalyticsParameters>{
                  {{"Local", platform::AnalyticsMap{{"EnergyRestored", "Scheduled"}}}}}));
    handler.remaining.clear();
    files.Frames(60);  // two seconds of ticks every quarter second: one timer
    // Two seconds at four ticks a second make 8; a second timer running beside the first would
    // make 16.
    EXPECT_EQ(handler.remaining.size(), 8u);

    // spending while regenerating changes neither the interval nor the notification
    const LocalDateTime started = StartTime();
    clock.now += 100s;
    balance.Energy().Set(2);
    EXPECT_EQ(StartTime(), started);
    EXPECT_EQ(notifications.scheduled.size(), 1u);
    // Together with the 100 s before, this completes the interval begun at the start, so 2 becomes
    // 3 even though energy was spent on the way.
    clock.now += 200s;
    // Eight frames last just over a quarter of a second, enough for one tick.
    files.Frames(8);
    EXPECT_EQ(Energy(), 3);
    EXPECT_EQ(StartTime(), clock.now);
    // Rolling over into the next interval schedules nothing further.
    EXPECT_EQ(notifications.scheduled.size(), 1u);
}

TEST_F(DailyEnergy, EnergyAboveTheLimitStopsRegenerationAndStays) {
    Start(5, std::nullopt);
    // The reaction comes with the change of balance: the start is cleared before a frame has run,
    // and the 25 is not cut to the limit of 10.
    balance.Energy().Set(25);
    EXPECT_EQ(StartTime(), persistence::NoDateTime());
    EXPECT_FALSE(service->IsTimerRunning());
    // Twelve intervals' worth of time, none of which may be credited.
    clock.now += 1h;
    files.Frames(30);
    EXPECT_EQ(Energy(), 25);
    EXPECT_EQ(handler.active.back(), false);
    technologies.era.Set(data::EEraType::Primal);  // a higher limit does not start a regeneration by itself
    files.Frames(30);
    EXPECT_FALSE(service->IsTimerRunning());
}

TEST_F(DailyEnergy, AClockThatGoesBackRestartsTheIntervalAndTakesNothing) {
    // 200 s is less than an interval, so nothing is added and the running start is kept.
    Start(5, 200s);
    const std::int32_t before = Energy();
    // The start now lies in the future, which would make the elapsed time negative.
    clock.now -= 1h;
    files.Frames(8);
    EXPECT_EQ(Energy(), before);
    // The interval begins again at the earlier time and the full 300 is told; otherwise the player
    // would wait more than an hour for the next unit.
    EXPECT_EQ(StartTime(), clock.now);
    EXPECT_EQ(handler.remaining.back(), 300);
    // One full interval after the restart brings exactly one unit, so regeneration goes on as
    // usual.
    clock.now += 300s;
    files.Frames(8);
    EXPECT_EQ(Energy(), before + 1);
}

TEST_F(DailyEnergy, AnEraWithoutARowIsAConfigurationError) {
    // The tables made by Start have rows for Prehistoric and Primal only, so this era has no limit
    // to look up.
    technologies.era.Set(data::EEraType::MagicEpoch);
    try {
        Start(5, std::nullopt);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        // The message names the era, so the missing row can be found from the error alone.
        EXPECT_STREQ(e.what(), "[DailyEnergyDatabase] No settings for era MagicEpoch");
    }
}

}  // namespace
}  // namespace terrarch::progression
