// IBuildingTileService as the map's start-up calls it: the per-tile building tables sized for the map.
#pragma once

#include <cstdint>

namespace terrarch::world::settlements {

class IBuildingTileService {
  public:
    virtual ~IBuildingTileService() = default;
    /// Sizes the per-tile building tables for a map of these sides, every entry empty.
    virtual void Initialize(std::int32_t width, std::int32_t height) = 0;
};

}  // namespace terrarch::world::settlements
