// Clock and frame phases on the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"

namespace terrarch::engine::app {
namespace {

// Steps a FrameLoop frame by frame and checks the clock readings, fixed-step counts and callback
// order that result. Virtual frames have a set length, so the expected numbers do not depend on
// the machine's speed. Callbacks report through locals captured by reference, which the assertions
// read after the frames have run.
TEST(Clock, VirtualFramesAdvanceByExactlyOneThirtieth) {
    FrameLoop loop(ClockMode::Virtual);
    loop.Run(30);
    const Clock& c = loop.GetClock();
    EXPECT_EQ(c.FrameCount(), 30);
    EXPECT_NEAR(c.Time(), 1.0f, 1e-5f);
    EXPECT_NEAR(c.UnscaledTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(c.RealtimeSinceStartup(), 1.0f, 1e-5f);
    EXPECT_NEAR(c.DeltaTime(), 1.0f / 30.0f, 1e-7f);
}

TEST(Clock, TimeScaleZeroStopsScaledTimeButNotUnscaled) {
    FrameLoop loop(ClockMode::Virtual);
    loop.Run(3);
    const float before = loop.GetClock().Time();
    loop.GetClock().SetTimeScale(0.0f);
    int fixedSteps = 0;
    // Subscribed after the first three frames, so the fixed steps they ran at normal scale are not
    // counted.
    auto c = loop.On(Phase::FixedUpdate, [&] { ++fixedSteps; });
    loop.Run(30);
    const Clock& clock = loop.GetClock();
    EXPECT_FLOAT_EQ(clock.Time(), before);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.0f);
    // 3 frames before the stop and 30 after it: 33 / 30 = 1.1 s.
    EXPECT_NEAR(clock.UnscaledTime(), 33.0f / 30.0f, 1e-5f);
    EXPECT_NEAR(clock.UnscaledDeltaTime(), 1.0f / 30.0f, 1e-7f);
    EXPECT_EQ(fixedSteps, 0);
}

TEST(Clock, TimeScaleScalesDeltaOnly) {
    FrameLoop loop(ClockMode::Virtual);
    loop.GetClock().SetTimeScale(2.0f);
    loop.Run(15);
    // 15 frames of 1/30 s are 0.5 s unscaled, doubled to 1.0 s.
    EXPECT_NEAR(loop.GetClock().Time(), 1.0f, 1e-5f);
    EXPECT_NEAR(loop.GetClock().UnscaledTime(), 0.5f, 1e-5f);
    loop.GetClock().SetTimeScale(-1.0f);
    // A negative scale reads back as zero, so scaled time cannot run backwards.
    EXPECT_EQ(loop.GetClock().TimeScale(), 0.0f);
}

// Fixed steps follow the scaled time accumulated so far, several or none per frame.
TEST(Clock, FixedStepsFollowAccumulatedDelta) {
    struct Case {
        double frameSeconds;
        float timeScale;
        int frames;
        std::vector<int> stepsPerFrame;
    };
    // The counts rest on a fixed step of 0.02 s with the remainder carried over: 0.05 s gives 2
    // steps and leaves 0.01, so the next frame starts from 0.06 and gives 3.
    const Case cases[] = {
        {1.0 / 30.0, 1.0f, 3, {1, 2, 2}},   // 0.0333, 0.0667, 0.1 -> 1, 3, 5 steps in all
        {0.05, 1.0f, 2, {2, 3}},            // 0.05, 0.10
        {0.01, 1.0f, 4, {0, 1, 0, 1}},
        {0.1, 0.5f, 2, {2, 3}},             // scaled 0.05 a frame
        {0.1, 0.0f, 2, {0, 0}},
    };
    for (const Case& tc : cases) {
        // A new loop for each case, so that no time left over from one reaches the next.
        FrameLoop loop(ClockMode::Virtual);
        loop.SetVirtualFrameSeconds(tc.frameSeconds);
        loop.GetClock().SetTimeScale(tc.timeScale);
        int steps = 0;
        auto c = loop.On(Phase::FixedUpdate, [&] { ++steps; });
        for (int f = 0; f < tc.frames; ++f) {
            // Reset before each frame, since the table holds steps per frame and not a running
            // total.
            steps = 0;
            loop.RunFrame();
            EXPECT_EQ(steps, tc.stepsPerFrame[f]) << "frame " << f << " of " << tc.frameSeconds << "s x" << tc.timeScale;
        }
    }
}

TEST(FrameLoop, PhasesRunInOrderWithAfterFixedAfterEachStep) {
    FrameLoop loop(ClockMode::Virtual);
    loop.SetVirtualFrameSeconds(0.04);  // two fixed steps
    std::vector<std::string> order;
    std::vector<Connection> cs;
    // Subscribed in exactly the reverse of the running order, so the expected result cannot come
    // from the order of subscription.
    cs.push_back(loop.On(Phase::EndOfFrame, [&] { order.push_back("end"); }));
    cs.push_back(loop.On(Phase::Render, [&] { order.push_back("render"); }));
    cs.push_back(loop.On(Phase::LateUpdate, [&] { order.push_back("late"); }));
    cs.push_back(loop.On(Phase::Update, [&] { order.push_back("update"); }));
    cs.push_back(loop.On(Phase::AfterFixed, [&] { order.push_back("afterFixed"); }));
    cs.push_back(loop.On(Phase::FixedUpdate, [&] { order.push_back("fixed"); }));
    cs.push_back(loop.On(Phase::BeginFrame, [&] { order.push_back("begin"); }));
    // Posted work runs after the BeginFrame callbacks and before the first fixed step.
    loop.GetDispatcher().Post([&] { order.push_back("posted"); });
    loop.RunFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"begin", "posted", "fixed", "afterFixed", "fixed", "afterFixed",
                                               "update", "late", "render", "end"}));
}

TEST(FrameLoop, CallbacksAddedOrRemovedDuringAPhase) {
    FrameLoop loop(ClockMode::Virtual);
    int a = 0, b = 0, late = 0;
    // Declared ahead of the first callback, which captures both by reference; cb gets its
    // subscription only afterwards, but before any frame runs.
    Connection cb;
    Connection lateAdded;
    Connection ca = loop.On(Phase::Update, [&] {
        ++a;
        cb.Dispose();  // removes a later callback of the same phase before it runs
        // The check keeps the second frame from subscribing again.
        if (!lateAdded.Connected()) lateAdded = loop.On(Phase::Update, [&] { ++late; });
    });
    cb = loop.On(Phase::Update, [&] { ++b; });
    loop.RunFrame();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(late, 0);  // added during the phase: first runs next frame
    loop.RunFrame();
    EXPECT_EQ(late, 1);
}

TEST(FrameLoop, QuitRequestEndsRunAndNotifiesOnce) {
    FrameLoop loop(ClockMode::Virtual);
    int quits = 0;
    auto q = loop.OnQuit([&] { ++quits; });
    auto u = loop.On(Phase::Update, [&] {
        // The count is already 5 while the fifth frame runs, so that frame is the last and Run
        // returns 5, not 100.
        if (loop.GetClock().FrameCount() == 5) loop.RequestQuit();
    });
    EXPECT_EQ(loop.Run(100), 5);
    loop.NotifyQuit();
    // Read after both Run and NotifyQuit: a listener told by each of them would make it 2.
    EXPECT_EQ(quits, 1);
}

TEST(FrameLoop, CurrentIsTheNewestLiveLoop) {
    FrameLoop outer;
    EXPECT_EQ(FrameLoop::Current(), &outer);
    {
        // The block ends this loop's life before the last check, which expects Current to fall
        // back to the outer one.
        FrameLoop inner;
        EXPECT_EQ(FrameLoop::Current(), &inner);
    }
    EXPECT_EQ(FrameLoop::Current(), &outer);
}

}  // namespace
}  // namespace terrarch::engine::app
