// The world slot list.
#include "game/persistence/files/world_slots_service.hpp"

#include "game/data/save_slots.hpp"
#include "game/persistence/states/unlocked_world_slots_state.hpp"
#include "game/platform/shell_services.hpp"

namespace terrarch::persistence {

// Answers questions about world slots from two sources: the slot table gives the count and the
// videos required, the unlock state gives the videos watched so far.
std::int32_t WorldSlotsService::SlotsCount() const {
    return _saveSlotsDatabase.Count();
}

std::int32_t WorldSlotsService::NeedWatchedFor(std::int32_t slotId) const {
    return _saveSlotsDatabase.GetSlot(slotId).video;
}

std::int32_t WorldSlotsService::WatchedFor(std::int32_t slotId) const {
    return _unlockedWorldSlotsState.GetWatched(slotId);
}

void WorldSlotsService::AddWatchedFor(std::int32_t slotId) {
    // The count is raised first because its returned value is part of the analytics event.
    const std::int32_t count = _unlockedWorldSlotsState.IncrementWatched(slotId);
    platform::AnalyticsEvents::WatchAdForUnlockSlot(slotId, count);
}

}  // namespace terrarch::persistence
