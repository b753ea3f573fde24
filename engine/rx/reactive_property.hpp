// Reactive property: a value that tells its subscribers its current value at once and then every change.
#pragma once

#include <memory>
#include <utility>

#include "engine/rx/observable.hpp"
#include "engine/rx/observer_list.hpp"

namespace terrarch::engine::rx {

/// A value that can be read and observed.
template <typename T>
class IReadOnlyReactiveProperty : public IObservable<T> {
  public:
    virtual const T& Value() const = 0;
};

/// A value with change notification. A subscriber first receives the current value, synchronously,
/// then every stored change. A value equal to the current one is neither stored nor emitted unless
/// forced. Disposing completes every subscriber; later subscribers complete at once.
template <typename T>
class ReactiveProperty : public IReadOnlyReactiveProperty<T> {
  public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial)
        : value_(std::move(initial)), state_(std::make_shared<State>(this)) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    ~ReactiveProperty() override {
        state_->owner = nullptr;
        state_->observers.TakeAll();
    }

    const T& Value() const override { return value_; }
    /// Stores and emits `value` when it differs from the current value.
    void Set(const T& value) {
        if (value == value_) return;
        SetValueAndForceNotify(value);
    }
    /// Stores and emits `value` even when it equals the current value.
    void SetValueAndForceNotify(const T& value) {
        SetValue(value);
        if (state_->disposed) return;
        // every subscriber of this change hears the same value, even if one of them sets another
        const T current = value_;
        auto keep = state_;  // a subscriber may destroy this property
        keep->observers.ForEach([&](IObserver<T>& o) { o.OnNext(current); });
    }

    Disposable SubscribeCore(const ObserverPtr<T>& observer) override {
        return state_->SubscribeCore(observer);
    }

    /// A shared handle to this property's stream; it stays valid after the property is destroyed.
    Observable<T> AsObservable() const { return Observable<T>(state_); }
    bool HasObservers() const { return !state_->observers.Empty(); }
    /// Completes every subscriber; the value can still be read and set, silently.
    virtual void Dispose() {
        if (state_->disposed) return;
        state_->disposed = true;
        auto keep = state_;
        for (auto& o : keep->observers.TakeAll())
            detail::Taken<T>(o).OnCompleted();
    }
    bool IsDisposed() const { return state_->disposed; }

  protected:
    /// Stores a value that is about to be emitted; derived properties hook in here.
    virtual void SetValue(const T& value) { value_ = value; }

  private:
    struct State final : IObservable<T>, std::enable_shared_from_this<State> {
        explicit State(ReactiveProperty* o) : owner(o) {}
        ReactiveProperty* owner;
        detail::ObserverList<T> observers;
        bool disposed = false;

        Disposable SubscribeCore(const ObserverPtr<T>& observer) override {
            if (!owner || disposed) {
                observer->OnCompleted();
                return {};
            }
            auto keep = this->shared_from_this();
            observer->OnNext(owner->value_);
            if (!owner || disposed) return {};  // the first value may have ended the property
            const auto id = observers.Add(observer);
            return detail::ObserverListBase::Subscription(keep, observers, id);
        }
    };

    T value_;
    std::shared_ptr<State> state_;
};

}  // namespace terrarch::engine::rx
