// The meta-game fakes: the slot machine's first eras by its switches, a fresh slot state, daily-bonus
// progress that the game's collection does not move (through the game's calendar over the shipped table),
// one daily-energy record for every era, the restored energy, and the base's slot fakes reaching the game.
#include "game/scenarios/harness/fakes_meta.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/app/log.hpp"
#include "game/data/static_databases.hpp"
#include "game/progression/services/daily_bonus_service.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/game_test.hpp"
#include "tests/game/scenarios/harness/scenario_run.hpp"

namespace terrarch::scenarios::harness {
namespace {

using data::EEraType;
using engine::scenario::Routine;
using progression::EBonusState;
using Slots = Mock::SlotMachineSettingDatabase;

// Exercises the meta-game fakes mostly as plain objects: a test sets their values, then reads them
// back the way the game would. The daily-bonus tests put the real calendar service on top of the
// fake progress, so they show how that service reacts to a state that collecting leaves alone. The
// last test runs a whole scenario instead and carries its findings out through a namespace-level
// record, because the scenario object is gone once the run returns.
struct SlotCase {
    const char* name;
    std::function<void(Slots&)> change;
    // Index of the first era whose entry has multipliers on, 0 to 6, or 7, the number of entries,
    // when none has; the next field does the same for auto spin.
    std::int32_t firstForBet;
    std::int32_t firstForAutoSpin;
};

TEST(FakesMeta, SlotSettingsFirstErasFollowTheSwitches) {
    // Takes the switch as a member pointer so one helper serves both. The inner lambda copies it
    // because it runs after this call has returned.
    const auto allOff = [](bool data::SlotMachineSettings::*flag) {
        return [flag](Slots& s) {
            for (auto& entry : s.Settings()) entry.*flag = false;
        };
    };
    // The two answers are independent: switching multipliers off for entry 0 moves the bet era to
    // 1 and leaves the auto-spin era at 0.
    const std::vector<SlotCase> cases = {
        {"every switch on", [](Slots&) {}, 0, 0},
        {"Prehistoric without multipliers", [](Slots& s) { s.Settings()[0].multipliersEnabled = false; }, 1, 0},
        {"Prehistoric without auto spin", [](Slots& s) { s.Settings()[0].autoSpinEnabled = false; }, 0, 1},
        {"no multipliers anywhere", allOff(&data::SlotMachineSettings::multipliersEnabled), 7, 0},
        {"no auto spin anywhere", allOff(&data::SlotMachineSettings::autoSpinEnabled), 0, 7},
        {"only the last era has either",
         [](Slots& s) {
             // Rebuilds entries 0 to 5 from their era alone, which leaves both switches off.
             // Writing i + 1 < size() avoids the unsigned wraparound that size() - 1 has on an
             // empty list.
             for (std::size_t i = 0; i + 1 < s.Settings().size(); ++i) s.Settings()[i] = {s.Settings()[i].era};
         },
         6, 6},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fake for each case keeps one case's switches out of the next.
        Slots slots;
        c.change(slots);
        EXPECT_EQ(slots.GetFirstEraForBet(), c.firstForBet);
        EXPECT_EQ(slots.GetFirstEraForAutoSpin(), c.firstForAutoSpin);
    }
}

TEST(FakesMeta, SlotSettingsHoldOneEntryPerEraInOrder) {
    Slots slots;
    const Slots& readOnly = slots;
    ASSERT_EQ(readOnly.Settings().size(), 7u);
    for (std::int32_t era = 0; era < 7; ++era) {
        const data::SlotMachineSettings& entry = readOnly.Get(static_cast<EEraType>(era));
        // Get hands out the entry itself and not a copy, which is why a later write through
        // Settings() reaches readers.
        EXPECT_EQ(&entry, &readOnly.Settings()[static_cast<std::size_t>(era)]);
        EXPECT_EQ(entry.era, static_cast<EEraType>(era));
        EXPECT_TRUE(entry.autoSpinEnabled);
        EXPECT_TRUE(entry.multipliersEnabled);
    }
    // a change through the writable entries is what the game reads
    slots.Settings()[3].autoSpinEnabled = false;
    EXPECT_FALSE(readOnly.Get(EEraType::EMedieval).autoSpinEnabled);
    // Valid eras are 0 to 6, so 7 is the first past the end; a negative value must throw as well.
    EXPECT_THROW(readOnly.Get(static_cast<EEraType>(7)), std::out_of_range);
    EXPECT_THROW(readOnly.Get(static_cast<EEraType>(-1)), std::out_of_range);
}

TEST(FakesMeta, ANewSlotStateHasNoWinsAndBothAnnouncementsShown) {
    Mock::SlotMachineState state;
    EXPECT_EQ(state.SpinsWin().Value(), 0);
    EXPECT_EQ(state.SpinsMegaWin().Value(), 0);
    EXPECT_EQ(state.PreviousReelsType().Value(), data::EReelGroupType::Default);
    EXPECT_EQ(state.CurrentReelsType().Value(), data::EReelGroupType::Default);
    EXPECT_TRUE(state.WasBetMultipliersEnabledShow());
    EXPECT_TRUE(state.WasAutoSpinEnabledShow());
    // The overload with an argument writes the mark; clearing this one must leave the other set.
    state.WasAutoSpinEnabledShow(false);
    EXPECT_FALSE(state.WasAutoSpinEnabledShow());
    EXPECT_TRUE(state.WasBetMultipliersEnabledShow());
}

/// The game's calendar over the shipped table and the fake progress.
class FakeDailyBonus : public ::testing::Test {
  protected:
    FakeDailyBonus() : tables(data::StaticDatabases::Load(data::DefaultDataFolder())), calendar(*tables->dailyBonuses, state) {}

    std::vector<std::int32_t> Days() const {
        std::vector<std::int32_t> days;
        for (const auto& day : calendar.GetItemsForWeek()) days.push_back(day->DayNumber());
        return days;
    }
    // Asks the calendar for the week anew, so the result follows the stored progress and not day
    // objects handed out earlier.
    std::vector<EBonusState> States() const {
        std::vector<EBonusState> states;
        for (const auto& day : calendar.GetItemsForWeek()) states.push_back(day->State().Value());
        return states;
    }

    // The order of these members matters: the calendar is built from the table and the progress,
    // so both must be constructed before it and destroyed after it.
    std::unique_ptr<data::StaticDatabases> tables;
    Mock::DailyBonusState state;
    progression::Impls::DailyBonusService calendar;
};

TEST_F(FakeDailyBonus, TheGamesCollectionMovesNothing) {
    const auto week = calendar.GetItemsForWeek();
    ASSERT_EQ(week.size(), 7u);
    ASSERT_EQ(week[0]->State().Value(), EBonusState::Available);
    calendar.SetCollect(*week[0]);
    EXPECT_EQ(week[0]->State().Value(), EBonusState::Completed);  // the shown day, not the progress
    EXPECT_EQ(state.CurrentDayIndex(), 0);
    EXPECT_FALSE(state.IsTodayBonusCollected());
    // A week asked for afresh offers the day again, because the index is still 0 and the collected
    // mark still false.
    EXPECT_EQ(States()[0], EBonusState::Available);
}

TEST_F(FakeDailyBonus, DayNineShowsTheSecondWeekFromItsSeventhDay) {
    using S = EBonusState;
    // The week shown starts at day 7, so index 9 is its third entry: two days before it are
    // completed and four after it are not yet available.
    state.CurrentDayIndex(9);
    EXPECT_EQ(Days(), (std::vector<std::int32_t>{7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(States(), (std::vector<S>{S::Completed, S::Completed, S::Available, S::NonAvailable, S::NonAvailable,
                                         S::NonAvailable, S::NonAvailable}));
    // a day counted as collected is no longer offered
    state.IsTodayBonusCollected(true);
    EXPECT_EQ(States()[2], S::NonAvailable);
}

TEST(FakesMeta, DailyEnergyHandsEveryEraTheOneRecord) {
    Mock::DailyEnergyDatabase energy;
    // Until a record is set there is nothing to hand out, whatever the era.
    EXPECT_THROW(energy.Get(EEraType::Prehistoric), std::out_of_range);
    energy.DailyEnergySettings({EEraType::Prehistoric, 25});
    energy.RestoreTimeS(60);
    energy.RestoreEnergyCount(2);
    // The record was set for Prehistoric, yet it answers for other eras too, with its era field
    // rewritten on each request.
    const data::DailyEnergySettings& primal = energy.Get(EEraType::Primal);
    const data::DailyEnergySettings& medieval = energy.Get(EEraType::Medieval);
    // Both names refer to one object, so the second request also changed what primal shows: its
    // era is now Medieval. Read the era before asking for another.
    EXPECT_EQ(&primal, &medieval);
    EXPECT_EQ(medieval.era, EEraType::Medieval);  // the last era asked
    EXPECT_EQ(medieval.limit, 25);
    EXPECT_EQ(energy.Settings().size(), 1u);
    EXPECT_EQ(energy.RestoreTimeS(), 60);
    EXPECT_EQ(energy.RestoreEnergyCount(), 2);
    EXPECT_EQ(energy.RestoreEnergyBonus(), 0);
    EXPECT_EQ(energy.LimitBonus(), 0);
}

TEST(FakesMeta, RestoreEnergyAnswersItsCooldownAndEnergy) {
    // The cooldown in seconds comes first, the energy second.
    const Mock::RestoreEnergyDatabase restore(1, 5);
    EXPECT_EQ(restore.EnergyRewardByVideo(), 5);
    EXPECT_EQ(restore.EnergyRewardByVideoRestoreSeconds(), std::int64_t{1});
}

/// What the running game holds under the slot contracts, beside the base's own fake; only compared, as
/// the objects end with the scenario.
struct SlotBindings {
    const data::ISlotMachineSettingsDatabase* settings = nullptr;
    const Mock::SlotMachineSettingDatabase* baseSettings = nullptr;
    bool stateIsTheFake = false;
};
// The run is given only a member function, so the test never holds the scenario object and reads
// the findings from here.
SlotBindings gSlots;

class SlotFakesInTheGame : public AGameTest {
  public:
    Routine Body() {
        // The contracts are resolved after this wait, when the game is running and its bindings
        // exist.
        co_yield TestUtils::RunGame();
        gSlots.settings = &TestUtils::Get<data::ISlotMachineSettingsDatabase>();
        // Inside the class this name is the base's own member holding the fake, not the fake's
        // type.
        gSlots.baseSettings = SlotMachineSettingDatabase.get();
        // The state is recognised by its type, not its address; casting a pointer gives null on a
        // mismatch where a reference cast would throw.
        gSlots.stateIsTheFake =
            dynamic_cast<Mock::SlotMachineState*>(&TestUtils::Get<persistence::ISlotMachineState>()) != nullptr;
    }
};

TEST(FakesMeta, TheBaseRegistersTheSlotFakesTheGameBinds) {
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    // Clears what an earlier run may have left, so only this run can satisfy the checks.
    gSlots = {};
    auto r = testing::RunOne(&SlotFakesInTheGame::Body, 300000);
    ASSERT_TRUE(r.passed) << r.message;
    // Without this, two null pointers would pass the comparison below.
    ASSERT_NE(gSlots.baseSettings, nullptr);
    EXPECT_EQ(gSlots.settings, gSlots.baseSettings);
    EXPECT_TRUE(gSlots.stateIsTheFake);
}

}  // namespace
}  // namespace terrarch::scenarios::harness
