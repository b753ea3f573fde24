// The creature-specific tasks.
#include "game/world/units/tasks/creature_tasks.hpp"

#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/map/storage/remove_from_map_service.hpp"
#include "game/world/settlements/contracts/destroying_visualize_service.hpp"
#include "game/world/units/life/unit_service.hpp"

namespace terrarch::world::units {

namespace Events = progression::Events;
using progression::GameEventService;

// Leaf tasks that replace, hide or tear down game entities. Each one checks its conditions, acts
// within a single update and returns Success, or returns Failure when a condition is not met; none
// returns a running status.
ETaskStatus CockroachGrowingTask::OnUpdate(GameEntity& entity) {
    if (!entity.HasLevel() || !entity.HasPosition()) return ETaskStatus::Failure;
    const std::int32_t level = entity.Level().Index;
    if (level >= MAX_LEVEL_INDEX) return ETaskStatus::Failure;  // fully grown
    entity.IsDestroyed(true);
    units_.Spawn(data::EObjectType::AncientCockroach, entity.Position().Value, level + 1);
    // Only the step into the last level is reported: with a maximum of 2, growing from 0 to 1 is
    // silent and from 1 to 2 pushes the event.
    if (level + 1 == MAX_LEVEL_INDEX)
        GameEventService::Push<Events::BugUpgradeEvent>([](Events::BugUpgradeEvent& e) { e.Set(); });
    return ETaskStatus::Success;
}

ETaskStatus TransformationTargetToZombieTask::OnUpdate(GameEntity& entity) {
    if (!entity.HasTarget()) return ETaskStatus::Failure;
    GameEntity* victim = gameUtils_.GetEntityWithUid(entity.Target().Uid);
    // a victim hidden in a building has no place on the map to rise from
    if (victim == nullptr || !victim->HasPosition()) return ETaskStatus::Failure;
    // The position is read after this call, which relies on IsDestroyed merely marking the entity.
    victim->IsDestroyed(true);
    units_.Spawn(data::EObjectType::Zombie, victim->Position().Value, STARTING_LEVEL_INDEX);
    GameEventService::Push<Events::TransformHumanToZombieEvent>(
        [](Events::TransformHumanToZombieEvent& e) { e.Set(); });
    return ETaskStatus::Success;
}

ETaskStatus HideUnitTask::OnUpdate(GameEntity& entity) {
    if (!entity.HasTarget()) return ETaskStatus::Failure;
    // Placement comes first because it can be refused; the unit then stays on the map with its
    // view intact.
    if (!placeInObject_.PlaceInside(entity.Target().Uid, entity)) return ETaskStatus::Failure;
    removeFromMap_.RemoveFromMap(entity);
    entity.IsInstantiated(false);
    return ETaskStatus::Success;
}

ETaskStatus DestroyForSettlement::OnUpdate(GameEntity& entity) {
    // The lookup covers a missing or dead target too, so no separate HasTarget test is made.
    const ecs::core::EntityLookup target = gameUtils_.GetAliveTargetEntity(entity);
    if (!target.ok) return ETaskStatus::Failure;
    destroying_.Destroy(*target.entity);
    return ETaskStatus::Success;
}

}  // namespace terrarch::world::units
