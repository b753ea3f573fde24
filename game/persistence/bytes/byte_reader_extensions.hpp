// The byte forms of the game's own value types, read and skipped. Narrowed enumerations are widened
// without a sign and not checked against their members: the code that uses a value checks it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/core/rect_points.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/effect_type.hpp"
#include "game/data/item_type.hpp"
#include "game/data/object_enums.hpp"
#include "game/data/object_type.hpp"
#include "game/data/tile_type.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/persistence/bytes/byte_reader.hpp"
#include "game/world/map/storage/map_components.hpp"

namespace terrarch::persistence {

ecs::core::Uid ReadUid(ByteReader& reader);
void SkipUid(ByteReader& reader);
std::optional<ecs::core::Uid> ReadNullableUid(ByteReader& reader);
void SkipNullableUid(ByteReader& reader);
std::vector<ecs::core::Uid> ReadUidArray(ByteReader& reader);
void SkipUidArray(ByteReader& reader);
std::vector<std::optional<ecs::core::Uid>> ReadNullableUidArray(ByteReader& reader);
/// Reads each element's flag.
void SkipNullableUidArray(ByteReader& reader);

data::ETileType ReadTileType(ByteReader& reader);
void SkipTileType(ByteReader& reader);
std::vector<data::ETileType> ReadTileTypeArray(ByteReader& reader);
void SkipTileTypeArray(ByteReader& reader);
data::EEffectType ReadEffectType(ByteReader& reader);
void SkipEffectType(ByteReader& reader);
data::EItemType ReadItemType(ByteReader& reader);
void SkipItemType(ByteReader& reader);
data::EObjectType ReadObjectType(ByteReader& reader);
void SkipObjectType(ByteReader& reader);
data::ERaceType ReadRaceType(ByteReader& reader);
void SkipRaceType(ByteReader& reader);

core::Vector2Short ReadVector2Short(ByteReader& reader);
void SkipVector2Short(ByteReader& reader);
std::optional<core::Vector2Short> ReadNullableVector2Short(ByteReader& reader);
void SkipNullableVector2Short(ByteReader& reader);
std::vector<core::Vector2Short> ReadVector2ShortArray(ByteReader& reader);
void SkipVector2ShortArray(ByteReader& reader);
core::RectPoints ReadRectShort(ByteReader& reader);
void SkipRectShort(ByteReader& reader);
std::optional<core::RectPoints> ReadNullableRectShort(ByteReader& reader);
void SkipNullableRectShort(ByteReader& reader);

/// A new state from the two arrays as found; their counts are not compared here.
world::map::MapComponents<std::int32_t>::State ReadMapComponentsInt32(ByteReader& reader);
void SkipMapComponentsInt32(ByteReader& reader);
world::map::MapComponents<float>::State ReadMapComponentsSingle(ByteReader& reader);
void SkipMapComponentsSingle(ByteReader& reader);
world::map::MapIndexedComponents<ecs::core::Uid>::State ReadMapIndexedUid(ByteReader& reader);
/// Skips the Uid array, reads the count of tile arrays and skips each of them.
void SkipMapIndexedUid(ByteReader& reader);

}  // namespace terrarch::persistence
