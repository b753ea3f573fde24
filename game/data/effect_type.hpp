// The kinds of status effect a world object can carry.
#pragma once

#include <cstdint>

#include "game/data/enum_traits.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_EFFECT_TYPES(X)                                                                          \
    X(None, 0) X(Hunger, 1) X(Plague, 2) X(Burning, 3) X(ExpandSettlement3, 4) X(LavaBurning, 5)          \
    X(LavaImmune, 6) X(FireImmune, 7) X(Blessing, 8) X(Cursing, 9) X(Accelerating, 10)                    \
    X(Decelerating, 11) X(Madness, 12) X(AcidImmune, 13) X(ExpandSettlement4, 14)
// clang-format on
TERRARCH_DEFINE_ENUM(EEffectType, std::int32_t, TERRARCH_EFFECT_TYPES)
#undef TERRARCH_EFFECT_TYPES

}  // namespace terrarch::data
