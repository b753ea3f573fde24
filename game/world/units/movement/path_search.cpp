// The path search: greedy best-first by straight-line distance, bounded by the expansion limit, with the
// frontier heap's exact tie rules (they fix which of two equally distant tiles is taken first).
#include "game/world/units/movement/path_search.hpp"

#include <cmath>

#include "game/world/units/movement/path_utils.hpp"

namespace terrarch::world::units {

namespace {

// A search touches at most 1 + 4 × 256 positions; four times that keeps the probes short.
constexpr std::uint32_t kWindowBits = 6;
constexpr std::uint32_t kWindow = 1u << kWindowBits;
constexpr std::uint32_t kSlots = kWindow * kWindow;

float Distance(core::Int2 from, core::Int2 to) {
    const float dx = static_cast<float>(to.x) - static_cast<float>(from.x);
    const float dy = static_cast<float>(to.y) - static_cast<float>(from.y);
    return std::sqrt(dx * dx + dy * dy);
}

// Appends and moves up while strictly lighter than the parent: an equal weight stays below.
// The slots only know whether they wait, so a heap move touches the heap alone.
void Push(PathSearchScratch& scratch, PathSearchScratch::Waiting entry) {
    std::vector<PathSearchScratch::Waiting>& heap = scratch.heap;
    std::size_t i = heap.size();
    heap.push_back(entry);
    while (i > 0) {
        const std::size_t parent = (i - 1) / 2;
        if (!(entry.weight < heap[parent].weight)) break;
        heap[i] = heap[parent];
        i = parent;
    }
    heap[i] = entry;
    scratch[entry.slot].waiting = true;
}

// Takes the root and sifts the last entry down from the top; a child replaces it only when strictly
// lighter, the left one first on a tie between the children.
std::uint32_t PopMin(PathSearchScratch& scratch) {
    std::vector<PathSearchScratch::Waiting>& heap = scratch.heap;
    const std::uint32_t root = heap[0].slot;
    const PathSearchScratch::Waiting last = heap.back();
    heap.pop_back();
    const std::size_t size = heap.size();
    if (size > 0) {
        std::size_t i = 0;
        for (;;) {
            std::size_t j = i;
            float lightest = last.weight;
            const std::size_t left = 2 * i + 1;
            const std::size_t right = 2 * i + 2;
            if (left < size && heap[left].weight < lightest) {
                j = left;
                lightest = heap[left].weight;
            }
            if (right < size && heap[right].weight < lightest) j = right;
            if (j == i) break;
            heap[i] = heap[j];
            i = j;
        }
        heap[i] = last;
    }
    scratch[root].waiting = false;
    return root;
}

}  // namespace

PathSearchScratch::PathSearchScratch() : slots_(kSlots) {
    heap.reserve(4 * AStarPathFindingParallelJob::kIterations);
}

void PathSearchScratch::Clear() {
    heap.clear();
    if (++stamp_ == 0) {  // after 2^32 searches: start the stamps again
        for (Slot& slot : slots_) slot.stamp = 0;
        stamp_ = 1;
    }
}

// A position's home is its place in a 64 × 64 window tiled over the map: neighbouring tiles are homed in
// neighbouring slots, so a search's probes stay within a few cache lines (a scrambling hash sent every
// probe to a line of its own); tiles 64 apart share a home and probe on.
inline std::uint32_t PathSearchScratch::Hash(core::Int2 p) const {
    return (static_cast<std::uint32_t>(p.x) & (kWindow - 1)) |
           ((static_cast<std::uint32_t>(p.y) & (kWindow - 1)) << kWindowBits);
}

inline std::uint32_t PathSearchScratch::At(core::Int2 position) {
    for (std::uint32_t i = Hash(position);; i = (i + 1) & (kSlots - 1)) {
        Slot& slot = slots_[i];
        if (slot.stamp != stamp_) {
            slot = Slot{};
            slot.position = position;
            slot.stamp = stamp_;
            return i;
        }
        if (slot.position == position) return i;
    }
}

std::uint32_t PathSearchScratch::Find(core::Int2 position) const {
    for (std::uint32_t i = Hash(position);; i = (i + 1) & (kSlots - 1)) {
        const Slot& slot = slots_[i];
        if (slot.stamp != stamp_) return kNoSlot;
        if (slot.position == position) return i;
    }
}

std::uint32_t AStarPathFindingParallelJob::Search(core::Int2 start, core::Int2 target, std::int64_t notAllowed,
                                                  std::int64_t allowException, std::int64_t denyException,
                                                  PathSearchScratch& scratch) const {
    scratch.Clear();
    std::uint32_t last = scratch.At(start);
    Push(scratch, {Distance(start, target), last});
    const std::int32_t xMin = _mapRect.xMin();
    const std::int32_t xMax = _mapRect.xMax();
    const std::int32_t yMin = _mapRect.yMin();
    const std::int32_t yMax = _mapRect.yMax();
    const std::int64_t width = _mapRect.width;
    std::int32_t passes = 0;
    while (!scratch.heap.empty()) {
        if (++passes > _iterations) break;
        const std::uint32_t n = PopMin(scratch);
        scratch.CountExpanded();
        last = n;
        scratch[n].closed = true;
        const core::Int2 at = scratch[n].position;
        if (at == target) break;
        const std::int32_t count = scratch[n].count;
        for (const core::Int2 direction : _moveDirections) {
            const core::Int2 q{at.x + direction.x, at.y + direction.y};
            if (q.x < xMin || q.x > xMax || q.y < yMin || q.y > yMax) continue;
            const std::uint32_t s = scratch.At(q);
            PathSearchScratch::Slot& slot = scratch[s];
            // Its weight depends on q alone, so a waiting entry cannot improve (and was allowed: no need to
            // read the map again).
            if (slot.closed || slot.waiting) continue;
            const auto index = static_cast<std::size_t>(q.x + q.y * width);
            const std::int64_t mask = index < _buildingLayerMasks.size() ? _buildingLayerMasks[index] : 0;
            if (!PathUtils::AllowForMove(_mapTileTypes[index], notAllowed, allowException, denyException, mask))
                continue;
            slot.from = n;
            slot.count = count + 1;
            Push(scratch, {Distance(q, target), s});
        }
    }
    return last;
}

void AStarPathFindingParallelJob::Execute(std::int32_t index, PathSearchScratch& scratch) const {
    const auto i = static_cast<std::size_t>(index);
    const std::uint8_t capacity = _capacities[i];
    std::uint32_t at = Search(_starts[i], _targets[i], _notAllowedTileTypes[i], _allowExceptions[i],
                              _denyExceptions[i], scratch);
    if (capacity == 0) return;
    core::Vector2Int* path = _pathArrayPtrs[i];
    std::uint8_t k = 0;
    for (;;) {
        const PathSearchScratch::Slot& slot = scratch[at];
        if (slot.count < capacity) path[k++] = {slot.position.x, slot.position.y};
        if (k >= capacity || slot.from == PathSearchScratch::kNoSlot) break;
        at = slot.from;
    }
    _counters[i] = k;
}

void AStarPathFindingParallelJob::Run(PathSearchScratch& scratch) const {
    for (std::size_t i = 0; i < _starts.size(); ++i) Execute(static_cast<std::int32_t>(i), scratch);
}

}  // namespace terrarch::world::units
