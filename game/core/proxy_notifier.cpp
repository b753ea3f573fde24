// Proxy notifier: reports become signals.
#include "game/core/proxy_notifier.hpp"

namespace terrarch::core {

void ProxyNotifier::Before(std::shared_ptr<const IMethodMessage> message) {
    signalBus_->Fire(SignalMethodBefore{std::move(message)});
}

void ProxyNotifier::After(std::shared_ptr<const IReturnMessage> message) {
    signalBus_->Fire(SignalMethodAfter{std::move(message)});
}

}  // namespace terrarch::core
