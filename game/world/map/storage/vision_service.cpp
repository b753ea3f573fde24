// Vision windows and their refresh.
#include "game/world/map/storage/vision_service.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace terrarch::world::map {

std::size_t VisionContext::Slot(EVisibleObjectGroup group) {
    const auto slot = static_cast<std::size_t>(group);
    if (slot >= static_cast<std::size_t>(ObjectsCount)) {
        throw std::out_of_range(
            fmt::format("[VisionContext] No visible object group {}", static_cast<int>(group)));
    }
    return slot;
}

namespace {

/// The group an object is seen in, or nothing for an object of none.
std::optional<EVisibleObjectGroup> GroupOf(const ecs::generated::GameEntity& entity) {
    if (entity.IsUnit()) return EVisibleObjectGroup::Units;
    if (entity.IsPlant()) return EVisibleObjectGroup::Plants;
    if (entity.IsBuilding()) return EVisibleObjectGroup::Buildings;
    return std::nullopt;
}

}  // namespace

namespace Impls {

core::RectPoints VisionService::Window(core::Vector2Short p, std::int16_t side) {
    const std::int32_t h = static_cast<std::int32_t>(side * 0.5);
    return {p.x - h, p.y - h, side, side};
}

void VisionService::RemoveVisibleEntities(ecs::generated::GameEntity& currentEntity,
                                          std::span<ecs::generated::GameEntity* const> entities) {
    if (!currentEntity.HasVision() || !currentEntity.Vision().Value) return;
    VisionContext& vision = *currentEntity.Vision().Value;
    for (ecs::generated::GameEntity* entity : entities) {
        if (const auto group = GroupOf(*entity)) vision.GetGroupWithWriteAccess(*group).Remove(entity);
    }
}

void VisionService::Update() {
    while (entitiesQueue_.Count() > 0) {
        ecs::generated::GameEntity* entity = gameUtils_.GetEntityWithUid(entitiesQueue_.Dequeue());
        if (entity == nullptr) return;
        UpdateVision(*entity);
    }
}

void VisionService::UpdateVision(ecs::generated::GameEntity& entity) {
    if (!entity.HasVision() || !entity.Vision().Value || !entity.HasMapPosition() || !entity.HasRangeView())
        return;
    VisionContext& vision = *entity.Vision().Value;
    const core::RectPoints window =
        mapMath_.GetExecutionRect(Window(entity.MapPosition().Value, entity.RangeView().Value));
    if (window.IsEmpty()) {
        vision.Clear();
        return;
    }

    auto objects = core::ListPool<ecs::generated::GameEntity*>::Instance().Obtain();
    mapGrid_.Get(window.min(), window.max(), objects.List());
    // each object's kind is read through its entity and then its slots, both seldom in the cache: asked for
    // together first (the entities, then their slots), they arrive side by side instead of one after
    // another between the reads, and the entities arrive while the window's tiles are copied
    for (ecs::generated::GameEntity* object : objects.List())
        __builtin_prefetch(object);
    vision.Clear();
    mapEntityHolder_.GetEntitiesByRect(window, vision.VisibleTiles);
    using Lookup = ecs::generated::GameComponentsLookup;
    constexpr int kFirstKind = std::min({Lookup::Unit, Lookup::Plant, Lookup::Building});
    constexpr int kLastKind = std::max({Lookup::Unit, Lookup::Plant, Lookup::Building});
    for (const ecs::generated::GameEntity* object : objects.List()) {
        object->PrefetchSlot(kFirstKind);
        object->PrefetchSlot(kLastKind);
    }
    // the observer itself is left out: uids are unique among live entities (the uid index refuses a
    // second), and the observer was found by its own, so the object with its uid is the observer
    for (ecs::generated::GameEntity* object : objects.List()) {
        if (object == &entity) continue;
        if (const auto group = GroupOf(*object)) vision.GetGroupWithWriteAccess(*group).Add(object);
    }
}

}  // namespace Impls
}  // namespace terrarch::world::map
