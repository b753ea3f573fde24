// The link and unlink protocol of behaviour views and plain views.
#include "game/ecs/core/linkable_view.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace terrarch::ecs::core::Impls {

void LinkableBehaviourView<>::Link(engine::ecs::Entity& entity) {
    entityLink.Link(entity);
    Entity = &entity;
    try {
        Subscribe(entity);
    } catch (...) {
        // a view that could not follow its entity must not hold it
        Entity = nullptr;
        entityLink.Unlink();
        throw;
    }
    EntityHook::Attach(entity);
}

void LinkableBehaviourView<>::Unlink() {
    if (Entity) OnWillBeDestroyEntity(*Entity);
}

void LinkableBehaviourView<>::OnWillBeDestroyEntity(engine::ecs::Entity& /*entity*/) {
    if (!Entity || isUnlinking_) return;  // a second unlink meanwhile (a clear that despawns) does nothing
    // The clear and unsubscribe steps still read the entity: it goes only at the end, also on a throw.
    struct Done {
        LinkableBehaviourView& view;
        ~Done() {
            view.Entity = nullptr;
            view.isUnlinking_ = false;
        }
    } done{*this};
    isUnlinking_ = true;
    entityLink.Unlink();
    if (!isDestroyed_) Clear();
    if (Entity->IsEnabled()) Unsubscribe(*Entity);
    EntityHook::Detach();
}

void LinkableBehaviourView<>::Destroy() {
    GetGameObject().GetScene().Destroy(GetGameObject());
}

void LinkableBehaviourView<>::OnDestroy() {
    isDestroyed_ = true;
    Unlink();
}

void LinkableView<>::Link(engine::ecs::Entity& entity) {
    _entity = &entity;
    EntityHook::Detach();  // linking again moves the view to the new entity
    EntityHook::Attach(entity);
    Subscribe(entity);
}

void LinkableView<>::Unlink() {
    if (_entity) OnDestroyEntity(*_entity);
}

void LinkableView<>::OnDestroyEntity(engine::ecs::Entity& /*entity*/) {
    if (!_entity) return;
    if (_entity->IsEnabled()) Unsubscribe(*_entity);
    EntityHook::Detach();
    _entity = nullptr;
}

}  // namespace terrarch::ecs::core::Impls
