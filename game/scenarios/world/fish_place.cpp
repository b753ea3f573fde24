// The fish-place scenario. A 32 x 32 world's 1024 tiles aim at no fish place at all (one per 3300
// tiles), yet the generation tries once a second while the count does not exceed that aim: so the
// world holds one as soon as a placement succeeds, and never a second.
#include "game/scenarios/world/fish_place.hpp"

#include "engine/scene/scene.hpp"  // input.hpp's view search needs the whole scene
#include "game/data/object_type.hpp"
#include "game/data/tile_type.hpp"
#include "game/data/tool_type.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/world.hpp"

namespace terrarch::scenarios::world_scenarios {

using namespace harness;
using engine::scenario::Routine;
using engine::scenario::WaitForSeconds;

void FishPlaceTest::SubstituteResources() {
    AGameTest::SubstituteResources();
    Mock::MapWithSize(32, data::ETileType::DeepOcean);
    TestUtils::ClearPersistence();
}

Routine FishPlaceTest::FishPlaceGenerationTest() {
    co_yield TestUtils::RunGame();
    co_yield TestUtils::HasGameEntityType(data::EObjectType::FishPlace, 1, 1);
    // the finger paints the tile under the touch, deep ocean, over the brush's square
    co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Landscape);
    co_yield TestUtils::ClickOnToolView(data::EToolType::Finger);
    co_yield TestUtils::SelectBrush("rect", 3);
    co_yield TestUtils::Click(TestUtils::CenterScreen());
    co_yield WaitForSeconds{5};
    co_yield TestUtils::HasGameEntityType(data::EObjectType::FishPlace, 1, 10);
}

}  // namespace terrarch::scenarios::world_scenarios
