// The skill tasks.
#include "game/world/units/tasks/skill_tasks.hpp"

#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/skill_entity.hpp"
#include "game/world/units/ai/skill_service.hpp"

namespace terrarch::world::units {

ETaskStatus FindTargetForSkillInRangeTask::OnUpdate(GameEntity& entity) {
    return skills_.FindTarget(entity) ? ETaskStatus::Success : ETaskStatus::Failure;
}

bool IsSkillAvailableConditionTask::Condition(GameEntity& entity) {
    return skills_.IsSkillAvailable(entity);
}

ETaskStatus SkillUsingTask::OnUpdate(GameEntity& entity) {
    // The lookup goes by the unit's uid. A unit that owns no skill gives null, and the task fails
    // before a command is written.
    ecs::generated::SkillEntity* skill = skills_.GetSkillByOwner(entity.Uid().Value);
    if (!skill) return ETaskStatus::Failure;
    // The command carries the uid of the skill, not of the unit. Success means that the request
    // was written, not that the skill has run.
    commands_.New<ecs::core::ExecuteSkill>().Build(skill->Uid().Value);
    return ETaskStatus::Success;
}

}  // namespace terrarch::world::units
