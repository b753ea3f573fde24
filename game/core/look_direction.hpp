// The direction a unit faces. The core's sprite packs pick a unit's move pack by it; the data tables and the
// units name it data::ELookDirection (game/data/unit_enums.hpp).
#pragma once

#include <cstdint>

#include "game/core/enum_traits.hpp"

namespace terrarch::core {

// clang-format off
#define TERRARCH_LOOK_DIRECTIONS(X) X(Down, 0) X(Up, 1) X(Right, 2) X(Left, 3)
// clang-format on
TERRARCH_DEFINE_ENUM(ELookDirection, std::uint8_t, TERRARCH_LOOK_DIRECTIONS)
#undef TERRARCH_LOOK_DIRECTIONS

}  // namespace terrarch::core
