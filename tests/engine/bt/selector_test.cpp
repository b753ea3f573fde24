// The builder's selector and sequence: where each tick starts, which steps it visits and what it answers.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/bt/behaviour_tree.hpp"

namespace terrarch::engine::bt {
namespace {

// Runs selectors and sequences over scripted answers and compares both the results and the order
// of visits with tables. In a table each row is one tick and each column one step. Scripted builds
// the tree in its constructor; Run then ticks it once per row, and the step lambdas read the
// current row through the shared tick member. The remaining tests cover empty composites, the
// start, update and exit callbacks of a leaf, and the misuse the builder refuses.
constexpr TaskStatus S = TaskStatus::Success;
constexpr TaskStatus F = TaskStatus::Failure;
constexpr TaskStatus C = TaskStatus::Continue;

/// Three steps whose answers are scripted per tick; each records its visits as "<step><tick>".
struct Scripted {
    std::vector<std::vector<TaskStatus>> answers;  // answers[tick][step]
    std::string visits;
    // Row now being played. Run advances it and the step lambdas read it, so it must be a member
    // and not a local of Run.
    int tick = 0;
    std::shared_ptr<BehaviourTree> tree;

    explicit Scripted(std::vector<std::vector<TaskStatus>> a, bool sequence = false) : answers(std::move(a)) {
        BehaviourTreeBuilder builder;
        if (sequence) {
            builder.Sequence("sequence");
        } else {
            builder.Selector("selector");
        }
        // The lambdas keep `this`, so a Scripted has to stay where it was built: in a copy they
        // would still write to the first object. The step number is captured by value because the
        // loop variable is gone by the time they run.
        for (int step = 0; step < 3; ++step)
            builder.Do("step" + std::to_string(step), [this, step] {
                visits += std::to_string(step);
                return answers[static_cast<std::size_t>(tick)][static_cast<std::size_t>(step)];
            });
        tree = builder.End().Build();
    }
    /// Ticks once per row; returns the answers, and `visits` gets the steps visited with "|" between ticks.
    std::vector<TaskStatus> Run() {
        std::vector<TaskStatus> out;
        for (tick = 0; tick < static_cast<int>(answers.size()); ++tick) {
            if (tick > 0) visits += "|";
            out.push_back(tree->Tick());
        }
        return out;
    }
};

// One table row. In `visits`, "01|1|0" means that the first tick visits steps 0 and 1, the second
// resumes at 1 and the third starts again at 0; `results` holds one answer per tick.
struct Case {
    const char* what;
    std::vector<std::vector<TaskStatus>> answers;
    std::string visits;
    std::vector<TaskStatus> results;
};

TEST(Selector, ResumesPassesOnAndRestartsAsTheAnswersSay) {
    // Trace of the last case: step 0 fails and step 1 continues, giving "01" and C. The next tick
    // resumes at 1, both remaining steps fail, giving "12" and F. That resets the selector, so the
    // third tick starts at step 0.
    const std::vector<Case> cases = {
        {"Continue resumes at its step", {{F, C, S}, {F, S, F}, {S, S, S}}, "01|1|0", {C, S, S}},
        {"Continue at the last step keeps it", {{F, F, C}, {S, S, C}, {S, S, F}, {S, S, S}}, "012|2|2|0",
         {C, C, F, S}},
        {"Failure passes on, Success ends the tick", {{F, S, S}, {F, F, S}}, "01|012", {S, S}},
        {"the last step's Failure answers Failure", {{F, F, F}, {S, S, S}}, "012|0", {F, S}},
        {"a resumed step that fails passes on and the next tick starts at the first", {{C, S, S}, {F, F, S},
                                                                                     {F, S, S}},
         "0|012|01", {C, S, S}},
        {"a resumed step's Failure through to the end answers Failure", {{F, C, S}, {F, F, F}, {C, S, S}},
         "01|12|0", {C, F, C}},
    };
    for (const Case& c : cases) {
        // A new tree for each case, so no resume position carries over from the one before.
        Scripted s(c.answers);
        EXPECT_EQ(s.Run(), c.results) << c.what;
        EXPECT_EQ(s.visits, c.visits) << c.what;
    }
}

TEST(Selector, EmptyFailsAndStepsRunStartAndExitOnce) {
    EXPECT_EQ(BehaviourTreeBuilder().Selector("empty").End().Build()->Tick(), F);

    std::string log;
    int calls = 0;
    auto tree = BehaviourTreeBuilder()
                    .Selector("selector")
                    .Do("wait", [&] { log += "s"; }, [&] { log += "u"; return ++calls < 3 ? C : S; },
                        [&] { log += "e"; })
                    .End()
                    .Build();
    EXPECT_EQ(tree->Tick(), C);
    EXPECT_EQ(tree->Tick(), C);
    EXPECT_EQ(tree->Tick(), S);
    EXPECT_EQ(tree->Tick(), S);  // reset after Success: starts afresh
    // The first three ticks give "su", "u" and "ue", as calls reaches 3 on the third. The fourth
    // tick starts again and succeeds at once, adding "sue".
    EXPECT_EQ(log, "suuuesue");
}

TEST(Sequence, ResumesPassesOnSuccessAndEndsOnFailure) {
    // In the first case step 1 continues, so the second tick skips step 0, passes step 1 and ends
    // at step 2's Failure: "01|12".
    const std::vector<Case> cases = {
        {"Continue resumes at its step, Failure ends the tick", {{S, C, S}, {S, S, F}}, "01|12", {C, F}},
        {"every step's Success answers Success", {{S, S, S}}, "012", {S}},
        {"a Failure restarts the next tick at the first step", {{F, S, S}, {S, F, S}}, "0|01", {F, F}},
    };
    for (const Case& c : cases) {
        Scripted s(c.answers, true);
        EXPECT_EQ(s.Run(), c.results) << c.what;
        EXPECT_EQ(s.visits, c.visits) << c.what;
    }
    // With no step to fail, an empty sequence succeeds, the opposite of the empty selector.
    EXPECT_EQ(BehaviourTreeBuilder().Sequence("empty").End().Build()->Tick(), S);
}

TEST(Builder, RefusesMisuse) {
    auto step = [] { return S; };
    EXPECT_THROW(BehaviourTreeBuilder().Build(), std::logic_error);
    EXPECT_THROW(BehaviourTreeBuilder().Selector("open").Build(), std::logic_error);
    EXPECT_THROW(BehaviourTreeBuilder().End(), std::logic_error);
    EXPECT_THROW(BehaviourTreeBuilder().Do("a", step).Do("b", step), std::logic_error);
    // std::invalid_argument derives from std::logic_error, so this check is stricter than the ones
    // above: a plain logic_error would not pass.
    EXPECT_THROW(BehaviourTreeBuilder().Do("a", std::function<TaskStatus()>{}), std::invalid_argument);
    // a leaf alone is a tree
    EXPECT_EQ(BehaviourTreeBuilder().Do("a", step).Build()->Tick(), S);
}

}  // namespace
}  // namespace terrarch::engine::bt
