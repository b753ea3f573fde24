// Walkability of single tiles for unit kinds and move types.
#include "game/world/units/movement/allow_for_moving_service.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "game/data/moving_layers.hpp"
#include "game/data/unit_settings.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/settlements/contracts/building_tile_service.hpp"
#include "game/world/units/movement/path_utils.hpp"

namespace terrarch::world::units {

// Decides whether a unit kind or a move type may stand on a tile. The four CanMove overloads
// narrow down to the last one: a position is resolved to a tile, a unit kind to its move type
// through MoveTypeOf, and the last overload applies the layer rule together with the building
// mask. Tiles off the map arrive as MapEntity::Empty and answer false, whereas GetTileType throws
// for them. MoveTypeOf is shared with other services, which is why the caller passes its own name
// for the error text.
data::EMoveType MoveTypeOf(const data::IUnitSettingsDatabase& unitSettings, data::EObjectType unitType,
                           const char* owner) {
    const data::UnitSettingVo* settings = unitSettings.Get(unitType);
    if (settings == nullptr)
        throw std::invalid_argument(
            fmt::format("[{}] No unit settings for {}", owner, data::EnumName(unitType)));
    return settings->moveType;
}

namespace Impls {

bool AllowForMovingService::CanMove(data::EObjectType unitType, core::Vector2Short position) const {
    return CanMove(unitType, _mapEntityHolder.GetEntityOrEmpty(position));
}

bool AllowForMovingService::CanMove(data::EObjectType unitType, const map::MapEntity& tile) const {
    // Tested before the settings lookup, so a position off the map gives false even for a unit
    // kind without settings; on a real tile such a kind throws.
    if (tile == map::MapEntity::Empty) return false;
    return CanMove(MoveTypeOf(_unitSettingsDatabase, unitType, "AllowForMovingService"), tile);
}

bool AllowForMovingService::CanMove(data::EMoveType movingType, core::Vector2Short position) const {
    return CanMove(movingType, _mapEntityHolder.GetEntityOrEmpty(position));
}

bool AllowForMovingService::CanMove(data::EMoveType movingType, const map::MapEntity& tile) const {
    // Repeated here because callers can enter with a move type directly; the position must not be
    // read from an empty tile.
    if (tile == map::MapEntity::Empty) return false;
    const core::Vector2Short p = tile.TilePosition();
    // Masks are stored row by row: on a map 100 wide, tile (3, 2) has index 3 + 2 * 100 = 203. The
    // width must be that of the map the masks were built for.
    const auto index = static_cast<std::size_t>(p.x + p.y * _mapEntityHolder.MapRect().width);
    const std::vector<std::int64_t>& masks = _buildingTileService.BuildingLayerMasks();
    // A tile beyond the end of the mask list counts as having no building bits, so an empty or
    // short list leaves the decision to the tile type.
    const std::int64_t mask = index < masks.size() ? masks[index] : 0;
    const data::MovingLayersVo& layers = _movingLayersDatabase.Get(movingType);
    return PathUtils::AllowForMove(tile.TileType(), layers.notAllowedForMove, layers.allowException,
                                   layers.denyException, mask);
}

data::ETileType AllowForMovingService::GetTileType(core::Vector2Short position) const {
    const map::MapEntity tile = _mapEntityHolder.GetEntityOrEmpty(position);
    // There is no tile type to return for "off the map", so this throws where CanMove would answer
    // false.
    if (tile == map::MapEntity::Empty)
        throw std::out_of_range(
            fmt::format("[AllowForMovingService] {} is not a tile of the map", position.ToString()));
    return tile.TileType();
}

}  // namespace Impls
}  // namespace terrarch::world::units
