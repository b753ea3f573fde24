// The wait engine: asked in the start frame and once per frame against a real-time deadline, the exact
// time-out text and its one exception entry, the check-after wait, and waits that ignore the time scale.
#include "game/scenarios/harness/waits.hpp"

#include <gtest/gtest.h>

#include "tests/game/scenarios/harness/stage_fixture.hpp"

namespace terrarch::scenarios::harness {
namespace {

using testing::StageFixture;

TEST(Waits, TrueAtStartEndsInThatFrame) {
    StageFixture f;
    int asks = 0;
    const int frames = f.Run(TestUtils::AssertThat("ready", [&] { return ++asks > 0; }));
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(asks, 1);
    EXPECT_TRUE(f.error.empty()) << f.error;
}

TEST(Waits, TimeoutZeroAsksTwiceLogsOnceAndFailsWithTheText) {
    StageFixture f;
    int asks = 0;
    const int frames = f.Run(TestUtils::AssertThat(
        "Wait save compete", [&] { return ++asks < 0; }, 0));
    EXPECT_EQ(asks, 2);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(f.error, "Operation timed out: Wait save compete");
    EXPECT_EQ(f.exceptions, (std::vector<std::string>{"Operation timed out: Wait save compete"}));
}

TEST(Waits, UnnamedCheckNamesItself) {
    StageFixture f;
    f.Run(TestUtils::AssertThat(
        "", [] { return false; }, 0));
    EXPECT_EQ(f.error.rfind("Operation timed out: BoolCondition(", 0), 0u) << f.error;
    EXPECT_EQ(f.error.back(), ')');
}

TEST(Waits, TrueOnTheDeadlineFramePasses) {
    StageFixture f;
    // 2 s at 30 frames a second: the deadline passes in frame 61 after the start, which still asks first
    const auto start = f.loop.GetClock().FrameCount();
    const int frames =
        f.Run(TestUtils::AssertThat("late", [&] { return f.loop.GetClock().FrameCount() - start >= 61; }));
    EXPECT_TRUE(f.error.empty()) << f.error;
    EXPECT_EQ(frames, 61);
    StageFixture g;
    const auto gStart = g.loop.GetClock().FrameCount();
    g.Run(TestUtils::AssertThat("too late", [&] { return g.loop.GetClock().FrameCount() - gStart >= 62; }));
    EXPECT_EQ(g.error, "Operation timed out: too late");
}

TEST(Waits, RealTimeWaitIgnoresTheTimeScale) {
    StageFixture f;
    f.loop.GetClock().SetTimeScale(10);
    const int frames = f.Run(TestUtils::AssertThat(
        "never", [] { return false; }, 2));
    EXPECT_EQ(frames, 61);
    EXPECT_EQ(f.error, "Operation timed out: never");
}

TEST(Waits, CheckAfterAsksOnceAtTheEndWithoutALogEntry) {
    StageFixture f;
    int asks = 0;
    const auto start = f.loop.GetClock().FrameCount();
    // holds throughout the waiting time, not at its end
    const int frames = f.Run(TestUtils::AssertThatAfter(
        "after",
        [&] {
            ++asks;
            return f.loop.GetClock().FrameCount() - start < 10;
        },
        0.5f));
    EXPECT_EQ(asks, 1);
    EXPECT_GE(frames, 15);  // half a second of frame time, summed in floats
    EXPECT_LE(frames, 16);
    EXPECT_EQ(f.error, "Operation timed out: after");
    EXPECT_TRUE(f.exceptions.empty());

    StageFixture g;
    const auto gStart = g.loop.GetClock().FrameCount();
    g.Run(TestUtils::AssertThatAfter(
        "only at the end", [&] { return g.loop.GetClock().FrameCount() - gStart >= 14; }, 0.5f));
    EXPECT_TRUE(g.error.empty()) << g.error;
}

}  // namespace
}  // namespace terrarch::scenarios::harness
