// CoinAdditions: the coins added to the balance as a stream of amounts, whatever paid them (the coin
// signal's Add changes; Sub and Set are left out). What the coin-earning era task and achievement count.
#pragma once

#include <cstdint>

#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_command.hpp"

namespace terrarch::engine::di {
class SignalBus;
}

namespace terrarch::progression {

class CoinAdditions {
  public:
    explicit CoinAdditions(engine::di::SignalBus& signalBus) : _signalBus(signalBus) {}
    /// One amount per Add coin signal from Listen on.
    engine::rx::IObservable<std::int32_t>& Stream() { return _added; }
    void Listen();
    /// Stops listening and completes the stream.
    void Dispose();

  private:
    engine::di::SignalBus& _signalBus;
    engine::rx::ReactiveCommand<std::int32_t> _added;
    engine::rx::Disposable _coinSubscription;
};

}  // namespace terrarch::progression
