// Achievements the slot machine earns: energy spent on a spin, coins won, the jackpot, automatic spins.
#include <cstdint>

#include "engine/scenario/scenario.hpp"
#include "game/data/achievement_variables.hpp"
#include "game/data/slot_tables.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/progression/services/slot_machine_service.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/progression.hpp"
#include "game/scenarios/harness/waits.hpp"
#include "game/scenarios/meta/achievements_base.hpp"
#include "game/ui/screens/slots_window.hpp"

namespace terrarch::scenarios::meta {

using namespace harness;
using data::EAchievementType;
using engine::scenario::NextFrame;
using engine::scenario::WaitForSeconds;

namespace {

// Objects are found by these literal names, so a button renamed in the interface must be renamed
// here too.
constexpr const char* kSlotMachineButton = "[MenuView] Button - SlotMachine";
constexpr const char* kSpinButton = "[SlotsView] Button - Spin";
// The balance the coins and energy scenarios start from. The other two scenarios never set energy
// and play with whatever the started game gives them.
constexpr std::int32_t kSpinEnergy = 100;

/// The menu's slot-machine button, then the slot-machine view shown.
Routine OpenSlotMachine() {
    co_yield TestUtils::Press(kSlotMachineButton);
    co_yield TestUtils::AssertUiViewActive<ui::screens::SlotsView>(2);
}

// Overwrites the balance instead of adding to it, so the amount before the first spin is known
// whatever the game started with. Callers use it after RunGame.
void SetEnergy(std::int32_t energy) { TestUtils::Get<persistence::IBalanceState>().Energy().Set(energy); }

}  // namespace

class AutoSpinAchievementTest final : public AAchievementTest {
  public:
    // The scenario plays in the slot window, so a tiny map will do.
    std::int32_t MapSize() const override { return 4; }
    EAchievementType AchievementType() const override { return EAchievementType::AutoSpin; }

    Routine AutoSpin_Achievement_Test_Success() {
        co_yield TestUtils::RunGame();
        // Comes after the game has started and before the first spin, so that the count is in
        // place when the spins happen.
        SetCount<data::SlotUseAutoSpinAchievementVariable>();
        co_yield OpenSlotMachine();
        // Raised only once the window is open, so the presses and view checks of OpenSlotMachine
        // run at normal speed.
        TestUtils::SetTimeScale(5);
        // the spin at the press is not automatic; held past a second, the machine spins on by itself
        co_yield TestUtils::PointerDown(kSpinButton);
        // Must stay longer than the one second after which the machine spins by itself; a shorter
        // hold would be an ordinary press.
        co_yield WaitForSeconds{2};
        co_yield TestUtils::PointerUp(kSpinButton);
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(AchievementType(),
                                                                          "Auto Spin Achievement Available");
        // Kept for last, as the assertion above still needs the running game.
        TestUtils::ClearContexts();
    }
};

class CoinsEarnAchievementTest final : public AAchievementTest {
  public:
    EAchievementType AchievementType() const override { return EAchievementType::CoinsEarning; }

    Routine Coins_Earn_Achievement_Test_Success() {
        co_yield TestUtils::RunGame();
        co_yield NextFrame{};
        SetCount<data::CoinEarnAchievementVariable>();
        co_yield OpenSlotMachine();
        // Set once, ahead of the loop: nothing tops the balance up between the five presses, so
        // they all draw on this one amount.
        SetEnergy(kSpinEnergy);
        TestUtils::SetTimeScale(5);
        // The reels are left to chance here, unlike in the jackpot scenario, so the coins have to
        // come from several spins. The wait after each press lets that spin finish before the next
        // press, and the last one lets the winnings arrive before the assertion: 5 × 3 = 15
        // seconds in all.
        for (int i = 0; i < 5; ++i) {
            co_yield TestUtils::Press(kSpinButton);
            co_yield WaitForSeconds{3};
        }
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(AchievementType(),
                                                                          "Coins Earn Achievement Available");
        TestUtils::ClearContexts();
    }
};

class JackpotAchievementTest final : public AAchievementTest {
  public:
    std::int32_t MapSize() const override { return 4; }
    EAchievementType AchievementType() const override { return EAchievementType::Jackpot; }

    Routine Jackpot_Achievement_Test_Success() {
        co_yield TestUtils::RunGame();
        SetCount<data::SlotWinAchievementVariable>();
        co_yield OpenSlotMachine();
        // Has to come before the press: it selects the jackpot reels for the spin to come, so a
        // single spin is enough and the result does not hang on luck.
        TestUtils::Get<progression::ISlotMachineService>().SetReelsType(data::EReelGroupType::SpinJackpot, true);
        co_yield TestUtils::Press(kSpinButton);
        // The time scale is not raised in this scenario, so the spin gets four seconds at normal
        // speed.
        co_yield WaitForSeconds{4};
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(AchievementType(),
                                                                          "Jackpot Achievement Available");
        TestUtils::ClearContexts();
    }
};

class SpendEnergyAchievementTest final : public AAchievementTest {
  public:
    EAchievementType AchievementType() const override { return EAchievementType::EnergySpend; }

    Routine Energy_Spend_Achievement_Test_Success() {
        co_yield TestUtils::RunGame();
        co_yield NextFrame{};
        SetCount<data::SpendEnergyAchievementVariable>();
        co_yield OpenSlotMachine();
        SetEnergy(kSpinEnergy);
        // One press is enough, and no wait for the reels follows: what counts here is the energy
        // spent, not what the spin wins.
        co_yield TestUtils::Press(kSpinButton);
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(AchievementType(),
                                                                          "Energy Spend Achievement Available");
        TestUtils::ClearContexts();
    }
};

// Each line ties a scenario to its class and method by name, so renaming either means changing its
// line as well.
TERRARCH_SCENARIO("achievements", AutoSpinAchievementTest, AutoSpin_Achievement_Test_Success, 0);
TERRARCH_SCENARIO("achievements", CoinsEarnAchievementTest, Coins_Earn_Achievement_Test_Success, 0);
TERRARCH_SCENARIO("achievements", JackpotAchievementTest, Jackpot_Achievement_Test_Success, 0);
TERRARCH_SCENARIO("achievements", SpendEnergyAchievementTest, Energy_Spend_Achievement_Test_Success, 0);

}  // namespace terrarch::scenarios::meta
