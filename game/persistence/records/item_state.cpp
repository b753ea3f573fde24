// The byte form and diagnostics of ItemState.
#include "game/persistence/records/item_state.hpp"

#include "game/persistence/bytes/byte_reader_extensions.hpp"
#include "game/persistence/bytes/byte_writer_extensions.hpp"
#include "game/persistence/records/record_diagnostics.hpp"

namespace terrarch::persistence {

// Runs as a coroutine that pauses after each field, so the record must stay alive and unchanged
// until the sequence has finished.
StepSequence ItemState::ToByte(ByteWriter& writer) const {
    using Step = StepSequence::Field;
    Write(writer, Uid);
    co_yield Step{};
    Write(writer, Owner);
    co_yield Step{};
    Write(writer, ItemType);
    co_yield Step{};
    writer.Write(Amount);
    co_yield Step{};
}

// Only reads the fields; CheckGameState later tests the identity and the item type.
void ItemState::FromByte(ByteReader& reader) {
    Uid = ReadUid(reader);
    Owner = ReadNullableUid(reader);
    ItemType = ReadItemType(reader);
    Amount = reader.ReadInt32();
}

// Amount is folded in last by XOR, so two records that differ only in Amount, say 5 and 6, get
// different hash codes.
std::int32_t ItemState::GetHashCode() const {
    return diagnostics::CombineHashes(Uid, Owner, ItemType, Amount);
}

std::string ItemState::ToString() const {
    return RecordText()
        .Add("Uid", Uid)
        .Add("Owner", Owner)
        .Add("ItemType", ItemType)
        .Add("Amount", Amount)
        .Take();
}

}  // namespace terrarch::persistence
