/*
 * Checks that a `CrashChecker` raises its flag for an exception line logged during its lifetime
 * and for no lower level, while the log's other outputs go on receiving their lines.
 */
#include "game/persistence/states/crash_checker.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/log.hpp"

namespace terrarch::persistence {
namespace {

using engine::app::Log;
using engine::app::LogLevel;

TEST(CrashChecker, SetByAnExceptionLineOnlyAndNeverCleared) {
    std::vector<LogLevel> heard;
    // Added before the checker is made, so the final comparison shows that hooking the checker in
    // displaces no earlier sink.
    auto sink = Log::AddSink([&heard](LogLevel level, std::string_view) { heard.push_back(level); });
    CrashChecker checker;
    EXPECT_FALSE(checker.HasExceptions());
    Log::Info("info");
    Log::Warning("warning");
    Log::Error("error");
    Log::Assert("assert");
    EXPECT_FALSE(checker.HasExceptions());
    Log::Exception(std::runtime_error("boom"));
    EXPECT_TRUE(checker.HasExceptions());
    // A harmless line after the exception must not reset the flag.
    Log::Info("later");
    EXPECT_TRUE(checker.HasExceptions());
    // the other outputs heard every line as before
    EXPECT_EQ(heard, (std::vector<LogLevel>{LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Assert,
                                            LogLevel::Exception, LogLevel::Info}));
}

TEST(CrashChecker, HookingItKeepsStandardErrorPrinting) {
    // Made before the line is logged, since its hook is what could silence the standard error
    // output.
    CrashChecker checker;
    ::testing::internal::CaptureStderr();
    Log::Error("still printed");
    const std::string printed = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("[Error] still printed"), std::string::npos) << printed;
    EXPECT_FALSE(checker.HasExceptions());
}

TEST(CrashChecker, ExceptionsBeforeItWasMadeDoNotCount) {
    ::testing::internal::CaptureStderr();
    // Logged while no checker of this test exists; the capture keeps the expected line out of the
    // test output.
    Log::Exception(std::runtime_error("earlier"));
    CrashChecker checker;
    (void)::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(checker.HasExceptions());
}

}  // namespace
}  // namespace terrarch::persistence
