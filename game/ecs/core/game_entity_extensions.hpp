// Small operations on Game entities: targets, progress, tasks, animations, brain works, movement and
// hunger; nearest-entity searches and interactor lists over any sequence of entities.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/rx/observable.hpp"
#include "engine/rx/unit.hpp"
#include "game/ecs/core/entity_observables.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/map_position_mirror.hpp"
#include "game/ecs/fields/task_types.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/units/contracts/brain.hpp"

namespace terrarch::ecs::core {

namespace GameEntityExtensions {

using generated::GameEntity;

/// Removes Target when present; true when it was there.
bool SafeRemoveTarget(GameEntity& entity);
/// No Progress, or Progress 0.
bool IsProgressComplete(const GameEntity& entity);
/// Replaces Task unless it already holds `task` (so an unchanged task raises no replace).
void ReplaceTaskIfNotEqual(GameEntity& entity, world::units::ETaskType task);
/// Replaces CurrentAnimation unless it already shows `animation`.
void ReplaceAnimationIfNotEqual(GameEntity& entity, std::string_view animation);
/// Adds Action = the action's type, then the brain's new work for it. Error: the entity has an Action.
/// Without a Brain: removes any Action and returns nullptr.
world::units::IWork* AddWork(GameEntity& entity, world::units::IAction& action);
/// Removes the work of the present Action from the brain first, then as AddWork with Replace.
/// Without a Brain: removes any Action and returns nullptr.
world::units::IWork* ReplaceWork(GameEntity& entity, world::units::IAction& action);
/// When Action is `actionType`: removes Action and that work (only the Action without a Brain).
void RemoveWorkIfAction(GameEntity& entity, world::units::EActionType actionType);
/// When there is an Action: removes it and its work (only the Action without a Brain).
void RemoveWork(GameEntity& entity);
/// Clears both moving flags and removes EndPoint and MoveEndPoint where present.
void StopMove(GameEntity& entity);
/// MaxHunger - Hunger; 0 when either is missing.
std::int32_t GetHungryValue(const GameEntity& entity);
/// Both belong to the same settlement.
bool AreFellowSettlers(const GameEntity& a, const GameEntity& b);

/// The entity streams of one component type of the Game context.
template <typename TComponent>
rx::Observable<AddComponentEvent<GameEntity, TComponent>> AddComponentObservable(GameEntity& entity) {
    return core::AddComponentObservable<GameEntity, TComponent>(entity);
}
template <typename TComponent>
rx::Observable<RemoveComponentEvent<GameEntity, TComponent>> RemoveComponentObservable(GameEntity& entity) {
    return core::RemoveComponentObservable<GameEntity, TComponent>(entity);
}
template <typename TComponent>
rx::Observable<ReplaceComponentEvent<GameEntity, TComponent>> ReplaceComponentObservable(GameEntity& entity) {
    return core::ReplaceComponentObservable<GameEntity, TComponent>(entity);
}

}  // namespace GameEntityExtensions

namespace GameEntityFindExtensions {

using generated::GameEntity;

/// The entity nearest to `position` (by MapPosition) that `filter` accepts, strictly within
/// `maxDistance`; ties go to the first in sequence order. The filter runs only for entities nearer than
/// the best so far. nullptr when none qualifies.
template <typename Range, typename Filter>
GameEntity* FindClosestEntity(const Range& entities, terrarch::core::Vector2 position, Filter&& filter,
                              float maxDistance) {
    float best = maxDistance * maxDistance;  // the largest float squares to infinity: everything qualifies
    GameEntity* result = nullptr;
    for (GameEntity* entity : entities) {
        const terrarch::core::Vector2 tile = MapPositionOf(*entity);
        const float dx = tile.x - position.x;
        const float dy = tile.y - position.y;
        const float d = dx * dx + dy * dy;
        if (d < best && filter(*entity)) {
            best = d;
            result = entity;
        }
    }
    return result;
}
template <typename Range>
GameEntity* FindClosestEntity(const Range& entities, terrarch::core::Vector2 position, float maxDistance) {
    return FindClosestEntity(
        entities, position, [](GameEntity&) { return true; }, maxDistance);
}

/// Appends, in the order of `source`, each entity whose Target names `target` for `interactionType`.
template <typename Range>
void GetInteractors(Uid target, world::units::ETaskType interactionType, std::vector<GameEntity*>& enemies,
                    const Range& source) {
    for (GameEntity* entity : source) {
        if (entity->HasTarget() && entity->Target().Uid == target &&
            entity->Target().TaskType == interactionType)
            enemies.push_back(entity);
    }
}
/// The entities of `source` attacking `target`.
template <typename Range>
void GetEnemies(GameEntity& target, std::vector<GameEntity*>& enemies, const Range& source) {
    GetInteractors(target.Uid().Value, world::units::ETaskType::Attacking, enemies, source);
}

}  // namespace GameEntityFindExtensions

namespace GameUtilsGroupExtensions {

using generated::GameEntity;
using EntityFilter = std::function<bool(GameEntity&)>;

/// The search over a pooled list, which is given back afterwards (also when the search throws).
GameEntity* FindClosestEntity(GameEntityList list, terrarch::core::Vector2 position, float maxDistance);
GameEntity* FindClosestEntity(GameEntityList list, terrarch::core::Vector2 position,
                              const EntityFilter& filter, float maxDistance);
/// The nearest building.
GameEntity* FindClosestBuildingEntity(IGameUtils& utils, terrarch::core::Vector2 position, float maxDistance);
GameEntity* FindClosestBuildingEntity(IGameUtils& utils, terrarch::core::Vector2 position,
                                      const EntityFilter& filter, float maxDistance);
/// The nearest settlement member not scheduled for destruction.
GameEntity* FindClosestFromSettlementEntity(IGameUtils& utils, terrarch::core::Vector2 position,
                                            float maxDistance);
GameEntity* FindClosestFromSettlementEntity(IGameUtils& utils, terrarch::core::Vector2 position,
                                            const EntityFilter& filter, float maxDistance);

}  // namespace GameUtilsGroupExtensions

}  // namespace terrarch::ecs::core
