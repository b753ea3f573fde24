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

/// A tile of the search: how far it lies from the target and how many steps from the start it was first
/// reached. Two nodes are the same node when their positions are equal.
struct PathNode {
    core::Int2 Position;
    float Weight = 0.0f;    // straight-line distance to the target
    std::int32_t Count = 0; // steps from the start; the start has 0
};

/// The containers of one search, kept between requests so that a warm search allocates nothing. They
/// hold the frontier (a binary min-heap by weight, with each waiting position's index in it), the closed
/// positions and the link from every reached position to the node it was reached from.
class PathSearchScratch {
  public:
    PathSearchScratch();

    /// Forgets every position, in constant time.
    void Clear();

    struct Slot {
        core::Int2 position;
        std::uint32_t stamp = 0;       // the slot is in use in the search of this stamp
        std::int32_t heapIndex = -1;   // index in the frontier list, -1 when not waiting
        bool closed = false;
        bool linked = false;
        PathNode link;                 // the node this position was reached from
    };
    /// The slot of `position`, made empty when first asked for in this search.
    Slot& At(core::Int2 position);
    /// The slot of `position`, or nullptr when this search never touched it.
    const Slot* Find(core::Int2 position) const;

    std::vector<PathNode> heap;  // the frontier, parent of i at (i - 1) / 2

  private:
    std::uint32_t Hash(core::Int2 p) const;

    std::vector<Slot> slots_;  // open addressing; far larger than one search can fill
    std::uint32_t stamp_ = 1;
};

/// One batch: the map arrays are shared and only read; request i reads entry i of every per-request span
/// and writes only its own path buffer and counter.
struct AStarPathFindingParallelJob {
    static constexpr std::int32_t kIterations = 256;

    std::int32_t _iterations = kIterations;          // nodes taken at most per request
    core::RectPoints _mapRect;
    std::span<const data::ETileType> _mapTileTypes;  // index x + y * width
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
    /// The last node taken from the frontier, whether or not it is the target.
    PathNode Search(core::Int2 start, core::Int2 target, std::int64_t notAllowed, std::int64_t allowException,
                    std::int64_t denyException, PathSearchScratch& scratch) const;
};

}  // namespace terrarch::world::units
