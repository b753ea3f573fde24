// The game scene's stand-ins for services still to come: the settlement-bot services that do nothing yet
// and say so once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "game/app/pending_services.hpp"
#include "game/ecs/core/contexts.hpp"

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

TEST(PendingServices, TheBotManagerAndItemsManagerStandInsSayWhatIsMissingOnce) {
    std::vector<std::string> lines;
    engine::app::Connection sink = engine::app::Log::AddSink(
        [&lines](engine::app::LogLevel, std::string_view line) { lines.emplace_back(line); });
    ecs::core::Contexts contexts;
    ecs::generated::SettlementEntity& town = contexts.Settlement().CreateEntity();
    ecs::generated::GameEntity& man = contexts.Game().CreateEntity();
    PendingSettlementBotManager bots;
    PendingItemsManager items;
    for (int frame = 0; frame < 2; ++frame) {
        bots.AddBotFor(town);
        bots.RemoveUnitFromSettlement(town, man);
        bots.RemoveBotFor(town);
        EXPECT_FALSE(items.IsUnitHarvestItem(man));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[PendingSettlementBotManager] Settlements get no bot yet: no settlement bot manager",
                         "[PendingItemsManager] Nobody harvests for a settlement yet: no items manager"}));
}

}  // namespace
}  // namespace terrarch::app
