// Following the objects' map positions on the object grid.
#include "game/world/map/storage/objects_on_map_service.hpp"

namespace terrarch::world::map::Impls {

using ecs::generated::GameComponentsLookup;
using ecs::generated::GameEntity;
using ecs::generated::MapPositionComponent;

namespace {
// Keeps the grid cell of every registered object in step with its MapPosition by listening to the
// events of the entity context. RegisterEntity begins the following; after that the added,
// replaced and removed handlers lead to Enter, Move and Leave. A stage per entity id decides which
// events count, so entities that were not registered stay at None and are passed over. Enter and
// Leave are a pair: one takes the hold and fills the slot in onGrid_, the other undoes both.
core::Vector2Short PositionOf(const engine::ecs::IComponent* component) {
    return static_cast<const MapPositionComponent*>(component)->Value;
}
}  // namespace

ObjectsOnMapService::~ObjectsOnMapService() {
    for (GameEntity* entity : onGrid_)
        if (entity) entity->Release();
}

void ObjectsOnMapService::Listen(engine::ecs::ContextBase& context) {
    context_ = &context;
    using engine::ecs::Entity;
    using engine::ecs::IComponent;
    added_ = context.OnAnyComponentAdded().Add([this](Entity& e, int index, IComponent*) {
        if (index == GameComponentsLookup::MapPosition && StageOf(e) == Stage::WaitingForPosition)
            Enter(static_cast<GameEntity&>(e));
    });
    replaced_ = context.OnAnyComponentReplaced().Add([this](Entity& e, int index, IComponent* previous,
                                                           IComponent* current) {
        if (index == GameComponentsLookup::MapPosition && StageOf(e) == Stage::OnGrid)
            Move(static_cast<GameEntity&>(e), PositionOf(previous), PositionOf(current));
    });
    removed_ = context.OnAnyComponentRemoved().Add([this](Entity& e, int index, IComponent* component) {
        if (index == GameComponentsLookup::MapPosition && StageOf(e) == Stage::OnGrid)
            Leave(static_cast<GameEntity&>(e), PositionOf(component));
    });
    // Entity ids serve as array slots, so the stage goes back to None; otherwise a later entity
    // with the same id would be taken for one already registered.
    destroyed_ = context.OnEntityDestroyed().Add([this](engine::ecs::ContextBase&, Entity& e) {
        Stage& stage = StageOf(e);
        if (stage == Stage::None) return;
        stage = Stage::None;
        --followedCount_;
    });
}

// Both arrays grow together, so an id that has passed through here is also a valid index into
// onGrid_. The returned reference points into the vector and must not be kept across a call with a
// larger id, which may reallocate it.
ObjectsOnMapService::Stage& ObjectsOnMapService::StageOf(const engine::ecs::Entity& entity) {
    const auto id = static_cast<std::size_t>(entity.Id());
    if (stages_.size() <= id) {
        stages_.resize(id + 1, Stage::None);
        onGrid_.resize(id + 1, nullptr);
    }
    return stages_[id];
}

void ObjectsOnMapService::RegisterEntity(GameEntity& entity) {
    // context_ starts as null, so the first registration subscribes and later ones from the same
    // context do not.
    if (context_ != &entity.GetContext()) Listen(entity.GetContext());
    Stage& stage = StageOf(entity);
    // A repeated registration ends here and neither counts the object twice nor adds it to the
    // grid again.
    if (stage != Stage::None) return;
    ++followedCount_;
    if (entity.HasMapPosition()) {
        Enter(entity);
    } else {
        stage = Stage::WaitingForPosition;
    }
}

void ObjectsOnMapService::Enter(GameEntity& entity) {
    entity.Retain();
    StageOf(entity) = Stage::OnGrid;
    onGrid_[static_cast<std::size_t>(entity.Id())] = &entity;
    mapGrid_.Add(entity.MapPosition().Value, &entity);
    RequestVision(entity);
}

void ObjectsOnMapService::Move(GameEntity& entity, core::Vector2Short previous, core::Vector2Short current) {
    // The object is filed under its old cell, so that position is needed to find it there.
    mapGrid_.Remove(previous, &entity);
    mapGrid_.Add(current, &entity);
    RequestVision(entity);
}

void ObjectsOnMapService::Leave(GameEntity& entity, core::Vector2Short position) {
    mapGrid_.Remove(position, &entity);
    StageOf(entity) = Stage::WaitingForPosition;
    onGrid_[static_cast<std::size_t>(entity.Id())] = nullptr;
    // Comes last, because the entity may be recycled once this hold is gone.
    entity.Release();
}

void ObjectsOnMapService::RequestVision(GameEntity& entity) {
    // The request is made by uid, so an object without one is skipped, as is one without sight.
    if (entity.HasVision() && entity.HasUid()) visionService_.RequestUpdate(entity.Uid().Value);
}

}  // namespace terrarch::world::map::Impls
