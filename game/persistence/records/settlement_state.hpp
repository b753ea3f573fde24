// SettlementState: the saved form of one settlement, with its walkways and garden beds.
#pragma once

#include <string>
#include <string_view>

#include "game/persistence/bytes/byte_convertable.hpp"
#include "game/persistence/records/record_properties.hpp"

namespace terrarch::persistence {

/// Fields in byte order: Uid, Name, Leader, CenterPosition, Born, Deaths, Age, MaterialIndex, Walkways,
/// GardenBed, Race. The two lists are handed out as nested sequences, walkways first.
class SettlementState final : public ISettlementState, public IByteConvertable {
  public:
    static constexpr std::string_view kRecordName = "SettlementState";
    static constexpr std::size_t kMinByteSize = 29;

    StepSequence ToByte(ByteWriter& writer) const override;
    void FromByte(ByteReader& reader) override;

    friend bool operator==(const SettlementState& a, const SettlementState& b) {
        return static_cast<const ISettlementState&>(a) == static_cast<const ISettlementState&>(b);
    }
    std::int32_t GetHashCode() const;
    std::string ToString() const;
};

}  // namespace terrarch::persistence
