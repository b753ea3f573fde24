// The tree actions over trees built by the factory from tree data: a step runs the tree over the unit's
// Memory, the end stops the unit, the decorator fixes only the weight, a brain runs the action it weighs
// highest, and a tree that cannot be built stops the actions' making.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/world/units/ai/brain_impl.hpp"
#include "game/world/units/ai/unit_actions.hpp"
#include "tests/game/world/units/actions_fixture.hpp"
#include "tests/game/world/units/tree_data_fixture.hpp"

namespace terrarch::world::units {
namespace {

using data::ActionGraph;
using data::ActionNode;
using data::EActionNodeKind;
using testing::ScriptedLeaf;
using A = EActionType;
using S = ETaskStatus;

/// A tree of one sequence over the named leaves.
ActionGraph SequenceOf(std::string tree, const std::vector<std::string>& leaves) {
    // Root 0 points at collection 1, and the leaves follow with ids 2, 3 and so on, so for rage
    // and bite the collection's children become 2 and 3. Each id equals the node's position in
    // nodes, which is why the loop can reach the collection as nodes[1].
    ActionGraph graph{std::move(tree),
                      {ActionNode{0, EActionNodeKind::Root, "", {1}}, ActionNode{1, EActionNodeKind::Collection, "sequence", {}}}};
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        const auto id = static_cast<std::int32_t>(i + 2);
        graph.nodes[1].children.push_back(id);
        graph.nodes.push_back(ActionNode{id, EActionNodeKind::Task, leaves[i], {}});
    }
    return graph;
}

// Builds trees from graph data whose leaves are the fixture's own members, so a test can read a
// leaf's call count after an action has run. The leaves are declared before trees and are
// therefore destroyed after it; keep that order, because the builders are made from them.
struct TreeActionsFixture : testing::WorldFixture {
    ScriptedLeaf rage{"rage", {S::Continue, S::Success}};
    ScriptedLeaf bite{"bite", {S::Success}};
    ScriptedLeaf graze{"graze", {S::Continue}};
    ScriptedLeaf blocked{"blocked", {S::Failure}};  // a target nobody can reach
    testing::FakeEffects effects;
    std::unique_ptr<testing::TreeData> trees;
    // Borrowed from trees, so it is valid only while that object lives.
    Impls::BehaviourTreeFactory* factory = nullptr;

    // The default argument keeps the fixture default-constructible, as TEST_F requires, while
    // derived fixtures pass their own graph list.
    explicit TreeActionsFixture(std::vector<ActionGraph> graphs = {SequenceOf("Madness", {"rage", "bite"}),
                                                                   SequenceOf("Herbivorous wandering", {"graze"})}) {
        // Filled by push_back because an initializer list would copy its elements, and unique_ptr
        // cannot be copied.
        std::vector<std::unique_ptr<ITaskBuilder>> builders;
        builders.push_back(std::make_unique<SequenceBuilder>());
        for (ScriptedLeaf* leaf : {&rage, &bite, &graze, &blocked})
            builders.push_back(std::make_unique<TaskBuilder<ScriptedLeaf>>(*leaf));
        trees = std::make_unique<testing::TreeData>(std::move(builders), std::move(graphs));
        factory = trees->factory.get();
    }
    // Writes the effect straight into the double's present set, so the log of AddEffect calls
    // stays empty.
    void Madden(const GameEntity& unit) {
        effects.present.insert({static_cast<std::int32_t>(unit.Uid().Value), data::EEffectType::Madness});
    }
};

TEST_F(TreeActionsFixture, AStepRunsTheTreeOverTheUnitsMemoryAndAUnitWithoutMemoryFails) {
    MadnessAction madness(*factory, effects);
    EXPECT_EQ(&madness.BehaviourTree(), &factory->Create("Madness"));
    GameEntity& unit = NewUnit();
    EXPECT_TRUE(madness.Begin(unit));
    // Rage continues on its first call and succeeds on its second, after which bite runs within
    // the same update. Two steps therefore make two calls of rage and one of bite.
    EXPECT_EQ(madness.Execute(unit, {}), S::Continue);
    EXPECT_EQ(Memory(unit), (std::vector<std::int32_t>{0}));  // the sequence waits at its first child
    EXPECT_EQ(madness.Execute(unit, {}), S::Success);
    EXPECT_TRUE(Memory(unit).empty());
    EXPECT_EQ(rage.calls, 2);
    EXPECT_EQ(bite.calls, 1);

    GameEntity& bare = utils.CreateUnit(data::EObjectType::Wolf, {0.0f, 0.0f}, 0);
    EXPECT_EQ(madness.Execute(bare, {}), S::Failure);
    EXPECT_EQ(rage.calls, 2);  // the tree did not run
}

TEST_F(TreeActionsFixture, TheEndStopsTheUnitAndTheDecoratorChangesOnlyTheWeight) {
    MadnessAction madness(*factory, effects);
    // A mad unit makes the undecorated action weigh 10000, so reading 42 shows that the fixed
    // weight replaces the inner one. Type, cooldown and execution still come from the wrapped
    // action.
    ActionDecorator decorated(madness, 42.0f);
    GameEntity& unit = NewUnit();
    Madden(unit);
    EXPECT_EQ(decorated.GetWeight(unit), 42.0f);
    EXPECT_EQ(decorated.Type(), A::Madness);
    EXPECT_EQ(decorated.Cooldown(), 1.0f);
    EXPECT_EQ(decorated.Execute(unit, {}), S::Continue);  // the wrapped tree
    EXPECT_EQ(rage.calls, 1);

    // All four movement marks are set by hand, so each check after End can fail on its own if one
    // of them is left behind.
    unit.IsMovingToTile(true);
    unit.IsMovingToGameEntity(true);
    unit.AddEndPoint({1.0f, 2.0f});
    unit.AddMoveEndPoint({3.0f, 4.0f});
    EXPECT_TRUE(decorated.End(unit));
    EXPECT_FALSE(unit.IsMovingToTile());
    EXPECT_FALSE(unit.IsMovingToGameEntity());
    EXPECT_FALSE(unit.HasEndPoint());
    EXPECT_FALSE(unit.HasMoveEndPoint());
}

TEST_F(TreeActionsFixture, ABrainRunsMadnessOverWanderingOnlyWhileTheUnitIsMad) {
    MadnessAction madness(*factory, effects);
    HerbivorousWandering wandering(*factory);
    GameEntity& sheep = NewUnit(data::EObjectType::Sheep);
    auto brain = std::make_shared<Impls::Brain>(sheep, time);
    brain->AddWork(wandering);
    brain->AddWork(madness);
    sheep.AddBrain(brain);

    brain->Execute();  // madness weighs -10 and is never begun
    EXPECT_TRUE(brain->IsCurrentAction(A::HerbivorousWandering));
    EXPECT_EQ(graze.calls, 1);
    EXPECT_EQ(rage.calls, 0);

    Madden(sheep);
    // Wandering has a cooldown of 5 and madness of 1, so a smaller step could leave the wandering
    // weight unrefreshed. Madness now weighs 10000 against 10, and graze stays at one call because
    // the brain switches before it runs a tree.
    time.time = 5.0f;  // both weights are due again
    brain->Execute();
    EXPECT_TRUE(brain->IsCurrentAction(A::Madness));
    EXPECT_EQ(rage.calls, 1);
    EXPECT_EQ(graze.calls, 1);
}

// Straw and wheat run into the failing leaf, while the tree harvest uses graze, which continues on
// every call. This gives the failed and the running outcome side by side.
struct HarvestActionsFixture : TreeActionsFixture {
    HarvestActionsFixture()
        : TreeActionsFixture({SequenceOf("Madness", {"rage", "bite"}), SequenceOf("Herbivorous wandering", {"graze"}),
                              SequenceOf("Harvest straw", {"blocked"}), SequenceOf("Harvest tree", {"graze"}),
                              SequenceOf("Harvest wheat", {"blocked"})}) {}
};

TEST_F(HarvestActionsFixture, AFailedHarvestGivesUpItsWorkAndARunningOneKeepsIt) {
    HarvestStrawAction straw(*factory);
    HarvestTreeAction wood(*factory);
    HarvestWheatAction wheat(*factory);
    GameEntity& strawWorker = NewUnit(data::EObjectType::Human);
    GameEntity& woodWorker = NewUnit(data::EObjectType::Human);
    GameEntity& wheatWorker = NewUnit(data::EObjectType::Human);
    for (GameEntity* worker : {&strawWorker, &woodWorker, &wheatWorker})
        worker->AddBrain(std::make_shared<Impls::Brain>(*worker, time));
    // Asserted rather than expected, since a worker that never got its work would pass the later
    // HasAction checks for the wrong reason.
    ASSERT_NE(ecs::core::GameEntityExtensions::AddWork(strawWorker, straw), nullptr);
    ASSERT_NE(ecs::core::GameEntityExtensions::AddWork(woodWorker, wood), nullptr);
    ASSERT_NE(ecs::core::GameEntityExtensions::AddWork(wheatWorker, wheat), nullptr);
    strawWorker.Brain().Value->Execute();
    woodWorker.Brain().Value->Execute();
    wheatWorker.Brain().Value->Execute();
    // One call for straw and one for wheat: a failed harvest is not tried again within the same
    // Execute.
    EXPECT_EQ(blocked.calls, 2);
    // the unreachable straw and wheat: the workers are free again rather than planning them for ever
    EXPECT_FALSE(strawWorker.HasAction());
    // The work is recorded both on the entity and in its brain, so both must let go of it.
    EXPECT_FALSE(strawWorker.Brain().Value->IsCurrentAction(A::HarvestStraw));
    EXPECT_FALSE(wheatWorker.HasAction());
    EXPECT_FALSE(wheatWorker.Brain().Value->IsCurrentAction(A::HarvestWheat));
    ASSERT_TRUE(woodWorker.HasAction());
    EXPECT_EQ(woodWorker.Action().Value, A::HarvestTree);
}

// Only the Madness graph exists here, so a request for any other tree name has no data to build
// from.
struct MissingTreeFixture : TreeActionsFixture {
    MissingTreeFixture() : TreeActionsFixture({SequenceOf("Madness", {"rage"})}) {}
};

TEST_F(MissingTreeFixture, ATreeThatCannotBeBuiltStopsTheActionsMaking) {
    // Shows that the factory itself works with this reduced data, so the exception below comes
    // from the absent graph.
    EXPECT_NO_THROW(MadnessAction(*factory, effects));
    try {
        HerbivorousWandering wandering(*factory);
        FAIL() << "made without its tree";
    } catch (const std::exception& e) {
        // Catching the exception by hand allows a check of its text: the message has to name the
        // tree, so that a broken data set can be traced to its entry.
        EXPECT_NE(std::string(e.what()).find("Herbivorous wandering"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace terrarch::world::units
