// The byte form of a settlement's garden-bed area (the type belongs to the settlements).
#pragma once

#include <string_view>

#include "game/ecs/fields/garden_bed_area.hpp"
#include "game/persistence/bytes/byte_convertable.hpp"

namespace terrarch::persistence {

/// Three steps: the zone (Int16 x, y, width, height), the completed flag, the current index: 13 bytes.
template <>
struct ByteForm<world::settlements::GardenBedArea> {
    static constexpr std::string_view kRecordName = "GardenBedArea";
    static constexpr std::size_t kMinSize = 13;
    static StepSequence ToByte(const world::settlements::GardenBedArea& area, ByteWriter& writer);
    static void FromByte(world::settlements::GardenBedArea& area, ByteReader& reader);
};

}  // namespace terrarch::persistence
