// The kill report of a strike and the choice of its attack strategy.
#include "game/world/units/combat/apply_damage_service.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"

namespace terrarch::world::units {

// Carries a strike from its combat row to the strategy of its attack type and reports the kill if
// the blow made one. The constructor sorts the strategies into a table by attack type, the
// service's Apply picks from it, and the strategy base wraps the actual attack between two
// readings of the target's health. A blow from 3 to 0 pushes the event and gives true, one from 3
// to 1 gives false. An attack whose damage comes after ExecuteAttack has returned also gives
// false.
bool ATypeAttackStrategy::Apply(const IUnitDamage& damage) {
    GameEntity& executor = damage.Executor();
    GameEntity& target = damage.Target();
    // a target already at 0 before the blow was killed earlier: no second report
    const bool wasAlive = target.HasHealth() && target.Health().Value > 0;
    ExecuteAttack(executor, target, damage.Settings());
    if (!wasAlive || !target.HasHealth() || target.Health().Value > 0) return false;
    const data::EObjectType unitType = executor.ObjectType().Value;
    const data::EObjectType targetType = target.ObjectType().Value;
    // The two types are captured by value, so the callback holds no reference to either entity.
    progression::GameEventService::Push<progression::Events::UnitKillTargetEvent>(
        [unitType, targetType](progression::Events::UnitKillTargetEvent& e) { e.Set(unitType, targetType); });
    return true;
}

namespace Impls {

ApplyDamageService::ApplyDamageService(const std::vector<ITypeAttackStrategy*>& strategies) {
    for (ITypeAttackStrategy* strategy : strategies) {
        const auto slot = static_cast<std::size_t>(core::ToUnderlying(strategy->AttackType()));
        // The bound is tested before the slot is read; a type outside the table would otherwise
        // index past its end.
        if (slot >= strategies_.size() || strategies_[slot])
            throw std::logic_error(fmt::format("[ApplyDamageService] Attack strategy {} bound twice or unknown",
                                               core::EnumToString(strategy->AttackType())));
        strategies_[slot] = strategy;
    }
    // This pass leaves no slot null, which is why Apply can call through the table without a null
    // test. Even the None type needs a strategy bound.
    for (std::size_t i = 0; i < strategies_.size(); ++i)
        if (!strategies_[i])
            throw std::logic_error(fmt::format("[ApplyDamageService] No attack strategy for {}",
                                               core::EnumToString(static_cast<data::EAttackType>(i))));
}

bool ApplyDamageService::Apply(const IUnitDamage& damage) {
    const auto slot = static_cast<std::size_t>(core::ToUnderlying(damage.Settings().type));
    // The type comes from the strike's row, not from a bound strategy, so it is checked again:
    // with three slots, 0 to 2 pass and 3 throws.
    if (slot >= strategies_.size())
        throw std::out_of_range(fmt::format("[ApplyDamageService] Attack type {} is out of range", slot));
    return strategies_[slot]->Apply(damage);
}

}  // namespace Impls
}  // namespace terrarch::world::units
