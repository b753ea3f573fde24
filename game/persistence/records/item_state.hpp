// ItemState: the saved form of one item stack.
#pragma once

#include <string>
#include <string_view>

#include "game/persistence/bytes/byte_convertable.hpp"
#include "game/persistence/records/record_properties.hpp"

namespace terrarch::persistence {

/// Fields in byte order: Uid, Owner, ItemType, Amount.
class ItemState final : public IItemState, public IByteConvertable {
  public:
    static constexpr std::string_view kRecordName = "ItemState";
    static constexpr std::size_t kMinByteSize = 11;

    StepSequence ToByte(ByteWriter& writer) const override;
    void FromByte(ByteReader& reader) override;

    friend bool operator==(const ItemState& a, const ItemState& b) {
        return static_cast<const IItemState&>(a) == static_cast<const IItemState&>(b);
    }
    std::int32_t GetHashCode() const;
    std::string ToString() const;
};

}  // namespace terrarch::persistence
