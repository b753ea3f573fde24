// The world slot list: how many numbered slots there are, and the rewarded videos counted for each.
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"

namespace terrarch::data {
class ISaveSlotsDatabase;
}

namespace terrarch::persistence {

class IUnlockedWorldSlotsState;

class IWorldSlotsService {
  public:
    virtual ~IWorldSlotsService() = default;
    virtual std::int32_t SlotsCount() const = 0;
    virtual bool IsSlotLocked(std::int32_t slotId) const = 0;
    /// The videos the slot's row asks for; std::out_of_range for a slot beyond the list.
    virtual std::int32_t NeedWatchedFor(std::int32_t slotId) const = 0;
    virtual std::int32_t WatchedFor(std::int32_t slotId) const = 0;
    /// Counts one more video for the slot and sends it to analytics.
    virtual void AddWatchedFor(std::int32_t slotId) = 0;
};

/// No slot is locked.
class WorldSlotsService final : public IWorldSlotsService {
  public:
    using Inject = engine::di::Inject<const data::ISaveSlotsDatabase&, IUnlockedWorldSlotsState&>;
    using Contracts = engine::di::Contracts<IWorldSlotsService>;
    WorldSlotsService(const data::ISaveSlotsDatabase& saveSlotsDatabase, IUnlockedWorldSlotsState& unlockedWorldSlotsState)
        : _saveSlotsDatabase(saveSlotsDatabase), _unlockedWorldSlotsState(unlockedWorldSlotsState) {}

    std::int32_t SlotsCount() const override;
    bool IsSlotLocked(std::int32_t /*slotId*/) const override { return false; }
    std::int32_t NeedWatchedFor(std::int32_t slotId) const override;
    std::int32_t WatchedFor(std::int32_t slotId) const override;
    void AddWatchedFor(std::int32_t slotId) override;

  private:
    const data::ISaveSlotsDatabase& _saveSlotsDatabase;
    IUnlockedWorldSlotsState& _unlockedWorldSlotsState;
};

}  // namespace terrarch::persistence
