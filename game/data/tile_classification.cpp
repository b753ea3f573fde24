// Tile classification tables and tile lists.
#include "game/data/tile_classification.hpp"

#include <algorithm>

#include "game/core/enum_utils.hpp"
#include "game/data/string_extensions.hpp"

namespace terrarch::data {

namespace {

// Answers what golem, bear and movement a tile type calls for, and turns the tile names of data
// records into lists of tile types. One switch holds a whole row per tile type, and the three
// ObjectUtils lookups each build that row and return one column of it, so the answers for a tile
// are changed in one place. The list overload of Deserialize runs the single-text overload on each
// entry and merges the results.
struct TileRow {
    EObjectType golem;
    EObjectType bear;
    EMoveType move;
};

TileRow RowOf(ETileType tile) {
    using T = ETileType;
    using O = EObjectType;
    using M = EMoveType;
    // Without a default case, a value that matches no tile type leaves the switch and reaches the
    // throw instead of yielding an empty row.
    switch (tile) {
        case T::Acid: return {O::GolemAcid, O::None, M::None};
        case T::GroundPlain:
        case T::Plain:
        case T::GroundForest:
        case T::Forest: return {O::GolemEarth, O::Bear, M::Land};
        case T::RedLava:
        case T::OrangeLava:
        case T::YellowLava: return {O::GolemLava, O::None, M::None};
        case T::GroundDeepOcean:
        case T::GroundOcean:
        case T::GroundShallowWater:
        case T::Sand: return {O::GolemSand, O::None, M::SandWalk};
        case T::Ice:
        case T::SnowSand:
        case T::SnowGroundPlain:
        case T::SnowGroundForest: return {O::GolemSnow, O::WhiteBear, M::SnowWalk};
        case T::SnowHill: return {O::GolemSnow, O::WhiteBear, M::None};
        case T::SnowRock: return {O::GolemSnow, O::None, M::None};
        case T::Hill:
        case T::Rock: return {O::GolemStone, O::None, M::None};
        case T::DeepOcean:
        case T::Ocean:
        case T::ShallowWater: return {O::GolemWater, O::None, M::Nautical};
        case T::Road:
        case T::GardenBed: return {O::None, O::None, M::None};
    }
    throw std::out_of_range(fmt::format("[ObjectUtils] {} is not a tile type", ToUnderlying(tile)));
}

}  // namespace

EObjectType ObjectUtils::GetGolemTypeByTile(ETileType tile) { return RowOf(tile).golem; }
EObjectType ObjectUtils::BearTypeByTile(ETileType tile) { return RowOf(tile).bear; }
EMoveType ObjectUtils::MoveTypeByTileType(ETileType tile) { return RowOf(tile).move; }

std::vector<ETileType> TileDeserializer::Deserialize(std::string_view text) {
    // The match is exact and comes before the name lookup, which knows only tile type names.
    if (text == "All") {
        const auto& all = core::EnumValues<ETileType>();
        return {all.begin(), all.end()};
    }
    return {StringExtensions::ToEnum<ETileType>(text)};
}

std::vector<ETileType> TileDeserializer::Deserialize(std::span<const std::string> texts) {
    std::vector<ETileType> result;
    for (const std::string& text : texts) {
        for (ETileType tile : Deserialize(text)) {
            // First occurrence wins: "Sand" followed by "All" gives Sand (9), then 0 to 8, then 10
            // to 24.
            if (std::find(result.begin(), result.end(), tile) == result.end()) result.push_back(tile);
        }
    }
    return result;
}

}  // namespace terrarch::data
