// Taking and giving back the tiles of static objects.
#include "game/world/map/storage/placed_on_tile_service.hpp"

namespace terrarch::world::map::Impls {

using core::RectPoints;

// Writes and clears the occupant's uid on map tiles and answers queries about it. Each rectangle
// is walked by ForEachTile, whose visitor returns true to go on and false to stop. Freeing and
// listing work on the part of the rectangle that GetExecutionRect leaves, while TryRetainTiles and
// IsCorrectPlace refuse a rectangle that is not wholly on the map.
void PlacedOnTileService::ReleaseTilesSafe(const ecs::generated::GameEntity& entity) {
    if (!entity.HasMapPosition()) return;
    const core::Vector2Short position = entity.MapPosition().Value;
    if (entity.IsBuilding()) {
        const RectPoints area = buildingParametersDatabase_.GetPlacementArea(entity.ObjectType().Value);
        // The placement area is relative to the building's own tile. An area starting at (-1, -1)
        // for a building at (10, 5) is freed from (9, 4) on, with its size unchanged.
        ReleaseTilesSafe(RectPoints(area.min() + position, area.size()));
    } else if (entity.IsPlant()) {
        ReleaseTilesSafe(RectPoints(position, 1, 1));
    }
}

void PlacedOnTileService::ReleaseTiles(RectPoints rect) {
    ForEachTile(mapMath_.GetExecutionRect(rect), [](const MapEntity& tile) {
        tile.RemovePlacedOnTile();
        return true;
    });
}

void PlacedOnTileService::ReleaseTilesSafe(RectPoints rect) {
    ForEachTile(mapMath_.GetExecutionRect(rect), [](const MapEntity& tile) {
        if (tile.HasPlacedOnTile()) tile.RemovePlacedOnTile();
        return true;
    });
}

bool PlacedOnTileService::TryRetainTiles(RectPoints rect, ecs::core::Uid uid) {
    // Tested before the first tile is written, so a refusal leaves no tiles half taken. The
    // visitor below has no failing case, so past this point the result is true.
    if (!mapMath_.InsideMapRect(rect)) return false;
    return ForEachTile(rect, [uid](const MapEntity& tile) {
        tile.AddPlacedOnTile(uid);
        return true;
    });
}

void PlacedOnTileService::GetPlacedObjects(RectPoints rect, std::vector<ecs::core::Uid>& outputList) const {
    ForEachTile(mapMath_.GetExecutionRect(rect), [&outputList](const MapEntity& tile) {
        if (tile.HasPlacedOnTile()) outputList.push_back(tile.PlacedOnTile());
        return true;
    });
}

std::optional<ecs::core::Uid> PlacedOnTileService::TryGetFirstStaticObject(RectPoints rect) const {
    std::optional<ecs::core::Uid> found;
    ForEachTile(mapMath_.GetExecutionRect(rect), [&found](const MapEntity& tile) {
        if (!tile.HasPlacedOnTile()) return true;
        found = tile.PlacedOnTile();
        // Ends the walk at the first occupant in column order. The false that ForEachTile then
        // returns is ignored, since `found` carries the answer.
        return false;
    });
    return found;
}

bool PlacedOnTileService::IsCorrectPlace(RectPoints rect, const TileFilter& filter) const {
    if (!mapMath_.InsideMapRect(rect)) return false;
    return ForEachTile(rect, [&filter](const MapEntity& tile) { return filter(tile); });
}

}  // namespace terrarch::world::map::Impls
