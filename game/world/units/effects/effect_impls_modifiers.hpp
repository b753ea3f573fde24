// The effects that change their owner while they last: settlement expansion, blessing and cursing, and
// acceleration and deceleration. Each End takes back what its Apply gave.
#pragma once

#include "game/data/effect_variables_records.hpp"
#include "game/world/units/effects/effect_bases.hpp"

namespace terrarch::data {
class ICombatDatabase;
class IUnitSettingsDatabase;
}  // namespace terrarch::data

namespace terrarch::ecs::core {
class ISettlementUtils;
}

namespace terrarch::world::units {

class IHealthService;

/// The owner's settlement houses `amount` more inhabitants; an owner outside a settlement is logged.
class AExpandSettlementEffect : public AEffectWithVariables<data::ExpandSettlementVariables> {
  public:
    using Inject = engine::di::Inject<data::IEffectVariablesDatabase&, ecs::core::ISettlementUtils&>;
    using Contracts = engine::di::Contracts<IEffect>;
    AExpandSettlementEffect(data::IEffectVariablesDatabase& effects, ecs::core::ISettlementUtils& settlements)
        : AEffectWithVariables(effects), settlements_(settlements) {}
    void Apply(EffectEntity& effect, GameEntity& owner) override;
    void End(EffectEntity& effect, GameEntity& owner) override;

  private:
    void AddMaxPopulation(GameEntity& owner, std::int32_t delta);

    ecs::core::ISettlementUtils& settlements_;
};

class ExpandSettlement3EffectImpl final : public AExpandSettlementEffect {
  public:
    using AExpandSettlementEffect::AExpandSettlementEffect;
    EEffectType Type() const override { return EEffectType::ExpandSettlement3; }
};

class ExpandSettlement4EffectImpl final : public AExpandSettlementEffect {
  public:
    using AExpandSettlementEffect::AExpandSettlementEffect;
    EEffectType Type() const override { return EEffectType::ExpandSettlement4; }
};

/// Maximum health and damage grow by shares of the owner's combat row (negative shares shrink them); the
/// health is clamped to the new maximum.
template <typename TVariable>
class AHealthAttackEffectImpl : public AEffectWithVariables<TVariable> {
  public:
    using Inject =
        engine::di::Inject<data::IEffectVariablesDatabase&, const data::ICombatDatabase&, IHealthService&>;
    using Contracts = engine::di::Contracts<IEffect>;
    AHealthAttackEffectImpl(data::IEffectVariablesDatabase& effects, const data::ICombatDatabase& combat,
                            IHealthService& health)
        : AEffectWithVariables<TVariable>(effects), combat_(combat), health_(health) {}
    void Apply(EffectEntity&, GameEntity& owner) override { Modify(owner, 1); }
    void End(EffectEntity&, GameEntity& owner) override { Modify(owner, -1); }

  private:
    /// The amounts come from the owner's current level, at the end as at the start.
    void Modify(GameEntity& owner, std::int32_t sign);

    const data::ICombatDatabase& combat_;
    IHealthService& health_;
};

class BlessingEffectImpl final : public AHealthAttackEffectImpl<data::BlessingVariables> {
  public:
    using AHealthAttackEffectImpl::AHealthAttackEffectImpl;
    EEffectType Type() const override { return EEffectType::Blessing; }
};

class CursingEffectImpl final : public AHealthAttackEffectImpl<data::CursingVariables> {
  public:
    using AHealthAttackEffectImpl::AHealthAttackEffectImpl;
    EEffectType Type() const override { return EEffectType::Cursing; }
};

/// The owner's Speed changes by a share of its base speed (the unit parameters of its type and level).
template <typename TVariable>
class ASpeedEffectModifier : public AEffectWithVariables<TVariable> {
  public:
    using Inject = engine::di::Inject<data::IEffectVariablesDatabase&, const data::IUnitSettingsDatabase&>;
    using Contracts = engine::di::Contracts<IEffect>;
    ASpeedEffectModifier(data::IEffectVariablesDatabase& effects, const data::IUnitSettingsDatabase& units)
        : AEffectWithVariables<TVariable>(effects), units_(units) {}
    void Apply(EffectEntity&, GameEntity& owner) override { Modify(owner, 1.0f); }
    void End(EffectEntity&, GameEntity& owner) override { Modify(owner, -1.0f); }

  private:
    void Modify(GameEntity& owner, float sign);

    const data::IUnitSettingsDatabase& units_;
};

class AcceleratingEffectImpl final : public ASpeedEffectModifier<data::AcceleratingEffectVariable> {
  public:
    using ASpeedEffectModifier::ASpeedEffectModifier;
    EEffectType Type() const override { return EEffectType::Accelerating; }
};

class DeceleratingEffectImpl final : public ASpeedEffectModifier<data::DeceleratingEffectVariable> {
  public:
    using ASpeedEffectModifier::ASpeedEffectModifier;
    EEffectType Type() const override { return EEffectType::Decelerating; }
};

extern template class AHealthAttackEffectImpl<data::BlessingVariables>;
extern template class AHealthAttackEffectImpl<data::CursingVariables>;
extern template class ASpeedEffectModifier<data::AcceleratingEffectVariable>;
extern template class ASpeedEffectModifier<data::DeceleratingEffectVariable>;

}  // namespace terrarch::world::units
