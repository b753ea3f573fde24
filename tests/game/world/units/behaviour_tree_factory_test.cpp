// The tree factory over tree data: splices of named trees, the cache, missing builders, and the refusal
// of data the trees cannot run (a circle of trees, a parallel wider than its mask).
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/unit_ai.hpp"
#include "game/world/units/ai/behaviour_tree_builders.hpp"
#include "game/world/units/ai/behaviour_tree_factory.hpp"
#include "tests/game/world/units/ai_fixture.hpp"
#include "tests/game/world/units/tree_data_fixture.hpp"

namespace terrarch::world::units {
namespace {

using data::ActionGraph;
using data::ActionNode;
using data::EActionNodeKind;
using testing::ScriptedLeaf;
using S = ETaskStatus;

// A graph: node 0 is the root over node 1; `nodes` are ids 1, 2, ...
ActionGraph Graph(std::string name, std::vector<ActionNode> nodes) {
    // The root already names id 1 as its child, so the list passed in must hold a node with id 1.
    // The nodes follow the root in the order given, and their `children` refer to ids.
    ActionGraph graph{std::move(name), {ActionNode{0, EActionNodeKind::Root, "", {1}}}};
    for (auto& node : nodes)
        graph.nodes.push_back(std::move(node));
    return graph;
}
ActionNode Node(std::int32_t id, EActionNodeKind kind, std::string name, std::vector<std::int32_t> children = {}) {
    return ActionNode{id, kind, std::move(name), std::move(children)};
}

// Fixture for building trees from data. The leaves are members that the builders hand on by
// reference, so a test can compare a tree's child with `&run` by address. They are declared before
// `trees` and are therefore destroyed after it.
struct FactoryFixture : testing::WorldFixture {
    ScriptedLeaf run{"run", {S::Success}};
    // One script position serves every tree that runs this leaf: the first call continues, and all
    // later ones succeed.
    ScriptedLeaf hit{"hit", {S::Continue, S::Success}};
    ScriptedLeaf madness{"Madness", {S::Failure}};  // a task that shares a tree's name
    std::unique_ptr<testing::TreeData> trees;
    // Points into `trees` and is null until Load has run, so Load must come before any Create.
    Impls::BehaviourTreeFactory* factory = nullptr;
    GameEntity& unit = NewUnit();

    // Sets up a factory over the given graphs with four composite builders and three task
    // builders. A task name outside run, hit and Madness has no builder, which is what the "fly"
    // case relies on.
    void Load(std::vector<ActionGraph> graphs) {
        std::vector<std::unique_ptr<ITaskBuilder>> owned;
        owned.push_back(std::make_unique<SequenceBuilder>());
        owned.push_back(std::make_unique<SelectorBuilder>());
        owned.push_back(std::make_unique<ParallelBuilder>());
        owned.push_back(std::make_unique<InverterBuilder>());
        owned.push_back(std::make_unique<TaskBuilder<ScriptedLeaf>>(run));
        owned.push_back(std::make_unique<TaskBuilder<ScriptedLeaf>>(hit));
        owned.push_back(std::make_unique<TaskBuilder<ScriptedLeaf>>(madness));
        trees = std::make_unique<testing::TreeData>(std::move(owned), std::move(graphs));
        // Taken after the assignment above, because that replaces the object which owns the
        // factory.
        factory = trees->factory.get();
    }

    // Turns a refused build into its message. A build that goes through gives "no error", so a
    // missing refusal shows up as a plain text mismatch instead of passing unnoticed.
    std::string CreateError(const std::string& tree) {
        try {
            factory->Create(tree);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    }
};

// The referring tree is created first, so the spliced part gets built before anyone asks for it by
// name. The later Create must then hand out that same part and not a second copy.
TEST_F(FactoryFixture, AReferencedTreeIsSplicedAsTheSameObjectTheFactoryHandsOutLater) {
    Load({Graph("Self defence", {Node(1, EActionNodeKind::Collection, "sequence", {2, 3}),
                                 Node(2, EActionNodeKind::Task, "run"), Node(3, EActionNodeKind::Tree, "Pursuit and kill")}),
          Graph("Pursuit and kill", {Node(1, EActionNodeKind::Collection, "selector", {2}),
                                     Node(2, EActionNodeKind::Task, "hit")})});
    IBehaviourTree& defence = factory->Create("Self defence");
    IBehaviourTree& pursuit = factory->Create("Pursuit and kill");
    // The cast to a reference throws std::bad_cast when the root is not a parent, so the test
    // fails here and does not go on to read a wrong object.
    const auto& children = dynamic_cast<IParentTask&>(defence.Root()).ChildTask();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], static_cast<ITask*>(&run));
    EXPECT_EQ(children[1], &pursuit.Root());
    EXPECT_EQ(&factory->Create("Self defence"), &defence);  // two actions naming one tree share it

    // the spliced part keeps its slot one depth down
    EXPECT_EQ(defence.Update(Memory(unit), unit, {}), S::Continue);
    // The outer sequence stands at child 1 after `run` succeeded, and the spliced selector one
    // depth down stands at child 0, where `hit` continued.
    EXPECT_EQ(Memory(unit), (std::vector<std::int32_t>{1, 0}));
    // The second update resumes at `hit`, whose script now gives Success. That ends the selector,
    // then the sequence, and the list is emptied.
    EXPECT_EQ(defence.Update(Memory(unit), unit, {}), S::Success);
    EXPECT_TRUE(Memory(unit).empty());
}

// Node 2 of "Eating" is of kind Task, yet its name fits both the `madness` leaf and a loaded
// graph. The child must be the root of the graph's tree, not the leaf.
TEST_F(FactoryFixture, ATreeNameWinsOverATaskOfTheSameNameAndItsChildrenAreIgnored) {
    Load({Graph("Eating", {Node(1, EActionNodeKind::Collection, "sequence", {2}),
                           Node(2, EActionNodeKind::Task, "Madness")}),
          Graph("Madness", {Node(1, EActionNodeKind::Collection, "sequence", {2}),
                            Node(2, EActionNodeKind::Task, "run")})});
    IBehaviourTree& eating = factory->Create("Eating");
    const auto& children = dynamic_cast<IParentTask&>(eating.Root()).ChildTask();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0], &factory->Create("Madness").Root());
}

// All the bad trees sit in one factory beside a valid one. Loading them raises nothing; the
// refusal comes when Create is called for a tree.
TEST_F(FactoryFixture, BadTreeDataIsRefusedWithAMessageNamingTheTreeAndLeavesNothingCached) {
    struct Case {
        const char* tree;
        std::string message;
    };
    // Node 1 is the parallel, so its tasks start at id 2. For 33 children the ids run from 2 to
    // 34, one child more than the mask has bits.
    std::vector<ActionNode> wide{Node(1, EActionNodeKind::Collection, "parallel", {})};
    for (int i = 0; i < 33; ++i) {
        wide[0].children.push_back(2 + i);
        wide.push_back(Node(2 + i, EActionNodeKind::Task, "run"));
    }
    // The counterpart at the limit: 32 children with ids 2 to 33, which must still build.
    std::vector<ActionNode> full{Node(1, EActionNodeKind::Collection, "parallel", {})};
    for (int i = 0; i < 32; ++i) {
        full[0].children.push_back(2 + i);
        full.push_back(Node(2 + i, EActionNodeKind::Task, "run"));
    }
    // A, B and C refer to each other through a sequence, an inverter and a selector, so the circle
    // has to be found through each of these kinds of parent. "Self" is the shortest circle, a tree
    // that names itself.
    Load({Graph("Wander", {Node(1, EActionNodeKind::Collection, "sequence", {2}), Node(2, EActionNodeKind::Task, "fly")}),
          Graph("A", {Node(1, EActionNodeKind::Collection, "sequence", {2}), Node(2, EActionNodeKind::Tree, "B")}),
          Graph("B", {Node(1, EActionNodeKind::Decorator, "inverter", {2}), Node(2, EActionNodeKind::Tree, "C")}),
          Graph("C", {Node(1, EActionNodeKind::Collection, "selector", {2}), Node(2, EActionNodeKind::Tree, "A")}),
          Graph("Self", {Node(1, EActionNodeKind::Collection, "sequence", {2}), Node(2, EActionNodeKind::Tree, "Self")}),
          Graph("Wide", wide), Graph("Full", full),
          Graph("Leaf root", {Node(1, EActionNodeKind::Task, "run")})});
    // The path in a cycle message starts and ends with the tree that was asked for. The same
    // circle therefore reads A -> B -> C -> A from A, but B -> C -> A -> B from B.
    const Case cases[] = {
        {"Wander", "[BehaviourTreeFactory] No task builder fly for tree Wander"},
        {"A", "[BehaviourTreeFactory] Trees splice each other in a cycle: A -> B -> C -> A"},
        {"B", "[BehaviourTreeFactory] Trees splice each other in a cycle: B -> C -> A -> B"},
        {"Self", "[BehaviourTreeFactory] Trees splice each other in a cycle: Self -> Self"},
        {"Wide", "[BehaviourTreeFactory] A parallel of tree Wide has 33 children; its mask holds at most 32"},
        {"Missing", "[BehaviourTreeFactory] No tree Missing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CreateError(c.tree), c.message) << c.tree;
    EXPECT_THROW(factory->Create("Leaf root"), std::out_of_range);  // a leaf has no open parent to go to
    // a refused build caches nothing: asking again refuses again
    EXPECT_EQ(CreateError("C"), "[BehaviourTreeFactory] Trees splice each other in a cycle: C -> A -> B -> C");
    EXPECT_EQ(CreateError("Wander"), cases[0].message);
    // This runs on the factory that has just refused the other trees, so it also shows that a
    // failed build does not keep a good tree from being built.
    EXPECT_NO_THROW(factory->Create("Full"));  // 32 children fit the mask
}

}  // namespace
}  // namespace terrarch::world::units
