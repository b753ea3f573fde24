// Tile changes: the type, the sprite variant, the drawing with shadows and the ChangeTile command.
#include "game/world/map/storage/map_service.hpp"

namespace terrarch::world::map::Impls {

using data::ETileType;

namespace {
// Changes a tile's type and carries the change to its sprite, the map view, the shadows and the
// command buffer. UpdateTileType is the common route, also taken by eating and level changes;
// UpdateTileTypeForce writes its command even when the type stays the same, and BurnTile writes
// none. Drawing ends in SetTile, which gets the tile's old and new type as arguments and reads
// only the neighbour's type from the map.
const SpriteRef kNone;  // an empty cell
}  // namespace

inline void MapService::ResetTileState(const MapEntity& tile) {
    if (tile.HasFire()) tile.RemoveFire();
    if (tile.HasBurnt()) tile.RemoveBurnt();
}

inline void MapService::WriteCommand(const MapEntity& tile, ETileType oldType, ETileType newType,
                                     EReasonType reasonType, ToolType toolType) {
    // The command carries the position and not the handle, which would not outlive a world reset.
    commandsBuffer_.New<ecs::core::ChangeTile>().Set(tile.TilePosition(), oldType, newType, reasonType,
                                                     toolType);
}

inline void MapService::ReplaceTileVisual(const MapEntity& tile, ETileType oldType, ETileType newType) {
    std::int32_t index = 0;
    const SpriteRef& sprite = tileProvider_.GetRandomTile(newType, index);
    tile.ReplaceSpriteIndex(index);
    // Without a sprite the tile is redrawn from its stored type and index, so both must be written
    // by now. The view then gets the new type as both from and to.
    if (!sprite) {
        ConfigureTile(tile);
        return;
    }
    SetTile(oldType, newType, tile.TilePosition(), sprite);
}

bool MapService::UpdateTileType(const MapEntity& tile, ETileType newTileType, EReasonType reasonType,
                                ToolType toolType) {
    // Fire and burnt values go even when the type proves equal and the result is false.
    ResetTileState(tile);
    const ETileType old = tile.TileType();
    if (newTileType == old) return false;
    // The old type is read before this store overwrites it, as the view and the command both need
    // it. The visual comes after, because its ConfigureTile fallback reads the type back from the
    // tile.
    tile.ReplaceTileType(newTileType);
    ReplaceTileVisual(tile, old, newTileType);
    WriteCommand(tile, old, newTileType, reasonType, toolType);
    return true;
}

bool MapService::UpdateTileTypeForce(const MapEntity& tile, ETileType newTileType, EReasonType reasonType,
                                     ToolType toolType) {
    ResetTileState(tile);
    const ETileType old = tile.TileType();
    tile.ReplaceTileType(newTileType);
    WriteCommand(tile, old, newTileType, reasonType, toolType);
    // False here means that nothing was redrawn; the command has already been written.
    if (newTileType == old) return false;
    ReplaceTileVisual(tile, old, newTileType);
    return true;
}

bool MapService::UpdateTileTypeByConsumingFood(ecs::core::Uid tileUid,
                                               data::EConsumeFoodStrategy consumeFoodStrategy) {
    const MapEntity tile = map_.GetEntityWithUid(tileUid);
    // Empty has no map, so TileType below would go through a null pointer.
    if (tile == MapEntity::Empty) return false;
    const ETileType eaten =
        tileEatingTransformationDatabase_.GetTileAfterEating(tile.TileType(), consumeFoodStrategy);
    return UpdateTileType(tile, eaten, EReasonType::World, std::nullopt);
}

bool MapService::ChangeTileLevel(const MapEntity& tile, std::int32_t depth, EReasonType reasonType,
                                 data::EToolType toolType) {
    if (depth == 0) return false;
    ETileType type = tile.TileType();
    // The sign picks the direction: depth -2 asks for the layer 2 below. The type goes in as the
    // present layer and comes back as the target.
    const bool found = depth > 0 ? tileLayersService_.TryGetUpperLayer(type, depth)
                                 : tileLayersService_.TryGetBottomLayer(type, -depth);
    if (!found) return false;
    return UpdateTileType(tile, type, reasonType, toolType);
}

void MapService::BurnTile(const MapEntity& tile) {
    const ETileType t = tile.TileType();
    ETileType lower = t;
    // A tile with no layer below keeps its type, sprite and drawing.
    if (!tileLayersService_.TryGetBottomLayer(lower, 1)) return;
    std::int32_t index = 0;
    const SpriteRef& sprite = tileProvider_.GetRandomTile(lower, index);
    tile.ReplaceSpriteIndex(index);
    // Unlike UpdateTileType, this path leaves the fire and burnt values alone.
    tile.ReplaceTileType(lower);
    SetTile(t, lower, tile.TilePosition(), sprite);
}

void MapService::ConfigureTile(const MapEntity& tile) {
    const ETileType t = tile.TileType();
    SetTile(t, t, tile.TilePosition(), tileProvider_.GetTile(t, tile.SpriteIndex()));
}

void MapService::ClearPlacedOnTile(const MapEntity& tile) {
    if (!tile.HasPlacedOnTile()) return;
    // A uid that finds no entity changes nothing, and the tile's own record of the uid is not
    // removed here.
    if (ecs::generated::GameEntity* occupant = gameUtils_.GetEntityWithUid(tile.PlacedOnTile())) {
        destroyingVisualizeService_.Value().Destroy(*occupant);
    }
}

void MapService::RemoveFire(const MapEntity& tile) {
    if (tile.HasFire()) tile.RemoveFire();
}

void MapService::RemoveBurnt(const MapEntity& tile) {
    if (tile.HasBurnt()) tile.RemoveBurnt();
}

// A shore casts its shadow south: the shadow cell of a tile that is no under-shadow type shows the shadow
// when the tile below it (y - 1) is one.
void MapService::SetTile(ETileType fromType, ETileType toType, core::Vector2Short position,
                         const SpriteRef& sprite) {
    tileMapView_.SetTile(fromType, toType, position, sprite);
    // the mask and the types are read once; the handles of the tiles beside are not made at all
    const std::int32_t underShadow = tileLayersService_.UnderShadowLayers();
    const auto isUnderShadow = [underShadow](ETileType t) { return (underShadow & data::TileBit(t)) != 0; };
    const core::RectPoints rect = mapEntityHolder_.MapRect();
    // When (4, 5) becomes an under-shadow type, its own shadow cell is emptied and (4, 6) shows a
    // shadow unless it is such a type too.
    if (isUnderShadow(toType)) {
        tileMapView_.SetShadow(position, kNone);
        const core::Vector2Short above = position + core::Vector2Short::up;
        if (!rect.Contains(above)) return;
        tileMapView_.SetShadow(above, isUnderShadow(mapEntityHolder_.Map().TileTypes().Get(above))
                                          ? kNone
                                          : tileProvider_.ShadowTile());
    } else {
        const core::Vector2Short below = position + core::Vector2Short::down;
        // For (4, 5) the tile asked is (4, 4). The bounds test must precede the read of the type
        // store, and on the bottom row the shadow cell stays as it was.
        if (!rect.Contains(below)) return;
        tileMapView_.SetShadow(position, isUnderShadow(mapEntityHolder_.Map().TileTypes().Get(below))
                                             ? tileProvider_.ShadowTile()
                                             : kNone);
    }
}

}  // namespace terrarch::world::map::Impls
