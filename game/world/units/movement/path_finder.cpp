// The path finder: one batch job over the map as it is now.
#include "game/world/units/movement/path_finder.hpp"

#include <stdexcept>

#include "game/core/constant_values.hpp"
#include "game/core/persistant_native_allocator.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/settlements/contracts/building_tile_service.hpp"

namespace terrarch::world::units::Impls {

void PathFinder::Find(std::span<const core::Int2> startPositions, std::span<const core::Int2> targetPositions,
                      std::span<const std::int64_t> notAllowedForMove,
                      std::span<const std::int64_t> allowExceptions, std::span<const std::int64_t> denyExceptions,
                      std::span<const std::uint8_t> capacities, std::span<core::Vector2Int* const> paths,
                      std::span<std::uint8_t> counters) {
    // The move directions live in a persistent array that is gone once the application quits.
    if (core::PersistantNativeAllocator::IsDisposed()) return;
    const std::size_t n = startPositions.size();
    if (targetPositions.size() != n || notAllowedForMove.size() != n || allowExceptions.size() != n ||
        denyExceptions.size() != n || capacities.size() != n || paths.size() != n || counters.size() != n)
        throw std::invalid_argument("[PathFinder] Every request needs one entry in every argument");
    AStarPathFindingParallelJob job;
    job._mapRect = _map.RectPoints();
    job._mapTileTypes = _map.TileTypes().ValueArray();
    // A map whose arrays were released (the world is torn down) has nothing to search on.
    if (job._mapTileTypes.size() < static_cast<std::size_t>(job._mapRect.Points())) return;
    job._buildingLayerMasks = _buildingTileService.BuildingLayerMasks();
    job._moveDirections = core::ConstantValues::DistributionDirections();
    job._capacities = capacities;
    job._notAllowedTileTypes = notAllowedForMove;
    job._allowExceptions = allowExceptions;
    job._denyExceptions = denyExceptions;
    job._starts = startPositions;
    job._targets = targetPositions;
    job._pathArrayPtrs = paths;
    job._counters = counters;
    job.Run(scratch_);
}

}  // namespace terrarch::world::units::Impls
