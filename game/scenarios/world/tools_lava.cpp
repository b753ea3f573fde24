// Lava as the player pours it: fresh yellow lava cools to red and sets into hill, a person caught in it
// dies and is removed, and a volcano pours lava into a world that can still be saved and loaded.
#include <utility>

#include "engine/scenario/scenario.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/entity_match.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/world.hpp"
#include "game/scenarios/world/tools_common.hpp"

namespace terrarch::scenarios::tools {

using namespace harness;
using data::EObjectType;
using data::EToolCategory;
using data::ETileType;
using data::EToolType;
using engine::scenario::WaitForSeconds;
using TestUtils::GameEntity;

class LavaToolTest final : public AUniformToolTest<16, ETileType::Plain> {
  public:
    Routine LavaCooling_Test() {
        co_yield Configure();
        co_yield UseLavaTool();
        TestUtils::SetTimeScale(5);
        Check(TestUtils::HasTile(ETileType::YellowLava), "No yellow lava was set");
        co_yield WaitForSeconds{20};
        Check(TestUtils::HasTile(ETileType::RedLava), "Lava doesn't get red");
        co_yield WaitForSeconds{20};
        Check(TestUtils::HasTile(ETileType::Hill), "Lava doesn't turn to hill");
    }

    Routine LavaBurning_Test() {
        co_yield Configure();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Human);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield UseLavaTool();
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        TestUtils::SetTimeScale(5);
        // dead or alive: the person must be gone from the world
        co_yield TestUtils::AssertEntityMatch<GameEntity>("Unit death in lava")
            .SetTimeout(10)
            .SetEntityMatch([](GameEntity& entity) {
                return entity.IsUnit() && entity.HasObjectType() && entity.ObjectType().Value == EObjectType::Human;
            })
            .SetCount(0)
            .Build();
    }

    /// A disc of sand in the middle of the plain.
    static Routine Configure() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(EToolType::Sand);
        co_yield TestUtils::SelectBrush("circle", 3);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
    }

    /// Ten lava-rain uses at the centre, each over before the next.
    static Routine UseLavaTool() {
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::NaturePhenomena);
        co_yield TestUtils::ClickOnToolView(EToolType::LavaRain);
        for (int i = 0; i < 10; ++i)
            co_yield TestUtils::UseTool(TestUtils::MapCenter());
    }
};

TERRARCH_SCENARIO("tools", LavaToolTest, LavaCooling_Test, 120000);
TERRARCH_SCENARIO("tools", LavaToolTest, LavaBurning_Test, 0);

class VolcanoToolTest final : public AUniformToolTest<16, ETileType::Plain> {
  public:
    Routine VolcanoTool_Test() {
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::NaturePhenomena);
        co_yield TestUtils::ClickOnToolView(EToolType::Volcano);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        // no limit of its own: the runner's ends it
        co_yield engine::scenario::WaitUntil{[] { return TestUtils::HasTile(ETileType::YellowLava); }};
        co_yield TestUtils::SaveWorld();
        co_yield TestUtils::LoadWorld();
    }
};

TERRARCH_SCENARIO("tools", VolcanoToolTest, VolcanoTool_Test, 0);

}  // namespace terrarch::scenarios::tools
