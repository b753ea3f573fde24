// Behaviour-tree graphs as data: a graph of nodes under a root, turned into the tree records the AI's
// tree factory builds from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/record_fields.hpp"

namespace terrarch::data {

struct BTreeTaskVo {
    std::string taskName;                                // a task builder's name, or another tree's
    std::optional<std::vector<BTreeTaskVo>> childTasks;  // in order; absent for a concrete task
};

struct BTreeVo {
    std::string name;
    BTreeTaskVo task;  // the root task
};

// clang-format off
#define TERRARCH_ACTION_NODE_KINDS(X) X(Root, 0) X(Collection, 1) X(Decorator, 2) X(Task, 3) X(Tree, 4)
// clang-format on
TERRARCH_DEFINE_ENUM(EActionNodeKind, std::int32_t, TERRARCH_ACTION_NODE_KINDS)
#undef TERRARCH_ACTION_NODE_KINDS

/// One node: a collection runs its children in port order, a decorator wraps one child, a task is a
/// leaf, a tree node names another tree; the root node's one child is the tree's action node.
struct ActionNode {
    std::int32_t id = 0;
    EActionNodeKind kind = EActionNodeKind::Task;
    std::string taskName;
    std::vector<std::int32_t> children;  // node ids in port order
    TERRARCH_FIELDS(ActionNode, id, kind, taskName, children)
};

/// The graph of one behaviour tree.
struct ActionGraph {
    std::string TreeName;
    std::vector<ActionNode> nodes;
    TERRARCH_FIELDS(ActionGraph, TreeName, nodes)

    /// The tree under the root node. A graph without a root node throws "No root node for tree " and the
    /// name; a missing child, a decorator without exactly one child or a cycle throws as well.
    BTreeVo ToVo() const;
};

}  // namespace terrarch::data
