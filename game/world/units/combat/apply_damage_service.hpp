// IApplyDamageService: a strike (attacker, target and the attacker's combat row) dealt by the strategy of
// the row's attack type. ATypeAttackStrategy reports the kill that a blow causes.
#pragma once

#include <array>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::units {

using ecs::generated::GameEntity;

class IUnitDamage {
  public:
    virtual ~IUnitDamage() = default;
    virtual GameEntity& Executor() const = 0;
    virtual GameEntity& Target() const = 0;
    virtual const data::CombatLevelSettings& Settings() const = 0;
};

/// A strike; the row is copied in, the entities must outlive it.
class UnitDamage final : public IUnitDamage {
  public:
    UnitDamage(GameEntity& executor, GameEntity& target, const data::CombatLevelSettings& settings)
        : executor_(&executor), target_(&target), settings_(settings) {}
    GameEntity& Executor() const override { return *executor_; }
    GameEntity& Target() const override { return *target_; }
    const data::CombatLevelSettings& Settings() const override { return settings_; }

  private:
    GameEntity* executor_;
    GameEntity* target_;
    data::CombatLevelSettings settings_;
};

class ITypeAttackStrategy {
  public:
    virtual ~ITypeAttackStrategy() = default;
    virtual data::EAttackType AttackType() const = 0;
    /// Deals the strike; true when this blow took the target's health from above 0 to 0.
    virtual bool Apply(const IUnitDamage& damage) = 0;
};

/// Runs the attack, then, when it killed the target, pushes UnitKillTargetEvent.
class ATypeAttackStrategy : public ITypeAttackStrategy {
  public:
    bool Apply(const IUnitDamage& damage) final;

  protected:
    virtual void ExecuteAttack(GameEntity& executor, GameEntity& target,
                               const data::CombatLevelSettings& settings) = 0;
};

class IApplyDamageService {
  public:
    virtual ~IApplyDamageService() = default;
    /// The strategy of the settings' attack type applies the strike; its result.
    virtual bool Apply(const IUnitDamage& damage) = 0;
};

namespace Impls {

class ApplyDamageService final : public IApplyDamageService {
  public:
    using Inject = engine::di::Inject<std::vector<ITypeAttackStrategy*>>;
    using Contracts = engine::di::Contracts<IApplyDamageService>;
    /// Throws when two strategies share an attack type or one of the three types has none.
    explicit ApplyDamageService(const std::vector<ITypeAttackStrategy*>& strategies);
    bool Apply(const IUnitDamage& damage) override;

  private:
    std::array<ITypeAttackStrategy*, 3> strategies_{};  // by EAttackType
};

}  // namespace Impls
}  // namespace terrarch::world::units
