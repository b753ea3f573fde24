// The byte form and diagnostics of EffectState.
#include "game/persistence/records/effect_state.hpp"

#include "game/persistence/bytes/byte_reader_extensions.hpp"
#include "game/persistence/bytes/byte_writer_extensions.hpp"
#include "game/persistence/records/record_diagnostics.hpp"

namespace terrarch::persistence {

// Writes and reads one effect record field by field, in one fixed order, and builds its hash and
// text from the same four fields. A field added to one method needs its place in the others.
StepSequence EffectState::ToByte(ByteWriter& writer) const {
    using Step = StepSequence::Field;
    Write(writer, Uid);
    co_yield Step{};
    Write(writer, Owner);
    co_yield Step{};
    Write(writer, EffectType);
    co_yield Step{};
    writer.Write(NextTick);
    co_yield Step{};
}

void EffectState::FromByte(ByteReader& reader) {
    Uid = ReadUid(reader);
    // Owner and NextTick use nullable readers, so an effect may be stored without either.
    Owner = ReadNullableUid(reader);
    EffectType = ReadEffectType(reader);
    NextTick = reader.ReadSingleNullable();
}

// Equal effects must give equal hashes, or GameState's list comparison would look in the wrong
// bucket.
std::int32_t EffectState::GetHashCode() const {
    return diagnostics::CombineHashes(Uid, Owner, EffectType, NextTick);
}

std::string EffectState::ToString() const {
    return RecordText()
        .Add("Uid", Uid)
        .Add("Owner", Owner)
        .Add("EffectType", EffectType)
        .Add("NextTick", NextTick)
        .Take();
}

}  // namespace terrarch::persistence
