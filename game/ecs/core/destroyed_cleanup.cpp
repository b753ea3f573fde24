// The removal of views of entities no longer shown.
#include "game/ecs/core/destroyed_cleanup.hpp"

#include "game/ecs/fields/linkable.hpp"

namespace terrarch::ecs::core {

using generated::GameEntity;
using generated::GameMatcher;

std::unique_ptr<engine::ecs::Collector> RemoveLinkSystem::GetTrigger(ICollectorFactory<GameEntity>& factory) {
    return factory.CreateCollector({GameMatcher::Instantiated().Removed()});
}

// Checks the state at execution, not at collection: an entity that got Instantiated back in
// between keeps its view. HasLink also guarantees the component that Execute reads.
bool RemoveLinkSystem::Filter(GameEntity& entity) {
    return !entity.IsInstantiated() && entity.HasLink() && !entity.IsDestroyed();
}

void RemoveLinkSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* entity : entities) {
        // Unlink comes first because the pointer is read from the Link component; a null one still
        // has its component removed.
        if (ILinkable* link = entity->Link().Value) link->Unlink();
        entity->RemoveLink();
    }
}

}  // namespace terrarch::ecs::core
