// The ways of eating, shared by the tile, object and unit tables.
#pragma once

#include <cstdint>

#include "game/data/enum_traits.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_CONSUME_FOOD_STRATEGIES(X)                                                               \
    X(None, 0) X(Meat, 1) X(Wood, 2) X(Stone, 3) X(Grass, 4) X(Berry, 5) X(Water, 6) X(Earth, 7)         \
    X(Snow, 8) X(Sand, 9) X(Lava, 10) X(Acid, 11) X(Fish, 12)
// clang-format on
TERRARCH_DEFINE_ENUM(EConsumeFoodStrategy, std::int32_t, TERRARCH_CONSUME_FOOD_STRATEGIES)
#undef TERRARCH_CONSUME_FOOD_STRATEGIES

}  // namespace terrarch::data
