// WalkwayState: the saved form of one planned walkway of a settlement.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/vector2_short.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/persistence/bytes/byte_convertable.hpp"

namespace terrarch::persistence {

class WalkwayState final : public IByteConvertable {
  public:
    static constexpr std::string_view kRecordName = "WalkwayState";
    static constexpr std::size_t kMinByteSize = 12;

    std::vector<core::Vector2Short> PlannedWalkwayCells;  // 0: the cells of the planned road
    ecs::core::Uid StartPointUid;                         // 1: the object it starts at
    ecs::core::Uid EndPointUid;                           // 2: the object it leads to

    /// Three steps: the cells (count, then x and y per cell), the start id, the end id.
    StepSequence ToByte(ByteWriter& writer) const override;
    void FromByte(ByteReader& reader) override;

    friend bool operator==(const WalkwayState& a, const WalkwayState& b) {
        return a.PlannedWalkwayCells == b.PlannedWalkwayCells && a.StartPointUid == b.StartPointUid &&
               a.EndPointUid == b.EndPointUid;
    }
    std::int32_t GetHashCode() const;
    std::string ToString() const;
};

}  // namespace terrarch::persistence
