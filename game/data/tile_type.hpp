// The terrain tile kinds shared by the whole game, and tile-type bit masks.
#pragma once

#include <cstdint>

#include "game/data/enum_traits.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_TILE_TYPES(X)                                                                            \
    X(GroundDeepOcean, 0) X(DeepOcean, 1) X(GroundOcean, 2) X(Ocean, 3) X(GroundShallowWater, 4)          \
    X(ShallowWater, 5) X(Ice, 6) X(Acid, 7) X(Road, 8) X(Sand, 9) X(SnowSand, 10) X(GroundPlain, 11)     \
    X(SnowGroundPlain, 12) X(Plain, 13) X(GroundForest, 14) X(SnowGroundForest, 15) X(Forest, 16)         \
    X(GardenBed, 17) X(RedLava, 18) X(OrangeLava, 19) X(YellowLava, 20) X(Hill, 21) X(SnowHill, 22)       \
    X(Rock, 23) X(SnowRock, 24)
// clang-format on
TERRARCH_DEFINE_ENUM(ETileType, std::int32_t, TERRARCH_TILE_TYPES)
#undef TERRARCH_TILE_TYPES

/// The bit of a tile type in a 32-bit tile mask: 1 << (t mod 32).
constexpr std::int32_t TileBit(ETileType t) {
    return static_cast<std::int32_t>(1u << (static_cast<std::uint32_t>(t) % 32u));
}

/// The bit of a tile type in a 64-bit movement mask.
constexpr std::int64_t TileBit64(ETileType t) {
    return static_cast<std::int64_t>(std::uint64_t{1} << (static_cast<std::uint32_t>(t) % 64u));
}

}  // namespace terrarch::data
