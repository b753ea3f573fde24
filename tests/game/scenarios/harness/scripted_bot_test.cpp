// The scripted settlement bot under the game's production processor and work manager (with recording
// work factories): a Single action reaches the first settlement only, an Allways action comes back once
// its work has ended and never twice at once, entries replace equal actions, and Produce registers the
// manager.
#include "game/scenarios/harness/scripted_bot.hpp"

#include <gtest/gtest.h>

#include "engine/bt/behaviour_tree.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/ecs/fields/task_types.hpp"
#include "game/world/settlements/bot/production_processor.hpp"
#include "tests/game/world/settlements/bot_doubles.hpp"

namespace terrarch::scenarios::harness {
namespace {

using ecs::core::Uid;
using Mock::EActionExecuteStrategy;
using world::settlements::BuildingPlacementPlannedAction;
using world::settlements::BuildingUpgradePlannedAction;
using world::settlements::ISettlementBotContext;
namespace test = world::settlements::test;

struct ScriptedBot : test::PlannerFixture {
    ScriptedBot() : processor(std::make_shared<Mock::SettlementBot::PlanningSettlementBotProcessor>()) {}

    ecs::generated::SettlementEntity& second = MakeSettlement(Uid(901));
    test::FakeBotContext secondBot{&second};
    test::WorkJournal journal;
    test::NineFactories factories{journal};
    std::shared_ptr<Mock::SettlementBot::PlanningSettlementBotProcessor> processor;
    Mock::SettlementBot::PlanningSettlementBotManager manager{processor};
    world::settlements::Impls::ProductionSettlementBotProcessor production{manager, factories.manager};
    ISettlementBotContext* both[2] = {&bot, &secondBot};

    void Frame() { production.Execute(both); }
};

TEST_F(ScriptedBot, ASingleActionReachesTheFirstSettlementOnly) {
    processor->AddSingle(BuildingUpgradePlannedAction(Uid(5), 0));
    Frame();
    ASSERT_EQ(factories.buildingUpgrade.contexts.size(), 1u);
    EXPECT_EQ(factories.buildingUpgrade.contexts[0], &bot);
    EXPECT_TRUE(processor->Entries().empty());
    EXPECT_EQ(bot.works.size(), 1u);
    EXPECT_TRUE(secondBot.works.empty());
    // the work it made stays although the entry is gone, and the work pass runs with no entry at all: the
    // work, not in progress, is started again in the next frame
    processor->Clear();
    Frame();
    EXPECT_EQ(bot.works.size(), 1u);
    EXPECT_EQ(factories.buildingUpgrade.made.size(), 1u);
    EXPECT_EQ(factories.buildingUpgrade.made[0]->executes, 2);
}

TEST_F(ScriptedBot, AnAllwaysActionRepeatsAfterItsWorkEndsAndNeverRunsTwice) {
    processor->Add(BuildingUpgradePlannedAction(Uid(5), 0));
    Frame();
    // every settlement gets it, every frame; the work manager refuses it while an equal work runs
    EXPECT_EQ(factories.buildingUpgrade.made.size(), 2u);
    factories.buildingUpgrade.made[0]->inProgress = true;
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(factories.buildingUpgrade.made.size(), 2u);
    EXPECT_EQ(bot.works.size(), 1u);
    // the work ends: the pass every frame removes it, and the next frame makes a new one
    factories.buildingUpgrade.made[0]->complete = true;
    for (int i = 0; i < 2; ++i) {
        Frame();
        EXPECT_LE(bot.works.size(), 1u) << "frame " << i;
    }
    EXPECT_EQ(bot.works.size(), 1u);
    EXPECT_EQ(factories.buildingUpgrade.made.size(), 3u);
    EXPECT_EQ(factories.buildingUpgrade.contexts.back(), &bot);
    // the manager names its processor even when it is not due
    processor->SetEvaluateTime(false);
    std::vector<world::settlements::IPlanningSettlementBotProcessor*> due;
    manager.GetForEvaluate(due);
    manager.GetForEvaluate(due);
    EXPECT_EQ(due.size(), 2u);
}

TEST_F(ScriptedBot, EqualActionsReplaceTheirEntryWhateverTheWeightOrStrategy) {
    processor->AddSingle(BuildingPlacementPlannedAction(data::EObjectType::HumanHut, 0, 0));
    processor->Add(BuildingPlacementPlannedAction(data::EObjectType::HumanHut, 0, 7));
    processor->Add(BuildingPlacementPlannedAction(data::EObjectType::HumanHut, 1, 0));  // another level
    ASSERT_EQ(processor->Entries().size(), 2u);
    EXPECT_EQ(processor->Entries()[0].ExecuteStrategy, EActionExecuteStrategy::Allways);
    EXPECT_EQ(processor->Entries()[0].Action->Weight(), 7);
    // the walk appends in list order and drops the Single entries as it goes
    processor->AddSingle(BuildingUpgradePlannedAction(Uid(5), 0));
    world::settlements::PlannedActions plans;
    processor->EvaluatePlans(bot, plans);
    processor->EvaluatePlans(secondBot, plans);
    ASSERT_EQ(plans.size(), 5u);
    EXPECT_TRUE(plans[2]->Equals(BuildingUpgradePlannedAction(Uid(5), 3)));
    EXPECT_TRUE(plans[4]->Equals(BuildingPlacementPlannedAction(data::EObjectType::HumanHut, 1, 0)));
    EXPECT_EQ(processor->Entries().size(), 2u);
    EXPECT_EQ(static_cast<int>(EActionExecuteStrategy::Allways), 0);
    EXPECT_EQ(static_cast<int>(EActionExecuteStrategy::Single), 1);
}

TEST_F(ScriptedBot, SettlementUtilsServesTheLiveAgedSettlementsOnly) {
    Mock::SettlementUtils utils(contexts.Settlement());
    settlement.AddAge({});
    second.AddAge({});
    second.IsDestroyed(true);
    MakeSettlement(Uid(902));  // no Age
    {
        auto group = utils.SettlementsGroup();
        ASSERT_EQ(group->size(), 1u);
        EXPECT_EQ((*group)[0], &settlement);
    }
    EXPECT_THROW(utils.Create(), std::logic_error);
    EXPECT_THROW(utils.GetEntityWithUid(Uid(900)), std::logic_error);
}

TEST_F(ScriptedBot, MoveToPointWalksToTheTileTheGetterNamesOnEachTick) {
    ecs::generated::GameEntity& unit = Unit(data::EObjectType::Human, 0);
    unit.ReplacePosition({0.0f, 0.0f});
    core::Vector2Short target(5, 2);
    auto tree = Mock::CreateBehaviourTreeMoveToPoint(unit, [&target] { return target; });
    EXPECT_EQ(tree->Root().Name(), "sequence");
    EXPECT_EQ(tree->Tick(), engine::bt::TaskStatus::Continue);
    EXPECT_EQ(unit.Task().Value, world::units::ETaskType::Walking);
    EXPECT_EQ(unit.EndPoint().Value, (core::Vector2{5.0f, 2.0f}));
    target = core::Vector2Short(6, 2);  // a moving target is followed
    unit.ReplacePosition({6.5f, 2.5f});  // squared distance 0.5
    EXPECT_EQ(tree->Tick(), engine::bt::TaskStatus::Success);
    EXPECT_EQ(unit.EndPoint().Value, (core::Vector2{6.0f, 2.0f}));
    unit.ReplacePosition({7.0f, 3.0f});  // squared distance 2
    EXPECT_EQ(tree->Tick(), engine::bt::TaskStatus::Continue);
}

TEST(ScriptedBotProduce, RegistersTheManagerOfItsProcessor) {
    core::ResourceSubstitute::Clear();
    auto processor = Mock::SettlementBot::Produce();
    auto manager = core::ResourceSubstitute::GetSubstituteData<world::settlements::IPlanningSettlementBotManager>();
    ASSERT_NE(manager, nullptr);
    std::vector<world::settlements::IPlanningSettlementBotProcessor*> due;
    manager->GetForEvaluate(due);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0], processor.get());
    core::ResourceSubstitute::Clear();
}

}  // namespace
}  // namespace terrarch::scenarios::harness
