// "next.spin": sent at the first spin of a run after a run with spins, with the hours between them, once a
// run; each run that spins counts as a session in the player preferences.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/player_prefs.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"
#include "game/platform/analytics.hpp"
#include "game/progression/services/spin_analytic_event.hpp"
#include "tests/game/app/temp_data_folder.hpp"
#include "tests/game/persistence/profile_test_support.hpp"
#include "tests/game/platform/recording_wrapper.hpp"

namespace terrarch::progression {
namespace {

using namespace std::chrono_literals;

/// One run of the game: its own preference store over the folder and its own event object.
struct GameRun {
    // prefs is built from store, and event from prefs and the clock. Members are constructed in
    // the order they are declared, so the three fields must keep this order or a constructor would
    // be handed an object that does not exist yet.
    GameRun(const std::filesystem::path& folder, const ecs::core::IDateTimeProvider& clock)
        : store(folder), prefs(store), event(prefs, clock) {}
    engine::app::PlayerPrefsStore store;
    persistence::PersistancePlayerPrefsManager prefs;
    SpinAnalyticEvent event;
};

class NextSpin : public ::testing::Test {
  protected:
    app::testing::TempDataFolder folder;
    persistence::testing::SetClock clock;
    platform::test::RecordingWrapper analytics;
    // Declared after analytics because it is given its address.
    platform::Analytics facade{{&analytics}};

    std::vector<platform::AnalyticsParameters> Sent() const { return analytics.Of("next.spin"); }
};

TEST_F(NextSpin, TheFirstRunThatSpinsSendsNothing) {
    clock.now = ecs::core::LocalDateTime(std::chrono::sys_days(2024y / 3 / 1).time_since_epoch());
    GameRun first(folder.Path(), clock);
    first.event.Spin();
    // The second spin has an earlier one to measure from, five hours back, yet nothing may be
    // sent: only a spin of an earlier run counts.
    clock.now += 5h;
    first.event.Spin();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(first.event.CurrentSession(), 0);
    // The first run is still alive here, so what this new store reads must have been written by
    // Spin itself, not on destruction.
    GameRun again(folder.Path(), clock);
    EXPECT_EQ(again.store.GetInt(SpinAnalyticEvent::SESSION_NUMBER), 0);
    // The stored time is that of the last spin, 05:00, because the clock has already moved when
    // the expected text is made.
    EXPECT_EQ(again.store.GetString(SpinAnalyticEvent::RESTORE_ENERGY),
              std::to_string(
                  std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
                      clock.now.time_since_epoch())
                      .count() +
                  621'355'968'000'000'000));
}

TEST_F(NextSpin, TheNextRunSendsTheHoursSinceOnce) {
    // Whole hours are rounded down, so 330 minutes (5.5 hours) give "5". Exactly 60 minutes is
    // already "1", and exactly 24 hours is still "24".
    const struct {
        std::chrono::minutes since;
        const char* label;
    } cases[] = {{30min, "< 1"}, {60min, "1"}, {330min, "5"}, {24h, "24"}, {30h, "> 24"}};
    for (const auto& c : cases) {
        // A fresh folder for each case keeps the session numbers at 0 and 1; the recorder is
        // shared by the cases, so it is emptied by hand.
        app::testing::TempDataFolder own;
        analytics.events.clear();
        clock.now = ecs::core::LocalDateTime(std::chrono::sys_days(2024y / 3 / 1).time_since_epoch());
        {
            GameRun first(own.Path(), clock);
            first.event.Spin();
        }
        clock.now += c.since;
        GameRun second(own.Path(), clock);
        second.event.Spin();
        second.event.Spin();
        EXPECT_EQ(Sent(), (std::vector<platform::AnalyticsParameters>{{{c.label, std::string()}}}))
            << c.label;
        EXPECT_EQ(second.event.PreviousSession(), 0);
        EXPECT_EQ(second.event.CurrentSession(), 1);
    }
}

TEST_F(NextSpin, ARunWithoutSpinsIsNoSessionAndADamagedTimeIsNone) {
    clock.now = ecs::core::LocalDateTime(std::chrono::sys_days(2024y / 3 / 1).time_since_epoch());
    {
        GameRun first(folder.Path(), clock);
        first.event.Spin();
    }
    { GameRun idle(folder.Path(), clock); }  // made, never spun: the session count stays
    clock.now += 2h;
    {
        GameRun third(folder.Path(), clock);
        third.event.Spin();
        EXPECT_EQ(third.event.CurrentSession(), 1);
        EXPECT_EQ(Sent().size(), 1u);
        // This must follow the third run's Spin, which stores its own time and would overwrite the
        // damaged text.
        third.store.SetString(SpinAnalyticEvent::RESTORE_ENERGY, "yesterday");
        third.store.Save();
    }
    GameRun fourth(folder.Path(), clock);
    fourth.event.Spin();
    EXPECT_EQ(Sent().size(), 1u);  // no readable last spin: nothing to measure
    // The session still advances from 1 to 2 although the time could not be read.
    EXPECT_EQ(fourth.event.CurrentSession(), 2);
}

}  // namespace
}  // namespace terrarch::progression
