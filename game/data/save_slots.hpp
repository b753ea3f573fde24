// The world slots the slot screens show: one row per numbered slot, in slot order.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/data/record_fields.hpp"

namespace terrarch::data {

struct SlotVo {
    std::int32_t video = 0;  // rewarded videos counted for the slot
    TERRARCH_FIELDS(SlotVo, video)
};

class ISaveSlotsDatabase {
  public:
    virtual ~ISaveSlotsDatabase() = default;
    virtual std::int32_t Count() const = 0;
    /// Row `index`; std::out_of_range outside [0, Count()).
    virtual const SlotVo& GetSlot(std::int32_t index) const = 0;
};

namespace Impls {

class SaveSlotsDatabase final : public ISaveSlotsDatabase {
  public:
    struct Data {
        std::vector<SlotVo> slotsSetting;
        TERRARCH_FIELDS(Data, slotsSetting)
    };
    static constexpr std::string_view kTable = "save_slots";

    explicit SaveSlotsDatabase(Data data) : data_(std::move(data)) {}
    std::int32_t Count() const override { return static_cast<std::int32_t>(data_.slotsSetting.size()); }
    const SlotVo& GetSlot(std::int32_t index) const override;
    const Data& GetData() const { return data_; }

  private:
    Data data_;
};

}  // namespace Impls
}  // namespace terrarch::data
