// BuildingState: the saved form of one building.
#pragma once

#include <string>
#include <string_view>

#include "game/persistence/bytes/byte_convertable.hpp"
#include "game/persistence/records/record_properties.hpp"

namespace terrarch::persistence {

/// Fields in byte order: Uid, ObjectType, Settlement, Level, Health, Progress, Position, SpriteIndex.
class BuildingState final : public IBuildingState, public IByteConvertable {
  public:
    static constexpr std::string_view kRecordName = "BuildingState";
    static constexpr std::size_t kMinByteSize = 12;

    StepSequence ToByte(ByteWriter& writer) const override;
    void FromByte(ByteReader& reader) override;

    friend bool operator==(const BuildingState& a, const BuildingState& b) {
        return static_cast<const IBuildingState&>(a) == static_cast<const IBuildingState&>(b);
    }
    std::int32_t GetHashCode() const;
    std::string ToString() const;
};

}  // namespace terrarch::persistence
