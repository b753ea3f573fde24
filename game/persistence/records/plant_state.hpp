// PlantState: the saved form of one plant.
#pragma once

#include <string>
#include <string_view>

#include "game/persistence/bytes/byte_convertable.hpp"
#include "game/persistence/records/record_properties.hpp"

namespace terrarch::persistence {

/// Fields in byte order: Uid, ObjectType, Position, PlacedOnTile, SpriteIndex, Level.
class PlantState final : public IPlantState, public IByteConvertable {
  public:
    static constexpr std::string_view kRecordName = "PlantState";
    static constexpr std::size_t kMinByteSize = 10;

    OptionalUid PlacedOnTile;  // 3: nothing maps it, so the system writes it absent

    StepSequence ToByte(ByteWriter& writer) const override;
    void FromByte(ByteReader& reader) override;

    friend bool operator==(const PlantState& a, const PlantState& b) {
        return static_cast<const IPlantState&>(a) == static_cast<const IPlantState&>(b) &&
               a.PlacedOnTile == b.PlacedOnTile;
    }
    std::int32_t GetHashCode() const;
    std::string ToString() const;
};

}  // namespace terrarch::persistence
