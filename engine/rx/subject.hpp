// Subject: a hot stream that the owner pushes values into and anyone may subscribe to.
#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "engine/rx/observable.hpp"
#include "engine/rx/observer_list.hpp"

namespace terrarch::engine::rx {

/// A hot stream. Subscribers hear the values pushed after they subscribed. Once completed or failed,
/// the subject ignores further values, and a new subscriber hears the same ending at once.
/// Handles from AsObservable() stay valid after the subject is destroyed; they then emit nothing.
template <typename T>
class Subject final : public IObserver<T>, public IObservable<T> {
  public:
    Subject() : state_(std::make_shared<State>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() override {
        state_->disposed = true;
        state_->observers.TakeAll();
    }

    void OnNext(const T& value) override {
        // with no one listening there is nobody to call, nor a reason to hold the state
        if (state_->stopped || state_->disposed || state_->observers.NoEntries()) return;
        auto keep = state_;  // an observer may destroy the owner of this subject
        keep->observers.ForEach([&](IObserver<T>& o) { o.OnNext(value); });
    }
    void OnError(std::exception_ptr error) override {
        if (state_->stopped || state_->disposed) return;
        auto keep = state_;
        keep->stopped = true;
        keep->error = error;
        for (auto& o : keep->observers.TakeAll())
            o->OnError(error);
    }
    void OnCompleted() override {
        if (state_->stopped || state_->disposed) return;
        auto keep = state_;
        keep->stopped = true;
        for (auto& o : keep->observers.TakeAll())
            o->OnCompleted();
    }

    Disposable SubscribeCore(const ObserverPtr<T>& observer) override {
        return state_->SubscribeCore(observer);
    }

    /// A shared handle to this subject's stream.
    Observable<T> AsObservable() const { return Observable<T>(state_); }
    bool HasObservers() const { return !state_->observers.Empty(); }
    /// Drops every observer without notifying them; later values and subscriptions do nothing.
    void Dispose() {
        state_->disposed = true;
        state_->observers.TakeAll();
    }
    bool IsDisposed() const { return state_->disposed; }

  private:
    struct State final : IObservable<T>, std::enable_shared_from_this<State> {
        detail::ObserverList<T> observers;
        std::exception_ptr error;
        bool stopped = false;
        bool disposed = false;

        Disposable SubscribeCore(const ObserverPtr<T>& observer) override {
            if (disposed) return {};
            if (stopped) {
                if (error) {
                    observer->OnError(error);
                } else {
                    observer->OnCompleted();
                }
                return {};
            }
            const auto id = observers.Add(observer);
            std::weak_ptr<State> weak = this->shared_from_this();
            return Disposable([weak, id] {
                if (auto s = weak.lock()) s->observers.Remove(id);
            });
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace terrarch::engine::rx
