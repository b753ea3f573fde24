// The fish-place scenario run through the runner on the shipped data: a 32 x 32 deep-ocean world holds
// one fish place before and after a finger stroke and never more; and the program's discovery finds no
// scenario of its class, which carries no mark.
#include "game/scenarios/world/fish_place.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/log.hpp"
#include "engine/scenario/scenario.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/world/settlements/buildings/fish_places.hpp"
#include "tests/game/scenarios/harness/scenario_run.hpp"

namespace terrarch::scenarios::harness {
namespace {

using engine::scenario::Routine;

int gListed = -1;

class FishPlaceRun final : public scenarios::world_scenarios::FishPlaceTest {
  public:
    Routine Body() {
        co_yield FishPlaceGenerationTest();
        gListed = TestUtils::Get<terrarch::world::settlements::IFishPlaceService>().Count();
    }
};

TEST(FishPlace, ADeepOceanWorldKeepsOneFishPlaceThroughAFingerStroke) {
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    gListed = -1;
    auto r = testing::RunOne(&FishPlaceRun::Body, 300000);
    ASSERT_TRUE(r.passed) << r.message;
    // the service lists what the world holds: one, and no second
    EXPECT_EQ(gListed, 1);
}

TEST(FishPlace, TheProgramFindsNoScenarioOfTheClass) {
    const auto& all = engine::scenario::ScenarioRegistry::All();
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), [](const engine::scenario::ScenarioInfo& info) {
        return info.className == "FishPlaceTest";
    }));
}

}  // namespace
}  // namespace terrarch::scenarios::harness
