// The bounded greedy search behind the path finder: one batch of requests over the map's flat tile arrays,
// each writing a short path, backwards, straight into its own buffer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/core/rect_points.hpp"
#include "game/core/spatial_types.hpp"
#include "game/data/tile_type.hpp"

namespace terrarch::world::units {

/// The containers of one search, kept between requests so that a warm search allocates nothing: the
/// frontier (a binary min-heap by weight of node numbers), the nodes in the order they were reached, and
/// a window of one bit for every position the search has looked at.
class PathSearchScratch {
  public:
    PathSearchScratch();

    static constexpr std::uint32_t kNoNode = ~std::uint32_t{0};
    struct Node {
        core::Int2 position;
        std::int32_t count = 0;        // steps from the start when it was reached
        std::uint32_t from = kNoNode;  // the node it was reached from; kNoNode for the start
    };
    struct Waiting {
        float weight;        // straight-line distance to the target, or its square where that orders alike
        std::uint32_t node;  // the position's node
    };

    /// Clears the bits the last search set, makes the window 2^sideBits positions a side and makes room
    /// for `positions` positions looked at, nodes and frontier entries.
    void Begin(std::uint32_t sideBits, std::size_t positions);
    Node* Nodes() { return nodes_.data(); }
    const Node& NodeAt(std::uint32_t node) const { return nodes_[node]; }
    Waiting* Heap() { return heap_.data(); }
    std::uint64_t* Seen() { return seen_.data(); }
    /// Where a search lists the words of the window it sets, and how many it set.
    std::uint32_t* Touched() { return touched_.data(); }
    void SetTouched(std::size_t count) { touchedCount_ = count; }

    /// Nodes taken from the frontier by every search so far (what a benchmark counts).
    std::uint64_t Expanded() const { return expanded_; }
    void CountExpanded(std::uint64_t nodes) { expanded_ += nodes; }

  private:
    std::vector<Node> nodes_;             // every position allowed and reached, numbered in that order
    std::vector<Waiting> heap_;           // the frontier, parent of i at (i - 1) / 2
    std::vector<std::uint64_t> seen_;     // the window's bits, row after row
    std::vector<std::uint32_t> touched_;  // the words set since Begin, to clear at the next
    std::size_t touchedCount_ = 0;
    std::uint64_t expanded_ = 0;
};

/// One batch: the map arrays are shared and only read; request i reads entry i of every per-request span
/// and writes only its own path buffer and counter.
struct AStarPathFindingParallelJob {
    static constexpr std::int32_t kIterations = 256;

    std::int32_t _iterations = kIterations;  // nodes taken at most per request
    core::RectPoints _mapRect;
    std::span<const data::ETileType> _mapTileTypes;     // index x + y * width
    std::span<const std::int64_t> _buildingLayerMasks;  // same index; a shorter table reads as 0
    std::span<const core::Int2> _moveDirections;
    std::span<const std::uint8_t> _capacities;
    std::span<const std::int64_t> _notAllowedTileTypes;
    std::span<const std::int64_t> _allowExceptions;
    std::span<const std::int64_t> _denyExceptions;
    std::span<const core::Int2> _starts;
    std::span<const core::Int2> _targets;
    std::span<core::Vector2Int* const> _pathArrayPtrs;  // each at least capacity entries long
    std::span<std::uint8_t> _counters;

    /// Runs the search of request `index`.
    void Execute(std::int32_t index, PathSearchScratch& scratch) const;
    /// Runs every request in index order.
    void Run(PathSearchScratch& scratch) const;

  private:
    struct Window {
        std::uint32_t bits;  // the side of the looked-at window, in bits of its power of two
        std::int64_t reach;  // how far, on either axis, a position looked at can lie from the start
    };
    Window SearchWindow() const;
    void Execute(std::int32_t index, const Window& window, PathSearchScratch& scratch) const;
    /// The node of the last position taken from the frontier, whether or not it is the target.
    std::uint32_t Search(core::Int2 start, core::Int2 target, std::int64_t notAllowed,
                         std::int64_t allowException, std::int64_t denyException, const Window& window,
                         PathSearchScratch& scratch) const;
};

}  // namespace terrarch::world::units
