// Finding a unit type's look by name.
#include "game/app/unit_looks.hpp"

#include <cctype>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace terrarch::app {

namespace {

// Looks up a unit's sprites by turning the enum name of its type into a snake case key for the
// catalogue; each capital after the first character starts a new word, so "ABTest" becomes
// "a_b_test".
std::string SnakeCase(std::string_view name) {
    std::string out;
    for (const char c : name) {
        if (std::isupper(static_cast<unsigned char>(c))) {
            if (!out.empty()) out += '_';
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

// The level only serves the error text, and the pack type is ignored. The result refers to the
// catalogue's own look, so it is not a copy.
const core::UnitSpritePack& CatalogueUnitLooks::Get(data::EObjectType unitType, std::int32_t level,
                                                    data::ESpritePackType /*packType*/) const {
    const std::string name = core::EnumToString(unitType);
    // A null result means the catalogue has no look of that name; it becomes an exception because
    // the returned reference cannot express absence.
    if (const core::UnitSpritePack* look = catalogue_.FindLook(SnakeCase(name))) return *look;
    throw std::out_of_range(
        fmt::format("[{}] No pack for unit {} level index {}", "UnitSpritePackDatabase", name, level));
}

}  // namespace terrarch::app
