// IUnlockedWorldSlotsState: how often the player has watched the offer that unlocks each world slot.
#pragma once

#include <cstdint>

namespace terrarch::persistence {

class IUnlockedWorldSlotsState {
  public:
    virtual ~IUnlockedWorldSlotsState() = default;
    /// The slot's count; 0 for a slot never watched.
    virtual std::int32_t GetWatched(std::int32_t slotId) const = 0;
    /// Adds one to the slot's count (a first watch makes its entry) and answers the new count.
    virtual std::int32_t IncrementWatched(std::int32_t slotId) = 0;
};

}  // namespace terrarch::persistence
