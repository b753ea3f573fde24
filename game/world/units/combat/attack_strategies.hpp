// The attack strategies: none does nothing, melee strikes at once, range throws a projectile whose hit is
// dealt when it lands.
#pragma once

#include "game/world/units/combat/apply_damage_service.hpp"

namespace terrarch::world::tools {
class IProjectileViewerService;
}

namespace terrarch::world::units {

class IDamageService;
class IProjectileDamageApplyService;

class NoneAttackStrategy final : public ATypeAttackStrategy {
  public:
    using Contracts = engine::di::Contracts<ITypeAttackStrategy>;
    data::EAttackType AttackType() const override { return data::EAttackType::None; }

  protected:
    void ExecuteAttack(GameEntity&, GameEntity&, const data::CombatLevelSettings&) override {}
};

class MeleeAttackStrategy final : public ATypeAttackStrategy {
  public:
    using Inject = engine::di::Inject<IDamageService&>;
    using Contracts = engine::di::Contracts<ITypeAttackStrategy>;
    explicit MeleeAttackStrategy(IDamageService& damage) : damage_(damage) {}
    data::EAttackType AttackType() const override { return data::EAttackType::Melee; }

  protected:
    void ExecuteAttack(GameEntity& executor, GameEntity& target, const data::CombatLevelSettings&) override;

  private:
    IDamageService& damage_;
};

/// Flies the projectile from attackOffset above the executor to the target's position; the landing tile is
/// the target's tile at the throw (halves away from zero).
class RangeAttackStrategy final : public ATypeAttackStrategy {
  public:
    using Inject = engine::di::Inject<tools::IProjectileViewerService&, IProjectileDamageApplyService&>;
    using Contracts = engine::di::Contracts<ITypeAttackStrategy>;
    RangeAttackStrategy(tools::IProjectileViewerService& viewer, IProjectileDamageApplyService& projectiles)
        : viewer_(viewer), projectiles_(projectiles) {}
    data::EAttackType AttackType() const override { return data::EAttackType::Range; }

  protected:
    void ExecuteAttack(GameEntity& executor, GameEntity& target,
                       const data::CombatLevelSettings& settings) override;

  private:
    tools::IProjectileViewerService& viewer_;
    IProjectileDamageApplyService& projectiles_;
};

}  // namespace terrarch::world::units
