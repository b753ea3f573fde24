// IBuildingTileService as the map's start-up and path finding call it: the per-tile building tables sized
// for the map, and the building-layer mask of every tile.
#pragma once

#include <cstdint>
#include <vector>

namespace terrarch::world::settlements {

class IBuildingTileService {
  public:
    virtual ~IBuildingTileService() = default;
    /// Sizes the per-tile building tables for a map of these sides, every entry empty.
    virtual void Initialize(std::int32_t width, std::int32_t height) = 0;
    /// The layer mask of the building tile (wall, floor, bridge) on every tile, index x + y × map width, 0
    /// where there is none; every entry 0 after Initialize. Masks are widened without sign extension
    /// (data::WidenBuildingLayerMask).
    virtual const std::vector<std::int64_t>& BuildingLayerMasks() const = 0;
};

}  // namespace terrarch::world::settlements
