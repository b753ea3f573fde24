// Behaviour-tree graphs: the tree under the root node, in port order, and the faults of a broken graph.
#include <gtest/gtest.h>

#include "game/data/action_graph.hpp"
#include "game/data/json_fields.hpp"

namespace terrarch::data {
namespace {

// Only reads the JSON into the graph. The tree is built by a separate ToVo call, so a test can
// chain the two steps.
ActionGraph Read(std::string_view text) {
    ActionGraph graph;
    JsonReadContext ctx(JsonReadMode::Table, "graph");
    ReadJsonRecord(ParseJsonText(text, "graph"), graph, ctx);
    return graph;
}

TEST(ActionGraph, ConvertsTheTreeUnderTheRoot) {
    // Node order and ids are mixed on purpose. Root 1 leads to node 2, whose children 4, 3, 5
    // become Eat, Invert, Wander, although Wander is the first node in the text.
    const BTreeVo tree = Read(R"({"TreeName":"Animal","nodes":[
        {"id":5,"kind":"Task","taskName":"Wander"},
        {"id":1,"kind":"Root","children":[2]},
        {"id":2,"kind":"Collection","taskName":"Selector","children":[4,3,5]},
        {"id":3,"kind":"Decorator","taskName":"Invert","children":[6]},
        {"id":4,"kind":"Tree","taskName":"Eat"},
        {"id":6,"kind":"Task","taskName":"IsHungry"}]})")
                             .ToVo();
    EXPECT_EQ(tree.name, "Animal");
    // The root node itself does not appear in the result; its only child becomes the top task.
    EXPECT_EQ(tree.task.taskName, "Selector");
    ASSERT_TRUE(tree.task.childTasks);
    const auto& children = *tree.task.childTasks;
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0].taskName, "Eat");  // port order, not node order
    ASSERT_TRUE(children[0].childTasks);
    EXPECT_TRUE(children[0].childTasks->empty());  // a tree node: an empty child list
    EXPECT_EQ(children[1].taskName, "Invert");
    ASSERT_EQ(children[1].childTasks->size(), 1u);
    EXPECT_EQ((*children[1].childTasks)[0].taskName, "IsHungry");
    EXPECT_FALSE(children[2].childTasks.has_value());  // a task: no child list
}

TEST(ActionGraph, BrokenGraphsAreFaults) {
    try {
        Read(R"({"TreeName":"Lost","nodes":[{"id":1,"kind":"Task","taskName":"Wander"}]})").ToVo();
        // Reaching this line means that no exception was thrown.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No root node for tree Lost");
    }
    // In order: a child id that no node has, a decorator without a child, a collection that is its
    // own child, and a root without a child. The third would recurse without end if cycles were
    // not detected.
    const char* broken[] = {
        R"({"TreeName":"T","nodes":[{"id":1,"kind":"Root","children":[9]}]})",
        R"({"TreeName":"T","nodes":[{"id":1,"kind":"Root","children":[2]},{"id":2,"kind":"Decorator","children":[]}]})",
        R"({"TreeName":"T","nodes":[{"id":1,"kind":"Root","children":[2]},{"id":2,"kind":"Collection","children":[2]}]})",
        R"({"TreeName":"T","nodes":[{"id":1,"kind":"Root","children":[]}]})",
    };
    for (const char* text : broken)
        EXPECT_THROW(Read(text).ToVo(), std::runtime_error) << text;
}

}  // namespace
}  // namespace terrarch::data
