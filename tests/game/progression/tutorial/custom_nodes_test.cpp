// The game's own nodes: repeaters that evaluate their children afresh on every tick, the wait on the
// game's clock and the decorator that retries after a pause, all on a clock the test moves.
#include "game/progression/tutorial/custom_nodes.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ecs/core/providers.hpp"

namespace terrarch::progression {
namespace custom_nodes {
namespace {

using engine::bt::BehaviourTreeBuilder;
using engine::bt::TaskStatus;
namespace ext = BehaviorTreeExtensions;
// Short names for the answers, used both as leaf settings and as expected tick results.
constexpr TaskStatus S = TaskStatus::Success;
constexpr TaskStatus F = TaskStatus::Failure;
constexpr TaskStatus C = TaskStatus::Continue;

/// Game time that moves only when the test says, one frame of `DeltaTime` at a time.
struct ManualClock final : ecs::core::ITimeProvider {
    // Time stands still between calls of Frame, so several ticks in a row can see the same moment.
    float time = 0.0f;
    float delta = 1.0f / 30.0f;
    float Time() const override { return time; }
    float UnscaledTime() const override { return time; }
    float DeltaTime() const override { return delta; }
    float UnscaledDeltaTime() const override { return delta; }
    float FixedDeltaTime() const override { return 0.02f; }
    // Adds the current delta, so a test that sets `delta` to 0 gets frames in which no game time
    // passes.
    void Frame() { time += delta; }
};

/// A leaf whose answer the test sets; it counts its updates.
struct Leaf {
    // Has to stay the first member: `Leaf{C}` is aggregate initialisation and fills the members by
    // position.
    TaskStatus answer = S;
    int updates = 0;
    // The lambda captures `this`, so the leaf must outlive the tree and stay where it is. In
    // return, a new `answer` takes effect at the leaf's next update without rebuilding the tree.
    void Add(BehaviourTreeBuilder& b, const std::string& name) {
        b.Do(name, [this] {
            ++updates;
            return answer;
        });
    }
};

TEST(SequenceRepeater, AConditionThatTurnsFalseStopsItBeforeTheRunningChild) {
    Leaf condition;
    Leaf running{C};
    BehaviourTreeBuilder b;
    ext::SequenceRepeater(b, "sequence repeater");
    condition.Add(b, "condition");
    running.Add(b, "running");
    auto tree = b.End().Build();
    EXPECT_EQ(tree->Tick(), C);
    EXPECT_EQ(tree->Tick(), C);
    EXPECT_EQ(condition.updates, 2);  // evaluated again on every tick
    condition.answer = F;
    // The condition is asked a third time here and now fails, so the sequence gives up although
    // its second child was still running a tick earlier.
    EXPECT_EQ(tree->Tick(), F);
    EXPECT_EQ(running.updates, 2);  // not reached on the failing tick
}

// With nothing to run, no child can fail the sequence and none can satisfy the selector, hence the
// opposite answers.
TEST(Repeaters, WithNoChildrenASequenceSucceedsAndASelectorFails) {
    BehaviourTreeBuilder sequence;
    EXPECT_EQ(ext::SequenceRepeater(sequence, "s").End().Build()->Tick(), S);
    BehaviourTreeBuilder selector;
    EXPECT_EQ(ext::SelectorRepeater(selector, "s").End().Build()->Tick(), F);
}

TEST(SelectorRepeater, TriesEarlierFailedChildrenAgainOnEveryTick) {
    Leaf first{F};
    Leaf second{C};
    BehaviourTreeBuilder b;
    ext::SelectorRepeater(b, "selector repeater");
    first.Add(b, "first");
    second.Add(b, "second");
    auto tree = b.End().Build();
    EXPECT_EQ(tree->Tick(), C);
    EXPECT_EQ(tree->Tick(), C);
    EXPECT_EQ(first.updates, 2);
    // The first child now succeeds ahead of the running one, so the third tick ends at it and the
    // second child keeps its 2 updates.
    first.answer = S;
    EXPECT_EQ(tree->Tick(), S);
    EXPECT_EQ(second.updates, 2);
}

TEST(ParallelRepeater, OneFailingAndOneRunningChildFailAtOnceAndBothAreEnded) {
    // Both exit actions share this counter, so it reaches 2 when each child's exit runs once.
    int exits = 0;
    BehaviourTreeBuilder b;
    ext::ParallelRepeater(b, "parallel repeater");
    ext::Do(b, "failing", [] {}, [] { return F; }, [&exits] { ++exits; });
    ext::Do(b, "running", [] {}, [] { return C; }, [&exits] { ++exits; });
    EXPECT_EQ(b.End().Build()->Tick(), F);
    EXPECT_EQ(exits, 2);  // the failing one on its answer, the running one ended
}

// On the first tick `a` succeeds and `b` runs on, which keeps the whole running; only the second
// tick, with both succeeding, completes it.
TEST(ParallelRepeater, SucceedsOnlyWhenEveryChildSucceedsOnTheSameTick) {
    Leaf a;
    Leaf b{C};
    BehaviourTreeBuilder builder;
    ext::ParallelRepeater(builder, "parallel repeater");
    a.Add(builder, "a");
    b.Add(builder, "b");
    auto tree = builder.End().Build();
    EXPECT_EQ(tree->Tick(), C);
    b.answer = S;
    EXPECT_EQ(tree->Tick(), S);
}

TEST(CustomWaitTime, CompletesOnTheFirstTickOneSecondOfGameTimeAfterItsStartAndNeverWhilePaused) {
    ManualClock clock;
    BehaviourTreeBuilder b;
    b.Sequence("sequence");
    ext::CustomWaitTime(b, clock, 1.0f);
    auto tree = b.End().Build();
    // A quarter is exact in binary floating point: the frames read 0.25, 0.5, 0.75 and then
    // exactly 1.0, so the boundary can be tested without a tolerance.
    clock.delta = 0.25f;
    EXPECT_EQ(tree->Tick(), C);  // starts at 0
    for (int frame = 0; frame < 3; ++frame) {
        clock.Frame();
        EXPECT_EQ(tree->Tick(), C) << clock.time;
    }
    clock.Frame();
    EXPECT_EQ(tree->Tick(), S);  // 1 s

    // A second wait with the constructor's default duration; its first tick comes when the clock
    // already reads 1 s.
    auto paused = BehaviourTreeBuilder().Sequence("s").AddNode(std::make_unique<CustomWaitTime>(clock)).End().Build();
    EXPECT_EQ(paused->Tick(), C);
    // From here Frame adds nothing, so however many ticks follow, the wait sees no time pass and
    // has to keep running.
    clock.delta = 0.0f;
    for (int frame = 0; frame < 100; ++frame) {
        clock.Frame();
        ASSERT_EQ(paused->Tick(), C);
    }
}

TEST(RepeatAfterTimeUntilSuccess, AChildThatFailsTwiceThenSucceedsEndsItAfterAboutSixSeconds) {
    ManualClock clock;
    // One answer for each expected try; `tries` doubles as the index of the next one.
    std::vector<TaskStatus> answers{F, F, S};
    std::size_t tries = 0;
    BehaviourTreeBuilder b;
    b.Sequence("sequence");
    ext::RepeatAfterTimeUntilFailure(b, clock, 2.0f);
    b.Do("child", [&] { return answers[tries++]; });
    // The first End closes the decorator, the second the sequence around it.
    auto tree = b.End().End().Build();
    int ticks = 0;
    TaskStatus status = C;
    // The loop goes on only while the tree is running, so a child's failure must not surface as
    // the tree's answer. The cap of 1000 ticks, about 33 s of game time, ends the loop if the tree
    // never finishes.
    while (status == C && ticks < 1000) {
        clock.Frame();
        status = tree->Tick();
        ++ticks;
    }
    EXPECT_EQ(status, S);
    EXPECT_EQ(tries, 3u);
    // The tries come after about 2, 4 and 6 s, because the pause also precedes the first one. The
    // tolerance equals three frames of 1/30 s, one for each pause.
    EXPECT_NEAR(clock.time, 6.0f, 0.1f);
}

TEST(RepeatAfterTimeUntilSuccess, LeavesTheChildAloneUntilItsTimeHasPassed) {
    ManualClock clock;
    Leaf child{C};
    BehaviourTreeBuilder b;
    ext::RepeatAfterTimeUntilFailure(b, clock, 1.0f);
    child.Add(b, "child");
    auto tree = b.End().Build();
    clock.delta = 0.25f;
    // Frame is never called in this test, so Time stays at 0 and the decorator can only be adding
    // up DeltaTime, one delta per tick: 0.75 after these three, 1.0 on the fourth, which runs the
    // child within that same tick.
    for (int frame = 0; frame < 3; ++frame) tree->Tick();
    EXPECT_EQ(child.updates, 0);
    tree->Tick();  // one second of frames
    EXPECT_EQ(child.updates, 1);
}

}  // namespace
}  // namespace custom_nodes
}  // namespace terrarch::progression
