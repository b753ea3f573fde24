// The brain: re-scoring and the heap sort's order, one run's walk down the works, failed actions,
// pre-emption, stops, removal and the works' streams.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/world/units/ai/brain_impl.hpp"
#include "tests/game/world/units/ai_fixture.hpp"

namespace terrarch::world::units {
namespace {

using testing::TestAction;
using A = data::EActionType;
using S = ETaskStatus;
using Lines = std::vector<std::string>;

// One unit with a brain driven by a clock that moves only when a test sets it. All actions write
// their Begin, Execute and End into one log, so a test reads the interplay of several works as a
// single sequence.
struct BrainFixture : testing::WorldFixture {
    GameEntity& unit = NewUnit();
    Impls::Brain brain{unit, time};
    Lines log;
    std::vector<std::unique_ptr<TestAction>> actions;

    // Adds a work to the brain and returns its action, which a test may still change: weight,
    // result, cooldown and onExecute are looked at when the brain runs. The actions are held by
    // pointer, so these references survive later additions.
    TestAction& Add(A type, float weight, S result = S::Success) {
        actions.push_back(std::make_unique<TestAction>(type, weight, &log));
        actions.back()->result = result;
        brain.AddWork(*actions.back());
        return *actions.back();
    }
    // Reads the works as the brain holds them now; a run that scores them may sort them anew, so
    // an index into Works() is good only until then.
    std::vector<A> Order() const {
        std::vector<A> order;
        for (const IWork* work : brain.Works())
            order.push_back(work->ActionType());
        return order;
    }
    // Empties the log first, so the result holds the lines of this run alone. Tests that call
    // brain.Execute() directly let the lines pile up.
    Lines Run() {
        log.clear();
        brain.Execute();
        return log;
    }
};

TEST_F(BrainFixture, AFailedWorkIsSkippedAndTheNextBeginsInTheSameRunUntilASuccessClearsTheSet) {
    // The weaker work is added first, so finding Madness in front proves the sort and not the
    // order of adding.
    TestAction& low = Add(A::HarvestTree, 300.0f, S::Success);
    TestAction& high = Add(A::Madness, 500.0f, S::Failure);
    EXPECT_EQ(Run(), (Lines{"Madness.Begin", "Madness.Execute", "Madness.End", "HarvestTree.Begin",
                            "HarvestTree.Execute", "HarvestTree.End"}));
    EXPECT_EQ(Order(), (std::vector<A>{A::Madness, A::HarvestTree}));
    EXPECT_EQ(brain.FailedActions().Count(), 0);  // the success cleared it
    // The clock has not moved, so the weights are not due and the order stays. Madness is tried
    // again only because the failed set was emptied, which gives each action its second execution.
    EXPECT_EQ(Run()[0], "Madness.Begin");         // so the next run starts from the best work again
    EXPECT_EQ(high.executed, 2);
    EXPECT_EQ(low.executed, 2);
}

TEST_F(BrainFixture, AContinuingWorkPreemptedByAHigherOneEndsWithContinueAndClearsTheMemory) {
    TestAction& walk = Add(A::SettlementWandering, 10.0f, S::Continue);
    // A negative weight keeps this work out of the first run, so the walk begins although both are
    // present.
    TestAction& eat = Add(A::Eating, -1.0f, S::Continue);
    EXPECT_EQ(Run(), (Lines{"SettlementWandering.Begin", "SettlementWandering.Execute"}));
    EXPECT_TRUE(brain.IsCurrentAction(A::SettlementWandering));
    std::vector<S> ends;
    // Taken while the walk is still in front, 10 against -1. The next scoring swaps the two, which
    // is why the walk is found at index 1 further down.
    auto subscription = brain.Works()[0]->EndWork().Subscribe([&](S s) { ends.push_back(s); });
    Memory(unit) = {3, 1};

    eat.weight = 1000.0f;
    time.time = 1.0f;  // both due again
    EXPECT_EQ(Run(), (Lines{"SettlementWandering.End", "Eating.Begin", "Eating.Execute"}));
    // A pre-empted work ends with the last status it returned, so listeners see Continue and can
    // tell this from a success or a failure.
    EXPECT_EQ(ends, (std::vector<S>{S::Continue}));
    EXPECT_TRUE(Memory(unit).empty());
    EXPECT_FALSE(brain.Works()[1]->InProcess());
    EXPECT_EQ(brain.WorkName(), "Eating");
    // Still one: the run that pre-empts the walk ends it without another step.
    EXPECT_EQ(walk.executed, 1);
}

TEST_F(BrainFixture, NegativeWeightsAreNeverBegun) {
    Add(A::EnemyAvoiding, -10.0f);
    Add(A::Madness, -1.0f);
    EXPECT_TRUE(Run().empty());
    // Later runs score the works again, and a weight still below zero changes nothing: there is no
    // current work, which shows as the name None.
    time.time = 5.0f;
    EXPECT_TRUE(Run().empty());
    EXPECT_EQ(brain.WorkName(), "None");
}

TEST_F(BrainFixture, OnceEveryWeightIsNegativeAContinuingWorkStaysInProcessWithoutBeingExecuted) {
    TestAction& walk = Add(A::SettlementWandering, 10.0f, S::Continue);
    brain.Execute();
    // The new weight counts only after the clock has moved and the work is scored again. The run
    // then finds nothing usable and stops without ending the current work, so no End is logged.
    walk.weight = -1.0f;
    time.time = 1.0f;
    EXPECT_TRUE(Run().empty());
    EXPECT_TRUE(brain.IsCurrentAction(A::SettlementWandering));
    EXPECT_TRUE(brain.Works()[0]->InProcess());
    EXPECT_EQ(walk.executed, 1);

    walk.weight = 0.0f;  // weight 0 is usable again: the same work goes on
    time.time = 2.0f;
    // No Begin here, since the work never ended in between. Zero is the lowest weight in this test
    // that lets it run, -1 having held it back.
    EXPECT_EQ(Run(), (Lines{"SettlementWandering.Execute"}));
}

TEST_F(BrainFixture, OnceTheFailedSetIsFullTheNextRunClearsItAndExecutesNothing) {
    Add(A::Madness, 500.0f, S::Failure);
    Add(A::Eating, 300.0f, S::Failure);
    // Three lines for each of the two works.
    EXPECT_EQ(Run().size(), 6u);  // both began, failed and ended; the walk ran past the last work
    EXPECT_EQ(brain.FailedActions().Count(), 2);
    // With both works in the failed set, this run only empties it. The works get their next chance
    // in the run after, so a unit whose works all fail pauses for one run between two attempts.
    EXPECT_TRUE(Run().empty());
    EXPECT_EQ(brain.FailedActions().Count(), 0);
    EXPECT_EQ(Run()[0], "Madness.Begin");
}

TEST_F(BrainFixture, AWorkThatFailedIsSkippedInLaterRunsUntilTheSetIsCleared) {
    Add(A::Madness, 500.0f, S::Failure);
    TestAction& eat = Add(A::Eating, 300.0f, S::Failure);
    Add(A::HarvestTree, 100.0f, S::Continue);
    // Madness and Eating fail one after the other, then the harvest begins and returns Continue.
    // Only a success clears the set on the way, so both failures are still in it afterwards.
    brain.Execute();
    EXPECT_TRUE(brain.FailedActions().Contains(A::Madness));
    EXPECT_TRUE(brain.FailedActions().Contains(A::Eating));
    // Eating would now succeed if it were tried. Its lines missing from the log show that the set,
    // and not the action's result, keeps it out.
    eat.result = S::Success;
    EXPECT_EQ(Run(), (Lines{"HarvestTree.Execute"}));  // both failed ones skipped, the continuing one goes on
}

TEST_F(BrainFixture, StopsNestAndAStopEndsTheCurrentWork) {
    Add(A::SettlementWandering, 10.0f, S::Continue);
    brain.Execute();
    // The stop ends the current work at once, without waiting for a run.
    brain.SetStop(true);
    EXPECT_EQ(log.back(), "SettlementWandering.End");
    EXPECT_EQ(brain.WorkName(), "None");
    brain.SetStop(true);
    brain.SetStop(false);
    // Stops are counted: two calls with true and one with false leave one open, and the second
    // false brings the count to zero. Each caller that stops a brain therefore has to release it
    // once.
    EXPECT_TRUE(brain.IsStopped());
    brain.SetStop(false);
    EXPECT_FALSE(brain.IsStopped());
    // The stop ended the work, so it starts over with Begin instead of going on with a bare
    // Execute.
    EXPECT_TRUE(Run() == (Lines{"SettlementWandering.Begin", "SettlementWandering.Execute"}));  // a new begin
}

TEST_F(BrainFixture, RemovingTheCurrentWorkEndsItWithItsLastStatusBeforeItsStreamsComplete) {
    Add(A::Madness, 500.0f, S::Continue);
    Add(A::Eating, 300.0f);
    brain.Execute();
    Lines events;
    const IWork& work = *brain.Works()[0];
    // Both streams are watched with their completion, since the order is the point: first the end
    // value with the last status, then the two completions. A listener would miss the value if the
    // streams completed before it was sent.
    auto onEnd = work.EndWork().Subscribe([&](S s) { events.push_back("end " + std::string(core::EnumName(s))); },
                                          [](std::exception_ptr) {}, [&] { events.push_back("end completed"); });
    auto onBegin = work.BeginWork().Subscribe([](engine::rx::Unit) {}, [](std::exception_ptr) {},
                                              [&] { events.push_back("begin completed"); });
    brain.RemoveWork(A::Madness);
    EXPECT_EQ(events, (Lines{"end Continue", "begin completed", "end completed"}));
    EXPECT_EQ(Order(), (std::vector<A>{A::Eating}));
    EXPECT_EQ(brain.WorkName(), "None");
    // Removing a type that is not there is harmless, so a caller need not check first.
    brain.RemoveWork(A::Madness);  // nothing left of that type: nothing happens
    EXPECT_EQ(Order(), (std::vector<A>{A::Eating}));
}

TEST_F(BrainFixture, StreamsFirstAskedForLateHearWhatFollowsAndThoseOfAWorkRemovedMeanwhileComplete) {
    TestAction& mad = Add(A::Madness, 500.0f, S::Continue);
    TestAction& eat = Add(A::Eating, 300.0f, S::Continue);
    brain.Execute();  // begun and stepped while nobody watched
    const IWork& madWork = *brain.Works()[0];
    Lines events;
    // The step already made is not replayed to a late subscriber: only the one at time 1 reaches
    // the list, which therefore holds a single line.
    auto onStep = madWork.ExecuteWork().Subscribe([&](S s) { events.push_back("step " + std::string(core::EnumName(s))); });
    auto onEnd = madWork.EndWork().Subscribe([&](S s) { events.push_back("end " + std::string(core::EnumName(s))); });
    time.time = 1.0f;
    brain.Execute();
    EXPECT_EQ(events, (Lines{"step Continue"}));

    // a work nobody watched, removed during its own step and asked for its streams then: they are
    // complete at once, as those of a work watched before its removal
    mad.weight = -1.0f;
    eat.onExecute = [&](GameEntity&) {
        const IWork& eatWork = *brain.Works()[0];  // scored first now
        ASSERT_EQ(eatWork.ActionType(), A::Eating);
        // The work goes away in the middle of its own step, yet eatWork is used right after. The
        // brain has to keep a removed work alive until the step has returned, or this reference
        // would dangle.
        brain.RemoveWork(A::Eating);
        auto onEatEnd = eatWork.EndWork().Subscribe([&](S) { events.push_back("eat end"); }, [](std::exception_ptr) {},
                                                    [&] { events.push_back("eat end completed"); });
        auto onEatBegin = eatWork.BeginWork().Subscribe([&](engine::rx::Unit) { events.push_back("eat begin"); },
                                                        [](std::exception_ptr) {},
                                                        [&] { events.push_back("eat begin completed"); });
    };
    time.time = 2.0f;
    brain.Execute();
    // No end or begin value for Eating appears, only completions, and they come in the order of
    // the two subscriptions above.
    EXPECT_EQ(events, (Lines{"step Continue", "end Continue", "eat end completed", "eat begin completed"}));
    EXPECT_EQ(Order(), (std::vector<A>{A::Madness}));
}

TEST_F(BrainFixture, AnActionMayRemoveItsOwnWorkOrStopTheBrainWhileItRuns) {
    TestAction& mad = Add(A::Madness, 500.0f, S::Failure);
    Add(A::Eating, 300.0f);
    // The action removes its work and then returns Failure. The failure is not recorded for a work
    // that is gone, and the run does not move on to Eating, though it is usable.
    mad.onExecute = [&](GameEntity&) { brain.RemoveWork(A::Madness); };
    EXPECT_EQ(Run(), (Lines{"Madness.Begin", "Madness.Execute", "Madness.End"}));  // the run ends there
    EXPECT_EQ(brain.FailedActions().Count(), 0);

    // Fetched by the order of adding: Madness is gone from the brain, but its action still sits at
    // index 0 here.
    TestAction& eat = *actions[1];
    // The stop ends the work from within its own step; the log shows a single End, so the work is
    // not ended a second time when the step returns.
    eat.onExecute = [&](GameEntity&) { brain.SetStop(true); };
    EXPECT_EQ(Run(), (Lines{"Eating.Begin", "Eating.Execute", "Eating.End"}));
    EXPECT_TRUE(brain.IsStopped());
}

TEST_F(BrainFixture, AnEndListenerThatRemovesTheNextWorkLeavesNothingToBegin) {
    Add(A::SettlementWandering, 10.0f, S::Continue);
    TestAction& eat = Add(A::Eating, -1.0f);
    brain.Execute();
    // This listener is called between the end of the walk and the begin of Eating, the moment when
    // the brain has already chosen its next work. It has to notice that the choice no longer
    // exists.
    auto subscription = brain.Works()[0]->EndWork().Subscribe([&](S) { brain.RemoveWork(A::Eating); });
    eat.weight = 1000.0f;
    time.time = 1.0f;
    // The walk has ended and Eating is gone, so the run stops with no current work; the walk is
    // not begun again in the same run.
    EXPECT_EQ(Run(), (Lines{"SettlementWandering.End"}));
    EXPECT_EQ(Order(), (std::vector<A>{A::SettlementWandering}));
    EXPECT_EQ(brain.WorkName(), "None");
}

TEST_F(BrainFixture, ANewWorkIsScoredAtTheNextRunWhileTheOthersAreNotDue) {
    TestAction& walk = Add(A::SettlementWandering, 10.0f, S::Continue);
    // Scored at time 0, the walk is next due at time 5, so the run at time 1 uses its old weight
    // of 10.
    walk.cooldown = 5.0f;
    brain.Execute();
    // A work that was never scored is due at once, whatever the others wait for. Its 10000 beats
    // the stored 10, so the walk is pre-empted in that run.
    TestAction& mad = Add(A::Madness, 10000.0f);
    time.time = 1.0f;
    EXPECT_EQ(Run(), (Lines{"SettlementWandering.End", "Madness.Begin", "Madness.Execute", "Madness.End"}));
    EXPECT_EQ(walk.scored, 1);
    EXPECT_EQ(mad.scored, 1);
}

TEST_F(BrainFixture, WeightsAreDueOncePerCooldownAndAnUnscoredRunKeepsTheOrder) {
    TestAction& a = Add(A::Madness, 1.0f);
    TestAction& b = Add(A::Eating, 2.0f);
    a.cooldown = 2.0f;
    b.cooldown = 0.5f;
    brain.Execute();
    EXPECT_EQ(Order(), (std::vector<A>{A::Eating, A::Madness}));
    // The higher weight is set while the action is not due before time 2, so the run at 0.25 still
    // sorts by the old 1 and Eating stays in front.
    a.weight = 3.0f;
    time.time = 0.25f;
    brain.Execute();  // nothing due
    EXPECT_EQ(Order(), (std::vector<A>{A::Eating, A::Madness}));
    time.time = 2.0f;
    brain.Execute();
    EXPECT_EQ(Order(), (std::vector<A>{A::Madness, A::Eating}));
    EXPECT_EQ(a.scored, 2);
    // Four cooldowns of 0.5 have passed by time 2, but missed scorings are not made up: one at
    // time 0 and one now.
    EXPECT_EQ(b.scored, 2);
    // Next update is 4, the time of this scoring plus the cooldown: 2 + 2.
    EXPECT_EQ(dynamic_cast<const Impls::Work&>(*brain.Works()[0]).ToString(),
              "Action Madness, next update will be 4, current weight 3");
}

TEST_F(BrainFixture, TheHeapSortDecidesTiesAndSinksNaNWeights) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // five works, two ties and a NaN: the order is the heap sort's, pinned
    Add(A::EnemyAvoiding, 5.0f, S::Failure);
    Add(A::HerbivorousWandering, nan, S::Failure);
    Add(A::ZombieHunting, 5.0f, S::Failure);
    Add(A::Madness, 7.0f, S::Failure);
    Add(A::CockroachHunting, 7.0f, S::Failure);
    brain.Execute();
    // Both ties come out with the later added work first, where a stable sort would put Madness
    // before CockroachHunting and EnemyAvoiding before ZombieHunting. Another sort algorithm would
    // therefore change which work a unit takes up on equal weights.
    EXPECT_EQ(Order(), (std::vector<A>{A::CockroachHunting, A::Madness, A::ZombieHunting, A::EnemyAvoiding,
                                       A::HerbivorousWandering}));
}

TEST_F(BrainFixture, InfiniteAndSignedZeroWeightsKeepTheFloatOrder) {
    const float inf = std::numeric_limits<float>::infinity();
    // -0 ties with 0, -infinity sits below every number but above a NaN: the heap sort's order, pinned
    Add(A::EnemyAvoiding, -inf, S::Failure);
    Add(A::HerbivorousWandering, std::numeric_limits<float>::quiet_NaN(), S::Failure);
    Add(A::ZombieHunting, 0.0f, S::Failure);
    Add(A::Madness, -0.0f, S::Failure);
    Add(A::CockroachHunting, 2.0f, S::Failure);
    Add(A::HarvestTree, -inf, S::Failure);
    brain.Execute();
    // Ties follow no simple rule: of the two zeros the first added leads, of the two negative
    // infinities the last added does. The order depends on how the heap is built, so it has to be
    // kept as a whole.
    EXPECT_EQ(Order(), (std::vector<A>{A::CockroachHunting, A::ZombieHunting, A::Madness, A::HarvestTree,
                                       A::EnemyAvoiding, A::HerbivorousWandering}));
}

}  // namespace
}  // namespace terrarch::world::units
