// The looks units are drawn with: the sprite-pack table's entry for a unit, resolved into pixel sprites.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/di/inject.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/data/unit_sprite_packs.hpp"

namespace terrarch::ecs::core {

class IUnitLooks {
  public:
    virtual ~IUnitLooks() = default;
    /// The look of `unitType` at level index `level` and pack kind `packType`. Fails as the table does when
    /// it has no entry, and with std::out_of_range "[UnitLooks] ..." when the entry names no pack.
    virtual const terrarch::core::UnitSpritePack& Get(data::EObjectType unitType, std::int32_t level,
                                                      data::ESpritePackType packType) const = 0;
};

namespace Impls {

/// Table entries name their sprites "unit_<kind>_<level>_<pack kind>_<slot>"; the sprite set draws one
/// look per kind, so an entry takes the look whose name is the longest kind its idle sprite starts with,
/// and kinds without a look of their own take the look "unknown".
class UnitLooks final : public IUnitLooks {
  public:
    static constexpr std::string_view kFallbackLook = "unknown";
    using Inject =
        engine::di::Inject<const data::IUnitSpritePackDatabase&, const terrarch::core::PixelSpriteCatalogue&>;

    UnitLooks(const data::IUnitSpritePackDatabase& packs, const terrarch::core::PixelSpriteCatalogue& sprites)
        : packs_(packs), sprites_(sprites) {}
    const terrarch::core::UnitSpritePack& Get(data::EObjectType unitType, std::int32_t level,
                                              data::ESpritePackType packType) const override;
    /// The look that draws the entry whose idle sprite is `idleSprite`; nullptr when there is none.
    const terrarch::core::UnitSpritePack* LookOf(const std::string& idleSprite) const;

  private:
    const data::IUnitSpritePackDatabase& packs_;
    const terrarch::core::PixelSpriteCatalogue& sprites_;
    mutable std::map<std::string, const terrarch::core::UnitSpritePack*, std::less<>> resolved_;
};

}  // namespace Impls
}  // namespace terrarch::ecs::core
