// Object rectangles and placement tests.
#include "game/world/map/storage/placement_service.hpp"

namespace terrarch::world::map::Impls {

// Computes the rectangle an object covers and tests whether tiles take an object type. Tiles are
// centred on whole coordinates, so rectangles begin half a tile lower on both axes. The area and
// position tests both end in the overload taking a tile type, and both turn down places off the
// map before reading a type there.
core::Rect ObjectRectService::GetEntityRect(const ecs::generated::GameEntity& entity) const {
    if (entity.IsUnit()) {
        const core::Vector2 p = entity.Position().Value;
        return {p.x - 0.5f, p.y - 0.5f, 1.0f, 1.0f};
    }
    if (entity.IsBuilding()) {
        const core::Vector2 p = entity.Position().Value;
        const core::RectPoints area = buildingParametersDatabase_.GetPlacementArea(entity.ObjectType().Value);
        // A building at (10, 5) whose area starts at (-1, 0) and measures 3 by 2 gets the corner
        // (8.5, 4.5), covering tiles 9 to 11 by 5 to 6.
        return {area.x - 0.5f + p.x, area.y - 0.5f + p.y, static_cast<float>(area.width),
                static_cast<float>(area.height)};
    }
    return {};
}

bool PlacementService::IsSuitableArea(data::EObjectType objectType, core::RectPoints area) const {
    if (!mapEntityHolder_.MapRect().Contains(area)) return false;
    for (std::int32_t y = area.y; y <= area.yMax(); ++y)
        for (std::int32_t x = area.x; x <= area.xMax(); ++x)
            if (!IsTileSuitable(objectType, mapEntityHolder_.GetEntity(x, y).TileType())) return false;
    return true;
}

bool PlacementService::IsTileSuitable(data::EObjectType objectType, core::Vector2Short tilePosition) const {
    const MapEntity tile = mapEntityHolder_.GetEntityOrEmpty(tilePosition);
    if (tile == MapEntity::Empty) return false;
    return IsTileSuitable(objectType, tile.TileType());
}

}  // namespace terrarch::world::map::Impls
