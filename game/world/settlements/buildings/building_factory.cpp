// The building view factory.
#include "game/world/settlements/buildings/building_factory.hpp"

#include "game/world/settlements/contracts/building_tile_service.hpp"

namespace terrarch::world::settlements::Impls {

void BuildingFactory::Instantiate(ecs::generated::GameEntity& entity) {
    ecs::core::ILinkable* view = nullptr;
    if (IsTileBuilding(entity.ObjectType().Value)) {
        view = &_buildingTileService.Create(entity);
        // its picture was asked for before its cell was registered: draw it now, and the neighbours that
        // connect to it
        const core::Vector2Short at = entity.MapPosition().Value;
        _buildingTileService.UpdateTileSprite(at);
        for (const core::Vector2Short offset :
             {core::Vector2Short(0, 1), core::Vector2Short(0, -1), core::Vector2Short(-1, 0), core::Vector2Short(1, 0)})
            _buildingTileService.UpdateTileSprite(at + offset);
    } else {
        view = _buildingViewPool.Spawn();
    }
    view->Link(entity);
    entity.AddLink(view);
}

}  // namespace terrarch::world::settlements::Impls
