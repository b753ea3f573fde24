// The particle-effect service.
#include "game/world/tools/particles/particle_effect_service_impl.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/core/enum_utils.hpp"

namespace terrarch::world::tools::Impls {

using data::EParticleEffectType;

// Sorts the strategies by type, then walks the sorted list beside the enum's values, so that a
// type's number can serve as its index in At. This holds only while the enum's values run 0, 1, 2
// and so on without a gap, in the order EnumValues gives them.
ParticleEffectService::ParticleEffectService(std::vector<IUseParticleStrategy*> strategies)
    : _useParticleStrategies(std::move(strategies)) {
    std::stable_sort(_useParticleStrategies.begin(), _useParticleStrategies.end(),
                     [](const IUseParticleStrategy* a, const IUseParticleStrategy* b) {
                         return a->ParticleType() < b->ParticleType();
                     });
    std::size_t next = 0;  // index into the sorted list
    for (EParticleEffectType type : core::EnumValues<EParticleEffectType>()) {
        // The size test must come first, as the list may end before the enum does. With types 0,
        // 1, 2 and strategies for 0 and 2, the step for type 1 finds 2 at index 1 and throws,
        // naming type 1.
        if (next >= _useParticleStrategies.size() || _useParticleStrategies[next]->ParticleType() != type)
            throw std::logic_error("[ParticleEffectService] No strategy for particle type " +
                                   data::EnumToString(type));
        // Looking one ahead reports a double as such; otherwise the next step would call the
        // following type missing.
        if (next + 1 < _useParticleStrategies.size() && _useParticleStrategies[next + 1]->ParticleType() == type)
            throw std::logic_error("[ParticleEffectService] More than one strategy for particle type " +
                                   data::EnumToString(type));
        ++next;
    }
    // A strategy left over here sorts after the last enum value; one sorting before the first has
    // already failed the check for a missing type.
    if (next != _useParticleStrategies.size())
        throw std::logic_error("[ParticleEffectService] A strategy serves no particle type: " +
                               std::to_string(static_cast<std::int32_t>(_useParticleStrategies[next]->ParticleType())));
}

IUseParticleStrategy& ParticleEffectService::At(EParticleEffectType type) const {
    const auto index = static_cast<std::size_t>(type);
    if (static_cast<std::int32_t>(type) < 0 || index >= _useParticleStrategies.size())
        throw std::out_of_range("[ParticleEffectService] Particle type out of range: " +
                                std::to_string(static_cast<std::int32_t>(type)));
    return *_useParticleStrategies[index];
}

core::ICompletable& ParticleEffectService::Play(EParticleEffectType type, engine::scene::Vector2 position) {
    return At(type).Play(position);
}

void ParticleEffectService::Stop(EParticleEffectType type, engine::scene::Vector2 position) {
    At(type).Stop(position);
}

}  // namespace terrarch::world::tools::Impls
