// Companions of the object kinds: size, group, race, spreading group and plant kind.
#pragma once

#include <cstdint>

#include "game/data/enum_traits.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_OBJECT_SIZES(X) X(Small, 0) X(Medium, 1) X(Big, 2) X(Giant, 3) X(Colossal, 4)
// clang-format on
TERRARCH_DEFINE_ENUM(EObjectSize, std::int32_t, TERRARCH_OBJECT_SIZES)
#undef TERRARCH_OBJECT_SIZES

// clang-format off
#define TERRARCH_OBJECT_GROUPS(X) X(None, 0) X(Plant, 1) X(Building, 2) X(Unit, 3)
// clang-format on
TERRARCH_DEFINE_ENUM(EObjectGroup, std::int32_t, TERRARCH_OBJECT_GROUPS)
#undef TERRARCH_OBJECT_GROUPS

// clang-format off
#define TERRARCH_RACE_TYPES(X) X(None, 0) X(Human, 1)
// clang-format on
TERRARCH_DEFINE_ENUM(ERaceType, std::int32_t, TERRARCH_RACE_TYPES)
#undef TERRARCH_RACE_TYPES

// clang-format off
#define TERRARCH_SPREAD_TYPES(X) X(None, 0) X(Bush, 1) X(Sand, 2) X(Tree, 3) X(GardenBed, 4) X(Snow, 5)
// clang-format on
TERRARCH_DEFINE_ENUM(ESpreadType, std::int32_t, TERRARCH_SPREAD_TYPES)
#undef TERRARCH_SPREAD_TYPES

// clang-format off
#define TERRARCH_PLANT_TYPES(X) X(Bush, 1) X(Tree, 2)
// clang-format on
TERRARCH_DEFINE_ENUM(EPlantType, std::int32_t, TERRARCH_PLANT_TYPES)
#undef TERRARCH_PLANT_TYPES

}  // namespace terrarch::data
