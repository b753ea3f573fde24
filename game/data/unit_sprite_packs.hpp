// The sprite packs of every unit type by level and pack kind: the looks a unit shows while standing,
// carrying, attacking, casting or healing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/asset_types.hpp"
#include "game/data/object_type.hpp"
#include "game/data/unit_enums.hpp"

namespace terrarch::data {

// clang-format off
#define TERRARCH_SPRITE_PACK_TYPES(X) X(Standard, 0) X(Transfer, 1) X(Attack, 2) X(Spell, 3) X(Healing, 4)
// clang-format on
TERRARCH_DEFINE_ENUM(ESpritePackType, std::int32_t, TERRARCH_SPRITE_PACK_TYPES)
#undef TERRARCH_SPRITE_PACK_TYPES

/// One unit look: an idle sprite and the animation packs of moving, attacking and casting, by id. An
/// empty id is a pack that is not set.
struct UnitSpritePack {
    SpriteId idleSprite;
    SpriteId upMovePack, rightMovePack, downMovePack, attackPack, spellPack;

    const SpriteId& IdleSprite() const { return idleSprite; }
    /// Down, Up, and the right pack for both Right and Left; any other value throws std::out_of_range.
    const SpriteId& GetMovePackByDirection(ELookDirection direction) const;
    TERRARCH_FIELDS(UnitSpritePack, idleSprite, upMovePack, rightMovePack, downMovePack, attackPack,
                    spellPack)
};

class IUnitSpritePackDatabase {
  public:
    virtual ~IUnitSpritePackDatabase() = default;
    /// The first pack of that kind at that level index among the entries of the unit type, in order (a
    /// later entry of the type is searched when an earlier one lacks the kind). nullptr when the entry
    /// found names no pack asset; throws when no entry has one.
    virtual const UnitSpritePack* Get(EObjectType unitType, int level, ESpritePackType packType) const = 0;
};

namespace Impls {

class UnitSpritePackDatabase final : public IUnitSpritePackDatabase {
  public:
    struct Pack {
        ESpritePackType packType = ESpritePackType::Standard;
        std::optional<UnitSpritePack> pack;
        TERRARCH_FIELDS(Pack, packType, pack)
    };
    struct Packs {
        std::vector<Pack> packs;
        TERRARCH_FIELDS(Packs, packs)
    };
    struct UnitSprites {
        std::string type;           // an EObjectType member name
        std::vector<Packs> levels;  // by level index
        /// The parsed type, kept from the first read; an unknown name throws std::invalid_argument.
        EObjectType UnitType() const;
        TERRARCH_FIELDS(UnitSprites, type, levels)

      private:
        mutable std::optional<EObjectType> _unitType;
    };
    struct Data {
        std::vector<UnitSprites> unitSpritesArray;
        TERRARCH_FIELDS(Data, unitSpritesArray)
    };
    static constexpr std::string_view kTable = "unit_sprite_packs";

    explicit UnitSpritePackDatabase(Data data) : data_(std::move(data)) {}
    const UnitSpritePack* Get(EObjectType unitType, int level, ESpritePackType packType) const override;
    /// Every missing pack, pack asset and move pack of a look direction, one text each.
    std::vector<std::string> FindProblems() const;
    /// The editor check: logs each problem as an error, or that all data is valid.
    void ValidateData() const;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
