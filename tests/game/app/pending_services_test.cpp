// The game scene's stand-ins for services still to come: the settlement-bot services that do nothing yet
// and say so once, and brains without works.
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

TEST(PendingServices, ABuildingGetsABrainWithoutWorks) {
    ecs::core::Contexts contexts;
    ecs::core::test::ManualTime time;
    PendingActionInitializeService actions(time);
    auto& tower = contexts.Game().CreateEntity();
    actions.InitializeDefaultBrain(tower);
    ASSERT_TRUE(tower.HasBrain());
    EXPECT_TRUE(tower.Brain().Value->Works().empty());
    EXPECT_EQ(tower.Task().Value, world::units::ETaskType::None);
    EXPECT_TRUE(tower.Memory().Value->empty());
}

}  // namespace
}  // namespace terrarch::app
