// The cooldown-setting tasks.
#include "game/world/units/tasks/cooldown_tasks.hpp"

#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::units {

// Restarts one cooldown of the unit, asking the concrete task for the cooldown type and the length
// in seconds.
ETaskStatus AReplaceCooldown::OnUpdate(GameEntity& entity) {
    cooldowns_.ReplaceCooldown(entity.Uid().Value, CooldownType(), GetTime(entity));
    return ETaskStatus::Success;
}

}  // namespace terrarch::world::units
