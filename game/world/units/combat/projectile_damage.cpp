// Projectile damage records and their dispatch.
#include "game/world/units/combat/projectile_damage.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "game/data/string_extensions.hpp"
#include "game/data/variables.hpp"

namespace terrarch::world::units {

// Keeps pointers to the attacker and the handle, not copies, and settles the strategy once, here.
// A projectile type named Arrow selects the strategy named Arrow whatever the two numbers are.
ProjectileDamage::ProjectileDamage(GameEntity& attacker, data::EProjectileType projectileType,
                                   core::ICompletable& completable, core::Vector2Short endPoint)
    : attacker_(&attacker),
      completable_(&completable),
      endPoint_(endPoint),
      // by name: the two enumerations number their members differently
      strategy_(data::ToEnum<EProjectileDamageStrategy>(core::EnumToString(projectileType))) {}

namespace detail {
// `strategy` is what the record claims and `expected` the record kind the strategy accepts.
// AProjectileDamageStrategy calls this when its dynamic_cast fails.
void ThrowWrongProjectileRecord(EProjectileDamageStrategy strategy, std::string_view expected) {
    throw data::InvalidCastError(fmt::format("[ProjectileDamageStrategy] A {} record reached a strategy of {}",
                                             core::EnumToString(strategy), expected));
}
}  // namespace detail

namespace Impls {

ProjectileDamageApplyService::ProjectileDamageApplyService(
    const std::vector<IProjectileDamageStrategy*>& strategies) {
    for (IProjectileDamageStrategy* strategy : strategies) {
        const auto slot = static_cast<std::size_t>(core::ToUnderlying(strategy->ProjectileStrategy()));
        // The range test must come first, as it guards the array access after it. A negative enum
        // value becomes a huge unsigned number and fails the same test.
        if (slot >= strategies_.size() || strategies_[slot])
            throw std::logic_error(
                fmt::format("[ProjectileDamageApplyService] Projectile strategy {} bound twice or unknown",
                            core::EnumToString(strategy->ProjectileStrategy())));
        strategies_[slot] = strategy;
    }
    // Every slot must be filled, so a forgotten binding fails at construction rather than at the
    // first throw of that projectile, and Apply can call through a slot without a null test.
    for (std::size_t i = 0; i < strategies_.size(); ++i)
        if (!strategies_[i])
            throw std::logic_error(
                fmt::format("[ProjectileDamageApplyService] No projectile strategy for {}",
                            core::EnumToString(static_cast<EProjectileDamageStrategy>(i))));
}

void ProjectileDamageApplyService::Apply(const IProjectileDamage& damage) {
    const auto slot = static_cast<std::size_t>(core::ToUnderlying(damage.Strategy()));
    // Catches a record whose strategy value lies outside the table, negative ones included.
    if (slot >= strategies_.size())
        throw std::out_of_range(fmt::format("[ProjectileDamageApplyService] Strategy {} is out of range", slot));
    // The slot is chosen by the record's Strategy value alone; whether its class fits is checked
    // inside the strategy.
    strategies_[slot]->Apply(damage);
}

}  // namespace Impls
}  // namespace terrarch::world::units
