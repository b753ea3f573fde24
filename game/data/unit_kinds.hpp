// The kinds of units the unit tables and the entity model share: sprite packs and unit kinds.
#pragma once

#include <cstdint>

#include "game/data/enum_traits.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_SPRITE_PACK_TYPES(X) X(Standard, 0) X(Transfer, 1) X(Attack, 2) X(Spell, 3) X(Healing, 4)
// clang-format on
TERRARCH_DEFINE_ENUM(ESpritePackType, std::int32_t, TERRARCH_SPRITE_PACK_TYPES)
#undef TERRARCH_SPRITE_PACK_TYPES

// clang-format off
#define TERRARCH_UNIT_TYPES(X) X(Animal, 0) X(Humanoid, 1) X(Undead, 2) X(Insect, 3) X(MagicBeast, 4)
// clang-format on
TERRARCH_DEFINE_ENUM(EUnitType, std::int32_t, TERRARCH_UNIT_TYPES)
#undef TERRARCH_UNIT_TYPES

}  // namespace terrarch::data
