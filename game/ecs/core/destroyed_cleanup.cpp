// The cleanup of destroyed Game entities and the removal of views of entities no longer shown.
#include "game/ecs/core/destroyed_cleanup.hpp"

#include "game/ecs/fields/linkable.hpp"

namespace terrarch::ecs::core {

using generated::GameEntity;
using generated::GameMatcher;

void GameEntityCleanupSystem::Cleanup() {
    EntityList<GameEntity> entities = gameUtils_.DestroyedGroup();
    removeFromMapService_.RemoveFromMap(std::span<GameEntity* const>(entities->data(), entities->size()));
    for (GameEntity* entity : entities.List()) {
        if (entity->HasLink()) {
            if (ILinkable* link = entity->Link().Value) link->Unlink();
        }
        entity->Destroy();
    }
}

std::unique_ptr<engine::ecs::Collector> RemoveLinkSystem::GetTrigger(ICollectorFactory<GameEntity>& factory) {
    return factory.CreateCollector({GameMatcher::Instantiated().Removed()});
}

bool RemoveLinkSystem::Filter(GameEntity& entity) {
    return !entity.IsInstantiated() && entity.HasLink() && !entity.IsDestroyed();
}

void RemoveLinkSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* entity : entities) {
        if (ILinkable* link = entity->Link().Value) link->Unlink();
        entity->RemoveLink();
    }
}

}  // namespace terrarch::ecs::core
