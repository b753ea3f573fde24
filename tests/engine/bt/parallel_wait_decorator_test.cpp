// The builder's parallel, decorators and timed wait: what each answers tick by tick, what it ends, and a
// wait that follows the running loop's scaled clock.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/bt/behaviour_tree.hpp"

namespace terrarch::engine::bt {
namespace parallel_wait_decorator {
namespace {

constexpr TaskStatus S = TaskStatus::Success;
constexpr TaskStatus F = TaskStatus::Failure;
constexpr TaskStatus C = TaskStatus::Continue;

/// A step that answers from its script, one answer per update, and notes its updates and exits.
struct Step {
    std::vector<TaskStatus> script;
    int updates = 0;
    int exits = 0;
    TaskStatus Next() { return script[static_cast<std::size_t>(updates++)]; }
};

void AddStep(BehaviourTreeBuilder& builder, Step& step, const std::string& name) {
    builder.Do(name, {}, [&step] { return step.Next(); }, [&step] { ++step.exits; });
}

TEST(Parallel, SucceedsOnceEveryChildHasWithoutUpdatingFinishedOnesAgain) {
    Step quick{{S}};
    Step slow{{C, C, S}};
    BehaviourTreeBuilder builder;
    builder.Parallel("parallel");
    AddStep(builder, quick, "quick");
    AddStep(builder, slow, "slow");
    auto tree = builder.End().Build();
    EXPECT_EQ(tree->Tick(), C);
    EXPECT_EQ(tree->Tick(), C);
    EXPECT_EQ(tree->Tick(), S);
    EXPECT_EQ(quick.updates, 1);  // its Success is kept while the others run
    EXPECT_EQ(slow.updates, 3);
    EXPECT_EQ(quick.exits, 1);
    EXPECT_EQ(slow.exits, 1);
}

TEST(Parallel, FailsAtTheFirstFailureAndEndsTheChildrenStillRunning) {
    Step running{{C, C}};
    Step failing{{F}};
    Step after{{C}};
    BehaviourTreeBuilder builder;
    builder.Parallel("parallel");
    AddStep(builder, running, "running");
    AddStep(builder, failing, "failing");
    AddStep(builder, after, "after");
    auto tree = builder.End().Build();
    EXPECT_EQ(tree->Tick(), F);
    EXPECT_EQ(running.exits, 1);   // ended, though it answered Continue
    EXPECT_EQ(after.updates, 0);   // never reached in that update
    EXPECT_EQ(after.exits, 0);     // never started, so nothing to end
}

TEST(Parallel, WithNoChildrenSucceeds) {
    BehaviourTreeBuilder builder;
    EXPECT_EQ(builder.Parallel("empty").End().Build()->Tick(), S);
}

TEST(Inverter, SwapsSuccessAndFailureAndKeepsContinue) {
    const std::vector<std::pair<TaskStatus, TaskStatus>> cases{{S, F}, {F, S}, {C, C}};
    for (const auto& [child, expected] : cases) {
        Step step{{child}};
        BehaviourTreeBuilder builder;
        builder.Inverter("not");
        AddStep(builder, step, "child");
        EXPECT_EQ(builder.End().Build()->Tick(), expected);
    }
}

TEST(Decorator, TakesOneChildAndStaysOpenUntilEnd) {
    Step first{{S}};
    Step second{{S}};
    BehaviourTreeBuilder builder;
    builder.Sequence("sequence").Inverter("not");
    AddStep(builder, first, "first");
    EXPECT_THROW(AddStep(builder, second, "second"), std::logic_error);  // a decorator has one child
    builder.End();
    AddStep(builder, second, "second");  // the sequence's child again
    auto tree = builder.End().Build();
    EXPECT_EQ(tree->Tick(), F);  // the inverted Success stops the sequence
    EXPECT_EQ(second.updates, 0);
}

TEST(Builder, BuildRefusesAnOpenDecorator) {
    BehaviourTreeBuilder builder;
    builder.Inverter("not").Do("leaf", [] { return S; });
    EXPECT_THROW(builder.Build(), std::logic_error);
}

TEST(WaitTime, WaitsForScaledGameTimeOfTheRunningLoop) {
    app::FrameLoop loop(app::ClockMode::Virtual);
    loop.SetVirtualFrameSeconds(0.25);
    BehaviourTreeBuilder builder;
    auto tree = builder.Sequence("sequence").Wait(1.0f).End().Build();
    loop.RunFrame();
    EXPECT_EQ(tree->Tick(), C);  // started at the first frame's time
    for (int frame = 0; frame < 3; ++frame) {
        loop.RunFrame();
        EXPECT_EQ(tree->Tick(), C) << frame;
    }
    loop.RunFrame();  // one second after the start
    EXPECT_EQ(tree->Tick(), S);
}

TEST(WaitTime, APausedGameNeverEndsTheWait) {
    app::FrameLoop loop(app::ClockMode::Virtual);
    loop.GetClock().SetTimeScale(0.0f);
    BehaviourTreeBuilder builder;
    auto tree = builder.Sequence("sequence").Wait(0.5f).End().Build();
    for (int frame = 0; frame < 60; ++frame) {
        loop.RunFrame();
        ASSERT_EQ(tree->Tick(), C) << frame;
    }
    loop.GetClock().SetTimeScale(1.0f);
    for (int frame = 0; frame < 15; ++frame) loop.RunFrame();
    EXPECT_EQ(tree->Tick(), S);
}

TEST(WaitTime, WithoutARunningLoopIsAnError) {
    BehaviourTreeBuilder builder;
    auto tree = builder.Sequence("sequence").Wait(1.0f).End().Build();
    EXPECT_THROW(tree->Tick(), std::logic_error);
}

}  // namespace
}  // namespace parallel_wait_decorator
}  // namespace terrarch::engine::bt
