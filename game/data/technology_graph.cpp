// Technology trees as data.
#include "game/data/technology_graph.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "game/core/tile_math.hpp"

namespace terrarch::data {

namespace {

// Turns a graph whose nodes refer to each other by id into linked technology nodes, and into
// screen cells for the layout. Serialize starts a depth-first walk from the stored nodes in order;
// GetNode links each node with its children in both directions and lists it after them.
// GetChildren resolves the ids for both results, so a broken link throws from either.
class Serializer {
  public:
    explicit Serializer(const TechnologyGraph& graph) : graph_(graph) {}

    TechnologyNode* Find(TechnologyId type) const {
        for (TechnologyNode* node : list.nodes)
            if (node->Type == type) return node;
        return nullptr;
    }

    TechnologyNode* GetNode(const TechnologyGraphNode& current, int depth) {
        // A node is listed only after its children, so in a cycle A -> B -> A Find never sees A
        // and the recursion would not end. The first call at depth 1024 stops it.
        if (depth >= TechnologyGraph::kSerializationCircularLimit)
            throw std::runtime_error(fmt::format("[{} Infinite loop for technology {}]", "TechnologyGraph",
                                                 current.technologyId.ToString()));
        list.storage.push_back(std::make_unique<TechnologyNode>(current.technologyId));
        TechnologyNode* node = list.storage.back().get();
        // Sized by ports but filled by connected children: ports 7, null, 9 give node 7, node 9,
        // null.
        std::vector<TechnologyNode*> children(current.children.size(), nullptr);
        std::size_t slot = 0;
        for (const TechnologyGraphNode* child : graph_.GetChildren(current)) {
            TechnologyNode* converted = Find(child->technologyId);
            if (!converted) converted = GetNode(*child, depth + 1);
            children[slot++] = converted;
            converted->ParentNodes.push_back(node);
        }
        node->ChildNodes = std::move(children);
        // Serialize can start from a technology that an earlier walk already listed. The second
        // node stays unlisted, but storage must keep it because its children's ParentNodes point
        // to it.
        if (!Find(node->Type)) list.nodes.push_back(node);
        return node;
    }

    TechnologyNodeList list;

  private:
    const TechnologyGraph& graph_;
};

}  // namespace

std::vector<const TechnologyGraphNode*> TechnologyGraph::GetChildren(const TechnologyGraphNode& node) const {
    std::vector<const TechnologyGraphNode*> children;
    for (const auto& port : node.children) {
        if (!port) continue;
        const TechnologyGraphNode* found = nullptr;
        for (const auto& candidate : nodes)
            if (candidate.id == *port) {
                found = &candidate;
                break;
            }
        if (!found)
            throw std::runtime_error(
                fmt::format("[TechnologyGraph] Node {} of the {} {} tree links to node {}, "
                            "which does not exist",
                            node.id, EnumToString(race), EnumToString(era), *port));
        children.push_back(found);
    }
    return children;
}

TechnologyNodeList TechnologyGraph::Serialize() const {
    Serializer serializer(*this);
    for (const auto& node : nodes) {
        // Once the list is as long as the graph, further walks could add nothing.
        if (serializer.list.nodes.size() >= nodes.size()) break;
        serializer.GetNode(node, 0);
    }
    // The list owns its nodes through unique_ptr, so it can only be moved; the raw links stay
    // valid because the nodes themselves do not move.
    return std::move(serializer.list);
}

core::Vector2Short TechnologyGraph::TransformPosition(core::Vector2 position) {
    // each floored quotient goes through 32 bits and keeps its low 16, as a tile coordinate does
    return core::Vector2Short(core::tile_math::FloorToShort(position.x / kCellSize),
                              core::tile_math::FloorToShort(position.y / kCellSize));
}

bool TechnologyGraph::IsOnGrid(core::Vector2 position) {
    const auto fits = [](float v) {
        // x = -1 falls in cell -1, not 0; x = 16777216 gives cell 32768, one past the largest that
        // fits.
        const double cell = std::floor(v / kCellSize);  // NaN and the infinities fail both comparisons
        return cell >= std::numeric_limits<std::int16_t>::min() &&
               cell <= std::numeric_limits<std::int16_t>::max();
    };
    return fits(position.x) && fits(position.y);
}

std::vector<TechnologyPreviewData> TechnologyGraph::GetPreviewData() const {
    std::vector<TechnologyPreviewData> out;
    out.reserve(nodes.size());
    for (const auto& node : nodes) {
        TechnologyPreviewData data{node.technologyId, TransformPosition(node.position), {}, {}};
        for (const TechnologyGraphNode* child : GetChildren(node)) {
            data.Children.push_back(TransformPosition(child->position));
            data.ChildrenTypes.push_back(child->technologyId);
        }
        out.push_back(std::move(data));
    }
    return out;
}

}  // namespace terrarch::data
