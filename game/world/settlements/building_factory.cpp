// The building view factory.
#include "game/world/settlements/building_factory.hpp"

#include "game/world/settlements/building_tile_service.hpp"

namespace terrarch::world::settlements::Impls {

// Gives a building entity its view: a tile building takes the link its tile service creates, any
// other a pooled view, and both sides are then linked.
void BuildingFactory::Instantiate(ecs::generated::GameEntity& entity) {
    ecs::core::ILinkable* view = nullptr;
    if (IsTileBuilding(entity.ObjectType().Value)) {
        view = &_buildingTileService.Create(entity);
    } else {
        view = _buildingViewPool.Spawn();
    }
    view->Link(entity);
    entity.AddLink(view);
}

}  // namespace terrarch::world::settlements::Impls
