// The byte form and diagnostics of PlantState.
#include "game/persistence/records/plant_state.hpp"

#include "game/persistence/bytes/byte_reader_extensions.hpp"
#include "game/persistence/bytes/byte_writer_extensions.hpp"
#include "game/persistence/records/record_diagnostics.hpp"

namespace terrarch::persistence {

StepSequence PlantState::ToByte(ByteWriter& writer) const {
    using Step = StepSequence::Field;
    Write(writer, Uid);
    co_yield Step{};
    Write(writer, ObjectType);
    co_yield Step{};
    writer.Write(Position);
    co_yield Step{};
    // Written even when absent, because the reader expects this field between Position and
    // SpriteIndex.
    Write(writer, PlacedOnTile);
    co_yield Step{};
    writer.Write(SpriteIndex);
    co_yield Step{};
    writer.Write(Level);
    co_yield Step{};
}

// Follows ToByte field by field; a field added to one method needs the same place in the other.
void PlantState::FromByte(ByteReader& reader) {
    Uid = ReadUid(reader);
    ObjectType = ReadObjectType(reader);
    Position = reader.ReadVector2Nullable();
    PlacedOnTile = ReadNullableUid(reader);
    SpriteIndex = reader.ReadInt32Nullable();
    // An absent level stays absent here; CheckObject counts it as level 0.
    Level = reader.ReadInt32Nullable();
}

// An absent Level hashes as 0, just like a Level of 0, so equal hash codes do not prove equal
// records.
std::int32_t PlantState::GetHashCode() const {
    return diagnostics::CombineHashes(Uid, ObjectType, Position, PlacedOnTile, SpriteIndex, Level);
}

// Absent values keep their name: without a level the text ends in "Level: " with nothing after it.
std::string PlantState::ToString() const {
    return RecordText()
        .Add("Uid", Uid)
        .Add("ObjectType", ObjectType)
        .Add("Position", Position)
        .Add("PlacedOnTile", PlacedOnTile)
        .Add("SpriteIndex", SpriteIndex)
        .Add("Level", Level)
        .Take();
}

}  // namespace terrarch::persistence
