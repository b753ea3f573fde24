// The fighting tasks.
#include "game/world/units/tasks/fighting_tasks.hpp"

#include <cmath>
#include <limits>

#include "game/data/combat_and_skills.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/map/storage/vision.hpp"
#include "game/world/units/combat/apply_damage_service.hpp"
#include "game/world/units/movement/move_utils.hpp"

namespace terrarch::world::units {

using settlements::ECooldownType;

namespace {

// Shorter than this, a direction counts as none (so the unit looks down).
constexpr float kNormalizeEpsilon = 1e-5f;

// Scales v to length 1, so (3, 4) with magnitude 5 gives (0.6, 0.8). A unit standing on its target
// yields the zero vector instead of a division by zero.
core::Vector2 Normalized(core::Vector2 v) {
    const float magnitude = std::sqrt(v.x * v.x + v.y * v.y);
    if (magnitude <= kNormalizeEpsilon) return {};
    return {v.x / magnitude, v.y / magnitude};
}

// Leaves out the square root because the callers only compare distances: (1, 2) and (4, 6) give 9
// + 16 = 25. Whatever it is compared with must be squared too.
float SqrDistance(core::Vector2 a, core::Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

ETaskStatus AAttackTask::OnUpdate(GameEntity& entity) {
    const ecs::core::Uid uid = entity.Uid().Value;
    // This is the same cooldown InitAttackTask arms, so the first blow waits for the wind-up and
    // later ones for the pace set below.
    if (cooldowns_.HasCooldown(uid, ECooldownType::Attack)) return ETaskStatus::Continue;
    // the pace holds even when no target is left: the next search waits for the blow that would have been
    cooldowns_.AddCooldown(uid, ECooldownType::Attack, random_.Range(MIN_RANDOM, MAX_RANDOM) * ATTACK_PACE);
    // With the task cleared, InitAttackTask answers Continue until the pace runs out and then
    // winds up anew, so each blow gets its own animation.
    entity.ReplaceTask(ETaskType::None);  // every blow ends the attack animation of the wind-up
    const ecs::core::EntityLookup target = gameUtils_.GetAliveTargetEntity(entity);
    if (!target.ok) {
        ecs::core::GameEntityExtensions::SafeRemoveTarget(entity);
        return ETaskStatus::Failure;
    }
    return Execute(*target.entity, entity);
}

// OnUpdate calls this only with an alive target and after re-arming the cooldown. The blow's
// settings come from the striker's type and level, not the target's.
ETaskStatus KillTargetTask::Execute(GameEntity& target, GameEntity& executor) {
    const data::CombatLevelSettings settings =
        combat_.Get(executor.ObjectType().Value, executor.Level().Index);
    const bool killed = applyDamage_.Apply(UnitDamage(executor, target, settings));
    return killed ? ETaskStatus::Success : ETaskStatus::Continue;
}

ETaskStatus InitAttackTask::OnUpdate(GameEntity& entity) {
    const ecs::core::EntityLookup target = gameUtils_.GetAliveTargetEntity(entity);
    if (!target.ok) return ETaskStatus::Failure;
    const bool attacking = entity.HasTask() && entity.Task().Value == ETaskType::Attacking;
    // The cooldown alone can't tell a wind-up from the pause after a blow; the Attacking task
    // does. The wind-up lets the tree go on, the pause holds it here.
    if (cooldowns_.HasCooldown(entity.Uid().Value, ECooldownType::Attack))
        return attacking ? ETaskStatus::Success : ETaskStatus::Continue;
    // The wind-up is over but no blow has fallen yet. Arming the cooldown again here would put
    // that blow off by another 0.25 s.
    if (attacking) return ETaskStatus::Success;
    const core::Vector2 direction = Normalized(target.entity->Position().Value - entity.Position().Value);
    entity.ReplaceLook(MoveUtils::GetLookDirection(direction));
    entity.ReplaceTask(ETaskType::Attacking);
    cooldowns_.AddCooldown(entity.Uid().Value, ECooldownType::Attack, INIT_ATTACK_COOLDOWN);
    return ETaskStatus::Success;
}

bool CloseToTargetConditionTask::Condition(GameEntity& entity) {
    const ecs::core::EntityLookup target = gameUtils_.GetAliveTargetEntity(entity);
    if (!target.ok) return false;
    const data::CombatLevelSettings settings = combat_.Get(entity.ObjectType().Value, entity.Level().Index);
    // With a distanceSqr of 4, a target 1.9 away (3.61) is close, and one exactly 2 away is not.
    return SqrDistance(target.entity->Position().Value, entity.Position().Value) < settings.distanceSqr;
}

ETaskStatus ProtectInhabitantTask::OnUpdate(GameEntity& entity) {
    // The vision component can be present while its pointer is still null, so both are checked
    // before the group is read.
    if (!entity.HasInSettlement() || !entity.HasVision() || !entity.Vision().Value) return ETaskStatus::Failure;
    const ecs::core::Uid settlement = entity.InSettlement().Uid;
    const core::Vector2 position = entity.Position().Value;
    GameEntity* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (GameEntity* unit : entity.Vision().Value->GetGroup(map::EVisibleObjectGroup::Units)) {
        // A unit without any settlement passes this test and counts as an intruder. The settler
        // itself, if seen, is skipped here as a member of its own settlement.
        if (unit->HasInSettlement() && unit->InSettlement().Uid == settlement) continue;
        if (unit->IsHerbivorous()) continue;
        const float d = SqrDistance(unit->Position().Value, position);
        if (d <= best) {  // the later of equally near ones
            best = d;
            closest = unit;
        }
    }
    if (!closest) return ETaskStatus::Failure;
    entity.ReplaceTarget(closest->Uid().Value, ETaskType::Attacking, ETargetType::GameEntity);
    return ETaskStatus::Success;
}

ETaskStatus StartProtectionTask::OnUpdate(GameEntity& entity) {
    if (!entity.HasRangeView()) return ETaskStatus::Failure;
    const ecs::core::Uid self = entity.Uid().Value;
    // Starts from the units that target this one, so sight and settlement play no part, unlike in
    // ProtectInhabitantTask. The filter compares addresses to leave out the unit itself, and a
    // null result means nobody suitable is in range.
    GameEntity* closest = ecs::core::GameEntityFindExtensions::FindClosestEntity(
        gameUtils_.GetEntitiesWithTarget(self), entity.Position().Value,
        [&entity](GameEntity& candidate) { return &candidate != &entity; },
        static_cast<float>(entity.RangeView().Value));
    if (!closest) return ETaskStatus::Failure;
    entity.ReplaceTarget(closest->Uid().Value, ETaskType::Attacking, ETargetType::GameEntity);
    return ETaskStatus::Success;
}

}  // namespace terrarch::world::units
