// EffectState: the saved form of one status effect.
#pragma once

#include <string>
#include <string_view>

#include "game/persistence/bytes/byte_convertable.hpp"
#include "game/persistence/records/record_properties.hpp"

namespace terrarch::persistence {

/// Fields in byte order: Uid, Owner, EffectType, NextTick.
class EffectState final : public IEffectState, public IByteConvertable {
  public:
    static constexpr std::string_view kRecordName = "EffectState";
    static constexpr std::size_t kMinByteSize = 8;

    StepSequence ToByte(ByteWriter& writer) const override;
    void FromByte(ByteReader& reader) override;

    friend bool operator==(const EffectState& a, const EffectState& b) {
        return static_cast<const IEffectState&>(a) == static_cast<const IEffectState&>(b);
    }
    std::int32_t GetHashCode() const;
    std::string ToString() const;
};

}  // namespace terrarch::persistence
