// The byte form and diagnostics of SettlementState.
#include "game/persistence/records/settlement_state.hpp"

#include "game/persistence/bytes/byte_reader_extensions.hpp"
#include "game/persistence/bytes/byte_writer_extensions.hpp"
#include "game/persistence/records/garden_bed_area_bytes.hpp"
#include "game/persistence/records/record_diagnostics.hpp"

namespace terrarch::persistence {

// Writes one field, then suspends, so whoever drives the sequence decides when the next one goes
// out. The coroutine refers to the writer and this record rather than copying them: both must
// outlive the sequence, and a field changed between steps is written with its new value.
StepSequence SettlementState::ToByte(ByteWriter& writer) const {
    using Step = StepSequence::Field;
    Write(writer, Uid);
    co_yield Step{};
    writer.Write(std::string_view(Name));
    co_yield Step{};
    Write(writer, Leader);
    co_yield Step{};
    WriteNullableV2Short(writer, CenterPosition);
    co_yield Step{};
    writer.Write(Born);
    co_yield Step{};
    writer.Write(Deaths);
    co_yield Step{};
    writer.Write(Age);
    co_yield Step{};
    writer.Write(MaterialIndex);
    co_yield Step{};
    // The two lists yield what WriteList returns instead of a bare Step; without the co_yield that
    // returned sequence would be dropped.
    co_yield WriteList(writer, Walkways);
    co_yield WriteList(writer, GardenBed);
    Write(writer, Race);
    co_yield Step{};
}

// Values are read by position, so the calls must keep ToByte's order. Swapping Born and Deaths
// here alone would raise no error, as both read a nullable integer, but would exchange the values.
void SettlementState::FromByte(ByteReader& reader) {
    Uid = ReadUid(reader);
    Name = reader.ReadString();
    Leader = ReadUid(reader);
    CenterPosition = ReadNullableVector2Short(reader);
    Born = reader.ReadInt32Nullable();
    Deaths = reader.ReadInt32Nullable();
    Age = reader.ReadInt32Nullable();
    MaterialIndex = reader.ReadInt32();
    Walkways = ReadList<WalkwayState>(reader);
    GardenBed = ReadList<std::shared_ptr<world::settlements::GardenBedArea>>(reader);
    Race = ReadRaceType(reader);
}

// Covers the same eleven fields as equality; a field that equality ignores must stay out, or equal
// records could hash differently.
std::int32_t SettlementState::GetHashCode() const {
    return diagnostics::CombineHashes(Uid, Name, Leader, CenterPosition, Born, Deaths, Age, MaterialIndex,
                                      Walkways, GardenBed, Race);
}

std::string SettlementState::ToString() const {
    return RecordText()
        .Add("Uid", Uid)
        .Add("Name", Name)
        .Add("Leader", Leader)
        .Add("CenterPosition", CenterPosition)
        .Add("Born", Born)
        .Add("Deaths", Deaths)
        .Add("Age", Age)
        .Add("MaterialIndex", MaterialIndex)
        .Add("Walkways", Walkways)
        .Add("GardenBed", GardenBed)
        .Add("Race", Race)
        .Take();
}

}  // namespace terrarch::persistence
