// The time-sliced pass of the environment automata.
#include "game/world/map/automata/map_data_block_system.hpp"

#include <cmath>

namespace terrarch::world::map {

TileNeighbours TileNeighbours::Take(const IMapEntityHolder& holder) {
    if (holder.Entities().empty()) return {};
    return {holder.Map().TileTypes().ValueArray(), holder.MapRect()};
}

void AMapDataBlockSystem::ProcessShare(std::span<const core::Vector2Short> share) {
    for (const core::Vector2Short v : share)
        ProcessEntity(_mapEntityHolder.GetEntity(v));
}

void AMapDataBlockSystem::UpdateInterval() {
    const TileSet* set = GetCollection();
    neighbours_ = TileNeighbours::Take(_mapEntityHolder);
    const auto n = set ? static_cast<std::int32_t>(set->Count()) : 0;
    const std::int32_t slices = GetBlockSlices();
    const std::int32_t k = static_cast<std::int32_t>(std::floor(
                               static_cast<float>(n) / static_cast<float>(slices * GetMaxDataInBlock()))) +
                           1;
    if (_block >= k) {
        _block = 0;
        _slice = 0;
    }
    const std::int32_t step = _slice + k;
    // the share is picked from the set as it stands before the first visit: the visits change the set,
    // and a copy of the whole set would cost the pass more than its share
    visiting_.clear();
    if (set)
        set->SelectEvery(static_cast<std::size_t>(_block + _slice), static_cast<std::size_t>(step), visiting_);
    if (!visiting_.empty()) ProcessShare(visiting_);
    lastVisited_ = static_cast<std::int32_t>(visiting_.size());
    if (++_slice >= slices) {
        _slice = 0;
        ++_block;
    }
    neighbours_ = {};
}

}  // namespace terrarch::world::map
