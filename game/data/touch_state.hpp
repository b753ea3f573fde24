// The phases of a touch on the map; a tool row names the phases in which it acts and the one that stops it.
#pragma once

#include <cstdint>

#include "game/data/enum_traits.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_TOUCH_STATES(X) X(Begin, 1) X(Drag, 2) X(End, 4) X(Update, 8)
// clang-format on
TERRARCH_DEFINE_FLAGS(ETouchState, std::int32_t, TERRARCH_TOUCH_STATES)
#undef TERRARCH_TOUCH_STATES

}  // namespace terrarch::data
