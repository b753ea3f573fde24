// The path search: greedy best-first by straight-line distance, bounded by the expansion limit, with the
// frontier heap's exact tie rules (they fix which of two equally distant tiles is taken first).
#include "game/world/units/movement/path_search.hpp"

#include <cmath>

#include "game/world/units/movement/path_utils.hpp"

namespace terrarch::world::units {

namespace {

// A search touches at most 1 + 4 × 256 positions; four times that keeps the probes short.
constexpr std::uint32_t kSlots = 4096;

float Distance(core::Int2 from, core::Int2 to) {
    const float dx = static_cast<float>(to.x) - static_cast<float>(from.x);
    const float dy = static_cast<float>(to.y) - static_cast<float>(from.y);
    return std::sqrt(dx * dx + dy * dy);
}

void Swap(std::vector<PathNode>& heap, PathSearchScratch& scratch, std::size_t i, std::size_t j) {
    std::swap(heap[i], heap[j]);
    scratch.At(heap[i].Position).heapIndex = static_cast<std::int32_t>(i);
    scratch.At(heap[j].Position).heapIndex = static_cast<std::int32_t>(j);
}

// Appends and moves up while strictly lighter than the parent: an equal weight stays below.
void Push(PathSearchScratch& scratch, PathNode node) {
    std::vector<PathNode>& heap = scratch.heap;
    heap.push_back(node);
    std::size_t i = heap.size() - 1;
    scratch.At(node.Position).heapIndex = static_cast<std::int32_t>(i);
    while (i > 0) {
        const std::size_t parent = (i - 1) / 2;
        if (!(heap[i].Weight < heap[parent].Weight)) break;
        Swap(heap, scratch, i, parent);
        i = parent;
    }
}

PathNode PopMin(PathSearchScratch& scratch) {
    std::vector<PathNode>& heap = scratch.heap;
    const PathNode root = heap[0];
    scratch.At(root.Position).heapIndex = -1;
    heap[0] = heap.back();
    scratch.At(heap[0].Position).heapIndex = 0;
    heap.pop_back();
    std::size_t i = 0;
    for (;;) {
        std::size_t j = i;
        const std::size_t left = 2 * i + 1;
        const std::size_t right = 2 * i + 2;
        if (left < heap.size() && heap[left].Weight < heap[i].Weight) j = left;
        if (right < heap.size() && heap[right].Weight < heap[j].Weight) j = right;
        if (j == i) break;
        Swap(heap, scratch, i, j);
        i = j;
    }
    // Once more: when the root was the only node, the move above put it back.
    scratch.At(root.Position).heapIndex = -1;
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

std::uint32_t PathSearchScratch::Hash(core::Int2 p) const {
    const std::uint32_t h =
        static_cast<std::uint32_t>(p.x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(p.y) * 0x85EBCA77u;
    return (h ^ (h >> 15)) & (kSlots - 1);
}

PathSearchScratch::Slot& PathSearchScratch::At(core::Int2 position) {
    for (std::uint32_t i = Hash(position);; i = (i + 1) & (kSlots - 1)) {
        Slot& slot = slots_[i];
        if (slot.stamp != stamp_) {
            slot = Slot{};
            slot.position = position;
            slot.stamp = stamp_;
            return slot;
        }
        if (slot.position == position) return slot;
    }
}

const PathSearchScratch::Slot* PathSearchScratch::Find(core::Int2 position) const {
    for (std::uint32_t i = Hash(position);; i = (i + 1) & (kSlots - 1)) {
        const Slot& slot = slots_[i];
        if (slot.stamp != stamp_) return nullptr;
        if (slot.position == position) return &slot;
    }
}

PathNode AStarPathFindingParallelJob::Search(core::Int2 start, core::Int2 target, std::int64_t notAllowed,
                                             std::int64_t allowException, std::int64_t denyException,
                                             PathSearchScratch& scratch) const {
    scratch.Clear();
    PathNode last{start, Distance(start, target), 0};
    Push(scratch, last);
    const std::int32_t xMin = _mapRect.xMin();
    const std::int32_t xMax = _mapRect.xMax();
    const std::int32_t yMin = _mapRect.yMin();
    const std::int32_t yMax = _mapRect.yMax();
    const std::int64_t width = _mapRect.width;
    std::int32_t passes = 0;
    while (!scratch.heap.empty()) {
        if (++passes > _iterations) break;
        const PathNode n = PopMin(scratch);
        last = n;
        scratch.At(n.Position).closed = true;
        if (n.Position == target) break;
        for (const core::Int2 direction : _moveDirections) {
            const core::Int2 q{n.Position.x + direction.x, n.Position.y + direction.y};
            if (q.x < xMin || q.x > xMax || q.y < yMin || q.y > yMax) continue;
            PathSearchScratch::Slot& slot = scratch.At(q);
            if (slot.closed) continue;
            const auto index = static_cast<std::size_t>(q.x + q.y * width);
            const std::int64_t mask = index < _buildingLayerMasks.size() ? _buildingLayerMasks[index] : 0;
            if (!PathUtils::AllowForMove(_mapTileTypes[index], notAllowed, allowException, denyException, mask))
                continue;
            // Its weight depends on q alone, so a waiting entry cannot improve.
            if (slot.heapIndex >= 0) continue;
            slot.linked = true;
            slot.link = n;
            Push(scratch, PathNode{q, Distance(q, target), n.Count + 1});
        }
    }
    return last;
}

void AStarPathFindingParallelJob::Execute(std::int32_t index, PathSearchScratch& scratch) const {
    const auto i = static_cast<std::size_t>(index);
    const std::uint8_t capacity = _capacities[i];
    PathNode last = Search(_starts[i], _targets[i], _notAllowedTileTypes[i], _allowExceptions[i],
                           _denyExceptions[i], scratch);
    if (capacity == 0) return;
    core::Vector2Int* path = _pathArrayPtrs[i];
    std::uint8_t k = 0;
    if (last.Count < capacity) path[k++] = {last.Position.x, last.Position.y};
    for (;;) {
        const PathSearchScratch::Slot* slot = scratch.Find(last.Position);
        if (k >= capacity || slot == nullptr || !slot->linked) break;
        last = slot->link;
        if (last.Count < capacity) path[k++] = {last.Position.x, last.Position.y};
    }
    _counters[i] = k;
}

void AStarPathFindingParallelJob::Run(PathSearchScratch& scratch) const {
    for (std::size_t i = 0; i < _starts.size(); ++i) Execute(static_cast<std::int32_t>(i), scratch);
}

}  // namespace terrarch::world::units
