/*
 * Turns coin signals into a stream of added amounts: an Add of 50 pushes 50, other changes push
 * nothing.
 */
#include "game/progression/services/coin_additions.hpp"

#include "engine/di/signal_bus.hpp"
#include "game/core/signal_payloads.hpp"

namespace terrarch::progression {

void CoinAdditions::Listen() {
    _coinSubscription =
        _signalBus.Subscribe<core::SignalCoinChange>([this](const core::SignalCoinChange& signal) {
            if (signal.EventType == core::ENumeralEventType::Add) _added.Execute(signal.Value);
        });
}

void CoinAdditions::Dispose() {
    // The signal is left first, so no coin change reaches a disposed stream.
    _coinSubscription.Dispose();
    _added.Dispose();
}

}  // namespace terrarch::progression
