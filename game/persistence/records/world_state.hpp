// WorldState: the world-wide counters of a saved world.
#pragma once

#include <string>
#include <string_view>

#include "game/persistence/bytes/byte_convertable.hpp"
#include "game/persistence/records/record_properties.hpp"

namespace terrarch::persistence {

/// Fields in byte order: Deaths, Age (in days); each absent when the world entity does not carry it.
class WorldState final : public IWorldState, public IByteConvertable {
  public:
    static constexpr std::string_view kRecordName = "WorldState";
    static constexpr std::size_t kMinByteSize = 2;

    StepSequence ToByte(ByteWriter& writer) const override;
    void FromByte(ByteReader& reader) override;

    friend bool operator==(const WorldState& a, const WorldState& b) {
        return static_cast<const IWorldState&>(a) == static_cast<const IWorldState&>(b);
    }
    std::int32_t GetHashCode() const;
    /// "Deaths: 3, Age: 40"; an absent value prints as nothing.
    std::string ToString() const;
};

}  // namespace terrarch::persistence
