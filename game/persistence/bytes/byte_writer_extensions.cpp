// Writes of the game's value types.
#include "game/persistence/bytes/byte_writer_extensions.hpp"

#include <type_traits>

namespace terrarch::persistence {

using core::ToUnderlying;

// The cast selects the Int32 overload of ByteWriter, the form that ReadUid expects.
void Write(ByteWriter& writer, ecs::core::Uid value) {
    writer.Write(static_cast<std::int32_t>(value));
}

void Write(ByteWriter& writer, std::optional<ecs::core::Uid> value) {
    writer.Write(value.has_value());
    if (value) Write(writer, *value);
}

// Ids and tile coordinates are stored as their plain numbers, so their arrays can be copied whole.
static_assert(sizeof(ecs::core::Uid) == 4 && std::is_trivially_copyable_v<ecs::core::Uid>);
// Two Int16 fill the four bytes with no padding, so the block copy in WriteArray gives the same
// bytes as WriteV2Short on a little-endian host.
static_assert(sizeof(core::Vector2Short) == 4 && std::is_trivially_copyable_v<core::Vector2Short>);

// The lambda picks one overload, since the overloaded name Write could not be passed to WriteArray
// by itself. It is called only on hosts that are not little-endian.
void Write(ByteWriter& writer, std::span<const ecs::core::Uid> values) {
    writer.WriteArray(values, [](ByteWriter& w, ecs::core::Uid value) { Write(w, value); });
}

// Written one by one because the stored size varies: an absent id is one byte, a present one five.
// The count is of elements, absent ones included.
void Write(ByteWriter& writer, std::span<const std::optional<ecs::core::Uid>> values) {
    writer.Write(ByteWriter::CountOf(values.size()));
    for (const std::optional<ecs::core::Uid> value : values)
        Write(writer, value);
}

// Only values from 0 to 255 come back unchanged through ReadTileType; 300 would be stored as 44.
void Write(ByteWriter& writer, data::ETileType value) {
    writer.Write(static_cast<std::uint8_t>(ToUnderlying(value)));
}

void Write(ByteWriter& writer, std::span<const data::ETileType> values) {
    writer.Write(ByteWriter::CountOf(values.size()));
    for (const data::ETileType value : values)
        Write(writer, value);
}

// Values from 0 to 65535 survive the round trip; 70000 would be stored as 4464.
void Write(ByteWriter& writer, data::EEffectType value) {
    writer.Write(static_cast<std::uint16_t>(ToUnderlying(value)));
}

void Write(ByteWriter& writer, data::EItemType value) {
    writer.Write(static_cast<std::uint16_t>(ToUnderlying(value)));
}

void Write(ByteWriter& writer, data::EObjectType value) {
    writer.Write(static_cast<std::uint16_t>(ToUnderlying(value)));
}

void Write(ByteWriter& writer, data::ERaceType value) {
    writer.Write(static_cast<std::uint8_t>(ToUnderlying(value)));
}

// This name has no overloads, so it can be handed directly to WriteArray as the element writer.
void WriteV2Short(ByteWriter& writer, core::Vector2Short value) {
    writer.Write(value.x);
    writer.Write(value.y);
}

void WriteNullableV2Short(ByteWriter& writer, std::optional<core::Vector2Short> value) {
    writer.Write(value.has_value());
    if (value) WriteV2Short(writer, *value);
}

void Write(ByteWriter& writer, std::span<const core::Vector2Short> values) {
    writer.WriteArray(values, WriteV2Short);
}

// ReadRectShort relies on this order of fields.
void Write(ByteWriter& writer, core::RectPoints value) {
    writer.Write(value.x);
    writer.Write(value.y);
    writer.Write(value.width);
    writer.Write(value.height);
}

void Write(ByteWriter& writer, std::optional<core::RectPoints> value) {
    writer.Write(value.has_value());
    if (value) Write(writer, *value);
}

// Each array carries its own count, and nothing here compares the two. The order must match
// ReadMapComponentsInt32 and SkipMapComponentsInt32.
void Write(ByteWriter& writer, const world::map::MapComponents<std::int32_t>::State& state) {
    writer.Write(std::span<const std::int32_t>(state.Values));
    Write(writer, std::span<const core::Vector2Short>(state.Vectors));
}

void Write(ByteWriter& writer, const world::map::MapComponents<float>::State& state) {
    writer.Write(std::span<const float>(state.Values));
    Write(writer, std::span<const core::Vector2Short>(state.Vectors));
}

// Two ids with one tile and no tiles take 28 bytes: 12 for the id array, 4 for the count of tile
// arrays, then 8 and 4 for the arrays themselves.
void Write(ByteWriter& writer, const world::map::MapIndexedComponents<ecs::core::Uid>::State& state) {
    Write(writer, std::span<const ecs::core::Uid>(state.Values));
    writer.Write(ByteWriter::CountOf(state.Vectors.size()));
    for (const auto& tiles : state.Vectors)
        Write(writer, std::span<const core::Vector2Short>(tiles));
}

}  // namespace terrarch::persistence
