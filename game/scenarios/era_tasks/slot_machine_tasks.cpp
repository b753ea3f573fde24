// The slot-machine era tasks: earning coins with jackpot spins, automatic spins, wins with a reel symbol,
// and spending energy, all through the slot-machine window.
#include "engine/scenario/scenario.hpp"
#include "engine/scene/scene.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/progression/services/slot_machine_service.hpp"
#include "game/scenarios/era_tasks/era_task_test.hpp"
#include "game/scenarios/era_tasks/rules.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/progression.hpp"
#include "game/scenarios/harness/ui_assertions.hpp"

namespace terrarch::scenarios::era_tasks {

using namespace harness;
using engine::scenario::WaitForSeconds;
namespace Meta = TestUtils::MetaElements;

namespace {
// Plays the slot machine through its window buttons until the era tasks complete. A scenario
// starts from cleared persistence with the progress slider at 0 of 2, opens the window, spins,
// closes it, skips the reward views and asserts completion. Energy arrives in two ways: the coin
// scenario writes it to the running game's balance, while the automatic-spin and energy-spending
// ones put it in the debug settings from SubstituteResources. Those two also store their loop
// counts there, so that override must run before the routine. Where the outcome of a spin matters,
// the reel group is fixed through the slot-machine service before the button is pressed.
constexpr const char* kSlotMachineButton = "[MenuView] Button - SlotMachine";
constexpr const char* kBetButton = "[SlotView] Button - Bet";
constexpr const char* kSpinButton = "[SlotsView] Button - Spin";
constexpr const char* kCloseButton = "[SlotsView] Button - Close";

Routine StartWithEmptyBar() {
    TestUtils::ClearPersistence();
    co_yield TestUtils::RunGame();
    co_yield TestUtils::AssertSlider(Meta::kEraProgressSlider, 0, 2);
}

Routine PressTimes(const char* button, int times) {
    for (int i = 0; i < times; ++i)
        co_yield TestUtils::Press(button);
}
}  // namespace

class EarnCoinsEraTaskStrategyTest final : public AEraTaskTest<data::EarnCoinsTaskVariable> {
  public:
    data::EEraTaskStrategy EraTaskStrategy() const override { return data::EEraTaskStrategy::EarnCoins; }

    Routine Earn_Coins_Success() {
        co_yield StartWithEmptyBar();
        auto& balance = TestUtils::Get<persistence::IBalanceState>();
        auto& slotMachine = TestUtils::Get<progression::ISlotMachineService>();
        const std::int32_t spins = EarnCoinsRules::Spins(MaxDesiredCount());
        // The energy is set before the window opens and covers exactly the planned spins: a target
        // of 3000000 coins gives 1.5, so 2 spins and 40 energy.
        balance.Energy().Set(EarnCoinsRules::Energy(spins));
        co_yield TestUtils::Press(kSlotMachineButton);
        TestUtils::SetTimeScale(5);
        // The bet goes up before the first spin because the spin count assumes the coins of a
        // jackpot at this bet. At a lower bet the same number of spins would fall short of the
        // target.
        co_yield PressTimes(kBetButton, EarnCoinsRules::COUNT_CLICKS_ON_BET_BUTTON);
        for (int i = 0; i < spins; ++i) {
            // Set again on every pass, so the result of a spin doesn't depend on whether the
            // choice outlasts the previous one.
            slotMachine.SetReelsType(data::EReelGroupType::SpinJackpot, true);
            co_yield TestUtils::Press(kSpinButton);
            co_yield WaitForSeconds{4};
        }
        co_yield TestUtils::Press(kCloseButton);
        // The tasks share one run of spins, so their rewards are skipped together once the window
        // is closed, one per desired variable.
        co_yield Meta::SkipEraRewardViewForSeveralTasks(static_cast<int>(DesiredVariables.size()));
        co_yield Meta::AssertEraTasksCompleted(EraTasks());
    }
};

class SlotAutoSpinEraTaskStrategyTest final : public AEraTaskTest<data::SlotUseAutoSpinTaskVariable> {
  public:
    data::EEraTaskStrategy EraTaskStrategy() const override { return data::EEraTaskStrategy::SlotAutoSpin; }

    Routine Slot_Auto_Spin_Success() {
        co_yield StartWithEmptyBar();
        co_yield TestUtils::Press(kSlotMachineButton);
        TestUtils::SetTimeScale(5);
        // One pass is one use of automatic spin: the button is held for 2 seconds, released, and
        // pressed again 2 seconds later. With a target of 4 that makes 4 passes, on a start energy
        // of 4 * 3 = 12.
        for (int i = 0; i < _maxCountAutoSpinUsage; ++i) {
            co_yield TestUtils::PointerDown(kSpinButton);
            co_yield WaitForSeconds{2};
            co_yield TestUtils::PointerUp(kSpinButton);
            co_yield WaitForSeconds{2};
            co_yield TestUtils::Press(kSpinButton);
            co_yield WaitForSeconds{1};
        }
        co_yield TestUtils::Press(kCloseButton);
        co_yield Meta::SkipEraRewardViewForSeveralTasks(static_cast<int>(DesiredVariables.size()));
        co_yield Meta::AssertEraTasksCompleted(EraTasks());
    }

  protected:
    void SubstituteResources() override {
        // The base substitution goes first, so that the start energy written below is the one that
        // stays.
        AEraTaskTest::SubstituteResources();
        _maxCountAutoSpinUsage = MaxDesiredCount();
        DebugSettingsDatabase->DebugStartEnergy =
            data::DebugStartEnergy{AutoSpinRules::StartEnergy(_maxCountAutoSpinUsage)};
    }

  private:
    // Stays 0 until SubstituteResources runs; with 0 the routine would open and close the window
    // without spinning.
    std::int32_t _maxCountAutoSpinUsage = 0;
};

class SlotWinEraTaskTest final : public AEraTaskTest<data::SlotWinTaskVariable> {
  public:
    data::EEraTaskStrategy EraTaskStrategy() const override { return data::EEraTaskStrategy::SlotWin; }

    Routine Slot_Win_Success() {
        co_yield StartWithEmptyBar();
        auto& slotMachine = TestUtils::Get<progression::ISlotMachineService>();
        TestUtils::SetTimeScale(5);
        for (const auto& entry : DesiredVariables) {
            // The window is opened and closed for each symbol, so that the reward of that symbol
            // can be skipped before the next spin is prepared.
            co_yield TestUtils::Press(kSlotMachineButton);
            // A symbol without a reel group throws here, before the spin, and the scenario name in
            // the message tells which test asked for it.
            slotMachine.SetReelsType(GetReelGroupBySymbol(entry.SymbolType(), ScenarioName()), true);
            co_yield TestUtils::Press(kSpinButton);
            co_yield WaitForSeconds{4};
            co_yield TestUtils::Press(kCloseButton);
            co_yield Meta::SkipEraRewardView();
        }
        co_yield Meta::AssertEraTasksCompleted(EraTasks());
    }
};

class SpendEnergyEraTaskStrategyTest final : public AEraTaskTest<data::SpendEnergyTaskVariable> {
  public:
    data::EEraTaskStrategy EraTaskStrategy() const override { return data::EEraTaskStrategy::SpendEnergy; }

    Routine Spend_Energy_Success() {
        co_yield StartWithEmptyBar();
        co_yield TestUtils::Press(kSlotMachineButton);
        TestUtils::SetTimeScale(5);
        co_yield PressTimes(kBetButton, SpendEnergyRules::COUNT_CLICKS_ON_BET_BUTTON);
        // The reels are left to chance, since what counts is the energy spent. A target of 250
        // takes 3 spins at 100 each, 300 in total, provided the bet was raised first.
        for (int i = 0; i < _countScrollsForCompleteTasks; ++i) {
            co_yield TestUtils::Press(kSpinButton);
            co_yield WaitForSeconds{4};
        }
        co_yield TestUtils::Press(kCloseButton);
        co_yield Meta::SkipEraRewardViewForSeveralTasks(static_cast<int>(DesiredVariables.size()));
        co_yield Meta::AssertEraTasksCompleted(EraTasks());
    }

  protected:
    void SubstituteResources() override {
        AEraTaskTest::SubstituteResources();
        _countScrollsForCompleteTasks = SpendEnergyRules::Spins(MaxDesiredCount());
        DebugSettingsDatabase->DebugStartEnergy =
            data::DebugStartEnergy{SpendEnergyRules::StartEnergy(_countScrollsForCompleteTasks)};
    }

  private:
    std::int32_t _countScrollsForCompleteTasks = 0;
};

TERRARCH_SCENARIO("era_tasks", EarnCoinsEraTaskStrategyTest, Earn_Coins_Success, 0);
TERRARCH_SCENARIO("era_tasks", SlotWinEraTaskTest, Slot_Win_Success, 0);
TERRARCH_SCENARIO("era_tasks", SlotAutoSpinEraTaskStrategyTest, Slot_Auto_Spin_Success, 0);
TERRARCH_SCENARIO("era_tasks", SpendEnergyEraTaskStrategyTest, Spend_Energy_Success, 0);

}  // namespace terrarch::scenarios::era_tasks
