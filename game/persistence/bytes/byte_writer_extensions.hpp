// The byte forms of the game's own value types, written: ids, narrowed enumerations, tile coordinates and
// rectangles, and the sparse and indexed map layers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "game/core/rect_points.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/effect_type.hpp"
#include "game/data/item_type.hpp"
#include "game/data/object_enums.hpp"
#include "game/data/object_type.hpp"
#include "game/data/tile_type.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/persistence/bytes/byte_writer.hpp"
#include "game/world/map/storage/map_components.hpp"

namespace terrarch::persistence {

/// The id's Int32 value.
void Write(ByteWriter& writer, ecs::core::Uid value);
void Write(ByteWriter& writer, std::optional<ecs::core::Uid> value);
void Write(ByteWriter& writer, std::span<const ecs::core::Uid> values);
void Write(ByteWriter& writer, std::span<const std::optional<ecs::core::Uid>> values);
/// One byte: the low 8 bits.
void Write(ByteWriter& writer, data::ETileType value);
/// The count, then one byte per tile type.
void Write(ByteWriter& writer, std::span<const data::ETileType> values);
/// UInt16: the low 16 bits.
void Write(ByteWriter& writer, data::EEffectType value);
/// UInt16: the low 16 bits.
void Write(ByteWriter& writer, data::EItemType value);
void Write(ByteWriter& writer, data::EObjectType value);
/// One byte: the low 8 bits.
void Write(ByteWriter& writer, data::ERaceType value);
/// Int16 x, then Int16 y.
void WriteV2Short(ByteWriter& writer, core::Vector2Short value);
void WriteNullableV2Short(ByteWriter& writer, std::optional<core::Vector2Short> value);
void Write(ByteWriter& writer, std::span<const core::Vector2Short> values);
/// Int16 x, y, width, height.
void Write(ByteWriter& writer, core::RectPoints value);
void Write(ByteWriter& writer, std::optional<core::RectPoints> value);
/// The values as an array, then the tiles as a Vector2Short array.
void Write(ByteWriter& writer, const world::map::MapComponents<std::int32_t>::State& state);
void Write(ByteWriter& writer, const world::map::MapComponents<float>::State& state);
/// The values as a Uid array, the count of tile arrays, then each value's tiles.
void Write(ByteWriter& writer, const world::map::MapIndexedComponents<ecs::core::Uid>::State& state);

}  // namespace terrarch::persistence
