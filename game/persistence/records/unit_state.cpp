// The byte form and diagnostics of UnitState.
#include "game/persistence/records/unit_state.hpp"

#include "game/persistence/bytes/byte_reader_extensions.hpp"
#include "game/persistence/bytes/byte_writer_extensions.hpp"
#include "game/persistence/records/record_diagnostics.hpp"

namespace terrarch::persistence {

// Each of the twenty fields is followed by a suspension, the last included. A field is read from
// the record when its turn comes, so changing the unit halfway through mixes old and new values in
// the bytes.
StepSequence UnitState::ToByte(ByteWriter& writer) const {
    using Step = StepSequence::Field;
    Write(writer, Uid);
    co_yield Step{};
    Write(writer, ObjectType);
    co_yield Step{};
    writer.Write(Position);
    co_yield Step{};
    writer.Write(Health);
    co_yield Step{};
    writer.Write(Hunger);
    co_yield Step{};
    // An absent settlement still has to be written, since FromByte reads this slot for every unit;
    // skipping it would put all later fields out of place.
    Write(writer, Settlement);
    co_yield Step{};
    writer.Write(Level);
    co_yield Step{};
    writer.Write(std::string_view(Name));
    co_yield Step{};
    writer.Write(Defence);
    co_yield Step{};
    writer.Write(Accuracy);
    co_yield Step{};
    writer.Write(Dodge);
    co_yield Step{};
    writer.Write(Kills);
    co_yield Step{};
    writer.Write(Age);
    co_yield Step{};
    writer.Write(Experience);
    co_yield Step{};
    writer.Write(Friends);
    co_yield Step{};
    writer.Write(SpriteIndex);
    co_yield Step{};
    writer.Write(Dead);
    co_yield Step{};
    // Owner, Inside and UnitGroup go through the same call with the same type, so nothing but
    // their order tells them apart.
    Write(writer, Owner);
    co_yield Step{};
    Write(writer, Inside);
    co_yield Step{};
    Write(writer, UnitGroup);
    co_yield Step{};
}

// Mirrors ToByte call for call and assigns all twenty fields, so a reused record keeps no old
// values once this returns. If a read throws midway, the fields before it already hold new data
// while the rest keep theirs.
void UnitState::FromByte(ByteReader& reader) {
    Uid = ReadUid(reader);
    ObjectType = ReadObjectType(reader);
    Position = reader.ReadVector2Nullable();
    Health = reader.ReadInt32Nullable();
    Hunger = reader.ReadInt32Nullable();
    Settlement = ReadNullableUid(reader);
    Level = reader.ReadInt32Nullable();
    Name = reader.ReadString();
    Defence = reader.ReadInt32Nullable();
    Accuracy = reader.ReadSingleNullable();
    Dodge = reader.ReadSingleNullable();
    Kills = reader.ReadInt32Nullable();
    Age = reader.ReadInt32Nullable();
    Experience = reader.ReadInt32Nullable();
    Friends = reader.ReadInt32Nullable();
    SpriteIndex = reader.ReadInt32Nullable();
    Dead = reader.ReadBoolean();
    Owner = ReadNullableUid(reader);
    Inside = ReadNullableUid(reader);
    UnitGroup = ReadNullableUid(reader);
}

// Takes the same twenty fields as equality. Leaving a new field out here breaks nothing, but units
// differing in that field alone would then collide.
std::int32_t UnitState::GetHashCode() const {
    return diagnostics::CombineHashes(Uid, ObjectType, Position, Health, Hunger, Settlement, Level, Name,
                                      Defence, Accuracy, Dodge, Kills, Age, Experience, Friends, SpriteIndex,
                                      Dead, Owner, Inside, UnitGroup);
}

// The labels are literals, so renaming a field leaves the text unchanged until its label is edited
// too.
std::string UnitState::ToString() const {
    return RecordText()
        .Add("Uid", Uid)
        .Add("ObjectType", ObjectType)
        .Add("Position", Position)
        .Add("Health", Health)
        .Add("Hunger", Hunger)
        .Add("Settlement", Settlement)
        .Add("Level", Level)
        .Add("Name", Name)
        .Add("Defence", Defence)
        .Add("Accuracy", Accuracy)
        .Add("Dodge", Dodge)
        .Add("Kills", Kills)
        .Add("Age", Age)
        .Add("Experience", Experience)
        .Add("Friends", Friends)
        .Add("SpriteIndex", SpriteIndex)
        .Add("Dead", Dead)
        .Add("Owner", Owner)
        .Add("Inside", Inside)
        .Add("UnitGroup", UnitGroup)
        .Take();
}

}  // namespace terrarch::persistence
