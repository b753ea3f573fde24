// Sequences: where children land on the timeline, loops, completion, nesting errors and frame-clock timing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/tween/tweens.hpp"

namespace terrarch::engine::tween {
namespace {

// Drives sequences with a fixed step and checks the tick on which each callback lands. Callbacks
// write the current tick and a label into a journal, tweens share one float, and the tick counter
// advances together with the manager, so a timeline position of n / 16 seconds shows up as tick n.
// Children get their places while a sequence is being built; once its first tick has started it,
// further placing is refused. The last test lets a FrameLoop drive the manager instead.
constexpr float kStep = 0.0625f;  // exact in binary, so tick counts are exact

struct SequenceTest : ::testing::Test {
    TweenManager manager;
    std::vector<std::string> journal;
    int tick = 0;
    float value = 0;

    std::function<void()> Note(std::string what) {
        // The label is copied, but the counter is read when the callback runs, so an entry carries
        // the tick of the call.
        return [this, what] { journal.push_back(std::to_string(tick) + " " + what); };
    }
    Tween Value(float to, float duration) {
        return To([this] { return value; }, [this](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            // Raised before the manager runs, so callbacks in the first step record tick 1.
            ++tick;
            manager.Tick(kStep, kStep);
        }
    }
    using Journal = std::vector<std::string>;
};

TEST_F(SequenceTest, ChildrenRunWhereTheyArePlaced) {
    Sequence s = Sequence::Create();
    // The timeline is a at 0, b at 0.125, f from 0.125 to 0.375, g joined to f's start and ending
    // at 0.25, and d at 0.375. The insert at 0.0625 lands on tick 1 without moving the point where
    // d is appended.
    s.AppendCallback(Note("a"))
        .AppendInterval(0.125f)
        .AppendCallback(Note("b"))
        .Append(Value(1, 0.25f).OnStart(Note("f start")).OnComplete(Note("f end")))
        .Join(Value(1, 0.125f).OnStart(Note("g start")).OnComplete(Note("g end")))
        .Insert(0.0625f, Tween(Value(1, 0).OnComplete(Note("c"))))
        .AppendCallback(Note("d"));
    s.OnStart(Note("start")).OnComplete(Note("end"));
    EXPECT_FLOAT_EQ(s.Duration(), 0.375f);
    Ticks(8);
    EXPECT_EQ(journal, (Journal{"1 start", "1 a", "1 c", "2 b", "2 f start", "2 g start", "4 g end",
                                "6 f end", "6 d", "6 end"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinAfterAnIntervalStartsWithTheInterval) {
    Sequence s = Sequence::Create();
    s.AppendInterval(0.25f)
        .Join(Value(1, 0.125f).OnComplete(Note("joined end")))
        .AppendCallback(Note("after"));
    // The delay counts on the sequence's own timeline: inserted at 0, the tween starts at 0.125,
    // which is tick 2, and OnStart waits for that.
    Tween delayed = Value(5, 0.0625f).SetDelay(0.125f).OnStart(Note("delayed start"));
    s.Insert(0, delayed);
    Ticks(4);
    EXPECT_EQ(journal, (Journal{"2 joined end", "2 delayed start", "4 after"}));
}

TEST_F(SequenceTest, EachChildStartsFromWhereThePreviousLeftTheValue) {
    Sequence s = Sequence::Create();
    s.Append(Value(1, 0.25f)).Append(Value(3, 0.25f)).Append(Value(-1, 0.125f));
    Ticks(6);
    // Had it read its start when it was built, it would run from 0 and stand at 1.5 here.
    EXPECT_FLOAT_EQ(value, 2);  // the second tween runs from 1, where the first ended
    Ticks(2);
    EXPECT_FLOAT_EQ(value, 3);
    Ticks(2);
    EXPECT_FLOAT_EQ(value, -1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, LoopsRunChildrenAgainAndTheLastFrameStaysThroughTheNextWait) {
    int passes = 0;
    Sequence counted = Sequence::Create();
    // A pass is 0.125 long, two ticks, so three passes end on tick 6.
    counted.AppendInterval(0.125f).AppendCallback([&] { ++passes; }).SetLoops(3);
    counted.OnComplete(Note("counted end"));

    // a frame loop: wait, show; the frame shown last stays through the next pass's first wait
    std::string shown = "-";
    Sequence frames = Sequence::Create();
    frames.AppendInterval(0.125f).AppendCallback([&] { shown = "s1"; });
    // A pass takes three ticks: s1 shows on tick 2 and s2 on tick 3, then s2 stays through tick 4
    // until s1 returns on tick 5.
    frames.AppendInterval(0.0625f).AppendCallback([&] { shown = "s2"; }).SetLoops(-1);

    std::string seen;
    for (int i = 0; i < 8; ++i) {
        Ticks(1);
        seen += shown + " ";
    }
    EXPECT_EQ(seen, "- s1 s2 s2 s1 s2 s2 s1 ");
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(journal, (Journal{"6 counted end"}));
    EXPECT_TRUE(frames.IsActive());

    // an endless sequence that takes no time makes one pass a frame
    int instant = 0;
    // The returned handle is dropped at once, and the manager still keeps the sequence running.
    Sequence::Create().AppendCallback([&] { ++instant; }).SetLoops(-1);
    Ticks(5);
    EXPECT_EQ(instant, 5);
}

TEST_F(SequenceTest, CompleteRunsWhatIsLeftInOrderAndKillRunsNothing) {
    std::string shown;
    auto show = [&](std::string s) { return [&shown, s] { shown += s; }; };
    Sequence a = Sequence::Create();
    a.AppendCallback(show("0")).AppendInterval(0.1f).AppendCallback(show("1")).AppendInterval(0.2f);
    a.AppendCallback(show("2")).AppendInterval(0.1f).AppendCallback(show("3")).AppendInterval(0.3f);
    // Joins the last interval and so would run from 0.4 to 0.7; Complete must bring it to its end
    // value although it has not started.
    a.Join(Value(7, 0.3f));
    a.OnComplete(Note("a end"));
    Ticks(1);
    EXPECT_EQ(shown, "0");
    a.Complete();
    EXPECT_EQ(shown, "0123");
    EXPECT_FLOAT_EQ(value, 7);
    EXPECT_EQ(journal, (Journal{"1 a end"}));

    Sequence b = Sequence::Create();
    b.AppendInterval(0.1f).AppendCallback(show("x")).OnComplete(Note("b end"));
    b.Kill();
    Ticks(10);
    EXPECT_EQ(shown, "0123");
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(SequenceTest, NestedSequencesAndMisuse) {
    std::vector<std::string> errors;
    auto sink = app::Log::AddSink([&](app::LogLevel level, std::string_view m) {
        if (level == app::LogLevel::Error) errors.emplace_back(m);
    });
    Sequence inner = Sequence::Create();
    inner.AppendInterval(0.125f).AppendCallback(Note("inner"));
    Sequence outer = Sequence::Create();
    // inner ends at 0.0625 + 0.125 = 0.1875, tick 3, and outer's callback follows on the same
    // tick.
    outer.AppendInterval(0.0625f).Append(inner).AppendCallback(Note("outer"));
    outer.Append(inner);  // already placed
    inner.Kill();         // a child is run by its sequence
    Ticks(1);
    outer.AppendCallback(Note("too late"));
    Ticks(3);
    EXPECT_EQ(journal, (Journal{"3 inner", "3 outer"}));
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].rfind("[Sequence] Append of a tween that", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("[Tween] Kill on a tween inside a sequence", 0), 0u) << errors[1];
    EXPECT_EQ(errors[2].rfind("[Sequence] AppendCallback after the sequence started", 0), 0u) << errors[2];
}

TEST(SequenceFrameLoop, FramesOfATenthAndMoreEndAtTheirSumWithinAFrame) {
    app::FrameLoop loop;
    // Given the loop, the manager is ticked by RunFrame, so nothing here calls Tick.
    TweenManager manager(&loop);
    double endedAt = -1;
    Sequence s = Sequence::Create();
    for (const float d : {0.1f, 0.2f, 0.1f, 0.3f})
        s.AppendCallback([] {}).AppendInterval(d);
    s.OnComplete([&] { endedAt = loop.GetClock().Time(); });
    // The frame limit keeps a sequence that does not end from hanging the test; endedAt then stays
    // -1 and the check below fails.
    while (s.IsActive() && loop.GetClock().FrameCount() < 100)
        loop.RunFrame();
    // The end is noticed on a frame, so it may fall up to one frame away from 0.1 + 0.2 + 0.1 +
    // 0.3 = 0.7.
    EXPECT_NEAR(endedAt, 0.7, app::FrameLoop::kVirtualFrameSeconds + 1e-6);
}

}  // namespace
}  // namespace terrarch::engine::tween
