// Frame-based streams on a virtual-clock frame loop: where in the frame each one fires, and when.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/frame_scheduler.hpp"
#include "engine/rx/frame_streams.hpp"

namespace terrarch::engine::rx {
namespace {

// Drives frame loops on a virtual clock by hand and logs the frame number in which each stream
// fires. The fixture's loop exists before a test body runs, so streams made there find a current
// loop; two tests build a further loop per case and watch that one instead. Handlers run inside
// RunFrame, which makes the order of log entries the order within the frame. Work that must start
// in mid-frame is hooked to a phase through At.
class FrameStreams : public ::testing::Test {
  protected:
    app::FrameLoop loop{app::ClockMode::Virtual};
    std::vector<std::string> log;

    // The count is 0 before the first RunFrame and 1 while the first frame runs.
    std::int64_t Frame() const { return loop.GetClock().FrameCount(); }
    void Note(const std::string& what) { log.push_back(what + " " + std::to_string(Frame())); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            loop.RunFrame();
    }
    /// Runs `work` once, in the given phase of frame `frame`.
    app::Connection At(std::int64_t frame, app::Phase phase, std::function<void()> work) {
        // The hook runs whenever its phase does and compares frame numbers, so it does nothing in
        // the other frames.
        return loop.On(phase, [this, frame, work] {
            if (Frame() == frame) work();
        });
    }
};

TEST_F(FrameStreams, EndOfFrameNotificationFiresAtTheSecondEndOfFramePoint) {
    Disposable before = NextFrame(FrameCountType::EndOfFrame).Subscribe([&] { Note("early"); });
    Disposable during;
    // Asked for during frame 3, so the end of frame 3 is the first point and the end of frame 4
    // the second.
    auto hook = At(3, app::Phase::Update,
                   [&] { during = NextFrame(FrameCountType::EndOfFrame).Subscribe([&] { Note("reset"); }); });
    Run(6);
    // requested before the first frame: the end of frame 1 is the first point, frame 2 the second
    EXPECT_EQ(log, (std::vector<std::string>{"early 2", "reset 4"}));
}

TEST_F(FrameStreams, UpdateNotificationFiresInTheNextFrameAfterItsTickables) {
    Disposable tick = FrameScheduler::For(loop).OnPhase(app::Phase::Update, [&] { Note("tick"); });
    Disposable next = NextFrame().Subscribe([&] { Note("next"); });
    Disposable during;
    // A request made during Update of frame 2 must wait for frame 3 even though that phase is
    // still running.
    auto hook = At(2, app::Phase::Update, [&] { during = NextFrame().Subscribe([&] { Note("again"); }); });
    Run(3);
    EXPECT_EQ(log, (std::vector<std::string>{"tick 1", "next 1", "tick 2", "tick 3", "again 3"}));
}

TEST_F(FrameStreams, EveryFrameStreamsCountFromZero) {
    struct Case {
        const char* name;
        // A function is stored, not a stream, so that the stream is made after the case's own loop
        // exists and attaches to that loop instead of the fixture's.
        Observable<std::int64_t> (*stream)();
        std::vector<std::string> expected;  // over frames 1..4, subscribed before the first frame
    };
    const std::vector<Case> cases = {
        {"update", &EveryUpdate, {"0 1", "1 2", "2 3", "3 4"}},
        {"late update", &EveryLateUpdate, {"0 1", "1 2", "2 3", "3 4"}},
        {"end of frame", &EveryEndOfFrame, {"0 2", "1 3", "2 4"}},  // the first point only primes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app::FrameLoop own(app::ClockMode::Virtual);
        std::vector<std::string> seen;
        Disposable d = c.stream().Subscribe([&](std::int64_t n) {
            seen.push_back(std::to_string(n) + " " + std::to_string(own.GetClock().FrameCount()));
        });
        for (int i = 0; i < 4; ++i)
            own.RunFrame();
        // One more frame after disposal must add nothing to the list compared below.
        d.Dispose();
        own.RunFrame();
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(FrameStreams, EveryEndOfFrameSubscribedDuringAFrameStartsAtTheEndOfTheNext) {
    Disposable d;
    // The end of frame 2 only primes the stream, as for a subscription made before the first
    // frame; counting from 0 starts at the end of frame 3.
    auto hook = At(2, app::Phase::Update, [&] {
        d = EveryEndOfFrame().Subscribe([&](std::int64_t n) { Note("eof" + std::to_string(n)); });
    });
    Run(4);
    EXPECT_EQ(log, (std::vector<std::string>{"eof0 3", "eof1 4"}));
}

TEST_F(FrameStreams, TimersCountTheirOwnClock) {
    struct Case {
        const char* name;
        TimeKind kind;
        float timeScale;
        double seconds;
        std::optional<std::int64_t> frame;  // the frame it fires in, within 60 frames
    };
    // A frame lasts 1/30 s, so one second takes 30 frames, or 15 at double speed. With the scale
    // at 0 scaled time stands still and that timer never fires, while the unscaled one still does
    // at frame 30.
    const std::vector<Case> cases = {
        {"scaled, one second", TimeKind::Scaled, 1.0f, 1.0, 30},
        {"scaled, double speed", TimeKind::Scaled, 2.0f, 1.0, 15},
        {"scaled, paused", TimeKind::Scaled, 0.0f, 1.0, std::nullopt},
        {"unscaled, paused", TimeKind::Unscaled, 0.0f, 1.0, 30},
        {"zero waits for the next frame", TimeKind::Scaled, 1.0f, 0.0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app::FrameLoop own(app::ClockMode::Virtual);
        own.GetClock().SetTimeScale(c.timeScale);
        std::optional<std::int64_t> fired;
        bool completed = false;
        Disposable d = Timer(c.seconds, c.kind)
                           .Subscribe([&](std::int64_t) { fired = own.GetClock().FrameCount(); },
                                      [](std::exception_ptr) {}, [&] { completed = true; });
        for (int i = 0; i < 60; ++i)
            own.RunFrame();
        EXPECT_EQ(fired, c.frame);
        // A timer completes when it fires, so one that is still waiting must not have completed.
        EXPECT_EQ(completed, c.frame.has_value());
    }
}

TEST_F(FrameStreams, IntervalEmitsOncePerWholePeriod) {
    std::vector<std::int64_t> fine;
    std::vector<std::int64_t> coarse;
    Disposable a = Interval(0.01).Subscribe([&](std::int64_t n) { fine.push_back(n); });
    Disposable b = Interval(0.05).Subscribe([&](std::int64_t) { coarse.push_back(Frame()); });
    Run(1);
    EXPECT_EQ(fine, (std::vector<std::int64_t>{0, 1, 2}));  // one frame of 1/30 s spans three periods
    Run(2);
    // Three frames make 0.1 s, which is ten periods of 0.01 s. The part of a period left over
    // after a frame carries into the next instead of being dropped.
    EXPECT_EQ(fine.size(), 10u);
    // The 0.05 s period has not passed after frame 1 at 0.033 s; it passes once by frame 2 at
    // 0.067 s and again by frame 3 at 0.1 s.
    EXPECT_EQ(coarse, (std::vector<std::int64_t>{2, 3}));
    // The period is checked when the stream is made, before anyone subscribes.
    EXPECT_THROW((void)Interval(0.0), std::invalid_argument);
}

TEST_F(FrameStreams, DisposingStopsEvenWithinOnePass) {
    int values = 0;
    Disposable d;
    // Three values are due in the first frame, and the handler disposes its own subscription on
    // the first, so the other two must be held back. The interval emits nothing while subscribing,
    // so the handle is already assigned when the handler uses it.
    d = Interval(0.01).Subscribe([&](std::int64_t) {
        ++values;
        d.Dispose();
    });
    bool fired = false;
    Disposable cancelled = TimerFrame(2).Subscribe([&](std::int64_t) { fired = true; });
    cancelled.Dispose();
    Run(3);
    EXPECT_EQ(values, 1);
    EXPECT_FALSE(fired);
}

TEST_F(FrameStreams, FrameCountWait) {
    // Subscribed before the first frame, a wait of three frames ends in frame 3 itself, not in the
    // one after.
    Disposable d = TimerFrame(3).Subscribe([&](std::int64_t) { Note("waited"); });
    Run(5);
    EXPECT_EQ(log, std::vector<std::string>{"waited 3"});
}

TEST(FrameScheduler, BelongsToOneLoopAndEndsWithIt) {
    int oldCalls = 0;
    int newCalls = 0;
    Disposable old;
    {
        // The inner block destroys the first loop while the subscription handle outside it lives
        // on.
        auto first = std::make_unique<app::FrameLoop>(app::ClockMode::Virtual);
        old = EveryUpdate().Subscribe([&](std::int64_t) { ++oldCalls; });
        first->RunFrame();
        first->RunFrame();
    }
    EXPECT_EQ(oldCalls, 2);
    app::FrameLoop second(app::ClockMode::Virtual);
    EXPECT_EQ(&FrameScheduler::Current(), &FrameScheduler::For(second));
    Disposable fresh = EveryUpdate().Subscribe([&](std::int64_t) { ++newCalls; });
    second.RunFrame();
    second.RunFrame();
    old.Dispose();  // its loop is gone: harmless
    // The old subscription is not carried over to the new loop: its count stays at 2 although two
    // more frames ran.
    EXPECT_EQ(oldCalls, 2);
    EXPECT_EQ(newCalls, 2);
}

TEST(FrameScheduler, NeedsAFrameLoop) {
    // This test avoids the fixture, which would create a loop. The assertion stops it at once if a
    // loop is still current, because the next check would then prove nothing.
    ASSERT_EQ(app::FrameLoop::Current(), nullptr);
    EXPECT_THROW((void)FrameScheduler::Current(), std::logic_error);
}

}  // namespace
}  // namespace terrarch::engine::rx
