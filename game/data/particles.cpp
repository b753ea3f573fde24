// Particle settings lookups.
#include "game/data/particles.hpp"

namespace terrarch::data::Impls {

// Returns a reference into data_, valid only while the database lives.
const BallisticParticleVo& BallisticParticleSettingsDatabase::GetSettings(
    EParticleEffectType particleType) const {
    for (const auto& row : data_.settings)
        if (row.particleType == particleType) return row;
    throw std::runtime_error(
        fmt::format("Ballistic particle settings for {} not found", EnumToString(particleType)));
}

// Returns a copy of the row, so the result may outlive the database. A kind without settings is an
// ordinary outcome here, whereas the ballistic lookup throws.
std::optional<DropParticleSettings> DropParticlesSettingsDatabase::GetSettings(
    EParticleEffectType particleType) const {
    for (const auto& row : data_.settings)
        if (row.type == particleType) return row;
    return std::nullopt;
}

}  // namespace terrarch::data::Impls
