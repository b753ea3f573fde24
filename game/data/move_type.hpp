// The ways units move; the movement table holds one row per kind.
#pragma once

#include <cstdint>

#include "game/data/enum_traits.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_MOVE_TYPES(X)                                                                            \
    X(Land, 0) X(Nautical, 1) X(AcidResistant, 2) X(Amphibious, 3) X(LavaLand, 4) X(IceLand, 5)          \
    X(StoneLand, 6) X(SandWalk, 7) X(SnowWalk, 8) X(None, 9)
// clang-format on
TERRARCH_DEFINE_ENUM(EMoveType, std::int32_t, TERRARCH_MOVE_TYPES)
#undef TERRARCH_MOVE_TYPES

}  // namespace terrarch::data
