// The kinds of particle effect, one particle strategy each.
#pragma once

#include <cstdint>

#include "game/data/enum_traits.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_PARTICLE_EFFECT_TYPES(X)                                                                 \
    X(Rain, 0) X(Plague, 1) X(PlantSeeds, 2) X(Snow, 3) X(Heat, 4) X(FlyFire, 5) X(Fire, 6)              \
    X(Lightning, 7) X(GrenadeExplosion, 8) X(NapalmExplosion, 9) X(BombExplosion, 10) X(Grenade, 11)      \
    X(NapalmBomb, 12) X(MegaBomb, 13) X(Dust, 14) X(Steam, 15) X(TileChange, 16) X(Burnt, 17)            \
    X(FlyLava, 18) X(BallisticLava, 19) X(MeteoriteExplosion, 20) X(FlyAcid, 21) X(Prohibited, 22)        \
    X(BlackHole, 23) X(BlackHoleExplosion, 24)
// clang-format on
TERRARCH_DEFINE_ENUM(EParticleEffectType, std::int32_t, TERRARCH_PARTICLE_EFFECT_TYPES)
#undef TERRARCH_PARTICLE_EFFECT_TYPES

}  // namespace terrarch::data
