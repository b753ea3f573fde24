// The byte form and diagnostics of WalkwayState.
#include "game/persistence/records/walkway_state.hpp"

#include "game/persistence/bytes/byte_reader_extensions.hpp"
#include "game/persistence/bytes/byte_writer_extensions.hpp"
#include "game/persistence/records/record_diagnostics.hpp"

namespace terrarch::persistence {

StepSequence WalkwayState::ToByte(ByteWriter& writer) const {
    // All cells go out in this one step, whether there are two or two hundred; the span views the
    // vector without copying it.
    Write(writer, std::span<const core::Vector2Short>(PlannedWalkwayCells));
    co_yield StepSequence::Field{};
    Write(writer, StartPointUid);
    co_yield StepSequence::Field{};
    Write(writer, EndPointUid);
    co_yield StepSequence::Field{};
}

// Follows ToByte's order. The two ids have the same type, so swapping their reads would silently
// exchange the walkway's ends.
void WalkwayState::FromByte(ByteReader& reader) {
    PlannedWalkwayCells = ReadVector2ShortArray(reader);
    StartPointUid = ReadUid(reader);
    EndPointUid = ReadUid(reader);
}

// Uses the three fields that equality compares.
std::int32_t WalkwayState::GetHashCode() const {
    return diagnostics::CombineHashes(PlannedWalkwayCells, StartPointUid, EndPointUid);
}

std::string WalkwayState::ToString() const {
    return RecordText()
        .Add("PlannedWalkwayCells", PlannedWalkwayCells)
        .Add("StartPointUid", StartPointUid)
        .Add("EndPointUid", EndPointUid)
        .Take();
}

}  // namespace terrarch::persistence
