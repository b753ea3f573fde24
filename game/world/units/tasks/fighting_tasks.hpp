// The fighting leaf tasks: pick an intruder or an attacker, turn to the target and show the attack, strike
// at the pace of the attack cooldown, and tell whether the target is within reach.
#pragma once

#include "engine/di/inject.hpp"
#include "game/world/settlements/rules/cooldown_service.hpp"
#include "game/world/units/ai/behaviour_tree.hpp"
#include "game/world/units/ai/task_names.hpp"

namespace terrarch::data {
class ICombatDatabase;
}
namespace terrarch::ecs::core {
class IGameUtils;
class IRandomProvider;
}  // namespace terrarch::ecs::core

namespace terrarch::world::units {

class IApplyDamageService;

/// The base of the attacking tasks: the blow's pace lives in the unit's Attack cooldown.
class AAttackTask : public AActionTask {
  public:
    static constexpr float MIN_RANDOM = 0.9f;
    static constexpr float MAX_RANDOM = 1.1f;
    /// Seconds between two blows before the random spread.
    static constexpr float ATTACK_PACE = 0.85f;

    AAttackTask(ecs::core::IGameUtils& gameUtils, settlements::ICooldownService& cooldowns,
                const ecs::core::IRandomProvider& random)
        : gameUtils_(gameUtils), cooldowns_(cooldowns), random_(random) {}

    /// Continue while the Attack cooldown runs; otherwise re-arms it (0.765 to 0.935 s), ends the attack
    /// animation (Task None) and strikes the alive target, or drops a gone or dead one and fails.
    ETaskStatus OnUpdate(GameEntity& entity) override;
    /// One blow of `executor` at `target`.
    virtual ETaskStatus Execute(GameEntity& target, GameEntity& executor) = 0;

  private:
    ecs::core::IGameUtils& gameUtils_;
    settlements::ICooldownService& cooldowns_;
    const ecs::core::IRandomProvider& random_;
};

/// "kill target": Success when the blow kills the target, Continue while it stands.
class KillTargetTask final : public AAttackTask {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, settlements::ICooldownService&,
                                      const ecs::core::IRandomProvider&, IApplyDamageService&,
                                      const data::ICombatDatabase&>;
    KillTargetTask(ecs::core::IGameUtils& gameUtils, settlements::ICooldownService& cooldowns,
                   const ecs::core::IRandomProvider& random, IApplyDamageService& applyDamage,
                   const data::ICombatDatabase& combat)
        : AAttackTask(gameUtils, cooldowns, random), applyDamage_(applyDamage), combat_(combat) {}
    std::string_view Name() const override { return TaskNames::KILL_TARGET; }
    ETaskStatus Execute(GameEntity& target, GameEntity& executor) override;

  private:
    IApplyDamageService& applyDamage_;
    const data::ICombatDatabase& combat_;
};

/// "init attack": turns the unit to its alive target, shows the attack (Task Attacking) and holds the
/// first blow back for 0.25 s. During a running Attack cooldown it changes nothing: Success when the unit
/// already attacks, else Continue.
class InitAttackTask final : public AActionTask {
  public:
    static constexpr float INIT_ATTACK_COOLDOWN = 0.25f;

    using Inject = engine::di::Inject<ecs::core::IGameUtils&, settlements::ICooldownService&>;
    InitAttackTask(ecs::core::IGameUtils& gameUtils, settlements::ICooldownService& cooldowns)
        : gameUtils_(gameUtils), cooldowns_(cooldowns) {}
    std::string_view Name() const override { return TaskNames::INIT_ATTACK; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
    settlements::ICooldownService& cooldowns_;
};

/// "close to target": the alive target's Position is nearer than the attack distance of the unit's combat
/// settings (squared distances, strictly less).
class CloseToTargetConditionTask final : public AConditionTask {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, const data::ICombatDatabase&>;
    CloseToTargetConditionTask(ecs::core::IGameUtils& gameUtils, const data::ICombatDatabase& combat)
        : gameUtils_(gameUtils), combat_(combat) {}
    std::string_view Name() const override { return TaskNames::CLOSE_TO_TARGET; }
    bool Condition(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
    const data::ICombatDatabase& combat_;
};

/// "protect inhabitant": of the units a settler sees, the nearest (world positions, no bound beyond sight;
/// the later of equals) that is neither herbivorous nor of its settlement becomes its Attacking target.
class ProtectInhabitantTask final : public AActionTask {
  public:
    std::string_view Name() const override { return TaskNames::PROTECT_INHABITANT; }
    ETaskStatus OnUpdate(GameEntity& entity) override;
};

/// "start protection": of the entities whose Target names this unit (any purpose), the closest within its
/// RangeView becomes its Attacking target. The unit itself is no candidate: a healer that mended itself
/// still names itself and would otherwise strike itself.
class StartProtectionTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&>;
    explicit StartProtectionTask(ecs::core::IGameUtils& gameUtils) : gameUtils_(gameUtils) {}
    std::string_view Name() const override { return TaskNames::START_PROTECTION; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    ecs::core::IGameUtils& gameUtils_;
};

}  // namespace terrarch::world::units
