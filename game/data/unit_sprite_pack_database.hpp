// The unit sprite-pack table as the unit views read it: the look of a unit type at a level and pack kind.
#pragma once

#include <cstdint>

#include "game/core/sprite_packs.hpp"
#include "game/data/object_type.hpp"
#include "game/data/unit_kinds.hpp"

namespace terrarch::data {

class IUnitSpritePackDatabase {
  public:
    virtual ~IUnitSpritePackDatabase() = default;
    /// The look of `unitType` at level index `level` and pack kind `packType`; throws std::out_of_range
    /// "[UnitSpritePackDatabase] No pack for unit <type> level index <level>" when there is none.
    virtual const core::UnitSpritePack& Get(EObjectType unitType, std::int32_t level,
                                            ESpritePackType packType) const = 0;
};

}  // namespace terrarch::data
