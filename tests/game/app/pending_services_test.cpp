// The game scene's stand-ins for services still to come: the settlement-bot services that do nothing yet
// and say so once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "game/app/pending_services.hpp"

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

}  // namespace
}  // namespace terrarch::app
