// The waits.
#include "game/world/units/tasks/waiting_tasks.hpp"

#include "game/data/unit_settings.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::units {

// Spreads a wait over many updates without keeping state in the task object: the cooldown, held
// under the unit's uid, measures the time, and the unit's Task tells a finished wait from one not
// yet begun.
ETaskStatus AWaitingTask::OnUpdate(GameEntity& entity) {
    const ecs::core::Uid uid = entity.Uid().Value;
    // Tested first, because Task already shows the wait while the cooldown runs and would end it
    // early.
    if (cooldowns_.HasCooldown(uid, CooldownType())) return ETaskStatus::Continue;
    if (entity.HasTask() && entity.Task().Value == TaskType()) return ETaskStatus::Success;
    ecs::core::GameEntityExtensions::ReplaceTaskIfNotEqual(entity, TaskType());
    cooldowns_.AddCooldown(uid, CooldownType(), Duration(entity));
    return ETaskStatus::Continue;
}

float IdleWaitingTask::Duration(GameEntity& entity) const {
    const data::UnitSettingVo* settings = settings_.Get(entity.ObjectType().Value);
    if (!settings) return 0.0f;
    return random_.Range(static_cast<float>(settings->minIdleTime), static_cast<float>(settings->maxIdleTime));
}

}  // namespace terrarch::world::units
