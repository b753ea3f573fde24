// Reads and skips of the game's value types.
#include "game/persistence/bytes/byte_reader_extensions.hpp"

namespace terrarch::persistence {

namespace {

// Two Int16 coordinates.
constexpr std::size_t kVector2ShortSize = 4;
// The Int32 count in front of an array, which is all that an empty array takes.
constexpr std::size_t kCountSize = 4;

}  // namespace

ecs::core::Uid ReadUid(ByteReader& reader) {
    return ecs::core::Uid(reader.ReadInt32());
}

void SkipUid(ByteReader& reader) {
    reader.SkipInt32();
}

std::optional<ecs::core::Uid> ReadNullableUid(ByteReader& reader) {
    if (!reader.ReadBoolean()) return std::nullopt;
    return ReadUid(reader);
}

void SkipNullableUid(ByteReader& reader) {
    if (reader.ReadBoolean()) SkipUid(reader);
}

// ReadUid runs per element only on hosts that are not little-endian; elsewhere the ids are copied
// as one block.
std::vector<ecs::core::Uid> ReadUidArray(ByteReader& reader) {
    return reader.ReadArray<ecs::core::Uid>(ReadUid);
}

// The 4 is the byte size of one id, both in the check and in the distance skipped.
void SkipUidArray(ByteReader& reader) {
    reader.Skip(static_cast<std::uint32_t>(reader.ReadCount(4)) * 4u);
}

// An absent id takes only its flag byte, so 1 is the smallest element size that can be demanded. A
// present id takes five, so a count that passes can still run out of bytes in the loop.
std::vector<std::optional<ecs::core::Uid>> ReadNullableUidArray(ByteReader& reader) {
    std::vector<std::optional<ecs::core::Uid>> values(static_cast<std::size_t>(reader.ReadCount(1)));
    for (std::optional<ecs::core::Uid>& value : values)
        value = ReadNullableUid(reader);
    return values;
}

// Elements take one or five bytes, so the length is not known from the count and each flag has to
// be read.
void SkipNullableUidArray(ByteReader& reader) {
    const std::int32_t count = reader.ReadCount(1);
    for (std::int32_t i = 0; i < count; ++i)
        SkipNullableUid(reader);
}

// The byte passes through an unsigned type, so 200 stays 200 and does not become -56.
data::ETileType ReadTileType(ByteReader& reader) {
    return static_cast<data::ETileType>(std::int32_t{reader.ReadByte()});
}

void SkipTileType(ByteReader& reader) {
    reader.SkipByte();
}

// ReadCount(1) ensures that Rest() holds at least `count` bytes, which first() requires. Rest() is
// taken after the count has been read, and looking at it does not move the position, hence the
// Skip after the loop.
std::vector<data::ETileType> ReadTileTypeArray(ByteReader& reader) {
    const std::int32_t count = reader.ReadCount(1);
    std::vector<data::ETileType> values;
    values.reserve(static_cast<std::size_t>(count));
    for (const std::uint8_t byte : reader.Rest().first(static_cast<std::size_t>(count)))
        values.push_back(static_cast<data::ETileType>(std::int32_t{byte}));
    reader.Skip(static_cast<std::uint32_t>(count));
    return values;
}

void SkipTileTypeArray(ByteReader& reader) {
    reader.Skip(static_cast<std::uint32_t>(reader.ReadCount(1)));
}

// Two bytes, unlike the single byte of a tile type; SkipEffectType must move by the same width.
data::EEffectType ReadEffectType(ByteReader& reader) {
    return static_cast<data::EEffectType>(std::int32_t{reader.ReadUInt16()});
}

void SkipEffectType(ByteReader& reader) {
    reader.SkipUInt16();
}

data::EItemType ReadItemType(ByteReader& reader) {
    return static_cast<data::EItemType>(std::int32_t{reader.ReadUInt16()});
}

void SkipItemType(ByteReader& reader) {
    reader.SkipUInt16();
}

data::EObjectType ReadObjectType(ByteReader& reader) {
    return static_cast<data::EObjectType>(reader.ReadUInt16());
}

void SkipObjectType(ByteReader& reader) {
    reader.SkipUInt16();
}

data::ERaceType ReadRaceType(ByteReader& reader) {
    return static_cast<data::ERaceType>(std::int32_t{reader.ReadByte()});
}

void SkipRaceType(ByteReader& reader) {
    reader.SkipByte();
}

// x is read in its own statement before y, matching the order in which WriteV2Short stores them.
core::Vector2Short ReadVector2Short(ByteReader& reader) {
    const std::int16_t x = reader.ReadInt16();
    return {x, reader.ReadInt16()};
}

// Skip does not check the end, so a truncated pair is noticed only by a later read.
void SkipVector2Short(ByteReader& reader) {
    reader.Skip(4);
}

std::optional<core::Vector2Short> ReadNullableVector2Short(ByteReader& reader) {
    if (!reader.ReadBoolean()) return std::nullopt;
    return ReadVector2Short(reader);
}

void SkipNullableVector2Short(ByteReader& reader) {
    if (reader.ReadBoolean()) SkipVector2Short(reader);
}

// On little-endian hosts the bytes are copied straight into the elements, so Vector2Short must
// hold x and then y in memory, exactly as ReadVector2Short reads them.
std::vector<core::Vector2Short> ReadVector2ShortArray(ByteReader& reader) {
    return reader.ReadArray<core::Vector2Short>(ReadVector2Short);
}

void SkipVector2ShortArray(ByteReader& reader) {
    reader.Skip(static_cast<std::uint32_t>(reader.ReadCount(kVector2ShortSize)) * 4u);
}

// The first three fields are read in separate statements to fix the order x, y, width, height,
// eight bytes in all.
core::RectPoints ReadRectShort(ByteReader& reader) {
    const std::int16_t x = reader.ReadInt16();
    const std::int16_t y = reader.ReadInt16();
    const std::int16_t width = reader.ReadInt16();
    return {x, y, width, reader.ReadInt16()};
}

void SkipRectShort(ByteReader& reader) {
    reader.Skip(8);
}

// One byte when absent, nine when present.
std::optional<core::RectPoints> ReadNullableRectShort(ByteReader& reader) {
    if (!reader.ReadBoolean()) return std::nullopt;
    return ReadRectShort(reader);
}

void SkipNullableRectShort(ByteReader& reader) {
    if (reader.ReadBoolean()) SkipRectShort(reader);
}

// The values come before the tiles, each array with its own count. Swapping the two reads would
// take the tiles' count and bytes for values.
world::map::MapComponents<std::int32_t>::State ReadMapComponentsInt32(ByteReader& reader) {
    world::map::MapComponents<std::int32_t>::State state;
    state.Values = reader.ReadInt32Array();
    state.Vectors = ReadVector2ShortArray(reader);
    return state;
}

// Must pass over the same two arrays in the same order as ReadMapComponentsInt32, or whatever
// follows is read from the wrong place.
void SkipMapComponentsInt32(ByteReader& reader) {
    reader.SkipInt32Array();
    SkipVector2ShortArray(reader);
}

world::map::MapComponents<float>::State ReadMapComponentsSingle(ByteReader& reader) {
    world::map::MapComponents<float>::State state;
    state.Values = reader.ReadSingleArray();
    state.Vectors = ReadVector2ShortArray(reader);
    return state;
}

void SkipMapComponentsSingle(ByteReader& reader) {
    reader.SkipSingleArray();
    SkipVector2ShortArray(reader);
}

world::map::MapIndexedComponents<ecs::core::Uid>::State ReadMapIndexedUid(ByteReader& reader) {
    world::map::MapIndexedComponents<ecs::core::Uid>::State state;
    state.Values = ReadUidArray(reader);
    // The check keeps a corrupt count from reserving a huge list: 3 tile arrays need at least 12
    // bytes, so 10 left is refused.
    const std::int32_t count = reader.ReadCount(kCountSize);  // each tile array holds at least its count
    state.Vectors.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i)
        state.Vectors.push_back(ReadVector2ShortArray(reader));
    return state;
}

// The tile arrays differ in length, so each one's count is read to find where the next begins.
void SkipMapIndexedUid(ByteReader& reader) {
    SkipUidArray(reader);
    const std::int32_t count = reader.ReadCount(kCountSize);
    for (std::int32_t i = 0; i < count; ++i)
        SkipVector2ShortArray(reader);
}

}  // namespace terrarch::persistence
