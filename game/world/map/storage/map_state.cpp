// The check of a saved map record.
#include "game/world/map/storage/map_state.hpp"

#include <vector>

#include <fmt/format.h>

#include "game/core/bits.hpp"
#include "engine/app/flat_hash_map.hpp"
#include "game/data/game_settings.hpp"

namespace terrarch::world::map {

namespace {

using core::Vector2Short;

// Checks a loaded map record in a fixed order and returns a text for the first fault found, or
// nothing. The sides come first, then the array lengths, then the contents of each tile, then the
// lists of changed tiles, because each stage allocates or indexes by what the earlier ones have
// established. The lists of positions share one helper that marks a flag per tile, so a repeated
// tile is found by a lookup instead of a search. The record itself is only read.
bool OnMap(Vector2Short v, const MapState& s) {
    return v.x >= 0 && v.y >= 0 && v.x < s.Width && v.y < s.Height;
}

std::string Size(std::size_t actual, std::size_t expected) {
    return fmt::format("{} entries, {} expected", actual, expected);
}

/// One flag per tile: a loaded map is checked without an allocation per tile.
using SeenTiles = std::vector<bool>;

// The sides must have been checked before this runs: a negative side would turn into a huge size_t
// and ask for that much memory.
SeenTiles NoTileSeen(const MapState& s) {
    return SeenTiles(static_cast<std::size_t>(s.Width) * static_cast<std::size_t>(s.Height), false);
}

/// Each position on the map and listed once.
std::optional<std::string> CheckPositions(const std::vector<Vector2Short>& positions, const MapState& s,
                                          SeenTiles& seen, std::string_view field) {
    // The flags belong to the caller, so marks carry over between calls that pass the same ones.
    for (const Vector2Short v : positions) {
        // The bounds test has to come before the index. On a map 4 wide, the position (5, 0) would
        // give index 5, which is the valid tile (1, 1), and the fault would go unseen.
        if (!OnMap(v, s)) return fmt::format("{}: tile {} lies off the map", field, v.ToString());
        const auto index = static_cast<std::size_t>(v.y) * static_cast<std::size_t>(s.Width) +
                           static_cast<std::size_t>(v.x);
        if (seen[index]) return fmt::format("{}: tile {} is listed twice", field, v.ToString());
        seen[index] = true;
    }
    return std::nullopt;
}

// Values and Vectors are parallel lists, the value at i belonging to the tile at i, so their
// lengths are compared first. Each call takes fresh flags: one tile may stand in both Burnts and
// Fires, but not twice in either.
template <typename TState>
std::optional<std::string> CheckChanges(const TState& state, const MapState& s, std::string_view field) {
    if (state.Values.size() != state.Vectors.size()) {
        return fmt::format("{}: {} values for {} tiles", field, state.Values.size(), state.Vectors.size());
    }
    SeenTiles seen = NoTileSeen(s);
    return CheckPositions(state.Vectors, s, seen, field);
}

}  // namespace

std::optional<std::string> CheckMapState(const MapState& s, std::span<const std::int32_t> variantCounts) {
    // Zero and negative sides fail in IsPowerOfTwo, but 1 passes it (1 & 0 is 0), hence the
    // separate lower bound of 2.
    if (!IsPowerOfTwo(s.Width) || !IsPowerOfTwo(s.Height) || s.Width < 2 || s.Height < 2) {
        return fmt::format("sides {} x {} are not powers of two", s.Width, s.Height);
    }
    // Caps the tile count before the flags and sets below are sized from it.
    if (s.Width > data::MapSetting::kMaxSide || s.Height > data::MapSetting::kMaxSide) {
        return fmt::format("sides {} x {} are longer than the {} a map may have", s.Width, s.Height,
                           data::MapSetting::kMaxSide);
    }
    const std::size_t tiles = static_cast<std::size_t>(s.Width) * static_cast<std::size_t>(s.Height);
    if (s.Uids.size() != tiles) return "Uids: " + Size(s.Uids.size(), tiles);
    if (s.TileTypes.size() != tiles) return "TileTypes: " + Size(s.TileTypes.size(), tiles);
    if (s.SpriteIndexes.size() != tiles) return "SpriteIndexes: " + Size(s.SpriteIndexes.size(), tiles);
    // NotSleeps holds one bit per tile packed into words, so its expected length is derived from
    // the tile count and is not equal to it.
    const auto words = static_cast<std::size_t>(core::Bits::GetArrayLength(static_cast<std::int32_t>(tiles)));
    if (s.NotSleeps.size() != words) return "NotSleeps: " + Size(s.NotSleeps.size(), words);

    for (std::size_t i = 0; i < tiles; ++i) {
        // Must precede the variant lookup, which uses the type's value as an array index.
        if (!core::IsDeclared(s.TileTypes[i])) {
            return fmt::format("TileTypes: tile index {} has the unknown type {}", i,
                               static_cast<std::int32_t>(s.TileTypes[i]));
        }
        // The comparison with the variant count below is signed, so an index of -1 would pass it
        // if it were not refused here.
        if (s.SpriteIndexes[i] < 0) {
            return fmt::format("SpriteIndexes: tile index {} has the index {}", i, s.SpriteIndexes[i]);
        }
        // a variant the type does not have would leave the tile undrawn, a hole in the world
        const auto type = static_cast<std::size_t>(s.TileTypes[i]);
        // A type beyond the end of the table counts as having 0 variants, so even index 0 is
        // refused for it. With 3 variants the indexes 0 to 2 pass and 3 fails.
        const std::int32_t variants = type < variantCounts.size() ? variantCounts[type] : 0;
        if (s.SpriteIndexes[i] >= variants) {
            return fmt::format("SpriteIndexes: tile index {} has the index {}, but {} has {} variants", i,
                               s.SpriteIndexes[i], core::EnumToString(s.TileTypes[i]), variants);
        }
    }
    engine::app::FlatHashSet<ecs::core::Uid, ecs::core::Uid::EqualityComparer, ecs::core::Uid::EqualityComparer> uids;
    uids.reserve(tiles);
    for (std::size_t i = 0; i < tiles; ++i) {
        // The insert yields false for an id already in the set, so i is the later of the two
        // tiles.
        if (!uids.insert(s.Uids[i])) {
            return fmt::format("Uids: {} is on two tiles (the second at tile index {})", s.Uids[i], i);
        }
    }

    const auto& placed = s.PlacedOnTile;
    if (placed.Values.size() != placed.Vectors.size()) {
        return fmt::format("PlacedOnTile: {} values for {} tile lists", placed.Values.size(),
                           placed.Vectors.size());
    }
    // One set of flags serves all the entries, so a tile claimed by two different objects is
    // caught as well as one listed twice by the same object.
    SeenTiles occupied = NoTileSeen(s);
    // each entry is one object with all its tiles: an object named twice would hold the tiles of another
    engine::app::FlatHashSet<ecs::core::Uid, ecs::core::Uid::EqualityComparer, ecs::core::Uid::EqualityComparer>
        occupants;
    occupants.reserve(placed.Values.size());
    for (std::size_t i = 0; i < placed.Values.size(); ++i) {
        if (placed.Values[i] == ecs::core::Uid::Empty)
            return std::string("PlacedOnTile: an entry names no object");
        if (!occupants.insert(placed.Values[i]))
            return fmt::format("PlacedOnTile: {} is named by two entries", placed.Values[i]);
        if (auto fault = CheckPositions(placed.Vectors[i], s, occupied, "PlacedOnTile")) return fault;
    }
    if (auto fault = CheckChanges(s.Burnts, s, "Burnts")) return fault;
    if (auto fault = CheckChanges(s.Fires, s, "Fires")) return fault;
    if (auto fault = CheckChanges(s.Timeouts, s, "Timeouts")) return fault;
    return std::nullopt;
}

}  // namespace terrarch::world::map
