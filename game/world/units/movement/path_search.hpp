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

/// The containers of one search, kept between requests so that a warm search allocates nothing. They
/// hold the frontier (a binary min-heap by weight of slot numbers), the waiting and closed positions and
/// the link from every reached position to the slot it was reached from.
class PathSearchScratch {
  public:
    PathSearchScratch();

    /// Forgets every position, in constant time.
    void Clear();

    static constexpr std::uint32_t kNoSlot = ~std::uint32_t{0};
    struct Slot {
        core::Int2 position;
        std::uint32_t stamp = 0;        // the slot is in use in the search of this stamp
        std::int32_t count = 0;         // steps from the start when it was reached
        std::uint32_t from = kNoSlot;   // the slot it was reached from; kNoSlot for the start
        bool waiting = false;           // in the frontier
        bool closed = false;
    };
    /// The number of the slot of `position`, made empty when first asked for in this search.
    std::uint32_t At(core::Int2 position);
    /// The number of the slot of `position`, or kNoSlot when this search never touched it.
    std::uint32_t Find(core::Int2 position) const;
    Slot& operator[](std::uint32_t slot) { return slots_[slot]; }
    const Slot& operator[](std::uint32_t slot) const { return slots_[slot]; }

    struct Waiting {
        float weight;        // straight-line distance to the target
        std::uint32_t slot;  // the position's slot
    };
    std::vector<Waiting> heap;  // the frontier, parent of i at (i - 1) / 2

    /// Nodes taken from the frontier by every search so far (what a benchmark counts).
    std::uint64_t Expanded() const { return expanded_; }
    void CountExpanded() { ++expanded_; }

  private:
    std::uint32_t Hash(core::Int2 p) const;

    std::vector<Slot> slots_;  // open addressing, homed by position; far larger than one search can fill
    std::uint32_t stamp_ = 1;
    std::uint64_t expanded_ = 0;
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
    /// The slot of the last node taken from the frontier, whether or not it is the target.
    std::uint32_t Search(core::Int2 start, core::Int2 target, std::int64_t notAllowed, std::int64_t allowException,
                    std::int64_t denyException, PathSearchScratch& scratch) const;
};

}  // namespace terrarch::world::units
