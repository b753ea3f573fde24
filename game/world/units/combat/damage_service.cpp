// The damage service.
#include "game/world/units/combat/damage_service.hpp"

#include "game/world/settlements/rules/cooldown_service.hpp"
#include "game/world/units/combat/health_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"

namespace terrarch::world::units::Impls {

// Deals damage through four overloads that end in the last one, where health changes. Those taking
// uids look the entities up, and a null result ends the call without damage. The overload with an
// attacker adds plague contagion and the kill count around the blow; the ones with a plain value
// do neither.
void DamageService::Damage(Uid attackerUid, Uid targetUid) {
    Damage(gameUtils_.GetEntityWithUid(attackerUid), gameUtils_.GetEntityWithUid(targetUid));
}

void DamageService::Damage(Uid targetUid, std::int32_t damageValue) {
    Damage(gameUtils_.GetEntityWithUid(targetUid), damageValue);
}

void DamageService::Damage(GameEntity* attacker, GameEntity* target) {
    if (!attacker || !target) return;
    const Uid attackerUid = attacker->Uid().Value;
    const Uid targetUid = target->Uid().Value;
    // Plague passes in either direction, even when the blow itself does no damage.
    if (effects_.HasEffect(attackerUid, data::EEffectType::Plague)) {
        effects_.AddEffect(targetUid, data::EEffectType::Plague);
    } else if (effects_.HasEffect(targetUid, data::EEffectType::Plague)) {
        effects_.AddEffect(attackerUid, data::EEffectType::Plague);
    }
    // only the blow that takes the health to 0 is a kill: a corpse struck again counts nothing
    const bool wasAlive = target->HasHealth() && target->Health().Value > 0;
    Damage(target, attacker->HasDamage() ? attacker->Damage().Value : 0);
    // An attacker without a Kills component counts from 0, so its first kill stores 1.
    if (wasAlive && target->Health().Value < 1)
        attacker->ReplaceKills((attacker->HasKills() ? attacker->Kills().Value : 0) + 1);
}

bool DamageService::Damage(GameEntity* target, std::int32_t damageValue) {
    if (!target || damageValue == 0 || !target->HasHealth()) return false;
    // The flag is set before the health service answers, so it stays on even when that refuses the
    // change and no cooldown is added.
    target->IsDamaged(true);
    if (!health_.Add(*target, -damageValue)) return false;
    // A hit that took effect puts a Regeneration cooldown on the target.
    cooldowns_.AddCooldown(target->Uid().Value, settlements::ECooldownType::Regeneration, RegenerationDelay);
    return true;
}

}  // namespace terrarch::world::units::Impls
