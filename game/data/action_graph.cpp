// Behaviour-tree graphs as data.
#include "game/data/action_graph.hpp"

#include <stdexcept>

namespace terrarch::data {

namespace {

// Keeps only a reference to the graph, so it must not outlive it. ToVo creates one on the stack
// for a single conversion.
class Converter {
  public:
    explicit Converter(const ActionGraph& graph) : graph_(graph) {}

    // Scans from the front, so the first node wins if two share an id.
    const ActionNode* Find(std::int32_t id) const {
        for (const auto& node : graph_.nodes)
            if (node.id == id) return &node;
        return nullptr;
    }

    // Depth counts the nodes on the current path, starting at 1. In a graph of three nodes a
    // fourth step must repeat one, so it fails. A node linked from two parents is no cycle: it is
    // converted once for each and appears twice in the result.
    BTreeTaskVo Convert(std::int32_t id, std::size_t depth) const {
        // a node reached again on its own path would never end
        if (depth > graph_.nodes.size()) Fail("has a cycle");
        const ActionNode* node = Find(id);
        if (!node) Fail(fmt::format("links to node {}, which does not exist", id));
        BTreeTaskVo task{node->taskName, std::nullopt};
        switch (node->kind) {
            case EActionNodeKind::Collection:
                // Created before the loop so that a collection without children gets an empty
                // list, not an absent one.
                task.childTasks.emplace();
                for (std::int32_t child : node->children)
                    task.childTasks->push_back(Convert(child, depth + 1));
                break;
            case EActionNodeKind::Decorator:
                if (node->children.size() != 1)
                    Fail(fmt::format("decorator {} needs exactly one child", node->id));
                task.childTasks.emplace();
                task.childTasks->push_back(Convert(node->children.front(), depth + 1));
                break;
            case EActionNodeKind::Task:
                // childTasks stays absent, which marks a concrete task. Children listed on such a
                // node are ignored.
                break;
            case EActionNodeKind::Tree:
                // Present but empty, which sets a tree reference apart from a concrete task.
                task.childTasks.emplace();
                break;
            case EActionNodeKind::Root:
                // Needs no break, since Fail never returns.
                Fail(fmt::format("links to the root node {}", node->id));
        }
        return task;
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::runtime_error(fmt::format("[ActionGraph] Tree {} {}", graph_.TreeName, problem));
    }

  private:
    const ActionGraph& graph_;
};

}  // namespace

BTreeVo ActionGraph::ToVo() const {
    const ActionNode* root = nullptr;
    // The first root is taken; a further one matters only if a link reaches it, and then Convert
    // fails.
    for (const auto& node : nodes)
        if (node.kind == EActionNodeKind::Root) {
            root = &node;
            break;
        }
    if (!root) throw std::runtime_error("No root node for tree " + TreeName);
    Converter converter(*this);
    if (root->children.size() != 1) converter.Fail("needs exactly one node under its root");
    return BTreeVo{TreeName, converter.Convert(root->children.front(), 1)};
}

}  // namespace terrarch::data
