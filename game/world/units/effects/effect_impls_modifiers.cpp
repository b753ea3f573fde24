// Settlement expansion, blessing, cursing, acceleration and deceleration.
#include "game/world/units/effects/effect_impls_modifiers.hpp"

#include "engine/app/log.hpp"
#include "game/core/tile_math.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/world/units/combat/health_service.hpp"

namespace terrarch::world::units {

// Adds an amount to the owner or its settlement on Apply and subtracts it on End, with no ticking
// in between. The amount is not stored but worked out again at End, so the two calls cancel out as
// long as the level, settlement and variables behind it are the same.
void AExpandSettlementEffect::Apply(EffectEntity&, GameEntity& owner) {
    AddMaxPopulation(owner, Variables().amount);
}

void AExpandSettlementEffect::End(EffectEntity&, GameEntity& owner) {
    AddMaxPopulation(owner, -Variables().amount);
}

void AExpandSettlementEffect::AddMaxPopulation(GameEntity& owner, std::int32_t delta) {
    ecs::generated::SettlementEntity* settlement =
        owner.HasInSettlement() ? settlements_.GetEntityWithUid(owner.InSettlement().Uid) : nullptr;
    if (!settlement) {
        engine::app::Log::Error("[{}EffectImpl] {} belongs to no settlement", core::EnumToString(Type()),
                                owner.Uid().Value);
        return;
    }
    settlement->ReplaceMaxPopulation((settlement->HasMaxPopulation() ? settlement->MaxPopulation().Value : 0) +
                                     delta);
}

template <typename TVariable>
void AHealthAttackEffectImpl<TVariable>::Modify(GameEntity& owner, std::int32_t sign) {
    if (!owner.HasHealth() || !owner.HasMaxHealth() || !owner.HasDamage()) return;
    const data::CombatLevelSettings row = combat_.Get(owner.ObjectType().Value, owner.Level().Index);
    const TVariable& v = this->Variables();
    // The share is taken from the combat row, not from the current values, so several modifiers
    // add up without compounding. A modifier of 0.25 on a row health of 10 gives 2.5, rounded to
    // 2.
    const std::int32_t health = RoundToEven(v.HealthModifier() * static_cast<float>(row.health));
    const std::int32_t damage = RoundToEven(v.DamageModifier() * static_cast<float>(row.damage));
    owner.ReplaceMaxHealth(owner.MaxHealth().Value + sign * health);
    owner.ReplaceDamage(owner.Damage().Value + sign * damage);
    // Has to follow ReplaceMaxHealth, or the old maximum would be the limit.
    health_.Set(owner, owner.Health().Value);  // clamps to the new maximum
}

template <typename TVariable>
void ASpeedEffectModifier<TVariable>::Modify(GameEntity& owner, float sign) {
    if (!owner.HasSpeed()) return;
    const float base = units_.GetParameters(owner.ObjectType().Value, owner.Level().Index).speed;
    // With base 2 and modifier 0.5, speed 2 becomes 3 and a second application gives 4, not 4.5.
    // Slowing takes a negative SpeedModifier().
    owner.ReplaceSpeed(owner.Speed().Value + sign * base * this->Variables().SpeedModifier());
}

// The header only declares Modify, so a new variables record needs its own instantiation here to
// link.
template class AHealthAttackEffectImpl<data::BlessingVariables>;
template class AHealthAttackEffectImpl<data::CursingVariables>;
template class ASpeedEffectModifier<data::AcceleratingEffectVariable>;
template class ASpeedEffectModifier<data::DeceleratingEffectVariable>;

}  // namespace terrarch::world::units
