// The time-sliced pass of the environment automata.
#include "game/world/map/automata/map_data_block_system.hpp"

#include <cmath>

namespace terrarch::world::map {

TileNeighbours TileNeighbours::Take(const IMapEntityHolder& holder) {
    if (holder.Entities().empty()) return {};
    return {holder.Map().TileTypes().ValueArray(), holder.MapRect()};
}

void AMapDataBlockSystem::UpdateInterval() {
    // the list goes back to its pool when it leaves scope, also when a visit throws
    core::IReusable<MapEntity> list = GetCollection();
    neighbours_ = TileNeighbours::Take(_mapEntityHolder);
    const auto n = static_cast<std::int32_t>(list->size());
    const std::int32_t slices = GetBlockSlices();
    const std::int32_t k = static_cast<std::int32_t>(std::floor(
                               static_cast<float>(n) / static_cast<float>(slices * GetMaxDataInBlock()))) +
                           1;
    if (_block >= k) {
        _block = 0;
        _slice = 0;
    }
    const std::int32_t step = _slice + k;
    std::int32_t visited = 0;
    for (std::int32_t i = _block + _slice; i < n; i += step, ++visited)
        ProcessEntity((*list)[static_cast<std::size_t>(i)]);
    lastVisited_ = visited;
    if (++_slice >= slices) {
        _slice = 0;
        ++_block;
    }
    neighbours_ = {};
}

}  // namespace terrarch::world::map
