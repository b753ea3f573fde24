// The item kinds that units carry, store and eat.
#pragma once

#include <cstdint>

#include "game/data/enum_traits.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_ITEM_TYPES(X)                                                                            \
    X(None, 0) X(Wheat, 1) X(Wood, 2) X(Fish, 3) X(Straw, 4) X(Stone, 5) X(IronOre, 6) X(IronBar, 7)     \
    X(WoodBoards, 8) X(Berry, 9) X(Meat, 10) X(StoneBlock, 11) X(Crystall, 12)
// clang-format on
TERRARCH_DEFINE_ENUM(EItemType, std::int32_t, TERRARCH_ITEM_TYPES)
#undef TERRARCH_ITEM_TYPES

}  // namespace terrarch::data
