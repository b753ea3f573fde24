// The reel groups of the slot machine: which set of reels a spin draws from.
#pragma once

#include <cstdint>

#include "game/data/enum_traits.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_REEL_GROUP_TYPES(X)                                                                      \
    X(Default, 0) X(Tutorial1, 1) X(Tutorial2, 2) X(Tutorial3, 3) X(Tutorial4, 4) X(Tutorial5, 5)         \
    X(SpinLowTry, 6) X(SpinMedTry, 7) X(SpinHighTry, 8) X(SpinJackpot, 9) X(Small, 10) X(Medium, 11)      \
    X(Big, 12) X(Extra1, 13) X(Extra2, 14) X(Mana, 15)
// clang-format on
TERRARCH_DEFINE_ENUM(EReelGroupType, std::uint8_t, TERRARCH_REEL_GROUP_TYPES)
#undef TERRARCH_REEL_GROUP_TYPES

}  // namespace terrarch::data
