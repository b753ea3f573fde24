// The slot machine and the energy it spends: holding the spin button spins once in an era without auto spin
// and again and again in the first era with it, once the player has been told of it; the bet button is
// hidden in an era without bet multipliers and shown in the first era with them, once told; a rewarded
// video restores energy.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scenario/scenario.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/energy_tables.hpp"
#include "game/data/era_type.hpp"
#include "game/data/slot_tables.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/expect.hpp"
#include "game/scenarios/harness/fakes_meta.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/game_test.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/ui_assertions.hpp"

namespace terrarch::scenarios::meta {

using namespace harness;
using engine::scenario::NextFrame;
using engine::scenario::WaitForSeconds;

namespace {

constexpr const char* kSlotMachineButton = "[MenuView] Button - SlotMachine";
constexpr const char* kSpinButton = "[SlotsView] Button - Spin";
constexpr const char* kCloseButton = "[SlotsView] Button - Close";
// the bet button's view is named without the s
constexpr const char* kBetButton = "[SlotView] Button - Bet";
constexpr float kHoldSeconds = 5;

/// The era the game plays in from now on, as the technology tree's era button would set it.
void SetEra(std::int32_t era) {
    TestUtils::Get<persistence::ITechnologiesState>().SetEra(static_cast<data::EEraType>(era));
}

/// Pointer down on the spin button, the hold, pointer up.
Routine HoldSpin() {
    co_yield TestUtils::PointerDown(kSpinButton);
    co_yield WaitForSeconds{kHoldSeconds};
    co_yield TestUtils::PointerUp(kSpinButton);
}

}  // namespace

class EnabledAutospinByEraTest final : public AGameTest {
  public:
    Routine Use_AutoSpinInDifferentEras() {
        co_yield TestUtils::RunGame();
        auto& balance = TestUtils::Get<persistence::IBalanceState>();
        std::int32_t startEnergy = balance.Energy().Value();
        co_yield TestUtils::Press(kSlotMachineButton);
        co_yield NextFrame{};

        // Prehistoric has no auto spin: a hold spins once
        co_yield TestUtils::AssertObjectInactive("[SlotsView] Text_AutoSpin");
        co_yield HoldSpin();
        std::int32_t endEnergy = balance.Energy().Value();
        TestUtils::ExpectEqual("energy after a hold in Prehistoric", startEnergy - 1, endEnergy);
        co_yield TestUtils::Press(kCloseButton);

        // the first era with auto spin: told once, then a hold spins on and on
        SetEra(TestUtils::Get<data::ISlotMachineSettingsDatabase>().GetFirstEraForAutoSpin());
        startEnergy = endEnergy;
        co_yield TestUtils::Press(kSlotMachineButton);
        co_yield WaitForSeconds{0.1f};
        co_yield TestUtils::Press("[AutoSpinEnabledView] Button - Got it!");
        co_yield HoldSpin();
        endEnergy = balance.Energy().Value();
        TestUtils::ExpectLess("energy after a hold in the first era with auto spin", endEnergy, startEnergy - 1);
    }

  protected:
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        DebugSettingsDatabase->AutoSpinWindow = true;
        SlotMachineSettingDatabase->Settings()[0].autoSpinEnabled = false;
    }
};

class EnabledBetMultipliersByEraTest final : public AGameTest {
  public:
    Routine Use_AutoSpinInDifferentEras() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::Press(kSlotMachineButton);
        co_yield NextFrame{};

        // Prehistoric has no bet multipliers: the bet button is hidden
        co_yield TestUtils::CanvasGroupAlpha(kBetButton, 0);
        co_yield TestUtils::Press(kCloseButton);

        // the first era with them: told once, then the bet button shows
        SetEra(TestUtils::Get<data::ISlotMachineSettingsDatabase>().GetFirstEraForBet());
        co_yield TestUtils::Press(kSlotMachineButton);
        co_yield WaitForSeconds{0.1f};
        co_yield TestUtils::Press("[BetMultipliersEnabledView] Button - Got it!");
        co_yield TestUtils::CanvasGroupAlpha(kBetButton, 1);
    }

  protected:
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        // the bet-multipliers announcement is the one under test: its debug switch lets it be due
        DebugSettingsDatabase->BetMultipliersWindow = true;
        SlotMachineSettingDatabase->Settings()[0].multipliersEnabled = false;
    }
};

class RestoreEnergyByVideoTest final : public AGameTest {
  public:
    static constexpr std::int32_t kCooldownSeconds = 1;
    static constexpr std::int32_t kRestoredEnergy = 5;

    Routine Restore_EnergyByVideo() {
        co_yield TestUtils::RunGame();
        co_yield WaitForSeconds{2};
        co_yield TestUtils::Press("[OfferButtonsView] Button - RestoreEnergy");
        auto& balance = TestUtils::Get<persistence::IBalanceState>();
        const std::int32_t expected = balance.Energy().Value() + kRestoredEnergy;
        co_yield TestUtils::Press("[RestoreEnergy] Button - Restore");
        // the emulated video plays out in real time before it grants the energy
        Routine restored = TestUtils::AssertThat(
            "energy restored by the video to " + std::to_string(expected),
            [&balance, expected] { return balance.Energy().Value() == expected; }, 10);
        co_yield std::move(restored);
    }

  protected:
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        core::ResourceSubstitute::AddSubstitute<data::IRestoreEnergyDatabase>(
            std::make_shared<Mock::RestoreEnergyDatabase>(kCooldownSeconds, kRestoredEnergy));
    }
};

TERRARCH_SCENARIO("meta", EnabledAutospinByEraTest, Use_AutoSpinInDifferentEras, 0);
TERRARCH_SCENARIO("meta", EnabledBetMultipliersByEraTest, Use_AutoSpinInDifferentEras, 0);
TERRARCH_SCENARIO("meta", RestoreEnergyByVideoTest, Restore_EnergyByVideo, 0);

}  // namespace terrarch::scenarios::meta
