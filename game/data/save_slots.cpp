// The world-slot table.
#include "game/data/save_slots.hpp"

#include <stdexcept>

#include <fmt/format.h>

namespace terrarch::data::Impls {

// Fetches a world slot's row by zero-based index after a range check; with three rows 2 is the
// last accepted, and an empty table throws for every index.
const SlotVo& SaveSlotsDatabase::GetSlot(std::int32_t index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range(fmt::format("[SaveSlotsDatabase] No slot {} of {}", index, Count()));
    return data_.slotsSetting[static_cast<std::size_t>(index)];
}

}  // namespace terrarch::data::Impls
