// The signal bus: typed messages declared per container and delivered synchronously to subscribers.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/di/signal_types.hpp"
#include "engine/rx/observable.hpp"

namespace terrarch::engine::di {

/// One bus per container. A signal must be declared on a bus (or on a bus of a parent container) before
/// it is fired or subscribed to there; a declaration found on a parent's bus is shared, so subscribers of
/// the parent and of every child container hear it. Firing calls the subscribers synchronously in
/// subscription order. Subscriptions made through a child bus end when that bus is destroyed.
class SignalBus {
  public:
    explicit SignalBus(SignalBus* parent = nullptr);
    ~SignalBus();
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    /// Declares T (with an id, and what firing it with no subscriber does). Declaring the same signal
    /// and id twice on one bus throws ContainerException.
    template <typename T>
    void DeclareSignal(SignalOptions options = {}) {
        DeclareRaw(typeid(T), options);
    }
    /// True when T (with `id`) is declared here or on a parent's bus.
    template <typename T>
    bool IsSignalDeclared(const std::optional<SignalId>& id = std::nullopt) const {
        return IsDeclaredRaw(typeid(T), id);
    }

    /// Delivers `signal` to every subscriber of T; an undeclared signal throws ContainerException.
    template <typename T>
    void Fire(const T& signal) {
        FireRaw(typeid(T), std::nullopt, &signal);
    }
    /// Delivers `signal` to the subscribers of T under `id`.
    template <typename T>
    void FireId(const SignalId& id, const T& signal) {
        FireRaw(typeid(T), id, &signal);
    }

    /// Calls `callback` (taking `const T&` or nothing) for every T fired until the handle is disposed.
    template <typename T, typename F>
    [[nodiscard]] rx::Disposable Subscribe(F&& callback) {
        return SubscribeRaw(typeid(T), std::nullopt, Adapt<T>(std::forward<F>(callback)));
    }
    /// The same for the signal T declared under `id`.
    template <typename T, typename F>
    [[nodiscard]] rx::Disposable SubscribeId(const SignalId& id, F&& callback) {
        return SubscribeRaw(typeid(T), id, Adapt<T>(std::forward<F>(callback)));
    }
    /// The signals T as a stream; each subscription to it subscribes to the bus.
    template <typename T>
    rx::Observable<T> GetStream(const std::optional<SignalId>& id = std::nullopt) {
        std::weak_ptr<State> weak = state_;
        return rx::Create<T>([weak, id](const rx::ObserverPtr<T>& observer) -> rx::Disposable {
            auto state = weak.lock();
            if (!state) return {};
            return SubscribeTo(state, typeid(T), id,
                               [observer](const void* s) { observer->OnNext(*static_cast<const T*>(s)); });
        });
    }

    // The type-erased core behind the templates above.
    using Handler = std::function<void(const void*)>;
    void DeclareRaw(std::type_index type, const SignalOptions& options);
    bool IsDeclaredRaw(std::type_index type, const std::optional<SignalId>& id) const;
    void FireRaw(std::type_index type, const std::optional<SignalId>& id, const void* signal);
    rx::Disposable SubscribeRaw(std::type_index type, const std::optional<SignalId>& id, Handler handler);

  private:
    struct Declaration;
    struct State;

    template <typename T, typename F>
    static Handler Adapt(F&& callback) {
        if constexpr (std::is_invocable_v<std::decay_t<F>&, const T&>) {
            return [cb = std::forward<F>(callback)](const void* s) mutable { cb(*static_cast<const T*>(s)); };
        } else {
            static_assert(std::is_invocable_v<std::decay_t<F>&>,
                          "a signal handler takes the signal or nothing");
            return [cb = std::forward<F>(callback)](const void*) mutable { cb(); };
        }
    }
    static rx::Disposable SubscribeTo(const std::shared_ptr<State>& state, std::type_index type,
                                      const std::optional<SignalId>& id, Handler handler);

    std::shared_ptr<State> state_;
};

}  // namespace terrarch::engine::di
