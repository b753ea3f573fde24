// UnitState: the saved form of one unit.
#pragma once

#include <string>
#include <string_view>

#include "game/persistence/bytes/byte_convertable.hpp"
#include "game/persistence/records/record_properties.hpp"

namespace terrarch::persistence {

/// Fields in byte order: Uid, ObjectType, Position, Health, Hunger, Settlement, Level, Name, Defence,
/// Accuracy, Dodge, Kills, Age, Experience, Friends, SpriteIndex, Dead, Owner, Inside, UnitGroup.
class UnitState final : public IUnitState, public IByteConvertable {
  public:
    static constexpr std::string_view kRecordName = "UnitState";
    static constexpr std::size_t kMinByteSize = 27;

    StepSequence ToByte(ByteWriter& writer) const override;
    void FromByte(ByteReader& reader) override;

    friend bool operator==(const UnitState& a, const UnitState& b) {
        return static_cast<const IUnitState&>(a) == static_cast<const IUnitState&>(b);
    }
    std::int32_t GetHashCode() const;
    std::string ToString() const;
};

}  // namespace terrarch::persistence
