// Log sinks receive every level; a disposed sink receives nothing more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.hpp"

namespace terrarch::engine::app {
namespace {

TEST(Log, SinksReceiveLinesUntilDisposed) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    {
        // The sink lasts as long as this connection, so the closing brace disposes it. The vector
        // is declared outside the block because the sink writes to it by reference.
        Connection sink = Log::AddSink([&](LogLevel l, std::string_view m) { lines.emplace_back(l, std::string(m)); });
        Log::Info("[Test] info {}", 1);
        Log::Warning("[Test] warning");
        Log::Error("[Test] error {}", "x");
        // The sink gets the exception's own message, with nothing added, at a level of its own.
        Log::Exception(std::runtime_error("[Test] boom"));
    }
    // Were the sink still connected, this line would make a fifth entry and the count of four
    // would fail.
    Log::Info("[Test] not seen");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (std::pair{LogLevel::Info, std::string("[Test] info 1")}));
    EXPECT_EQ(lines[1].first, LogLevel::Warning);
    EXPECT_EQ(lines[2].second, "[Test] error x");
    EXPECT_EQ(lines[3], (std::pair{LogLevel::Exception, std::string("[Test] boom")}));
}

TEST(Log, DebugLinesReachSinksAtTheirOwnLevel) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    {
        Connection sink = Log::AddSink([&](LogLevel l, std::string_view m) { lines.emplace_back(l, std::string(m)); });
        // The same two-part check as for the other levels: the argument is formatted in before the
        // sink is called.
        Log::Debug("[Test] debug {}", 7);
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (std::pair{LogLevel::Debug, std::string("[Test] debug 7")}));
    EXPECT_EQ(LogLevelName(LogLevel::Debug), "Debug");
    EXPECT_LT(LogLevel::Debug, LogLevel::Info);  // below the default standard-error level
}

}  // namespace
}  // namespace terrarch::engine::app
