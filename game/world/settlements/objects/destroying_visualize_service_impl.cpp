// DestroyingVisualizeService: the destroy-after-time system of the entity world ends the object.
#include "game/world/settlements/objects/destroying_visualize_service_impl.hpp"

#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::settlements::Impls {

void DestroyingVisualizeService::Destroy(ecs::generated::GameEntity& entity) {
    if (entity.IsDestroyed() || entity.HasDestroyAfterTime()) return;
    entity.AddDestroyAfterTime(_timeProvider.Time() + kDestroyDelay);
    entity.ReplaceCurrentAnimation(kDestroyAnimation);
}

}  // namespace terrarch::world::settlements::Impls
