// Taking entities off the map, one or a frame's batch at a time, and the cleanup of destroyed Game entities.
#include "game/world/map/storage/remove_from_map_service.hpp"

#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/fields/linkable.hpp"
#include "game/world/map/storage/placed_on_tile_service.hpp"
#include "game/world/map/storage/vision_service.hpp"

namespace terrarch::world::map::Impls {

using ecs::generated::GameEntity;

void RemoveFromMapService::Release(GameEntity& entity) {
    // The request is keyed by the Uid, so it is cancelled only for an entity that has both
    // components; the tiles are released either way.
    if (entity.HasVision() && entity.HasUid()) visionService_.RemoveRequest(entity.Uid().Value);
    placedOnTileService_.ReleaseTilesSafe(entity);
}

void RemoveFromMapService::Unsee(std::span<GameEntity* const> removed) {
    auto observers = gameUtils_.VisionGroup();
    // Destroyed observers are skipped, so what they saw is left as it was; this includes destroyed
    // entities of the removed batch itself.
    for (GameEntity* observer : observers.List())
        if (!observer->IsDestroyed()) visionService_.RemoveVisibleEntities(*observer, removed);
}

void RemoveFromMapService::RemovePositions(GameEntity& entity) {
    // MapPosition goes without a test because both callers have checked it; Position is optional.
    entity.RemoveMapPosition();
    if (entity.HasPosition()) entity.RemovePosition();
}

void RemoveFromMapService::RemoveFromMap(GameEntity& entity) {
    if (!entity.HasMapPosition()) return;
    ecs::core::GameEntityExtensions::StopMove(entity);
    Release(entity);
    GameEntity* const one[] = {&entity};
    Unsee(one);
    RemovePositions(entity);
}

void RemoveFromMapService::RemoveFromMap(std::span<GameEntity* const> entities) {
    auto onMap = core::ListPool<GameEntity*>::Instance().Obtain();
    for (GameEntity* entity : entities) {
        // MapPosition goes only in the last loop, so this test does not filter a repeated entity:
        // the list must hold each one once.
        if (!entity->HasMapPosition()) continue;
        Release(*entity);
        onMap->push_back(entity);
    }
    if (onMap->empty()) return;
    // One walk over the observers serves the whole batch, and the entities still have their
    // positions during it.
    Unsee(onMap.List());
    for (GameEntity* entity : onMap.List())
        RemovePositions(*entity);
}

}  // namespace terrarch::world::map::Impls

namespace terrarch::ecs::core {

void GameEntityCleanupSystem::Cleanup() {
    EntityList<generated::GameEntity> entities = gameUtils_.DestroyedGroup();
    // This comes before the loop below because it reads the entities' components, which must still
    // be there. Entities off the map are passed over here but are still unlinked and destroyed
    // below.
    removeFromMapService_.RemoveFromMap(
        std::span<generated::GameEntity* const>(entities->data(), entities->size()));
    for (generated::GameEntity* entity : entities.List()) {
        if (entity->HasLink()) {
            // The component may hold a null link, and the link is read from the entity, so
            // unlinking precedes Destroy.
            if (ILinkable* link = entity->Link().Value) link->Unlink();
        }
        entity->Destroy();
    }
}

}  // namespace terrarch::ecs::core
