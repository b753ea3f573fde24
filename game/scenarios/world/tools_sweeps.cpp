// Every tool a tab of the tool panel shows, used once at the map centre in the panel's order: each must be
// chosen and applied without an error from the game.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/scenario/scenario.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/game_test.hpp"
#include "game/scenarios/harness/input.hpp"

namespace terrarch::scenarios::tools {

using namespace harness;
using data::EToolCategory;
using data::EToolType;
using engine::scenario::WaitForSeconds;

namespace {

/// The tab's tools as shown right after it opened, each chosen and used at the centre; the first with the
/// brush "circle" 2, each followed by 2 s of game time.
Routine SweepWithBrush(EToolCategory category) {
    co_yield TestUtils::RunGame();
    co_yield TestUtils::ClickOnToolCategoryTab(category);
    co_yield WaitForSeconds{TestUtils::SMALL_INTERRUPTION};
    const std::vector<EToolType> tools = TestUtils::GetCurrentVisibleTools();
    for (std::size_t i = 0; i < tools.size(); ++i) {
        co_yield TestUtils::ClickOnToolView(tools[i]);
        if (i == 0) co_yield TestUtils::SelectBrush("circle", 2);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield WaitForSeconds{TestUtils::BIG_INTERRUPTION};
    }
}

}  // namespace

class DestroyToolsTest final : public AToolGameTest {
  public:
    Routine DestroyTools_Test() { return SweepWithBrush(EToolCategory::Destroy); }
};

TERRARCH_SCENARIO("tools", DestroyToolsTest, DestroyTools_Test, 0);

class NaturalPhenomenaToolsTest final : public AToolGameTest {
  public:
    Routine NaturalPhenomenaTools_Test() { return SweepWithBrush(EToolCategory::NaturePhenomena); }
};

TERRARCH_SCENARIO("tools", NaturalPhenomenaToolsTest, NaturalPhenomenaTools_Test, 0);

class UnitToolsTest final : public AToolGameTest {
  public:
    static constexpr std::array<EToolType, 2> ToolExclude{EToolType::SelectHuman, EToolType::SelectSettlement};

    Routine UnitTools_Test() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
        const std::vector<EToolType> tools = TestUtils::GetCurrentVisibleTools();
        for (EToolType tool : tools) {
            if (std::find(ToolExclude.begin(), ToolExclude.end(), tool) != ToolExclude.end()) continue;
            co_yield TestUtils::ClickOnToolView(tool);
            co_yield TestUtils::UseTool(TestUtils::MapCenter());
        }
    }
};

TERRARCH_SCENARIO("tools", UnitToolsTest, UnitTools_Test, 0);

}  // namespace terrarch::scenarios::tools
