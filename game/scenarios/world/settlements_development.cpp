// The game's own settlement logic, with no scripted bot: ten humans found a settlement that builds a main
// hut and a hut; a hundred humans in five groups live through floods and rain on a large map (the load
// world, which the settlement-load benchmark also plays).
#include <functional>
#include <memory>

#include "engine/scenario/scenario.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/unit_ai.hpp"
#include "game/data/unit_settings.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/fakes_databases.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/fakes_states.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/world.hpp"
#include "game/scenarios/world/settlements_building.hpp"
#include "game/scenarios/world/settlements_development.hpp"

namespace terrarch::scenarios::settlements {

using namespace harness;
using data::EObjectType;
using data::EToolCategory;
using data::EToolType;
using TestUtils::GameEntity;

namespace {

// Taps humans into a forest and leaves the founding and building to the game, then waits for
// finished buildings or simply lets time pass. The small world must produce two finished buildings
// in turn, while the load world, whose methods are defined further down, settles, floods and rains
// on a large map before its scenario plays on. Substitutes for the map, the technologies and the
// databases are set in SubstituteResources, apart from the routines that play.
class SettlementDevelopmentTest final : public harness::AGameTest {
  public:
    Routine SettlementDevelopment_Test() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Human);
        for (int i = 0; i < 10; ++i)
            co_yield TestUtils::UseTool(TestUtils::MapCenter());
        SetTimeScale(5);
        // Accepts only a building with no work left, so a site still under construction does not
        // end either wait.
        const std::function<bool(GameEntity&)> complete = IsProgressComplete;
        Routine mainHut = TestUtils::HasGameEntityType(EObjectType::HumanMainHut, complete, 1, 60);
        co_yield std::move(mainHut);
        // This limit of 20 starts only after the main hut is complete, so time spent on the main
        // hut is not taken from it.
        Routine hut = TestUtils::HasGameEntityType(EObjectType::HumanHut, complete, 1, 20);
        co_yield std::move(hut);
    }

  protected:
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        Mock::MapWithSize(32, data::ETileType::Forest);
        Mock::TechnologyState::Apply();
    }
};

/// A load run: it fails only on an error of the game or the harness.
class ManySettlementCrashTest final : public ALoadWorldTest {
  public:
    Routine ManySettlementCrash_Test() {
        // Twenty humans on each of the five positions make 100.
        co_yield SettleAndFlood(20);
        // SettleAndFlood ends at scale 1, so the speed has to be raised again; 30 s of real time
        // then play about 300 s of game time.
        SetTimeScale(10);
        co_yield WaitForSecondsRealtime{30};
    }
};

/// Prepares a forest map and ends after one frame without starting the game.
class ShipyardTest final : public harness::AGameTest {
  public:
    Routine Shipyard_Test() { co_yield TestUtils::SkipFrames(1); }

  protected:
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        Mock::MapWithSize(64, data::ETileType::Forest);
    }
};

}  // namespace

void ALoadWorldTest::SubstituteResources() {
    AGameTest::SubstituteResources();
    Mock::MapWithSize(128, data::ETileType::Forest);
    Mock::TechnologyState::Apply();
    // The two databases work together: one keeps units from getting hungry, the other is given
    // Eating as the action brains go without. With only one of them, food could still draw humans
    // away from the load being measured.
    core::ResourceSubstitute::AddSubstitute<data::IUnitSettingsDatabase>(
        std::make_shared<Mock::UnitSettingDatabase>());
    core::ResourceSubstitute::AddSubstitute<data::IBrainActionsDatabase>(
        std::make_shared<Mock::BrainActionDatabase>(data::EActionType::Eating));
}

Routine ALoadWorldTest::SettleAndFlood(int humansPerSite) {
    co_yield TestUtils::RunGame();
    co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
    co_yield TestUtils::ClickOnToolView(EToolType::Human);
    // The tool is picked once and stays in hand for all the taps. One position gets all its humans
    // before the next one starts.
    for (const core::Vector2Short position : SettlementPositions)
        for (int i = 0; i < humansPerSite; ++i)
            co_yield TestUtils::UseTool(position);
    SetTimeScale(10);
    co_yield WaitForSecondsRealtime{30};
    // The flood and the rain are laid at normal speed, so the world does not race ahead between
    // one tap and the next.
    SetTimeScale(1);
    co_yield FillMap(EToolCategory::Landscape, EToolType::Ocean);
    co_yield FillMap(EToolCategory::NaturePhenomena, EToolType::Rain);
}

Routine ALoadWorldTest::FillMap(EToolCategory category, EToolType tool) {
    co_yield TestUtils::ClickOnToolCategoryTab(category);
    co_yield TestUtils::ClickOnToolView(tool);
    co_yield TestUtils::SelectBrush("rect", 3);
    // The taps are 32 apart, which makes 4 × 4 = 16 of them, one near the middle of each 32 × 32
    // block: 15 for tiles 0 to 31, 47 for 32 to 63, up to 111 for 96 to 127.
    for (const std::int16_t x : {15, 47, 79, 111})
        for (const std::int16_t y : {15, 47, 79, 111})
            co_yield TestUtils::UseTool(core::Vector2Short{x, y});
}

TERRARCH_SCENARIO("settlements", SettlementDevelopmentTest, SettlementDevelopment_Test, 80000);
TERRARCH_SCENARIO("settlements", ManySettlementCrashTest, ManySettlementCrash_Test, 300000);
TERRARCH_SCENARIO("settlements", ShipyardTest, Shipyard_Test, 280000);

}  // namespace terrarch::scenarios::settlements
