// The task-type conditions, "apply target" and the pursuit cooldown test.
#include "game/world/units/tasks/task_condition_tasks.hpp"

#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::units {

// Compares a unit's components with fixed values for the behaviour tree and asks the cooldown
// service by the unit's uid. Only the apply-target step changes the entity. A unit without a Task
// meets no task-type condition.
bool ATaskConditionTask::Condition(GameEntity& entity) {
    return entity.HasTask() && entity.Task().Value == Task();
}

ETaskStatus ApplyTargetTaskActionBuilder::OnUpdate(GameEntity& entity) {
    if (!entity.HasTarget()) return ETaskStatus::Failure;
    // Task is written only when it differs, but Success is returned either way.
    ecs::core::GameEntityExtensions::ReplaceTaskIfNotEqual(entity, entity.Target().TaskType);
    return ETaskStatus::Success;
}

bool HasPursuitCooldownConditionTask::Condition(GameEntity& entity) {
    return cooldowns_.HasCooldown(entity.Uid().Value, settlements::ECooldownType::Pursuit);
}

}  // namespace terrarch::world::units
