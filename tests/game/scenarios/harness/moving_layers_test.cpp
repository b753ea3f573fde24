// A wall case that expects the human not to arrive watches its whole time: without the wall the human walks
// to the end point and the case fails in that frame; with the wall it passes once the time is up.
#include <gtest/gtest.h>

#include "engine/app/log.hpp"
#include "engine/scenario/scenario_runner.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/world/units_moving_layers.hpp"

namespace terrarch::scenarios::units {
namespace {

struct Seen {
    bool humanFound = false;
    bool onEndPoint = false;
    bool swimming = false;
};
Seen gSeen;

/// Notes where the human stands when the run ends, pass or fail, before the world goes.
class WatchedAvoidWall final : public UnitAvoidWallTest {
  public:
    void TearDown() override {
        if (auto* human = Human()) {
            gSeen.humanFound = true;
            gSeen.onEndPoint = human->MapPosition().Value == core::Vector2Short{10, 8};
            gSeen.swimming = human->IsSwimming();
        }
        UnitAvoidWallTest::TearDown();
    }
};

engine::scenario::ScenarioResult RunCase(UnitAvoidWallTest::ValueSource source) {
    gSeen = {};
    engine::scenario::ScenarioInfo info;
    info.className = "WatchedAvoidWall";
    info.methodName = "UnitAvoidWall";
    info.make = [] { return std::make_unique<WatchedAvoidWall>(); };
    info.run = [source](engine::scenario::ScenarioFixture& f) {
        return static_cast<WatchedAvoidWall&>(f).UnitAvoidWall(source);
    };
    return engine::scenario::RunScenario(info, {});
}

UnitAvoidWallTest::ValueSource CannotAvoidWall() {
    for (auto& source : UnitAvoidWallTest::ValueSources())
        if (source.Name == "Unit cannot avoid wall") return source;
    throw std::logic_error("no case \"Unit cannot avoid wall\"");
}

TEST(MovingLayers, AnExpectedFailureFailsInTheFrameTheHumanReachesTheEndPointAndPassesWhenTheTimeIsUp) {
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});

    UnitAvoidWallTest::ValueSource open = CannotAvoidWall();
    open.Walls.clear();
    const auto arrived = RunCase(open);
    EXPECT_FALSE(arrived.passed);
    EXPECT_EQ(arrived.message, "Unit reached end point");
    ASSERT_TRUE(gSeen.humanFound);
    EXPECT_TRUE(gSeen.onEndPoint);
    EXPECT_FALSE(gSeen.swimming);

    const auto walled = RunCase(CannotAvoidWall());
    EXPECT_TRUE(walled.passed) << walled.message;
    ASSERT_TRUE(gSeen.humanFound);
    EXPECT_FALSE(gSeen.onEndPoint);
    // the walled case runs out its 4 s of real time after the open one has already stopped
    EXPECT_GT(walled.frames, arrived.frames);
    EXPECT_GE(walled.virtualSeconds, 4.0);
}

}  // namespace
}  // namespace terrarch::scenarios::units
