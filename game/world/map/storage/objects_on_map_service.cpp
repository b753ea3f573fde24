// Following the objects' map positions on the object grid.
#include "game/world/map/storage/objects_on_map_service.hpp"

namespace terrarch::world::map::Impls {

using ecs::generated::GameComponentsLookup;
using ecs::generated::GameEntity;
using ecs::generated::MapPositionComponent;

namespace {
core::Vector2Short PositionOf(const engine::ecs::IComponent* component) {
    return static_cast<const MapPositionComponent*>(component)->Value;
}
}  // namespace

ObjectsOnMapService::~ObjectsOnMapService() {
    for (auto& [id, follow] : followed_)
        if (follow.onGrid) follow.entity->Release();
}

void ObjectsOnMapService::RegisterEntity(GameEntity& entity) {
    auto [at, added] = followed_.try_emplace(entity.Id());
    if (!added) return;
    Follow& follow = at->second;
    follow.entity = &entity;
    const int id = entity.Id();
    follow.destroyed = entity.OnDestroyed().Add([this, id](engine::ecs::Entity&) { followed_.erase(id); });
    if (entity.HasMapPosition()) {
        Enter(follow);
    } else {
        WaitForPosition(follow);
    }
}

void ObjectsOnMapService::WaitForPosition(Follow& follow) {
    follow.added = follow.entity->OnComponentAdded().Add(
        [this, &follow](engine::ecs::Entity&, int index, engine::ecs::IComponent*) {
            if (index != GameComponentsLookup::MapPosition) return;
            follow.added.Dispose();
            Enter(follow);
        });
}

void ObjectsOnMapService::Enter(Follow& follow) {
    GameEntity& entity = *follow.entity;
    entity.Retain();
    follow.onGrid = true;
    mapGrid_.Add(entity.MapPosition().Value, &entity);
    follow.replaced = entity.OnComponentReplaced().Add([this, &entity](engine::ecs::Entity&, int index,
                                                                       engine::ecs::IComponent* previous,
                                                                       engine::ecs::IComponent* current) {
        if (index == GameComponentsLookup::MapPosition)
            Move(entity, PositionOf(previous), PositionOf(current));
    });
    follow.removed = entity.OnComponentRemoved().Add(
        [this, &follow](engine::ecs::Entity&, int index, engine::ecs::IComponent* component) {
            if (index == GameComponentsLookup::MapPosition) Leave(follow, PositionOf(component));
        });
    RequestVision(entity);
}

void ObjectsOnMapService::Move(GameEntity& entity, core::Vector2Short previous, core::Vector2Short current) {
    mapGrid_.Remove(previous, &entity);
    mapGrid_.Add(current, &entity);
    RequestVision(entity);
}

void ObjectsOnMapService::Leave(Follow& follow, core::Vector2Short position) {
    mapGrid_.Remove(position, follow.entity);
    follow.replaced.Dispose();
    follow.removed.Dispose();
    follow.onGrid = false;
    follow.entity->Release();
    WaitForPosition(follow);
}

void ObjectsOnMapService::RequestVision(GameEntity& entity) {
    if (entity.HasVision() && entity.HasUid()) visionService_.RequestUpdate(entity.Uid().Value);
}

}  // namespace terrarch::world::map::Impls
