// The same-kind neighbours of a floor or wall piece, as direction bits.
#pragma once

#include <cstdint>

#include "game/data/enum_traits.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_DIRECTION_TYPES(X) X(None, 0) X(Up, 1) X(Down, 2) X(Left, 4) X(Right, 8)
// clang-format on
TERRARCH_DEFINE_FLAGS(EDirectionType, std::int32_t, TERRARCH_DIRECTION_TYPES)
#undef TERRARCH_DIRECTION_TYPES

}  // namespace terrarch::data
