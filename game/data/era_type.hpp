// The eras of Classic mode.
#pragma once

#include <cstdint>

#include "game/data/enum_traits.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_ERA_TYPES(X)                                                                             \
    X(Prehistoric, 0) X(Primal, 1) X(Agricultural, 2) X(EMedieval, 3) X(Medieval, 4) X(MagicMedieval, 5)  \
    X(MagicEpoch, 6)
// clang-format on
TERRARCH_DEFINE_ENUM(EEraType, std::int32_t, TERRARCH_ERA_TYPES)
#undef TERRARCH_ERA_TYPES

}  // namespace terrarch::data
