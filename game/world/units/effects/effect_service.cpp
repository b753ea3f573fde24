// The effect, plague and apply-rule services.
#include "game/world/units/effects/effect_service_impl.hpp"

#include "game/data/effect_variables_database.hpp"

namespace terrarch::world::units::Impls {

// Creates, flags and queries effect entities by their owner. HasEffect counts only applied effects
// that are not flagged Destroyed, and the other services rest on it: a pending effect neither
// spreads plague, grants fire immunity nor blocks another of its unique type.
bool EffectService::AddEffect(Uid targetUid, EEffectType type) {
    if (type == EEffectType::None) return false;
    if (effects_.Get(type).isUnique && HasEffect(targetUid, type)) return false;
    effectUtils_.CreateEffect(type, targetUid);
    return true;
}

void EffectService::RemoveEffect(Uid targetUid, EEffectType type) {
    if (type == EEffectType::None) return;
    // Only sets the flag, yet HasEffect is false from then on, so a unique type can be added again
    // at once.
    for (EffectEntity* effect : effectUtils_.GetEntitiesWithOwner(targetUid))
        if (effect->HasEffectType() && effect->EffectType().Value == type) effect->IsDestroyed(true);
}

bool EffectService::HasEffect(Uid targetUid, EEffectType type) {
    if (type == EEffectType::None) return false;
    for (EffectEntity* effect : effectUtils_.GetEntitiesWithOwner(targetUid))
        if (effect->HasEffectType() && effect->EffectType().Value == type && effect->IsApply() &&
            !effect->IsDestroyed())
            return true;
    return false;
}

void PlagueService::Spread(Uid first, Uid second) {
    // When both have the plague this branch runs, and AddEffect decides whether second gets
    // another.
    if (effects_.HasEffect(first, EEffectType::Plague)) {
        effects_.AddEffect(second, EEffectType::Plague);
    } else if (effects_.HasEffect(second, EEffectType::Plague)) {
        effects_.AddEffect(first, EEffectType::Plague);
    }
}

bool EffectApplyRuleService::Match(EffectEntity& effect) {
    if (effect.EffectType().Value != EEffectType::Burning) return true;
    // An effect without an owner passes; testing HasOwner first avoids reading a missing Owner.
    return !effect.HasOwner() || !effects_.HasEffect(effect.Owner().Uid, EEffectType::FireImmune);
}

}  // namespace terrarch::world::units::Impls
