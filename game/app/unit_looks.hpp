// Unit looks from the pixel sprite set: the look of a unit type is the catalogue's look named after it.
#pragma once

#include "game/core/pixel_sprites.hpp"
#include "game/data/unit_sprite_pack_database.hpp"

namespace terrarch::app {

/// Every level and pack kind of a unit type shares the catalogue look named after the type in snake case
/// ("HumanWarrior" -> "human_warrior").
class CatalogueUnitLooks final : public data::IUnitSpritePackDatabase {
  public:
    explicit CatalogueUnitLooks(const core::PixelSpriteCatalogue& catalogue) : catalogue_(catalogue) {}
    const core::UnitSpritePack& Get(data::EObjectType unitType, std::int32_t level,
                                    data::ESpritePackType packType) const override;

  private:
    const core::PixelSpriteCatalogue& catalogue_;
};

}  // namespace terrarch::app
