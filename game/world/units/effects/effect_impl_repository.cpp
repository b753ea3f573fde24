// The effect implementations by type.
#include "game/world/units/effects/effect_impl_repository.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "game/world/units/effects/effect_bases.hpp"

namespace terrarch::world::units::Impls {

namespace {
// Keeps the injected effect implementations twice, as the full list and as a table indexed by type
// value. The constructor fills the table, Initialize rejects duplicate types, and Get reads the
// table before the list and throws when neither has the type.
constexpr std::string_view kClass = "EffectImplRepository";
}

EffectImplRepository::EffectImplRepository(std::vector<IEffect*> effects) : effects_(std::move(effects)) {
    for (IEffect* effect : effects_) {
        const auto slot = static_cast<std::size_t>(core::ToUnderlying(effect->Type()));
        // The first implementation keeps its slot; a type value beyond the table stays only in
        // effects_, where Get's search still finds it.
        if (slot < byType_.size() && !byType_[slot]) byType_[slot] = effect;
    }
}

void EffectImplRepository::Initialize() {
    // Compares the list, not byType_, which has already dropped later duplicates.
    for (std::size_t i = 0; i < effects_.size(); ++i)
        for (std::size_t j = i + 1; j < effects_.size(); ++j)
            if (effects_[i]->Type() == effects_[j]->Type())
                throw std::logic_error(fmt::format("[{}] Effect with type {} duplicated", kClass,
                                                   core::EnumToString(effects_[i]->Type())));
}

IEffect& EffectImplRepository::Get(data::EEffectType type) {
    const auto slot = static_cast<std::size_t>(core::ToUnderlying(type));
    if (slot < byType_.size() && byType_[slot]) return *byType_[slot];
    for (IEffect* effect : effects_)
        if (effect->Type() == type) return *effect;
    throw std::out_of_range(
        fmt::format("[{}] No effect implementation for type {}", kClass, core::EnumToString(type)));
}

}  // namespace terrarch::world::units::Impls
