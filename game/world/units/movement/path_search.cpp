// The path search: greedy best-first by straight-line distance, bounded by the expansion limit, with the
// frontier heap's exact tie rules (they fix which of two equally distant tiles is taken first).
#include "game/world/units/movement/path_search.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/core/heap_sort.hpp"
#include "game/world/units/movement/path_utils.hpp"

namespace terrarch::world::units {

namespace {

using Node = PathSearchScratch::Node;
using Waiting = PathSearchScratch::Waiting;

// A row of the window is at least one word of bits.
constexpr std::uint32_t kMinSideBits = 6;

// The squared straight-line distance as the weight formula computes it, before its square root.
float SquaredDistance(core::Int2 from, core::Int2 to) {
    const float dx = static_cast<float>(to.x) - static_cast<float>(from.x);
    const float dy = static_cast<float>(to.y) - static_cast<float>(from.y);
    return dx * dx + dy * dy;
}

// Below 2^22 the squared distances of whole tiles are whole numbers the floats hold exactly, and their
// rounded square roots (under 2048, where the roots of neighbouring whole numbers lie more than a float
// step apart) keep their order and their ties: there the squares order the frontier as the distances do,
// without a root for every push.
constexpr std::int64_t kExactSquares = std::int64_t{1} << 22;
// Whole numbers below 2^24 are exact floats; positions weighed lie within 2048 of a target below 2^23.
constexpr std::int64_t kExactCoordinates = std::int64_t{1} << 23;

// The fewest bits, at least kMinSideBits, whose power of two is at least `span`.
std::uint32_t BitsFor(std::int64_t span) {
    std::uint32_t bits = kMinSideBits;
    while ((std::int64_t{1} << bits) < span)
        ++bits;
    return bits;
}

// Appends and moves up while strictly lighter than the parent: an equal weight stays below.
inline void Push(Waiting* heap, std::size_t& size, Waiting entry) {
    std::size_t i = size++;
    while (i > 0) {
        const std::size_t parent = (i - 1) / 2;
        if (!(entry.weight < heap[parent].weight)) break;
        heap[i] = heap[parent];
        i = parent;
    }
    heap[i] = entry;
}

// Takes the root and sifts the last entry down from the top; a child replaces it only when strictly
// lighter, the left one first on a tie between the children. Done bottom-up with the same result: the
// children that would replace it form one path of lighter children (the left one on a tie), whose weights
// only grow downwards, so the entry's place is below the last of them that is strictly lighter than it.
// The hole runs down that path to its end without comparing the entry (the choice of child is a
// conditional move, not a jump the processor must guess), then climbs back while its parent is not.
inline std::uint32_t PopMin(Waiting* heap, std::size_t& size) {
    const std::uint32_t root = heap[0].node;
    const Waiting last = heap[--size];
    if (size == 0) return root;
    std::size_t i = 0;
    // Two levels a step while all four grandchildren are there: their weights are read before the child
    // is chosen, so the step waits on one round of loads instead of two.
    while (4 * i + 6 < size) {
        const std::size_t l = 2 * i + 1;
        const float wl = heap[l].weight, wr = heap[l + 1].weight;
        const float g0 = heap[2 * l + 1].weight, g1 = heap[2 * l + 2].weight;
        const float g2 = heap[2 * l + 3].weight, g3 = heap[2 * l + 4].weight;
        const std::size_t right = wr < wl ? 1 : 0;
        const std::size_t child = l + right;
        const std::size_t firstPair = g1 < g0 ? 1 : 0, secondPair = g3 < g2 ? 1 : 0;
        const std::size_t second = firstPair ^ ((firstPair ^ secondPair) & (0 - right));
        const std::size_t grandchild = 2 * child + 1 + second;
        heap[i] = heap[child];
        heap[child] = heap[grandchild];
        i = grandchild;
    }
    core::HeapSortExtensions::SiftDownBottomUp(
        heap, size, 0, i, last, [](const Waiting& a, const Waiting& b) { return a.weight < b.weight; });
    return root;
}

}  // namespace

PathSearchScratch::PathSearchScratch() {
    const std::size_t positions = 1 + 4 * AStarPathFindingParallelJob::kIterations;
    nodes_.resize(positions);
    heap_.resize(positions);
    touched_.resize(positions);
}

void PathSearchScratch::Begin(std::uint32_t sideBits, std::size_t positions) {
    for (std::size_t i = 0; i < touchedCount_; ++i)
        seen_[touched_[i]] = 0;
    touchedCount_ = 0;
    const std::size_t words = std::size_t{1} << (2 * sideBits - 6);
    if (seen_.size() < words) seen_.resize(words, 0);
    if (nodes_.size() < positions) {
        nodes_.resize(positions);
        heap_.resize(positions);
        touched_.resize(positions);
    }
}

// Two positions one search looks at are at most (iterations + 1) steps apart (the nodes taken form a tree
// from the start, and each position looked at neighbours one of them), so a window wider than that many
// of the longest steps never lays two of them on one bit; nor does one as wide as the map, for the
// positions on it (a start off the map is not marked: no tile on it can step back onto the start).
AStarPathFindingParallelJob::Window AStarPathFindingParallelJob::SearchWindow() const {
    std::int64_t step = 0;
    for (const core::Int2 d : _moveDirections)
        step = std::max({step, std::abs(std::int64_t{d.x}), std::abs(std::int64_t{d.y})});
    const std::int64_t reach = (std::int64_t{std::max(_iterations, 0)} + 1) * step;
    const std::int64_t width = std::int64_t{_mapRect.xMax()} - _mapRect.xMin() + 1;
    const std::int64_t height = std::int64_t{_mapRect.yMax()} - _mapRect.yMin() + 1;
    return {std::min(BitsFor(reach + 1), BitsFor(std::max(width, height))), reach};
}

std::uint32_t AStarPathFindingParallelJob::Search(core::Int2 start, core::Int2 target,
                                                  std::int64_t notAllowed, std::int64_t allowException,
                                                  std::int64_t denyException, const Window& window,
                                                  PathSearchScratch& scratch) const {
    const std::int32_t xMin = _mapRect.xMin();
    const std::int32_t xMax = _mapRect.xMax();
    const std::int32_t yMin = _mapRect.yMin();
    const std::int32_t yMax = _mapRect.yMax();
    const std::int64_t width = _mapRect.width;
    const auto iterations = static_cast<std::size_t>(std::max(_iterations, 0));
    scratch.Begin(window.bits, 1 + _moveDirections.size() * iterations);
    Node* const nodes = scratch.Nodes();
    Waiting* const heap = scratch.Heap();
    std::uint64_t* const seen = scratch.Seen();
    std::uint32_t* const touched = scratch.Touched();
    const std::uint32_t windowBits = window.bits;
    const std::uint32_t sideMask = (std::uint32_t{1} << windowBits) - 1;
    std::size_t touchedCount = 0;
    // Marks a position as looked at; false when it already was in this search.
    const auto look = [&](core::Int2 p) {
        const std::uint32_t cell = (static_cast<std::uint32_t>(p.x) & sideMask) |
                                   ((static_cast<std::uint32_t>(p.y) & sideMask) << windowBits);
        std::uint64_t& word = seen[cell >> 6];
        const std::uint64_t bit = std::uint64_t{1} << (cell & 63u);
        if ((word & bit) != 0) return false;
        word |= bit;
        touched[touchedCount++] = cell >> 6;
        return true;
    };
    // A start off the map is no neighbour of any tile on it; only a start on it may be looked at again.
    if (start.x >= xMin && start.x <= xMax && start.y >= yMin && start.y <= yMax) look(start);
    std::uint32_t nodeCount = 1;
    nodes[0] = {start, 0, PathSearchScratch::kNoNode};
    std::size_t heapSize = 0;
    // Every position weighed lies on the map or within the reach of the start.
    const std::int64_t reach = window.reach;
    const auto farthest = [&](std::int32_t t, std::int32_t s, std::int32_t lo, std::int32_t hi) {
        const std::int64_t fromStart = std::abs(std::int64_t{s} - t);
        const std::int64_t onMap =
            std::max({fromStart, std::abs(std::int64_t{lo} - t), std::abs(std::int64_t{hi} - t)});
        return std::min(fromStart + reach, onMap);
    };
    const std::int64_t farX = farthest(target.x, start.x, xMin, xMax);
    const std::int64_t farY = farthest(target.y, start.y, yMin, yMax);
    const bool squares = std::abs(std::int64_t{target.x}) < kExactCoordinates &&
                         std::abs(std::int64_t{target.y}) < kExactCoordinates && farX < kExactCoordinates &&
                         farY < kExactCoordinates && farX * farX + farY * farY < kExactSquares;
    const auto weight = [&](core::Int2 p) {
        const float squared = SquaredDistance(p, target);
        return squares ? squared : std::sqrt(squared);
    };
    Push(heap, heapSize, {weight(start), 0});
    const data::ETileType* const tiles = _mapTileTypes.data();
    const std::int64_t* const masks = _buildingLayerMasks.data();
    const std::size_t maskCount = _buildingLayerMasks.size();
    std::uint32_t last = 0;
    std::int32_t passes = 0;
    std::uint64_t taken = 0;
    while (heapSize > 0) {
        if (++passes > _iterations) break;
        const std::uint32_t n = PopMin(heap, heapSize);
        ++taken;
        last = n;
        const Node node = nodes[n];
        const core::Int2 at = node.position;
        if (at == target) break;
        for (const core::Int2 direction : _moveDirections) {
            const core::Int2 q{at.x + direction.x, at.y + direction.y};
            if (q.x < xMin || q.x > xMax || q.y < yMin || q.y > yMax) continue;
            // A position's weight and whether it may be entered depend on it alone: once looked at, it is
            // waiting, taken or refused for the rest of the search.
            if (!look(q)) continue;
            const auto index = static_cast<std::size_t>(q.x + q.y * width);
            const std::int64_t mask = index < maskCount ? masks[index] : 0;
            if (!PathUtils::AllowForMove(tiles[index], notAllowed, allowException, denyException, mask))
                continue;
            nodes[nodeCount] = {q, node.count + 1, n};
            Push(heap, heapSize, {weight(q), nodeCount});
            ++nodeCount;
        }
    }
    scratch.SetTouched(touchedCount);
    scratch.CountExpanded(taken);
    return last;
}

void AStarPathFindingParallelJob::Execute(std::int32_t index, PathSearchScratch& scratch) const {
    Execute(index, SearchWindow(), scratch);
}

void AStarPathFindingParallelJob::Execute(std::int32_t index, const Window& window,
                                          PathSearchScratch& scratch) const {
    const auto i = static_cast<std::size_t>(index);
    const std::uint8_t capacity = _capacities[i];
    std::uint32_t at = Search(_starts[i], _targets[i], _notAllowedTileTypes[i], _allowExceptions[i],
                              _denyExceptions[i], window, scratch);
    if (capacity == 0) return;
    core::Vector2Int* path = _pathArrayPtrs[i];
    std::uint8_t k = 0;
    for (;;) {
        const Node& node = scratch.NodeAt(at);
        if (node.count < capacity) path[k++] = {node.position.x, node.position.y};
        if (k >= capacity || node.from == PathSearchScratch::kNoNode) break;
        at = node.from;
    }
    _counters[i] = k;
}

void AStarPathFindingParallelJob::Run(PathSearchScratch& scratch) const {
    const Window window = SearchWindow();
    for (std::size_t i = 0; i < _starts.size(); ++i)
        Execute(static_cast<std::int32_t>(i), window, scratch);
}

}  // namespace terrarch::world::units
