// What every era-task strategy shares: counting the open tasks of its kind, completing a task at its
// target (once, with one "era.tasks" event), and leaving completed and withdrawn tasks alone.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/progression/contracts/game_event_service.hpp"
#include "tests/game/progression/era_task_test_support.hpp"

namespace terrarch::progression {
namespace {

using data::EEraTaskStrategy;
using data::EEraTaskType;
using data::EEraType;
using data::EToolType;
using testing::EraTaskEvents;
using testing::NewTask;

// Each test drives two real strategies through the static event bus. The constructor body runs
// after the members exist, so both strategies are already built over the table when Initialize is
// called, and tests only have to hand tasks over and push events.
class StrategyBase : public ::testing::Test {
  protected:
    StrategyBase() {
        useTool.Initialize();
        onSquare.Initialize();
    }
    // The bus outlives the fixture, so both strategies are disposed here, before the members go.
    // Otherwise a push from a later test could reach a destroyed strategy.
    ~StrategyBase() override {
        useTool.Dispose();
        onSquare.Dispose();
    }
    /// The number of completions the task reports from now on.
    std::shared_ptr<int> Completions(EraTask& task) {
        // The counter is shared between the returned pointer and the handler, because the
        // subscription sits in the fixture and outlasts the test body's locals.
        auto count = std::make_shared<int>(0);
        watches.Add(task.TaskCompleted().Subscribe([count](const engine::rx::Unit&) { ++*count; }));
        return count;
    }

    // The single inner list becomes era 0, Prehistoric. Three rows count the same Human tool with
    // targets 3, 5 and 1, so one use advances several tasks at once. The table is declared before
    // the strategies because their initializers dereference it.
    std::unique_ptr<data::Impls::EraTaskDatabase> table = testing::MakeTable({{
        {EEraTaskType::SpawnHuman, EEraTaskStrategy::UseTool, R"({"toolType":"Human","count":3})"},
        {EEraTaskType::SpawnChicken, EEraTaskStrategy::UseTool, R"({"toolType":"Human","count":5})"},
        {EEraTaskType::SpawnPig, EEraTaskStrategy::UseTool, R"({"toolType":"Human","count":1})"},
        {EEraTaskType::WorldBurnTiles, EEraTaskStrategy::UseToolOnSquare, R"({"count":5,"toolType":"Fire"})"},
    }});
    EraTaskEvents events;
    UseToolEraTaskStrategy useTool{*table};
    UseToolOnSquareEraTaskStrategy onSquare{*table};
    engine::rx::CompositeDisposable watches;
};

// NewTask sets no target; Subscribe reads 3 from the table's row. Two uses leave the task open at
// 2 of 3, the third completes it, and the fourth must change neither the progress, the completion
// count nor the sent events.
TEST_F(StrategyBase, ATaskCompletesOnItsThirdCountedValueOnceAndHearsNoMore) {
    auto task =
        NewTask(EEraType::Prehistoric, EEraTaskType::SpawnHuman, 0, EBonusState::NonAvailable, {"kept"});
    useTool.Subscribe(task);
    EXPECT_EQ(task->TotalProgress(), 3);
    auto completions = Completions(*task);
    testing::UseTool(EToolType::Human);
    testing::UseTool(EToolType::Human);
    EXPECT_EQ(task->CurrentProgress(), 2);
    EXPECT_EQ(task->State(), EBonusState::NonAvailable);
    EXPECT_TRUE(events.Sent().empty());

    testing::UseTool(EToolType::Human);
    EXPECT_EQ(task->CurrentProgress(), 3);
    EXPECT_EQ(task->State(), EBonusState::Completed);
    // Completion also clears the parameters, so the "kept" the task was made with is gone.
    EXPECT_TRUE(task->Parameters().empty());
    EXPECT_EQ(*completions, 1);
    EXPECT_EQ(events.Sent(),
              (EraTaskEvents::List{EraTaskEvents::Of(EEraType::Prehistoric, EEraTaskType::SpawnHuman)}));

    testing::UseTool(EToolType::Human);
    EXPECT_EQ(task->CurrentProgress(), 3);
    EXPECT_EQ(*completions, 1);
    EXPECT_EQ(events.Sent().size(), 1u);
}

// One event carries an amount of 7 against a target of 5, so 0 + 7 is cut to 5 and the surplus is
// dropped.
TEST_F(StrategyBase, AnAmountPastTheTargetStopsAtTheTarget) {
    auto task = NewTask(EEraType::Prehistoric, EEraTaskType::WorldBurnTiles);
    onSquare.Subscribe(task);
    GameEventService::Push<Events::UseToolOnSquareEvent>(
        [](Events::UseToolOnSquareEvent& e) { e.Set(EToolType::Fire, 7); });
    EXPECT_EQ(task->CurrentProgress(), 5);
    EXPECT_EQ(task->State(), EBonusState::Completed);
}

// Guards removal from the task list while it is being walked. The first use takes human from 2 to
// 3 and pig from 0 to 1, so both leave during one delivery. If the last task fills the place of a
// finished one, a loop that stepped on after the removal would skip pig, and its progress would
// stay 0.
TEST_F(StrategyBase, TwoTasksDoneByOneValueBothLeaveAndTheOneMovedIntoTheGapIsCounted) {
    auto human = NewTask(EEraType::Prehistoric, EEraTaskType::SpawnHuman, 2);   // one short of 3
    auto chicken = NewTask(EEraType::Prehistoric, EEraTaskType::SpawnChicken);  // of 5
    auto pig = NewTask(EEraType::Prehistoric, EEraTaskType::SpawnPig);  // of 1, moved into the first place
    for (const auto& task : {human, chicken, pig})
        useTool.Subscribe(task);
    testing::UseTool(EToolType::Human);
    EXPECT_EQ(human->State(), EBonusState::Completed);
    EXPECT_EQ(pig->State(), EBonusState::Completed);
    EXPECT_EQ(chicken->CurrentProgress(), 1);
    // The comparison is ordered: human's event has to come before pig's.
    EXPECT_EQ(events.Sent(),
              (EraTaskEvents::List{EraTaskEvents::Of(EEraType::Prehistoric, EEraTaskType::SpawnHuman),
                                   EraTaskEvents::Of(EEraType::Prehistoric, EEraTaskType::SpawnPig)}));
    // Only chicken is still open, so it goes from 1 to 2 while the finished two stay at their
    // targets of 3 and 1.
    testing::UseTool(EToolType::Human);
    EXPECT_EQ(chicken->CurrentProgress(), 2);
    EXPECT_EQ(human->CurrentProgress(), 3);
    EXPECT_EQ(pig->CurrentProgress(), 1);
}

// The target check runs on every tool use, even one that adds nothing. Earthquake does not match
// Human, yet 3 of 3 completes, and 4 of 1 completes with its progress cut back to 1. Without this,
// a task saved at its target would stay open until a matching use came.
TEST_F(StrategyBase, ARestoredTaskAtItsTargetCompletesOnAnyValueOfItsKind) {
    auto atTarget = NewTask(EEraType::Prehistoric, EEraTaskType::SpawnHuman, 3);
    auto beyond = NewTask(EEraType::Prehistoric, EEraTaskType::SpawnPig, 4);
    useTool.Subscribe(atTarget);
    useTool.Subscribe(beyond);
    EXPECT_EQ(atTarget->State(), EBonusState::NonAvailable);  // handing over completes nothing
    testing::UseTool(EToolType::Earthquake);                  // not the task's tool
    EXPECT_EQ(atTarget->State(), EBonusState::Completed);
    EXPECT_EQ(beyond->State(), EBonusState::Completed);
    EXPECT_EQ(beyond->CurrentProgress(), 1);
    EXPECT_EQ(events.Sent().size(), 2u);
}

// The task is completed at 1 of 3, so the three uses would be more than enough to finish it if it
// were tracked. Subscribe still fills in the target.
TEST_F(StrategyBase, ARestoredCompletedTaskGetsItsTargetButIsNeverCountedAgain) {
    auto task = NewTask(EEraType::Prehistoric, EEraTaskType::SpawnHuman, 1, EBonusState::Completed);
    useTool.Subscribe(task);
    EXPECT_EQ(task->TotalProgress(), 3);
    auto completions = Completions(*task);
    for (int i = 0; i < 3; ++i)
        testing::UseTool(EToolType::Human);
    EXPECT_EQ(task->CurrentProgress(), 1);
    EXPECT_EQ(*completions, 0);
    EXPECT_TRUE(events.Sent().empty());
}

// The first use brings the task to 1. The two after the withdrawal would make 1 + 2 = 3, exactly
// the target, so a task still tracked would show up as completed.
TEST_F(StrategyBase, AWithdrawnTaskIsNoLongerCounted) {
    auto task = NewTask(EEraType::Prehistoric, EEraTaskType::SpawnHuman);
    auto other = NewTask(EEraType::Prehistoric, EEraTaskType::SpawnChicken);
    useTool.Subscribe(task);
    useTool.Unsubscribe(*other);  // never handed over: nothing happens
    testing::UseTool(EToolType::Human);
    useTool.Unsubscribe(*task);
    testing::UseTool(EToolType::Human);
    testing::UseTool(EToolType::Human);
    EXPECT_EQ(task->CurrentProgress(), 1);
    EXPECT_EQ(task->State(), EBonusState::NonAvailable);
}

// The lookup of the missing row throws out of Subscribe before a target is written, so the total
// stays 0, and the strategy can still take a later push.
TEST_F(StrategyBase, ATaskTheTableDoesNotListCannotBeHandedOver) {
    auto task = NewTask(EEraType::Prehistoric, EEraTaskType::ToolUseBug);
    EXPECT_THROW(useTool.Subscribe(task), std::out_of_range);
    testing::UseTool(EToolType::Human);  // nothing was kept
    EXPECT_EQ(task->TotalProgress(), 0);
}

// The fixture's destructor disposes this strategy again, so a second Dispose has to be harmless.
TEST_F(StrategyBase, AfterDisposalNothingIsCounted) {
    auto task = NewTask(EEraType::Prehistoric, EEraTaskType::SpawnHuman);
    useTool.Subscribe(task);
    useTool.Dispose();
    testing::UseTool(EToolType::Human);
    EXPECT_EQ(task->CurrentProgress(), 0);
}

}  // namespace
}  // namespace terrarch::progression
