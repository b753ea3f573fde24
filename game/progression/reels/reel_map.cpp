// The reel map.
#include "game/progression/reels/reel_map.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace terrarch::progression::reels {

// Keeps the cells in one vector, one reel after another, at the size given to the constructor.
// Single-cell reads and writes go through Cell, which checks both indices, and the searches within
// a reel, block copies and comparisons build on them. Copies to and from a span work on the vector
// directly and check the span's length instead.
ReelMap::ReelMap(std::int32_t numReels, std::int32_t numReelItems)
    : numReels_(numReels), numReelItems_(numReelItems) {
    // Checked before the casts below, which would turn a negative size into a huge one.
    if (numReels < 0 || numReelItems < 0)
        throw std::out_of_range(
            fmt::format("[ReelMap] No map has {} reels of {} rows", numReels, numReelItems));
    items_.assign(static_cast<std::size_t>(numReels) * static_cast<std::size_t>(numReelItems), 0);
}

std::size_t ReelMap::Cell(std::int32_t reelIndex, std::int32_t itemIndex) const {
    // Each index is checked on its own: with 3 rows, reel 0, row 3 would otherwise land on cell 3,
    // which is reel 1, row 0. Reel 2, row 1 is cell 2 × 3 + 1 = 7.
    if (reelIndex < 0 || reelIndex >= numReels_ || itemIndex < 0 || itemIndex >= numReelItems_)
        throw std::out_of_range(fmt::format("[ReelMap] Reel {}, row {} is outside {} reels of {} rows",
                                            reelIndex, itemIndex, numReels_, numReelItems_));
    return static_cast<std::size_t>(reelIndex) * static_cast<std::size_t>(numReelItems_) +
           static_cast<std::size_t>(itemIndex);
}

std::int32_t ReelMap::GetSymbol(std::int32_t reelIndex, std::int32_t itemIndex) const {
    return items_[Cell(reelIndex, itemIndex)];
}

void ReelMap::SetSymbol(std::int32_t reelIndex, std::int32_t itemIndex, std::int32_t symbolIndex) {
    items_[Cell(reelIndex, itemIndex)] = symbolIndex;
}

// A reel outside the map throws through GetSymbol, except on a map without rows, where the loop
// never runs and -1 comes back.
std::int32_t ReelMap::FindFirstSymbol(std::int32_t reelIndex, std::int32_t symbolIndex) const {
    for (std::int32_t i = 0; i < numReelItems_; ++i)
        if (GetSymbol(reelIndex, i) == symbolIndex) return i;
    return -1;
}

std::int32_t ReelMap::CountItems(std::int32_t reelIndex, std::int32_t symbol) const {
    std::int32_t count = 0;
    for (std::int32_t i = 0; i < numReelItems_; ++i)
        count += GetSymbol(reelIndex, i) == symbol ? 1 : 0;
    return count;
}

std::int32_t ReelMap::CountItems(std::int32_t symbol) const {
    return static_cast<std::int32_t>(std::count(items_.begin(), items_.end(), symbol));
}

// Cells are checked as they are copied, so a block that leaves either map throws after earlier
// cells have been written. A count of 0 copies nothing.
void ReelMap::SetItems(const ReelMap& reelMap, std::int32_t startReel, std::int32_t startItem,
                       std::int32_t numReels, std::int32_t numItems) {
    for (std::int32_t r = startReel; r < startReel + numReels; ++r)
        for (std::int32_t i = startItem; i < startItem + numItems; ++i)
            SetSymbol(r, i, reelMap.GetSymbol(r, i));
}

void ReelMap::SetItems(const ReelMap& reelMap) {
    SetItems(reelMap, 0, 0, numReels_, numReelItems_);
}

void ReelMap::SetReelItems(const ReelMap& reelMap, std::int32_t reelIndex) {
    SetItems(reelMap, reelIndex, 0, 1, numReelItems_);
}

// Writes into the caller's span and leaves this map as it is; values past the last cell are
// untouched.
void ReelMap::SetItems(std::span<std::int32_t> items) const {
    if (items.size() < items_.size())
        throw std::out_of_range(
            fmt::format("[ReelMap] {} values cannot hold {} cells", items.size(), items_.size()));
    std::copy(items_.begin(), items_.end(), items.begin());
}

void ReelMap::WriteItems(std::span<const std::int32_t> items) {
    // Checked before the copy, so a short span leaves the map unchanged; extra values are ignored.
    if (items.size() < items_.size())
        throw std::out_of_range(
            fmt::format("[ReelMap] {} values cannot fill {} cells", items.size(), items_.size()));
    std::copy_n(items.begin(), items_.size(), items_.begin());
}

bool ReelMap::ReelEquals(const ReelMap& reelMap, std::int32_t reelIndex) const {
    if (reelMap.numReelItems_ != numReelItems_) return false;
    for (std::int32_t i = 0; i < numReelItems_; ++i)
        if (GetSymbol(reelIndex, i) != reelMap.GetSymbol(reelIndex, i)) return false;
    return true;
}

bool ReelMap::ReelsEquals(const ReelMap& reelMap) const {
    // Comes first so that the loop cannot ask the other map for a reel it lacks, which would
    // throw.
    if (reelMap.numReels_ != numReels_) return false;
    for (std::int32_t r = 0; r < numReels_; ++r)
        if (!ReelEquals(reelMap, r)) return false;
    return true;
}

}  // namespace terrarch::progression::reels
