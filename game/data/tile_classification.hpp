// Which golem, bear and move type a tile calls for, and the tile lists of data records ("All" or one name).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/general_utils.hpp"
#include "game/data/move_type.hpp"
#include "game/data/object_type.hpp"
#include "game/data/tile_type.hpp"

namespace terrarch::data {

namespace ObjectUtils {
using namespace core::ObjectUtils;  // the object-type range tests

/// The golem that a tile of this type raises; None for roads and garden beds.
EObjectType GetGolemTypeByTile(ETileType tile);
/// The bear of this tile's climate; None where no bear lives.
EObjectType BearTypeByTile(ETileType tile);
/// How an animal spawned on this tile moves; EMoveType::None where none is spawned.
EMoveType MoveTypeByTileType(ETileType tile);
}  // namespace ObjectUtils

namespace TileDeserializer {
/// "All" gives every tile type ascending; any other text the one type it names (an unknown name throws).
std::vector<ETileType> Deserialize(std::string_view text);
/// Each text's types in order, a type repeated after its first occurrence dropped.
std::vector<ETileType> Deserialize(std::span<const std::string> texts);
}  // namespace TileDeserializer

}  // namespace terrarch::data
