/*
 * Pays currency rewards straight into the balance state, energy through a plain set and coins
 * through an add followed by a signal on the bus, with a list paid by repeating the single
 * payment.
 */
#include "game/progression/services/reward_service.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/di/signal_bus.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/core/reactive_numeric_properties.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/persistence/states/balance_state.hpp"

namespace terrarch::progression::Impls {

void RewardService::RewardItem(const data::Reward& reward) {
    // Leaves before the switch, so the currency field of any other reward is not looked at and
    // cannot cause the throw below.
    if (reward.rewardType != data::ERewardType::Currency) return;
    switch (reward.currencyRewardType) {
        case data::ECurrencyRewardType::Energy: {
            engine::rx::ReactiveProperty<std::int32_t>& energy = _balanceState.Energy();
            energy.Set(energy.Value() + reward.value);
            return;
        }
        case data::ECurrencyRewardType::Coin:
            // the property's own deferred signal is not raised: this one is the reward's
            static_cast<void>(_balanceState.Coins().Add(reward.value));
            _signalBus.Fire(core::SignalCoinChange{core::ENumeralEventType::Add, reward.value});
            return;
    }
    // Both cases return and the switch has no default, so only a value outside the two currencies
    // gets here, with the balance untouched.
    throw std::out_of_range(fmt::format("[RewardService] {} is no currency to pay",
                                        data::ToUnderlying(reward.currencyRewardType)));
}

void RewardService::RewardItems(std::span<const data::Reward> rewards) {
    for (const data::Reward& reward : rewards)
        RewardItem(reward);
}

}  // namespace terrarch::progression::Impls
