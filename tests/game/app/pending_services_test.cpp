// The stand-ins for services still to come: the tutorial that never runs, saying so once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "game/app/pending_services.hpp"

namespace terrarch::app {
namespace {

TEST(PendingServices, TheTutorialNeverStartsAndSaysSoOnce) {
    std::vector<std::string> lines;
    engine::app::Connection sink = engine::app::Log::AddSink(
        [&lines](engine::app::LogLevel, std::string_view line) { lines.emplace_back(line); });
    PendingTutorialService tutorial;
    for (int ask = 0; ask < 3; ++ask) {
        EXPECT_FALSE(tutorial.IsFirstStart());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"[PendingTutorialService] The tutorial is not built yet: no first start"}));
}

}  // namespace
}  // namespace terrarch::app
