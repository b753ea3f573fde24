/*
 * Finds a tutorial icon by scanning the rows in table order and comparing names exactly, case
 * included.
 */
#include "game/data/tutorial_icons_database.hpp"

#include <stdexcept>

namespace terrarch::data::Impls {

const SpriteId& TutorialIconsDatabase::Get(std::string_view name) const {
    for (const auto& row : data_.tutorialIcons)
        if (row.name == name) return row.sprite;
    throw std::out_of_range("[TutorialIconsDatabase] No icon: " + std::string(name));
}

}  // namespace terrarch::data::Impls
