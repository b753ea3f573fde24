// The sprite packs of every unit type.
#include "game/data/unit_sprite_packs.hpp"

#include <stdexcept>

#include "engine/app/log.hpp"
#include "game/data/table_file.hpp"
#include "game/data/unit_settings.hpp"

namespace terrarch::data {

namespace {
// Looks up the sprite pack of a unit type, level index and pack kind by a linear walk over the
// loaded table, and checks that same table for gaps. Get stops at the first match and hands out a
// pointer into data_, so the result lives only as long as the database. FindProblems walks the
// rows without parsing type names and gathers texts, which ValidateData sends to the log.
constexpr std::string_view kUnitSpritePackClass = "UnitSpritePackDatabase";
}

const SpriteId& UnitSpritePack::GetMovePackByDirection(ELookDirection direction) const {
    switch (direction) {
        case ELookDirection::Down:
            return downMovePack;
        case ELookDirection::Up:
            return upMovePack;
        case ELookDirection::Right:
        case ELookDirection::Left:
            return rightMovePack;
    }
    // Reached only by a value outside the four cases above, such as one cast from a number.
    throw std::out_of_range(fmt::format("[UnitSpritePack] direction {} is not a look direction",
                                        static_cast<int>(ToUnderlying(direction))));
}

namespace Impls {

// The const read may fill the mutable _unitType, so a search does not parse the same name again
// each time.
EObjectType UnitSpritePackDatabase::UnitSprites::UnitType() const {
    return ParseObjectTypeName(type, _unitType);
}

const UnitSpritePack* UnitSpritePackDatabase::Get(EObjectType unitType, int level,
                                                  ESpritePackType packType) const {
    for (const auto& entry : data_.unitSpritesArray) {
        if (entry.UnitType() != unitType) continue;
        // The level index is checked against each matching entry's own list. The first pack of the
        // kind ends the search even if it has no asset, so a null result and the throw below mean
        // different things.
        for (const auto& pack : CheckedAt(entry.levels, level, kUnitSpritePackClass).packs)
            if (pack.packType == packType) return pack.pack ? &*pack.pack : nullptr;
    }
    throw std::runtime_error(fmt::format("[{}] No pack for unit {} level index {}", kUnitSpritePackClass,
                                         EnumToString(unitType), level));
}

std::vector<std::string> UnitSpritePackDatabase::FindProblems() const {
    std::vector<std::string> problems;
    for (const auto& unit : data_.unitSpritesArray) {
        for (std::size_t l = 0; l < unit.levels.size(); ++l) {
            const auto& packs = unit.levels[l].packs;
            if (packs.empty())
                problems.push_back(
                    fmt::format("[{}] {} level index {} has no pack", kUnitSpritePackClass, unit.type, l));
            for (const auto& pack : packs) {
                const std::string where = fmt::format("[{}] {} level index {} pack {}", kUnitSpritePackClass,
                                                      unit.type, l, EnumToString(pack.packType));
                // The skip is needed because the direction check below dereferences the optional.
                if (!pack.pack) {
                    problems.push_back(where + " has no pack asset");
                    continue;
                }
                // Only the move packs are checked here, not the idle sprite or the attack and
                // spell packs. Right and Left read the same field, so one empty rightMovePack is
                // reported for both directions.
                for (const auto& m : kEnumInfo<ELookDirection>.members)
                    if (pack.pack->GetMovePackByDirection(m.value).empty())
                        problems.push_back(fmt::format("{} has no move pack for {}", where, m.name));
            }
        }
    }
    return problems;
}

// Problems are only logged and nothing is thrown for them, so the caller carries on either way.
void UnitSpritePackDatabase::ValidateData() const {
    const auto problems = FindProblems();
    for (const auto& p : problems)
        engine::app::Log::Error(p);
    if (problems.empty()) engine::app::Log::Info(fmt::format("[{}] All data valid", kUnitSpritePackClass));
}

}  // namespace Impls
}  // namespace terrarch::data
