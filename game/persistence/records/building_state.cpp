// The byte form and diagnostics of BuildingState.
#include "game/persistence/records/building_state.hpp"

#include "game/persistence/bytes/byte_reader_extensions.hpp"
#include "game/persistence/bytes/byte_writer_extensions.hpp"
#include "game/persistence/records/record_diagnostics.hpp"

namespace terrarch::persistence {

// Turns one building record into bytes and back, and derives its hash and readable text from the
// same eight fields. ToByte hands control back after each field, so a caller can spread the
// writing out. FromByte must read in the same order, as no field names are written here.
StepSequence BuildingState::ToByte(ByteWriter& writer) const {
    using Step = StepSequence::Field;
    Write(writer, Uid);
    co_yield Step{};
    Write(writer, ObjectType);
    co_yield Step{};
    Write(writer, Settlement);
    co_yield Step{};
    writer.Write(Level);
    co_yield Step{};
    writer.Write(Health);
    co_yield Step{};
    writer.Write(Progress);
    co_yield Step{};
    writer.Write(Position);
    co_yield Step{};
    writer.Write(SpriteIndex);
    co_yield Step{};
}

void BuildingState::FromByte(ByteReader& reader) {
    Uid = ReadUid(reader);
    ObjectType = ReadObjectType(reader);
    // Settlement may be absent, unlike Uid and ObjectType, which are read with non-nullable
    // readers.
    Settlement = ReadNullableUid(reader);
    Level = reader.ReadInt32Nullable();
    Health = reader.ReadInt32Nullable();
    Progress = reader.ReadInt32Nullable();
    Position = reader.ReadVector2Nullable();
    SpriteIndex = reader.ReadInt32Nullable();
}

// GameState compares buildings only within one hash bucket, so records that compare equal must
// also hash equal here.
std::int32_t BuildingState::GetHashCode() const {
    return diagnostics::CombineHashes(Uid, ObjectType, Settlement, Level, Health, Progress, Position,
                                      SpriteIndex);
}

std::string BuildingState::ToString() const {
    return RecordText()
        .Add("Uid", Uid)
        .Add("ObjectType", ObjectType)
        .Add("Settlement", Settlement)
        .Add("Level", Level)
        .Add("Health", Health)
        .Add("Progress", Progress)
        .Add("Position", Position)
        .Add("SpriteIndex", SpriteIndex)
        .Take();
}

}  // namespace terrarch::persistence
