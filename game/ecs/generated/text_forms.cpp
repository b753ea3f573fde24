// Text forms of field values and of the components whose catalogue entry leaves the text to code.
#include <fmt/format.h>

#include "game/core/spatial_extensions.hpp"
#include "game/ecs/generated/game_components.hpp"
#include "game/ecs/generated/settlement_components.hpp"

namespace terrarch::ecs::generated {

std::string TextOf(Uid value) {
    return value.ToString();
}
std::string TextOf(const AgeDate& value) {
    return value.ToString();
}
std::string TextOf(Vector2 value) {
    return fmt::format("({}, {})", value.x, value.y);
}
std::string TextOf(Vector2Short value) {
    return value.ToString();
}
std::string TextOf(Color value) {
    return terrarch::core::ColorExtension::ToRgbaHex(value);
}
// An empty reference prints as the word null instead of being dereferenced; the sprite form below
// keeps the same rule.
std::string TextOf(const MaterialRef& value) {
    return value ? value->Name() : "null";
}
std::string TextOf(const SpriteRef& value) {
    return value ? value->Name() : "null";
}
std::string TextOf(const ItemVo& value) {
    return value.ToString();
}

// An absent list and an empty one give the same text, the bare prefix with its trailing space.
// Entries a and b give "Memories: a b".
std::string MemoryComponent::ToString() const {
    if (!Value) return "Memories: ";
    return fmt::format("Memories: {}", fmt::join(*Value, " "));
}

std::string GardenBedComponent::ToString() const {
    std::string text = "GardenBeds: ";
    if (!Value) return text;
    bool first = true;
    // A null area keeps its place as the word null, so the number of entries in the text still
    // matches the list; a sole null area gives "GardenBeds: null".
    for (const auto& area : *Value) {
        if (!first) text += ", ";
        text += area ? area->ToString() : "null";
        first = false;
    }
    return text;
}

std::string GridComponent::ToString() const {
    // Prints the size alone, and an absent list counts as 0 just like an empty one.
    return fmt::format("Grid: {}", Value ? Value->size() : 0);
}

std::string WalkwaysComponent::ToString() const {
    return fmt::format("Walkways: {}", Value ? Value->size() : 0);
}

}  // namespace terrarch::ecs::generated
