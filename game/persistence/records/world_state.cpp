// The byte form and diagnostics of WorldState.
#include "game/persistence/records/world_state.hpp"

#include "game/persistence/records/record_diagnostics.hpp"

namespace terrarch::persistence {

// An absent counter is still written, as FromByte reads both slots for every record.
StepSequence WorldState::ToByte(ByteWriter& writer) const {
    writer.Write(Deaths);
    co_yield StepSequence::Field{};
    writer.Write(Age);
    co_yield StepSequence::Field{};
}

// Both calls read the same type, so only their order, matching ToByte, keeps the two apart.
void WorldState::FromByte(ByteReader& reader) {
    Deaths = reader.ReadInt32Nullable();
    Age = reader.ReadInt32Nullable();
}

std::int32_t WorldState::GetHashCode() const {
    return diagnostics::CombineHashes(Deaths, Age);
}

// The numbered placeholders pair each label with its text: {0} and {1} for Deaths, {2} and {3} for
// Age.
std::string WorldState::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}", "Deaths", diagnostics::TextOf(Deaths), "Age",
                       diagnostics::TextOf(Age));
}

}  // namespace terrarch::persistence
