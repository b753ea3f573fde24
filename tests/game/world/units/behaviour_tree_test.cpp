// The units' trees: each composite's slot and result over scripted leaves, the emptied state list, and
// the builder's refusals.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "game/world/units/ai/behaviour_tree.hpp"
#include "game/world/units/ai/behaviour_tree_composites.hpp"
#include "tests/game/world/units/ai_fixture.hpp"

namespace terrarch::world::units {
namespace {

using testing::ScriptedLeaf;
using S = ETaskStatus;
using Builder = BehaviourTree::Builder;

// Fixture for trees built by hand. Each leaf lives behind its own unique_ptr, so the references
// given to tests and trees stay valid when the vector grows and moves its elements.
struct TreeFixture : testing::WorldFixture {
    GameEntity& unit = NewUnit();
    std::vector<std::unique_ptr<ScriptedLeaf>> leaves;

    ScriptedLeaf& Leaf(std::vector<S> script) {
        leaves.push_back(std::make_unique<ScriptedLeaf>("leaf", std::move(script)));
        return *leaves.back();
    }
    // Each call passes the same Memory list of the same unit, so progress through the tree carries
    // over from one Run to the next by that list. Trees run one after the other share it too.
    S Run(IBehaviourTree& tree) { return tree.Update(Memory(unit), unit, {}); }
};

// The first update runs `a`, then stops at `b`, which is child 1. The second goes straight to `b`
// and on to `c` within the same update.
TEST_F(TreeFixture, SequenceResumesAtTheContinuingChildWithItsIndexInTheSlot) {
    ScriptedLeaf& a = Leaf({S::Success});
    ScriptedLeaf& b = Leaf({S::Continue, S::Success});
    ScriptedLeaf& c = Leaf({S::Success});
    auto tree = Builder().Sequence().AddTask(a).AddTask(b).AddTask(c).End().Build();

    EXPECT_EQ(Run(*tree), S::Continue);
    EXPECT_EQ(Memory(unit), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(Run(*tree), S::Success);
    EXPECT_EQ(a.calls, 1);  // not run again on resuming
    EXPECT_EQ(b.calls, 2);
    EXPECT_EQ(c.calls, 1);
    EXPECT_TRUE(Memory(unit).empty());
}

// Here `a` runs in all three updates while `b` continues twice and then succeeds, which gives
// three calls each. The plain sequence would have called `a` once.
TEST_F(TreeFixture, SequenceRepeaterRunsTheFirstChildAgainOnEveryUpdate) {
    ScriptedLeaf& a = Leaf({S::Success});
    ScriptedLeaf& b = Leaf({S::Continue, S::Continue, S::Success});
    auto tree = Builder().SequenceRepeater().AddTask(a).AddTask(b).End().Build();

    EXPECT_EQ(Run(*tree), S::Continue);
    EXPECT_EQ(Memory(unit), (std::vector<std::int32_t>{1}));  // the child being run, never read back
    EXPECT_EQ(Run(*tree), S::Continue);
    EXPECT_EQ(Run(*tree), S::Success);
    EXPECT_EQ(a.calls, 3);
    EXPECT_EQ(b.calls, 3);
    EXPECT_TRUE(Memory(unit).empty());
}

// The selector stores child 1 and goes back to it, so `a` is asked once. The repeater asks `c`
// again on the second update, and fails once `d` has failed as well.
TEST_F(TreeFixture, SelectorResumesAndSelectorRepeaterStartsOver) {
    ScriptedLeaf& a = Leaf({S::Failure});
    ScriptedLeaf& b = Leaf({S::Continue, S::Success});
    auto selector = Builder().Selector().AddTask(a).AddTask(b).End().Build();
    EXPECT_EQ(Run(*selector), S::Continue);
    EXPECT_EQ(Memory(unit), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(Run(*selector), S::Success);
    EXPECT_EQ(a.calls, 1);

    ScriptedLeaf& c = Leaf({S::Failure});
    ScriptedLeaf& d = Leaf({S::Continue, S::Failure});
    // The selector above has finished, so its slot is gone and this tree starts on an empty list.
    auto repeater = Builder().SelectorRepeater().AddTask(c).AddTask(d).End().Build();
    EXPECT_EQ(Run(*repeater), S::Continue);
    // The slot stays 0 although child 1 is the one that continued. This differs from the sequence
    // repeater, which writes the index of the running child.
    EXPECT_EQ(Memory(unit), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(Run(*repeater), S::Failure);
    EXPECT_EQ(c.calls, 2);
    EXPECT_TRUE(Memory(unit).empty());
}

// Child i owns bit i of the slot. After the first update only bit 0 is set, for `a`; the second
// update runs `b` alone, which completes the mask.
TEST_F(TreeFixture, ParallelKeepsTheMaskOfSucceededChildrenAndFinishesWhenAllHave) {
    ScriptedLeaf& a = Leaf({S::Success});
    ScriptedLeaf& b = Leaf({S::Continue, S::Success});
    auto tree = Builder().Parallel().AddTask(a).AddTask(b).End().Build();

    EXPECT_EQ(Run(*tree), S::Continue);
    // This 1 is the mask with bit 0 set for `a`. It is not the index of `b`, the child still
    // running.
    EXPECT_EQ(Memory(unit), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(Run(*tree), S::Success);
    EXPECT_EQ(a.calls, 1);  // its bit is set: not run again
    EXPECT_EQ(b.calls, 2);
    EXPECT_TRUE(Memory(unit).empty());
}

// The failure of `b` ends the whole update: `a`, which had continued, is dropped with the slot,
// and `c` is never reached.
TEST_F(TreeFixture, ParallelFailsAtOnceWithoutRunningTheChildrenAfterTheFailure) {
    ScriptedLeaf& a = Leaf({S::Continue});
    ScriptedLeaf& b = Leaf({S::Failure});
    ScriptedLeaf& c = Leaf({S::Success});
    auto tree = Builder().Parallel().AddTask(a).AddTask(b).AddTask(c).End().Build();

    EXPECT_EQ(Run(*tree), S::Failure);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(c.calls, 0);
    EXPECT_TRUE(Memory(unit).empty());
}

TEST_F(TreeFixture, ParallelHoldsBitThirtyOneAndRefusesAThirtyThirdChild) {
    Builder builder;
    builder.Parallel();
    // Only the last child succeeds, so only the top bit of the mask gets set and the tree keeps
    // running.
    for (int i = 0; i < 32; ++i)
        builder.AddTask(Leaf({i == 31 ? S::Success : S::Continue}));
    auto tree = builder.End().Build();
    EXPECT_EQ(Run(*tree), S::Continue);
    // The slot is a signed 32-bit number, so bit 31 alone reads as -2147483648. A negative slot is
    // thus a valid mask.
    EXPECT_EQ(Memory(unit), (std::vector<std::int32_t>{static_cast<std::int32_t>(0x80000000u)}));

    // The tree above is still running and has left its mask in the list. Without clearing, the
    // next tree would take that mask for its own slot.
    Memory(unit).clear();
    Builder wide;
    wide.Parallel();
    for (int i = 0; i < 33; ++i)
        wide.AddTask(Leaf({S::Success}));
    // Building with 33 children goes through here; the builder itself sets no limit, and the
    // refusal comes with the first update.
    auto tooWide = wide.End().Build();
    EXPECT_THROW(Run(*tooWide), std::out_of_range);
}

// A one-child composite over a scripted child: the results of three updates and whether the slot stays.
struct DecoratorCase {
    const char* name;
    // Opens the composite under test and leaves it open, so that the test can add the child and
    // close it. A plain function pointer suffices because the lambdas in the table capture
    // nothing.
    void (*open)(Builder&);
    std::vector<S> child;
    // One expected result per update; its length decides how many updates the test runs.
    std::vector<S> results;
    bool keepsSlotAfterLast;
};

// WithParamInterface is added separately because TreeFixture already derives from ::testing::Test,
// and TestWithParam would bring in that base a second time.
class DecoratorTest : public TreeFixture, public ::testing::WithParamInterface<DecoratorCase> {};

TEST_P(DecoratorTest, MapsItsChildAsItsTableSays) {
    const DecoratorCase& c = GetParam();
    ScriptedLeaf& child = Leaf(c.child);
    Builder builder;
    c.open(builder);
    auto tree = builder.AddTask(child).End().Build();
    std::vector<S> results;
    for (std::size_t i = 0; i < c.results.size(); ++i)
        results.push_back(Run(*tree));
    EXPECT_EQ(results, c.results);
    // The leaf takes no slot of its own, so the list holds one entry while the decorator is
    // unfinished and none once it has ended.
    EXPECT_EQ(Memory(unit).size(), c.keepsSlotAfterLast ? 1u : 0u);
}

// Continue from the child comes out as Continue in each row that has it. RepeatForever turns
// Success and Failure into Continue too, so it keeps its slot. The last lambda names the tests
// after the rows, so row names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Decorators, DecoratorTest,
    ::testing::Values(
        DecoratorCase{"InverterPassesContinue", [](Builder& b) { b.Inverter(); }, {S::Continue}, {S::Continue}, true},
        DecoratorCase{"InverterSwaps", [](Builder& b) { b.Inverter(); }, {S::Success}, {S::Failure}, false},
        DecoratorCase{"InverterSwapsFailure", [](Builder& b) { b.Inverter(); }, {S::Failure}, {S::Success}, false},
        DecoratorCase{"RepeatForever", [](Builder& b) { b.RepeatForever(); },
                      {S::Success, S::Failure, S::Continue}, {S::Continue, S::Continue, S::Continue}, true},
        DecoratorCase{"RepeatUntilFailure", [](Builder& b) { b.RepeatUntilFailure(); },
                      {S::Success, S::Success, S::Failure}, {S::Continue, S::Continue, S::Failure}, false},
        DecoratorCase{"RepeatUntilSuccess", [](Builder& b) { b.RepeatUntilSuccess(); },
                      {S::Failure, S::Continue, S::Success}, {S::Continue, S::Continue, S::Success}, false},
        DecoratorCase{"ReturnFailure", [](Builder& b) { b.ReturnFailure(); }, {S::Continue, S::Success},
                      {S::Continue, S::Failure}, false},
        DecoratorCase{"ReturnSuccess", [](Builder& b) { b.ReturnSuccess(); }, {S::Continue, S::Failure},
                      {S::Continue, S::Success}, false}),
    [](const ::testing::TestParamInfo<DecoratorCase>& info) { return std::string(info.param.name); });

// After the first update the list is {1, 0}: the outer sequence is at child 1, the inner one at
// its child 0. When `b` succeeds, the inner slot goes away and the outer sequence moves on to `c`
// in the same update.
TEST_F(TreeFixture, NestedCompositesKeepOneSlotPerDepthAndTheRootFinishingEmptiesTheList) {
    ScriptedLeaf& a = Leaf({S::Success});
    ScriptedLeaf& b = Leaf({S::Continue, S::Success});
    ScriptedLeaf& c = Leaf({S::Success});
    // sequence(a, sequence(b), c)
    auto tree = Builder().Sequence().AddTask(a).Sequence().AddTask(b).End().AddTask(c).End().Build();
    EXPECT_EQ(Run(*tree), S::Continue);
    EXPECT_EQ(Memory(unit), (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(Run(*tree), S::Success);
    EXPECT_TRUE(Memory(unit).empty());
    EXPECT_EQ(c.calls, 1);
}

// The slots are first {0, 1}, for the decorator and for the sequence waiting at `b`. Once the
// sequence ends, only the decorator's 0 is left, so the third update starts the sequence at `a`
// again, its second call.
TEST_F(TreeFixture, ADecoratorThatRepeatsRunsAFinishedChildFromItsStart) {
    ScriptedLeaf& a = Leaf({S::Success});
    ScriptedLeaf& b = Leaf({S::Continue, S::Success});
    auto tree = Builder().RepeatForever().Sequence().AddTask(a).AddTask(b).End().End().Build();
    EXPECT_EQ(Run(*tree), S::Continue);
    EXPECT_EQ(Memory(unit), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(Run(*tree), S::Continue);  // the sequence finished and dropped its slot
    EXPECT_EQ(Memory(unit), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(Run(*tree), S::Continue);
    EXPECT_EQ(a.calls, 2);
}

// Covers a leaf before any parent, an End with nothing open, and a Build without a root.
TEST_F(TreeFixture, BuilderRefusesLeavesAndEndsWithoutAnOpenParent) {
    ScriptedLeaf& a = Leaf({S::Success});
    EXPECT_THROW(Builder().AddTask(a), std::out_of_range);
    EXPECT_THROW(Builder().End(), std::out_of_range);
    EXPECT_THROW(Builder().Build(), std::out_of_range);
    Builder closed;
    // This End closes the root itself, so there is no open parent left and a further leaf is
    // refused as on a fresh builder.
    closed.Sequence().End();
    EXPECT_THROW(closed.AddTask(a), std::out_of_range);
}

// The empty inverter can be built; the error comes when the update reaches for its child.
TEST_F(TreeFixture, AOneChildCompositeWithoutAChildIsAnOutOfRangeError) {
    auto tree = Builder().Inverter().End().Build();
    EXPECT_THROW(Run(*tree), std::out_of_range);
}

TEST_F(TreeFixture, ASplicedTreeIsSharedAndItsSlotsCountFromTheSpliceDepth) {
    ScriptedLeaf& a = Leaf({S::Continue, S::Success});
    // Declared before `outer` and so destroyed after it. This order matters, because `outer` uses
    // this tree's own root node and not a copy.
    auto inner = Builder().Sequence().AddTask(a).End().Build();
    ScriptedLeaf& b = Leaf({S::Success});
    auto outer = Builder().Sequence().AddTask(b).Splice(*inner).End().Build();
    EXPECT_EQ(dynamic_cast<IParentTask&>(outer->Root()).ChildTask()[1], &inner->Root());
    EXPECT_EQ(Run(*outer), S::Continue);
    // As a tree of its own, `inner` would keep its index in slot 0. Spliced under the outer
    // sequence it uses slot 1, behind the outer index 1.
    EXPECT_EQ(Memory(unit), (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(Run(*outer), S::Success);
}

}  // namespace
}  // namespace terrarch::world::units
