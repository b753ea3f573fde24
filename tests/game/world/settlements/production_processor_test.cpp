// The production processor and the planning manager: cadences, the order of plans, refused plans, the
// work actions' pass, and frames on which nothing is due.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/world/settlements/bot/needs_planners.hpp"
#include "game/world/settlements/bot/production_processor.hpp"
#include "tests/game/core/allocation_counter.hpp"
#include "tests/game/world/settlements/bot_doubles.hpp"

namespace terrarch::world::settlements {
namespace {

using ecs::core::Uid;

/// Due every `frequency` calls; its plans for a context come from `plan`.
class ScriptedPlanner final : public APlanningSettlementBotProcessor {
  public:
    using Plan = std::function<void(ISettlementBotContext&, PlannedActions&)>;
    // The plan may be left empty for tests that only ask when a planner is due. EvaluatePlans
    // checks for that, since calling an empty std::function throws.
    ScriptedPlanner(std::int32_t frequency, Plan plan = {}) : frequency_(frequency), plan_(std::move(plan)) {}
    std::int32_t Frequency() const override { return frequency_; }
    void EvaluatePlans(ISettlementBotContext& context, PlannedActions& plans) override {
        // Counted before the plan runs, so an evaluation that throws is counted as well. The
        // planner error test relies on this.
        ++evaluations;
        if (plan_) plan_(context, plans);
    }
    int evaluations = 0;

  private:
    std::int32_t frequency_;
    Plan plan_;
};

TEST(PlanningSettlementBotManager, EveryPlannerCountsEveryCallAndTheDueOnesComeInListOrder) {
    ScriptedPlanner construction(60), placement(10), food(120);
    Impls::PlanningSettlementBotManager manager({&construction, &placement, &food});
    std::vector<int> dueCalls[3];
    std::vector<IPlanningSettlementBotProcessor*> due;
    // 240 calls are enough for the slowest planner to come up twice: frequency 60 is due 4 times,
    // 10 is due 24 times and 120 twice.
    for (int call = 1; call <= 240; ++call) {
        manager.GetForEvaluate(due);
        for (IPlanningSettlementBotProcessor* p : due) {
            const int index = p == &construction ? 0 : (p == &placement ? 1 : 2);
            dueCalls[index].push_back(call);
        }
        // Call 120 is the first on which all three are due, so it shows that their order is that
        // of the constructor's list and not of their frequencies.
        if (call == 120) {
            EXPECT_EQ(due, (std::vector<IPlanningSettlementBotProcessor*>{&construction, &placement, &food}));
        }
        due.clear();
    }
    EXPECT_EQ(dueCalls[0], (std::vector<int>{60, 120, 180, 240}));
    EXPECT_EQ(dueCalls[1].size(), 24u);
    EXPECT_EQ(dueCalls[1].front(), 10);
    EXPECT_EQ(dueCalls[2], (std::vector<int>{120, 240}));
}

// Plain float comparison leaves NaN unordered against everything, which breaks the ordering a sort
// needs. The comparer gives it a fixed place below all numbers and makes it equal to itself.
TEST(ProductionActionsComparer, OrdersByWeightWithANaNBelowEveryNumber) {
    const BuildingUpgradePlannedAction low(Uid(1), 0.2f), high(Uid(2), 400.0f),
        nan(Uid(3), std::numeric_limits<float>::quiet_NaN());
    const auto& compare = ProductionActionsComparer::Instance;
    EXPECT_LT(compare(low, high), 0);
    EXPECT_GT(compare(high, low), 0);
    EXPECT_EQ(compare(low, low), 0);
    EXPECT_LT(compare(nan, low), 0);
    EXPECT_EQ(compare(nan, nan), 0);
}

TEST(ProductionActionsComparer, SortKeysOrderEveryPairOfWeightsAsTheComparerDoes) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The values sit where a key taken straight from the float's bits would go wrong: NaNs of both
    // signs, the two zeros, which compare equal but differ in their bits, and negative numbers,
    // whose bits grow as the value falls.
    const float weights[] = {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN(),
                             -inf, -std::numeric_limits<float>::max(), -400.0f, -1.0f, -0.2f,
                             -std::numeric_limits<float>::denorm_min(), -0.0f, 0.0f,
                             std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(), 0.2f,
                             1.0f, 400.0f, std::numeric_limits<float>::max(), inf};
    for (const float a : weights) {
        for (const float b : weights) {
            const int compare = ProductionActionsComparer::Compare(a, b);
            const std::int32_t ka = ProductionActionsComparer::SortKey(a), kb = ProductionActionsComparer::SortKey(b);
            // Less and equal are checked as equivalences over all 17 x 17 ordered pairs, so
            // greater follows from the two.
            EXPECT_EQ(compare < 0, ka < kb) << a << " vs " << b;
            EXPECT_EQ(compare == 0, ka == kb) << a << " vs " << b;
        }
    }
}

// The planner replays `script` each time it is due and reads it at that moment, so a test can add
// or clear steps between due frames. The members build on one another from top to bottom, so their
// order has to stay.
struct ProductionFixture : test::PlannerFixture {
    test::WorkJournal journal;
    test::NineFactories factories{journal};
    std::vector<std::function<void(ISettlementBotContext&, PlannedActions&)>> script;
    ScriptedPlanner planner{10, [this](ISettlementBotContext& c, PlannedActions& plans) {
                                for (auto& step : script)
                                    step(c, plans);
                            }};
    Impls::PlanningSettlementBotManager planning{{&planner}};
    Impls::ProductionSettlementBotProcessor production{planning, factories.manager};
    ISettlementBotContext* contexts[1] = {&bot};

    /// Runs calls up to and including the next due one.
    void DueFrame() {
        // Ten is the planner's frequency. The loop ends on the due call only when the calls made
        // before it are a multiple of ten; otherwise the due call falls in the middle.
        for (int i = 0; i < 10; ++i)
            production.Execute(contexts);
    }
    // The step stays in the script, so the same plan is proposed again on every later due frame
    // until the script is cleared.
    void Plan(float weight, std::int32_t target) {
        script.push_back([weight, target](ISettlementBotContext&, PlannedActions& plans) {
            plans.push_back(std::make_unique<BuildingUpgradePlannedAction>(Uid(target), weight));
        });
    }
    // The cast relies on the fixture's factories making nothing but FakeWorkAction. A missing
    // index throws through at().
    test::FakeWorkAction& WorkAt(std::size_t i) { return static_cast<test::FakeWorkAction&>(*bot.works.at(i)); }
};

TEST_F(ProductionFixture, PlansBecomeWorkInAscendingWeightAndEveryNewWorkThatCanStartStarts) {
    Plan(400, 1);
    Plan(0.2f, 2);
    Plan(0.9f, 3);
    DueFrame();
    // The number after the kind is the work's id, not its target: the plan for target 2 weighs
    // 0.2, comes first and becomes work 1. All works are made before any of them is executed.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"make building-upgrade 1 0.2", "make building-upgrade 2 0.9",
                                                       "make building-upgrade 3 400", "execute 1", "execute 2",
                                                       "execute 3"}));
    EXPECT_EQ(planner.evaluations, 1);
}

TEST_F(ProductionFixture, AnEqualPlanIsRefusedInTheSamePassAndWhileItsWorkRunsAndARefusedMealGivesItsFoodBack) {
    // Equality ignores the weight, as these two plans differ in nothing else. The meals below are
    // for the same unit and differ in amount and weight, yet the second is refused too.
    Plan(1, 5);
    Plan(2, 5);
    script.push_back([](ISettlementBotContext& c, PlannedActions& plans) {
        plans.push_back(std::make_unique<UnitEatPlannedAction>(c, Uid(8), 3, 0.5f));
        plans.push_back(std::make_unique<UnitEatPlannedAction>(c, Uid(8), 4, 0.6f));
    });
    DueFrame();
    ASSERT_EQ(bot.works.size(), 2u);
    EXPECT_EQ(WorkAt(0).Kind(), "eat");
    EXPECT_EQ(WorkAt(1).Kind(), "building-upgrade");
    // Only the refused meal of 4 returns its food. On the second due frame both meals are refused
    // and returned, which brings the total to 1 + 2 = 3 entries, while workId stays at 2 because a
    // refused plan uses up no id.
    EXPECT_EQ(bot.added, (std::vector<data::ItemVo>{{data::EItemType::Wheat, 4}}));

    for (std::size_t i = 0; i < 2; ++i)
        WorkAt(i).inProgress = true;
    DueFrame();  // the same plans again: both kinds refused, the second meal's food back once more
    EXPECT_EQ(bot.works.size(), 2u);
    EXPECT_EQ(bot.added.size(), 3u);
    EXPECT_EQ(bot.workId, 2);
}

TEST_F(ProductionFixture, OnlyDueFramesDisposeFinishedWorksAndStartIdleOnesThatCanStart) {
    for (std::int32_t target = 1; target <= 4; ++target)
        Plan(static_cast<float>(target), target);
    DueFrame();
    // With no plans left, whatever the next due frame writes to the journal comes from its pass
    // over the existing works. The four works are then finished, running, unable to start and
    // idle, in that order.
    script.clear();
    WorkAt(0).complete = true;
    WorkAt(1).inProgress = true;
    WorkAt(2).canExecute = false;
    journal.lines.clear();

    for (int i = 0; i < 9; ++i)
        production.Execute(contexts);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(bot.works.size(), 4u);

    // The tenth call is the due one. Work 1 is disposed and removed, work 4 starts, and works 2
    // and 3 stay untouched in their old order.
    production.Execute(contexts);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"dispose 1", "execute 4"}));
    std::vector<std::int32_t> ids;
    for (const auto& work : bot.works)
        ids.push_back(work->Id());
    EXPECT_EQ(ids, (std::vector<std::int32_t>{2, 3, 4}));
}

TEST_F(ProductionFixture, FramesWithNoPlannerDueAllocateNothing) {
    Plan(1, 1);
    DueFrame();  // the pooled lists and the list of due planners have their room now
    WorkAt(0).inProgress = true;
    for (int i = 0; i < 9; ++i) {
        // A new scope for each call keeps the counts apart, so a failure names the call that
        // allocated.
        terrarch::testing::AllocationScope scope;
        production.Execute(contexts);
        EXPECT_EQ(scope.Count(), 0) << "call " << i + 1;
    }
}

TEST_F(ProductionFixture, AnErrorOfAPlannerLeavesNoDuePlannerBehindForTheNextCall) {
    bool fail = true;
    script.push_back([&fail](ISettlementBotContext&, PlannedActions&) {
        // Throws on the first evaluation only, since exchange clears the flag while reading it.
        if (std::exchange(fail, false)) throw std::runtime_error("planner failed");
    });
    for (int i = 0; i < 9; ++i)
        production.Execute(contexts);
    EXPECT_THROW(production.Execute(contexts), std::runtime_error);
    EXPECT_EQ(planner.evaluations, 1);
    // This is call 11. A planner left in the due list by the exception would be evaluated again
    // here and raise the count to 2.
    production.Execute(contexts);  // not due
    EXPECT_EQ(planner.evaluations, 1);
    Plan(1, 1);
    // Calls 12 to 20, the last of them due again. It gives one work, so the processor recovers
    // fully from the error.
    for (int i = 0; i < 9; ++i)
        production.Execute(contexts);
    EXPECT_EQ(planner.evaluations, 2);
    EXPECT_EQ(bot.works.size(), 1u);
}

TEST_F(ProductionFixture, ARunningPlantWorkWhoseBedWasRemovedIsNoMatchForTheNextDueFramesPlans) {
    test::FakeGardenBeds beds;
    Impls::FarmingProduceBotProcessor farming(beds);
    script.push_back([&farming](ISettlementBotContext& c, PlannedActions& plans) { farming.EvaluatePlans(c, plans); });
    auto planted = beds.Bed({0, 0, 3, 5}, 15);
    DueFrame();
    ASSERT_EQ(bot.works.size(), 1u);
    WorkAt(0).inProgress = true;

    // the settlement drops the bed, lays a new one where it was, and the next due frame hashes the running
    // work's plan against the new bed's: the removed bed is read nowhere (ASan)
    beds.notPlanted.clear();
    // Once the fake's entries are gone, the reset drops the last owner and the bed is destroyed.
    // The running work's plan refers to it only weakly and does not keep it alive.
    beds.plantable.erase(planted.get());
    planted.reset();
    // Same area and same amount as before, and the allocator may even reuse the address, so
    // neither the contents nor the raw pointer can tell the two beds apart.
    const auto laid = beds.Bed({0, 0, 3, 5}, 15);
    DueFrame();
    ASSERT_EQ(bot.works.size(), 2u) << "another bed object, so another job, even at a reused address";
    // A cast to a reference throws if the work came from another kind of plan, so a wrong type
    // fails the test here.
    const auto& newer = dynamic_cast<const PlantPlannedAction&>(WorkAt(1).PlannedAction());
    EXPECT_EQ(newer.Area.lock(), laid);
    EXPECT_TRUE(dynamic_cast<const PlantPlannedAction&>(WorkAt(0).PlannedAction()).Area.expired());
}

}  // namespace
}  // namespace terrarch::world::settlements
