// IPathFinder: one bounded search per request, the whole batch at once, each path written backwards into
// the requester's own buffer.
#pragma once

#include <cstdint>
#include <span>

#include "engine/di/inject.hpp"
#include "game/core/spatial_types.hpp"
#include "game/world/units/movement/path_search.hpp"

namespace terrarch::world::map {
class IMap;
}
namespace terrarch::world::settlements {
class IBuildingTileService;
}

namespace terrarch::world::units {

class IPathFinder {
  public:
    virtual ~IPathFinder() = default;
    /// Every span holds one entry per request, in the same order; the number of requests is the length of
    /// `startPositions`. `paths[i]` must hold at least `capacities[i]` entries; `Find` fills the first
    /// `counters[i]` of them (P[0] the farthest tile, the last one the start). A capacity of 0 writes
    /// neither path nor counter, and once the application is shutting down nothing is written at all.
    virtual void Find(std::span<const core::Int2> startPositions, std::span<const core::Int2> targetPositions,
                      std::span<const std::int64_t> notAllowedForMove,
                      std::span<const std::int64_t> allowExceptions,
                      std::span<const std::int64_t> denyExceptions, std::span<const std::uint8_t> capacities,
                      std::span<core::Vector2Int* const> paths, std::span<std::uint8_t> counters) = 0;
};

namespace Impls {

/// Reads the map's rectangle, tile types and building-layer masks as they are at each call. Only its
/// search containers survive between calls, emptied before every request.
class PathFinder final : public IPathFinder {
  public:
    using Inject = engine::di::Inject<map::IMap&, settlements::IBuildingTileService&>;
    using Contracts = engine::di::Contracts<IPathFinder>;
    PathFinder(map::IMap& map, settlements::IBuildingTileService& buildingTileService)
        : _map(map), _buildingTileService(buildingTileService) {}

    void Find(std::span<const core::Int2> startPositions, std::span<const core::Int2> targetPositions,
              std::span<const std::int64_t> notAllowedForMove, std::span<const std::int64_t> allowExceptions,
              std::span<const std::int64_t> denyExceptions, std::span<const std::uint8_t> capacities,
              std::span<core::Vector2Int* const> paths, std::span<std::uint8_t> counters) override;
    /// Nodes taken from the frontier by every search so far.
    std::uint64_t ExpandedNodes() const { return scratch_.Expanded(); }

  private:
    map::IMap& _map;
    settlements::IBuildingTileService& _buildingTileService;
    PathSearchScratch scratch_;
};

}  // namespace Impls
}  // namespace terrarch::world::units
