// SpinResult: what one spin of the slot machine won, with the completion the slot screen runs once its
// reels have stopped.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "game/data/progression_types.hpp"
#include "game/data/slot_tables.hpp"

namespace terrarch::progression {

/// A value: each copy carries its own run-once flag, so a copy runs the completion once more.
class SpinResult {
  public:
    SpinResult(data::SymbolsCombination symbolsCombination, std::int32_t winningReward,
               data::ESlotRewardType rewardType, std::function<void()> onComplete)
        : symbolsCombination_(symbolsCombination),
          winningReward_(winningReward),
          rewardType_(rewardType),
          onComplete_(std::move(onComplete)) {}

    /// The middle row of reels 0, 1 and 2.
    const data::SymbolsCombination& SymbolsCombination() const { return symbolsCombination_; }
    /// The coins or the mana won.
    std::int32_t WinningReward() const { return winningReward_; }
    data::ESlotRewardType RewardType() const { return rewardType_; }
    bool IsInvoked() const { return invoked_; }

    /// Runs the completion the first time; later calls do nothing.
    void InvokeEvent() {
        if (invoked_) return;
        invoked_ = true;
        if (onComplete_) onComplete_();
    }

  private:
    data::SymbolsCombination symbolsCombination_;
    std::int32_t winningReward_;
    data::ESlotRewardType rewardType_;
    std::function<void()> onComplete_;
    bool invoked_ = false;
};

}  // namespace terrarch::progression
