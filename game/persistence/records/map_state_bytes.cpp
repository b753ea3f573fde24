// Writing and reading the map's record.
#include "game/persistence/records/map_state_bytes.hpp"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "game/persistence/bytes/byte_reader_extensions.hpp"
#include "game/persistence/bytes/byte_writer_extensions.hpp"

namespace terrarch::persistence {

namespace {

/// The file holds an Int32; the map holds 16 bits. Narrowing first would let 65538 pass as 2.
std::int16_t ReadSide(ByteReader& reader, std::string_view name) {
    // Taken before the read, so the error names the byte where the side begins and not the one
    // after it.
    const std::int64_t at = reader.Position();
    const std::int32_t side = reader.ReadInt32();
    // Both ends are allowed: 0 and 32767 pass, while -1 and 32768 throw.
    if (side < 0 || side > std::numeric_limits<std::int16_t>::max()) {
        throw std::out_of_range(
            fmt::format("[MapState] {} {} at pos {} is outside 0..32767", name, side, at));
    }
    return static_cast<std::int16_t>(side);
}

}  // namespace

using world::map::MapState;

// The layers are written straight from the state between suspensions, so the state must not change
// or be destroyed until the last step is done.
StepSequence ByteForm<MapState>::ToByte(const MapState& state, ByteWriter& writer) {
    using Step = StepSequence::Field;
    // The side is widened to Int32 so that it fills the four bytes ReadSide takes back; written as
    // 16 bits, it would shift every later field.
    writer.Write(std::int32_t{state.Width});
    co_yield Step{};
    writer.Write(std::int32_t{state.Height});
    co_yield Step{};
    Write(writer, std::span<const ecs::core::Uid>(state.Uids));
    co_yield Step{};
    Write(writer, std::span<const data::ETileType>(state.TileTypes));
    co_yield Step{};
    Write(writer, state.PlacedOnTile);
    co_yield Step{};
    Write(writer, state.Burnts);
    co_yield Step{};
    Write(writer, state.Fires);
    co_yield Step{};
    Write(writer, state.Timeouts);
    co_yield Step{};
    writer.Write(std::span<const std::int32_t>(state.NotSleeps));
    co_yield Step{};
    writer.Write(std::span<const std::int32_t>(state.SpriteIndexes));
    co_yield Step{};
}

// Fields are replaced one by one. If Height is refused, Width already holds the new value and the
// layers still hold the old ones, so a state whose read threw must not be used.
void ByteForm<MapState>::FromByte(MapState& state, ByteReader& reader) {
    state.Width = ReadSide(reader, "Width");
    state.Height = ReadSide(reader, "Height");
    state.Uids = ReadUidArray(reader);
    state.TileTypes = ReadTileTypeArray(reader);
    state.PlacedOnTile = ReadMapIndexedUid(reader);
    state.Burnts = ReadMapComponentsInt32(reader);
    state.Fires = ReadMapComponentsInt32(reader);
    state.Timeouts = ReadMapComponentsSingle(reader);
    state.NotSleeps = reader.ReadInt32Array();
    state.SpriteIndexes = reader.ReadInt32Array();
}

}  // namespace terrarch::persistence
