// Reel-group switching: a stay on Default, a drawn regular win and back; mega wins at their drawn
// positions for one spin each; the regular-win draw by chance; and the groups and counters kept in
// "slot_machine" across a restart, written at every counted spin.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/random.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/persistence/states/profile_stores.hpp"
#include "game/progression/services/reels_changing_service.hpp"
#include "game/progression/services/slot_machine_service.hpp"
#include "tests/game/persistence/profile_test_support.hpp"

namespace terrarch::progression {
namespace {

using data::EReelGroupType;
using data::EReelGroupView;

/// Notes the groups it is switched to.
class NotedMachine final : public ISlotMachineService {
  public:
    // In the order of the calls, including the switch made at start, so an entry appears even when
    // the group stays the same. Restart empties it.
    std::vector<EReelGroupType> switches;
    engine::rx::ReactiveProperty<std::int32_t> bet{1};
    engine::rx::IReadOnlyReactiveProperty<std::int32_t>& Bet() override { return bet; }
    std::int32_t Energy() const override { return 0; }
    bool IsCanSpin() const override { return true; }
    // The switcher is driven by SpinCounterUpdate alone; if it ever spun the machine itself, the
    // test would fail here.
    SpinResult Spin() override { throw std::logic_error("not used"); }
    void UpScaleBet() override {}
    std::int32_t GetWinningAmountBySymbolType(data::EReelSymbolType) const override { return 0; }
    data::ESlotRewardType GetRewardTypeBySymbolType(const data::SymbolsCombination&) const override {
        return data::ESlotRewardType::None;
    }
    void SetReelsType(EReelGroupType reelType, bool updateSettings) override {
        // Checked at each switch, so no test needs to look at this argument itself.
        EXPECT_TRUE(updateSettings);
        switches.push_back(reelType);
    }
};

// Equal minimum and maximum fix a drawn number, which is how most tests here avoid depending on
// the seed. The chance is in percent and matters for the RegularWins rows.
data::SlotReelChangeSetting Row(EReelGroupType type, EReelGroupView view, std::int32_t chance,
                                std::int32_t minSpins, std::int32_t maxSpins) {
    return {type, view, chance, minSpins, maxSpins};
}

class ReelGroups : public ::testing::Test {
  protected:
    /// A switcher started over the state in the folder, as a game scene starts it.
    void Start(std::vector<data::SlotReelChangeSetting> rows) {
        // Kept by the fixture because the service refers to the table, also across later calls of
        // Restart.
        table = std::make_unique<data::Impls::SlotReelChangeDatabase>(
            data::Impls::SlotReelChangeDatabase::Data{std::move(rows)});
        Restart();
    }
    void Restart() {
        // The service goes before the state it refers to. The new state is then loaded through the
        // same dao, so only what reached the file survives, as after a real restart.
        service.reset();
        state.reset();
        // Cleared before Initialize, so the list then begins with the group the restarted service
        // resumes.
        machine.switches.clear();
        state = std::make_unique<persistence::SlotMachineState>(dao, files.crashChecker);
        service = std::make_unique<Impls::ReelsChangingService>(machine, *state, *table);
        service->Initialize();
    }
    void Spins(int count) {
        for (int i = 0; i < count; ++i)
            service->SpinCounterUpdate();
    }
    nlohmann::json Saved() {
        // Runs the frames a pending write needs to reach the file. A file that is absent becomes
        // JSON null, so a comparison fails instead of the parse throwing.
        files.Frames(2);
        return nlohmann::json::parse(files.Read("slot_machine").value_or("null"));
    }

    // The order is needed: the dao takes the folder, the state takes the dao, and the service
    // takes the machine, state and table. Destruction runs backwards, with the service first.
    persistence::testing::ProfileFolder files;
    persistence::SlotMachineStateDao dao{files.folder, "slot_machine"};
    NotedMachine machine;
    std::unique_ptr<data::Impls::SlotReelChangeDatabase> table;
    std::unique_ptr<persistence::SlotMachineState> state;
    std::unique_ptr<Impls::ReelsChangingService> service;
};

TEST_F(ReelGroups, ANewPlayerStaysOnDefaultThenWinsForTheDrawnSpinsAndComesBack) {
    // A stay of 3 on Default, then Small with certainty for 2 spins. The mega win at 1000 is out
    // of reach but has to be in the table.
    Start({Row(EReelGroupType::Default, EReelGroupView::Base, 0, 3, 3),
           Row(EReelGroupType::Small, EReelGroupView::RegularWins, 100, 2, 2),
           Row(EReelGroupType::SpinHighTry, EReelGroupView::RegularMegaWins, 0, 1000, 1000)});
    // Starting already switches the machine once, even for a new player.
    EXPECT_EQ(machine.switches, (std::vector<EReelGroupType>{EReelGroupType::Default}));
    Spins(2);
    EXPECT_EQ(machine.switches.size(), 1u);
    Spins(1);
    EXPECT_EQ(machine.switches.back(), EReelGroupType::Small);
    Spins(1);
    EXPECT_EQ(machine.switches.size(), 2u);
    // The fifth spin is the second on Small, which ends the stay; there is no second win without a
    // new stay on Default.
    Spins(1);
    EXPECT_EQ(machine.switches, (std::vector<EReelGroupType>{EReelGroupType::Default, EReelGroupType::Small,
                                                             EReelGroupType::Default}));
}

TEST_F(ReelGroups, MegaWinsFireAtTheirPositionsForOneUncountedSpinAndTheCycleRestarts) {
    // A Default stay of 1000 keeps regular wins out. The jackpot row stands first although its
    // position is later, so the order of firing must come from the positions.
    const std::vector<data::SlotReelChangeSetting> rows{
        Row(EReelGroupType::Default, EReelGroupView::Base, 0, 1000, 1000),
        Row(EReelGroupType::SpinJackpot, EReelGroupView::RegularMegaWins, 0, 12, 12),
        Row(EReelGroupType::SpinHighTry, EReelGroupView::RegularMegaWins, 0, 5, 5)};
    Start(rows);
    std::vector<EReelGroupType> after;  // the group of the machine after each counted call
    for (int i = 0; i < 19; ++i) {
        service->SpinCounterUpdate();
        after.push_back(machine.switches.back());
    }
    using G = EReelGroupType;
    const G D = G::Default;
    // Calls 1 to 5 count to 5 and fire SpinHighTry. Call 6 only switches back and is not counted,
    // so count 12 falls on call 13. Call 14 switches back too, the count starts over, and call 19
    // is the fifth again.
    EXPECT_EQ(after, (std::vector<G>{D, D, D, D, G::SpinHighTry, D, D, D, D, D, D, D, G::SpinJackpot, D, D, D,
                                     D, D, G::SpinHighTry}));
    EXPECT_EQ(state->SpinsMegaWin().Value(), 5);

    // a stored count past both positions fires each at the next counted spins
    state->SpinsMegaWin().Set(20);
    // The last call above left SpinHighTry as the current group. Without setting both groups back,
    // the first call after the restart would be the uncounted return to Default.
    state->CurrentReelsType().Set(G::Default);
    state->PreviousReelsType().Set(G::Default);
    // Lets the values just set reach the file before Restart reads it.
    files.Frames(2);
    Restart();
    after.clear();
    for (int i = 0; i < 5; ++i) {
        service->SpinCounterUpdate();
        after.push_back(machine.switches.back());
    }
    // 21 is past 5, so SpinHighTry fires first; after the uncounted return, 22 is past 12 and the
    // jackpot follows. Another return, and the last call counts 1 in a new cycle.
    EXPECT_EQ(after, (std::vector<G>{G::SpinHighTry, D, G::SpinJackpot, D, D}));
    EXPECT_EQ(state->SpinsMegaWin().Value(), 1);
}

TEST_F(ReelGroups, TheRegularWinIsDrawnByChanceAndADrawAboveTheirSumKeepsTheTarget) {
    // A stay of one spin on Default shows the drawn target at once. The chances add up to 80, so
    // draws from 81 to 100 pick no win.
    const std::vector<data::SlotReelChangeSetting> rows{
        Row(EReelGroupType::Default, EReelGroupView::Base, 0, 1, 1),
        Row(EReelGroupType::Medium, EReelGroupView::RegularWins, 30, 1000, 1000),
        Row(EReelGroupType::Small, EReelGroupView::RegularWins, 50, 1000, 1000),
        Row(EReelGroupType::SpinHighTry, EReelGroupView::RegularMegaWins, 0, 1000, 1000)};
    // The ranges do not follow the rows: Small with 50 takes 1 to 50, and Medium with 30 takes the
    // next, 51 to 80.
    const struct {
        std::int32_t low;
        std::int32_t high;
        EReelGroupType group;
    } cases[] = {
        {1, 50, EReelGroupType::Small}, {51, 80, EReelGroupType::Medium}, {81, 100, EReelGroupType::Default}};
    for (const auto& c : cases) {
        // the seed whose start draws a number in the range: the mega-win position first, then the number
        std::uint32_t seed = 0;
        for (;; ++seed) {
            engine::app::Random::InitState(seed);
            // The result can only be 1000 and is dropped, but the draw moves the sequence on just
            // as the service's own draw does.
            engine::app::Random::Range(1000, 1001);
            const std::int32_t draw = engine::app::Random::Range(1, 101);
            if (draw >= c.low && draw <= c.high) break;
        }
        // Both are released before their file is removed, so the new state finds no file and
        // starts from defaults.
        service.reset();
        state.reset();
        std::filesystem::remove(files.PathOf("slot_machine"));  // a new player each time
        // Must come right before Start: the search above has moved the sequence on, and the
        // service draws while starting.
        engine::app::Random::InitState(seed);
        Start(rows);
        Spins(1);
        EXPECT_EQ(machine.switches.back(), c.group) << c.low;
        EXPECT_EQ(state->PreviousReelsType().Value(), EReelGroupType::Default);
    }
}

TEST_F(ReelGroups, EveryCountedSpinIsWrittenAndARestartResumesCountersAndGroups) {
    const std::vector<data::SlotReelChangeSetting> rows{
        Row(EReelGroupType::Default, EReelGroupView::Base, 0, 4, 4),
        Row(EReelGroupType::Small, EReelGroupView::RegularWins, 100, 3, 3),
        Row(EReelGroupType::SpinHighTry, EReelGroupView::RegularMegaWins, 0, 6, 6)};
    Start(rows);
    Spins(3);
    // no SaveState: the app may end with the slot screen open
    EXPECT_EQ(Saved(), nlohmann::json::parse(R"({"spinsWin":3,"spinsMegaWin":3,"previousReelsType":0,)"
                                             R"("currentReelsType":0,"wasBetMultipliersEnabledShow":false,)"
                                             R"("wasAutoSpinEnabledShow":false})"));
    // The spins so far survive only through the file; a lost counter would delay the switch
    // expected after one more spin.
    Restart();
    Spins(1);  // the fourth spin on Default
    EXPECT_EQ(machine.switches,
              (std::vector<EReelGroupType>{EReelGroupType::Default, EReelGroupType::Small}));
    Spins(2);  // the sixth counted spin of the mega-win cycle
    EXPECT_EQ(machine.switches.back(), EReelGroupType::SpinHighTry);
    // The uncounted return goes back to the group played before the mega win, Small, and not to
    // Default.
    Spins(1);
    EXPECT_EQ(machine.switches.back(), EReelGroupType::Small);
    service->SaveState();
    const nlohmann::json saved = Saved();
    EXPECT_EQ(saved.value("currentReelsType", -1), static_cast<int>(EReelGroupType::Small));
    EXPECT_EQ(saved.value("previousReelsType", -1), static_cast<int>(EReelGroupType::Small));
    // Counted spins 5 and 6 were on Small; the mega-win spin did not add to the stay.
    EXPECT_EQ(saved.value("spinsWin", -1), 2);
    Restart();
    EXPECT_EQ(machine.switches, (std::vector<EReelGroupType>{EReelGroupType::Small}));
    Spins(1);  // the third spin on Small ends the stay
    EXPECT_EQ(machine.switches.back(), EReelGroupType::Default);
}

TEST_F(ReelGroups, ATableWithoutAMegaWinRowIsRefused) {
    // The only row is a Base one, so there is no mega-win position to draw, and the start itself
    // fails before any spin.
    EXPECT_THROW(Start({Row(EReelGroupType::Default, EReelGroupView::Base, 0, 1, 1)}), std::out_of_range);
}

}  // namespace
}  // namespace terrarch::progression
