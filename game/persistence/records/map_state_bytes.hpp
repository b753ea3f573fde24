// The byte form of the map's record (the type belongs to the map).
#pragma once

#include <string_view>

#include "game/persistence/bytes/byte_convertable.hpp"
#include "game/world/map/storage/map_state.hpp"

namespace terrarch::persistence {

/// Ten steps: Width and Height (Int32 each), the tile ids, the tile types (one byte each), the occupant,
/// burnt, fire and timeout layers, the awake bit words and the sprite indexes. A side read outside
/// 0..32767 is refused before it is narrowed; everything else is carried as found, for the map's own
/// check of the record.
template <>
struct ByteForm<world::map::MapState> {
    static constexpr std::string_view kRecordName = "MapState";
    static StepSequence ToByte(const world::map::MapState& state, ByteWriter& writer);
    static void FromByte(world::map::MapState& state, ByteReader& reader);
};

}  // namespace terrarch::persistence
