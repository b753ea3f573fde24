// IBuildingTileService: the buildings drawn as single map tiles, floors (types 800 to 999: piers, bridges)
// and walls (1000 to 1198). Per map cell it keeps the type standing there and its building-layer mask, which
// path finding and movement read, and it draws each cell's connection tile from its four neighbours
// (built in game/world/settlements/buildings/building_tile_service_impl.hpp).
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/vector2_short.hpp"
#include "game/data/object_type.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
}
namespace terrarch::ecs::core {
class ILinkable;
}

namespace terrarch::world::settlements {

/// Floors connect to floors and walls to walls, whatever their exact type.
constexpr bool IsFloorTile(data::EObjectType type) {
    const auto t = static_cast<std::int64_t>(type);
    return t >= 800 && t <= 999;
}
constexpr bool IsWallTile(data::EObjectType type) {
    const auto t = static_cast<std::int64_t>(type);
    return t >= 1000 && t <= 1198;
}
/// Drawn on the tile map instead of by a view of its own.
constexpr bool IsTileBuilding(data::EObjectType type) {
    return IsFloorTile(type) || IsWallTile(type);
}

class IBuildingTileService {
  public:
    virtual ~IBuildingTileService() = default;
    /// The type of the tile building on every tile, index x + y × map width, None where there is none.
    virtual const std::vector<data::EObjectType>& BuildingTiles() const = 0;
    /// The layer mask of the building tile (wall, floor, bridge) on every tile, index x + y × map width, 0
    /// where there is none; every entry 0 after Initialize. Masks are widened without sign extension
    /// (data::WidenBuildingLayerMask).
    virtual const std::vector<std::int64_t>& BuildingLayerMasks() const = 0;
    /// Sizes the per-tile building tables for a map of these sides, every entry empty.
    virtual void Initialize(std::int32_t width, std::int32_t height) = 0;
    /// Registers the tile building at its map position (the cell is not redrawn) and returns its link,
    /// whose unlinking clears the cell and redraws its neighbours. The service keeps the link alive.
    virtual ecs::core::ILinkable& Create(ecs::generated::GameEntity& entity) = 0;
    /// The mask of that cell; 0 off the map.
    virtual std::int64_t GetBuildingLayerMask(core::Vector2Short tilePosition) const = 0;
    /// Redraws the entity's cell.
    virtual void UpdateTileSprite(ecs::generated::GameEntity& entity) = 0;
    /// Redraws the cell as the floor or wall it holds; nothing for any other type.
    virtual void UpdateTileSprite(core::Vector2Short position) = 0;
};

}  // namespace terrarch::world::settlements
