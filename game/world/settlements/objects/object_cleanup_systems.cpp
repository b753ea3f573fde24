// The object lifetime and cleanup systems of the Game context.
#include "game/world/settlements/objects/object_cleanup_systems.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/ecs/generated/effect_entity.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/settlements/contracts/destroying_visualize_service.hpp"

namespace terrarch::world::settlements {

using ecs::generated::GameEntity;
using ecs::generated::GameMatcher;

namespace {

/// The nearest integer, halves away from zero, kept within [low, high] before it is cut to 16 bits, so a
/// position far off the map cannot wrap onto it.
std::int16_t RoundAndClamp(float value, std::int16_t low, std::int16_t high) {
    // With bounds 0 and 127, 126.5 rounds to 127 and passes, 127.5 rounds to 128 and comes back as
    // 127, and -0.4 rounds to zero and stays on 0.
    const double rounded = std::round(static_cast<double>(value));  // halves away from zero
    // Written as a negation because NaN fails every comparison: a plain test for less than low
    // would let it through to the cast, where converting it to an integer is undefined.
    if (!(rounded >= low)) return low;                               // NaN too
    if (rounded > high) return high;
    return static_cast<std::int16_t>(rounded);
}

}  // namespace

std::unique_ptr<engine::ecs::Collector> LowBuildingOrPlantHealthSystem::GetTrigger(GameCollectorFactory& factory) {
    return factory.CreateCollector(GameMatcher::Health());
}

bool LowBuildingOrPlantHealthSystem::Filter(GameEntity& entity) {
    // Execute reads Health without a check, so it must be present here. An object that already
    // carries DestroyAfterTime is dropped, so further health changes during its destroy animation
    // do nothing; units are not handled by this system.
    return entity.HasHealth() && !entity.IsDestroyed() && !entity.HasDestroyAfterTime() &&
           (entity.IsBuilding() || entity.IsPlant());
}

void LowBuildingOrPlantHealthSystem::Execute(std::span<GameEntity* const> entities) {
    // Health of exactly 1 survives. Destroy only starts the end: it adds DestroyAfterTime, and
    // that component makes Filter turn the object away next time.
    for (GameEntity* entity : entities)
        if (entity->Health().Value < 1) _destroyingVisualizeService.Destroy(*entity);
}

std::unique_ptr<engine::ecs::Collector> RecalculateMapPositionSystem::GetTrigger(GameCollectorFactory& factory) {
    return factory.CreateCollector(GameMatcher::Position());
}

bool RecalculateMapPositionSystem::Filter(GameEntity& entity) {
    return entity.HasPosition() && !entity.IsDestroyed();
}

void RecalculateMapPositionSystem::Execute(std::span<GameEntity* const> entities) {
    const core::RectPoints rect = _mapEntityHolder.MapRect();
    for (GameEntity* entity : entities) {
        const core::Vector2 position = entity->Position().Value;
        // x and y are clamped separately, so an object beyond a corner gets the corner tile. The
        // component is replaced even when the rounded tile is the one it already had.
        entity->ReplaceMapPosition(core::Vector2Short(RoundAndClamp(position.x, rect.xMin(), rect.xMax()),
                                                      RoundAndClamp(position.y, rect.yMin(), rect.yMax())));
    }
}

std::unique_ptr<engine::ecs::Collector> ReleaseTilesSystem::GetTrigger(GameCollectorFactory& factory) {
    return factory.CreateCollector(GameMatcher::Destroyed());
}

bool ReleaseTilesSystem::Filter(GameEntity& entity) {
    return entity.HasUid() && ((entity.IsPlant() && entity.IsDestroyed()) || entity.IsBuilding());
}

void ReleaseTilesSystem::Execute(std::span<GameEntity* const> entities) {
    map::IMap& map = _mapEntityHolder.Map();
    // Declared outside the loop so that assign can reuse its storage for the next entity.
    std::vector<core::Vector2Short> tiles;
    for (GameEntity* entity : entities) {
        // a copy: freeing a tile changes the lookup's list
        const auto& held = map.PlacedOnTile().GetByValue(entity->Uid().Value);
        tiles.assign(held.begin(), held.end());
        for (const core::Vector2Short tile : tiles)
            _mapEntityHolder.GetEntity(tile).RemovePlacedOnTile();
    }
}

std::unique_ptr<engine::ecs::Collector> RemoveEffectsSystem::GetTrigger(GameCollectorFactory& factory) {
    return factory.CreateCollector(GameMatcher::Destroyed());
}

bool RemoveEffectsSystem::Filter(GameEntity& entity) {
    return entity.IsDestroyed() && entity.HasUid();
}

void RemoveEffectsSystem::Execute(std::span<GameEntity* const> entities) {
    // Effects are matched by their owner's Uid, which Filter has checked for; they are only
    // flagged here, not removed.
    for (GameEntity* entity : entities)
        for (ecs::generated::EffectEntity* effect : _effectUtils.GetEntitiesWithOwner(entity->Uid().Value))
            effect->IsDestroyed(true);
}

void RemoveDamagedSystem::Cleanup() {
    // The named local keeps the group object alive while the loop walks List(); chained into the
    // range expression, a returned temporary could end before the first step.
    auto damaged = _gameUtils.DamagedGroup();
    for (GameEntity* entity : damaged.List())
        entity->IsDamaged(false);
}

}  // namespace terrarch::world::settlements
