// Technology trees as data: the graph of one race and era (a node per technology, child ports in port
// order), turned into linked technology nodes and into the layout of the tree screen.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/spatial_types.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/era_type.hpp"
#include "game/data/object_enums.hpp"
#include "game/data/progression_types.hpp"
#include "game/data/spatial_json.hpp"

namespace terrarch::data {

/// One technology of a tree with the technologies it leads to and those that lead to it. Child slots of
/// unconnected ports are null and stand at the end.
struct TechnologyNode {
    explicit TechnologyNode(TechnologyId type) : Type(type) {}
    std::vector<TechnologyNode*> ChildNodes;
    std::vector<TechnologyNode*> ParentNodes;
    TechnologyId Type;
};

/// Nodes in tree order, with the storage of every node made on the way (some are linked but not listed).
struct TechnologyNodeList {
    std::vector<std::unique_ptr<TechnologyNode>> storage;
    std::vector<TechnologyNode*> nodes;
};

/// One technology as the tree screen lays it out.
struct TechnologyPreviewData {
    TechnologyId Type;
    core::Vector2Short Position;               // the node's cell
    std::vector<core::Vector2Short> Children;  // its children's cells
    std::vector<TechnologyId> ChildrenTypes;   // its children, in the same order
};

/// A node of a technology graph: its technology, its canvas position and its child ports in port order
/// (the id of the connected node, or null for an unconnected port).
struct TechnologyGraphNode {
    std::int32_t id = 0;  // the node within its graph
    TechnologyId technologyId;
    core::Vector2 position;
    std::vector<std::optional<std::int32_t>> children;
    TERRARCH_FIELDS(TechnologyGraphNode, id, technologyId, position, children)
};

/// The technology graph of one race and one era.
struct TechnologyGraph {
    static constexpr int kSerializationCircularLimit = 1024;

    ERaceType race = ERaceType::None;
    EEraType era = EEraType::Prehistoric;
    std::vector<TechnologyGraphNode> nodes;  // editor order
    TERRARCH_FIELDS(TechnologyGraph, race, era, nodes)

    /// The tree of the graph in post-order (a node after the descendants first reached through it); each
    /// technology is listed once, with one parent entry per parent. A chain deeper than 1023 nodes (a
    /// cycle) throws "[TechnologyGraph Infinite loop for technology <id>]".
    TechnologyNodeList Serialize() const;
    /// One entry per node in editor order.
    std::vector<TechnologyPreviewData> GetPreviewData() const;
    static constexpr float kCellSize = 512.0f;  // canvas units per screen cell

    /// The screen cell of a canvas position: both coordinates divided by 512 and floored.
    static core::Vector2Short TransformPosition(core::Vector2 position);
    /// Whether TransformPosition gives the position a cell of its own: both coordinates finite and their
    /// cells within the 16 bits of a cell, beyond which the cell would wrap onto another one.
    static bool IsOnGrid(core::Vector2 position);

    /// The connected children of a node, in port order; a link to no node of the graph throws.
    std::vector<const TechnologyGraphNode*> GetChildren(const TechnologyGraphNode& node) const;
};

}  // namespace terrarch::data
