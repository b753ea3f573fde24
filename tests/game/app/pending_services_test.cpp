// The game scene's stand-ins for services still to come: projectiles that are not drawn but still arrive
// when their flight would end, particles played only by the strategies bound, and the settlement-bot
// services that do nothing yet and say so once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "game/app/pending_services.hpp"
#include "game/data/particle_effect_type.hpp"
#include "game/data/particles.hpp"
#include "game/ecs/core/contexts.hpp"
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

TEST(PendingServices, TheSettlementBotStandInsDoNothingAndSayWhatIsMissingOnce) {
    std::vector<std::string> lines;
    engine::app::Connection sink = engine::app::Log::AddSink(
        [&lines](engine::app::LogLevel, std::string_view line) { lines.emplace_back(line); });
    PendingSettlementBotContextsHolder botContexts;
    PendingSettlementBotExecutor bot;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(botContexts.Contexts().empty());
        EXPECT_EQ(botContexts.Find(ecs::core::Uid{4}), nullptr);
        bot.Execute(botContexts.Contexts());
    }
    EXPECT_EQ(bot.StepCount(), 3);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[PendingSettlementBotContextsHolder] No settlement has a bot yet: no bot contexts",
                         "[PendingSettlementBotExecutor] Settlement bots do not run yet: no settlement bot"}));
}

}  // namespace
}  // namespace terrarch::app
