// IRewardService: pays rewards (coins and energy) into the balance; item rewards pay nothing.
#pragma once

#include <span>

#include "engine/di/inject.hpp"
#include "game/data/progression_types.hpp"

namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::persistence {
class IBalanceState;
}

namespace terrarch::progression {

class IRewardService {
  public:
    virtual ~IRewardService() = default;
    /// Pays one reward. A currency that is neither coins nor energy throws std::out_of_range, paying nothing.
    virtual void RewardItem(const data::Reward& reward) = 0;
    /// Pays each reward in order; on a throw the rewards before it stay paid and the rest are not.
    virtual void RewardItems(std::span<const data::Reward> rewards) = 0;
};

namespace Impls {

class RewardService final : public IRewardService {
  public:
    using Inject = engine::di::Inject<persistence::IBalanceState&, engine::di::SignalBus&>;
    using Contracts = engine::di::Contracts<IRewardService>;
    RewardService(persistence::IBalanceState& balanceState, engine::di::SignalBus& signalBus)
        : _balanceState(balanceState), _signalBus(signalBus) {}

    /// Energy is set to its value plus the amount, with no signal; coins are added and raise one
    /// SignalCoinChange {Add, amount}, also for an amount of 0 or less.
    void RewardItem(const data::Reward& reward) override;
    void RewardItems(std::span<const data::Reward> rewards) override;

  private:
    persistence::IBalanceState& _balanceState;
    engine::di::SignalBus& _signalBus;
};

}  // namespace Impls
}  // namespace terrarch::progression
