// Reactive command: a hot stream of executions, with or without a value.
#pragma once

#include <type_traits>

#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"

namespace terrarch::engine::rx {

/// Each Execute notifies the current subscribers with the value; nothing is remembered for later ones.
/// Disposing completes the subscribers and turns Execute into a no-op.
template <typename T = Unit>
class ReactiveCommand final : public IObservable<T> {
  public:
    /// Notifies every subscriber with `value`.
    void Execute(const T& value) { subject_.OnNext(value); }
    /// Notifies every subscriber (commands without a value).
    void Execute() requires std::is_same_v<T, Unit> { subject_.OnNext(Unit{}); }

    Disposable SubscribeCore(const ObserverPtr<T>& observer) override {
        return subject_.SubscribeCore(observer);
    }
    /// A shared handle to the stream of executions.
    Observable<T> AsObservable() const { return subject_.AsObservable(); }
    void Dispose() {
        disposed_ = true;
        subject_.OnCompleted();
    }
    bool IsDisposed() const { return disposed_; }

  private:
    Subject<T> subject_;
    bool disposed_ = false;
};

}  // namespace terrarch::engine::rx
