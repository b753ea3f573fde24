// The game scene's stand-ins for services still to come: projectiles that are not drawn but still arrive
// when their flight would end.
#include <gtest/gtest.h>

#include "game/app/pending_services.hpp"
#include "game/data/particles.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"

namespace terrarch::app {
namespace {

TEST(PendingServices, AProjectileArrivesWhenItsFlightWouldEnd) {
    ecs::core::test::ManualTime time;
    PendingProjectileViewerService viewer(time);
    std::vector<int> arrived;
    viewer.Play(data::EProjectileType::Arrow, {0, 0}, {3, 4}, 5.0f).Subscribe([&arrived] { arrived.push_back(1); });
    viewer.Play(data::EProjectileType::FireBall, {0, 0}, {0, 1}, 2.0f).Subscribe([&arrived] { arrived.push_back(2); });
    viewer.Tick();
    EXPECT_TRUE(arrived.empty());
    time.time = 0.5f;  // the fire ball's half tile at 2 a second
    viewer.Tick();
    EXPECT_EQ(arrived, (std::vector<int>{2}));
    time.time = 1.0f;  // the arrow's five tiles at 5 a second
    viewer.Tick();
    EXPECT_EQ(arrived, (std::vector<int>{2, 1}));
    EXPECT_EQ(viewer.FlightCount(), 0u);
}

}  // namespace
}  // namespace terrarch::app
