// MapState: the map's part of a saved world, field by field, and the check a record passes before the
// map adopts it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/data/tile_type.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/world/map/storage/map_components.hpp"

namespace terrarch::world::map {

/// Every per-tile array is indexed x + Width * y. The byte layout belongs to the save format.
struct MapState {
    std::int16_t Width = 0;
    std::int16_t Height = 0;
    std::vector<ecs::core::Uid> Uids;
    std::vector<data::ETileType> TileTypes;
    MapIndexedComponents<ecs::core::Uid>::State PlacedOnTile;
    MapComponents<std::int32_t>::State Burnts;
    MapComponents<std::int32_t>::State Fires;
    MapComponents<float>::State Timeouts;
    std::vector<std::int32_t> NotSleeps;  // the awake flags' bit words
    std::vector<std::int32_t> SpriteIndexes;

    friend bool operator==(const MapState&, const MapState&) = default;
};

/// True for 1, 2, 4, 8, ...
constexpr bool IsPowerOfTwo(std::int32_t n) {
    return n > 0 && (n & (n - 1)) == 0;
}

/// What is wrong with a record read from a save, or nothing: sides that are powers of two, every array
/// of the length its sides call for, declared tile types, distinct tile ids, change records whose
/// positions lie on the map and appear once, sprite indexes among the variants of their tile's type
/// (`variantCounts`: the number of variants of each tile type, by its value). Run before anything is
/// adopted: saved values index arrays.
std::optional<std::string> CheckMapState(const MapState& state, std::span<const std::int32_t> variantCounts);

}  // namespace terrarch::world::map
