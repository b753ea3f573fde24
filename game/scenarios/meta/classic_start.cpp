// The road every scenario takes: a Classic world started through the splash and the main menu by a press
// on its button, a tab of the tool panel pressed, and the world reloaded from its autosave.
#include "engine/app/frame_loop.hpp"
#include "engine/scenario/scenario.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/game_test.hpp"
#include "game/ui/screens/tool_panel_views.hpp"
#include "game/world/map/storage/map_entity.hpp"

namespace terrarch::scenarios::meta {

using namespace harness;

class ClassicStartTest final : public AGameTest {
  public:
    /// The tool panel of a new world lists the unit tools once their tab is pressed.
    Routine RunGameShowsTheToolPanel() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::Press("[ToolPanelView] Button - UnitTabItemView");
        co_yield TestUtils::WaitFor(
            std::make_shared<ObjectAppeared>("[ToolPanelView] Button - ToolItemView0"));
        co_yield TestUtils::AssertUiViewActive<ui::screens::ToolPanelView>();
    }
};

TERRARCH_SCENARIO("meta", ClassicStartTest, RunGameShowsTheToolPanel, 60000);

}  // namespace terrarch::scenarios::meta
