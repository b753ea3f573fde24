// The guided first game as a new player plays it: hints dismissed by tapping the dimmed background, people
// placed with the Human tool, three prepared spins that each cost energy and win coins, the first
// architecture technology learned for coins, and the tutorial's background gone at the end.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/scenario/scenario.hpp"
#include "game/data/technology_tables.hpp"
#include "game/data/tool_type.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/generated/tutorial_entity.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/expect.hpp"
#include "game/scenarios/harness/game_test.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/ui_assertions.hpp"
#include "game/scenarios/harness/waits.hpp"
#include "game/ui/screens/slots_window.hpp"
#include "game/ui/screens/technologies_window.hpp"
#include "game/ui/screens/tutorial_windows.hpp"
#include "game/ui/shell/settings_panels.hpp"

namespace terrarch::scenarios::meta {

using namespace harness;
using engine::scenario::WaitForSeconds;

class TutorialTest final : public AGameTest {
  public:
    bool EnableTutorial() const override { return true; }

    Routine Tutorial_Test() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::AssertUiViewActive<ui::screens::TutorialView>(2);
        co_yield Skip(1);

        co_yield ReachStep("choose_human_tool");
        co_yield TestUtils::ClickOnToolView(data::EToolType::Human);
        co_yield ReachStep("draw_human_click");
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield Skip(1);
        co_yield WaitForSeconds{2};
        co_yield Skip(1);

        co_yield ReachStep("open_slot_machine");
        co_yield TestUtils::Press("[MenuView] Button - SlotMachine");
        co_yield TestUtils::AssertUiViewActive<ui::screens::SlotsView>(2);
        co_yield ReachStep("press_spin");
        auto& balance = TestUtils::Get<persistence::IBalanceState>();
        for (int spin = 1; spin <= 3; ++spin) {
            const std::int32_t coins = balance.Coins().Value();
            const std::int32_t energy = balance.Energy().Value();
            co_yield WaitForSeconds{0.1f};
            co_yield TestUtils::Press("[SlotsView] Button - Spin");
            co_yield WaitForSeconds{3};
            const std::string which = "tutorial spin " + std::to_string(spin);
            TestUtils::ExpectGreater("coins after " + which, balance.Coins().Value(), coins);
            TestUtils::ExpectLess("energy after " + which, balance.Energy().Value(), energy);
        }
        co_yield Skip(1);
        co_yield ReachStep("close_slot_machine");
        co_yield TestUtils::Press("[SlotsView] Button - Close");
        co_yield TestUtils::AssertUiViewInactive<ui::screens::SlotsView>(2);

        co_yield TestUtils::AssertUiViewActive<ui::framework::SettingButtonView>(2);
        // this button's name has no blank after the dash
        co_yield ReachStep("open_technology");
        co_yield TestUtils::Press("[MenuView] Button -Technologies");
        co_yield TestUtils::AssertUiViewActive<ui::screens::TechnologiesView>(2);
        const std::vector<data::TechnologySettings>& rows =
            TestUtils::Get<data::ITechnologyDatabase>().Settings();
        const auto architecture = std::find_if(rows.begin(), rows.end(), [](const data::TechnologySettings& row) {
            return row.Name() == data::ETechnologyType::Architecture1;
        });
        if (architecture == rows.end()) throw std::runtime_error("[TutorialTest] No technology row Architecture1");
        co_yield ReachStep("press_architecture_technology");
        const std::string technologyButton = "[TechnologyItemView] Button - Technology" + architecture->id.ToString();
        co_yield TestUtils::Press(technologyButton);
        co_yield ReachStep("press_buy_architecture");
        co_yield TestUtils::Press("[BuyTechnologyView] Button - Buy");
        co_yield WaitForSeconds{0.1f};
        co_yield ReachStep("close_technology");
        co_yield TestUtils::Press("[TechnologiesView] Button - Close");
        co_yield Skip(1);
        co_yield TestUtils::AssertUiViewInactive<ui::screens::TutorialBackgroundView>(2);
    }

  private:
    /// Waits until the tutorial runs the step called `name`: a step listens for its target's click only
    /// once it has started, and a press delivered straight to the object, as the harness does, is not
    /// held back by the previous step's background the way a player's tap is.
    static Routine ReachStep(std::string name) {
        // built outside the co_yield: a temporary of a yielded expression is not safe here
        const std::string condition = "tutorial step " + name;
        Routine reached = TestUtils::AssertThat(
            condition,
            [name] {
                const ecs::generated::TutorialEntity* step = TestUtils::Get<ecs::core::ITutorialUtils>().StepEntity();
                return step != nullptr && step->StepName().Name == name;
            },
            kStepTimeout);
        co_yield std::move(reached);
    }
    static constexpr float kStepTimeout = 10;

    /// Dismisses `count` hints, each by a tap on the tutorial's dimmed background.
    static Routine Skip(int count) {
        for (int i = 0; i < count; ++i) {
            co_yield WaitForSeconds{0.5f};
            co_yield TestUtils::Press("[TutorialBackgroundView] Button - Background");
        }
    }
};

TERRARCH_SCENARIO("meta", TutorialTest, Tutorial_Test, 0);

}  // namespace terrarch::scenarios::meta
