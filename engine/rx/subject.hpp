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
/// Its shared state is made at the first subscription or handle: a subject nobody looks at (most of a
/// unit's work streams) allocates nothing.
template <typename T>
class Subject final : public IObserver<T>, public IObservable<T> {
  public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() override {
        if (!state_) return;
        state_->disposed = true;
        state_->observers.TakeAll();
    }

    void OnNext(const T& value) override {
        // with no observer the state is not held: nothing is called that could destroy the subject
        if (!state_ || state_->stopped || state_->disposed || !state_->observers.HasEntries()) return;
        auto keep = state_;  // an observer may destroy the owner of this subject
        keep->observers.ForEach([&](IObserver<T>& o) { o.OnNext(value); });
    }
    void OnError(std::exception_ptr error) override {
        if (!state_) {
            if (!early_.stopped && !early_.disposed) early_ = {true, false, error};
            return;
        }
        if (state_->stopped || state_->disposed) return;
        auto keep = state_;
        keep->stopped = true;
        keep->error = error;
        for (auto& o : keep->observers.TakeAll())
            o->OnError(error);
    }
    void OnCompleted() override {
        if (!state_) {
            if (!early_.stopped && !early_.disposed) early_.stopped = true;
            return;
        }
        if (state_->stopped || state_->disposed) return;
        auto keep = state_;
        keep->stopped = true;
        for (auto& o : keep->observers.TakeAll())
            o->OnCompleted();
    }

    Disposable SubscribeCore(const ObserverPtr<T>& observer) override {
        return Shared()->SubscribeCore(observer);
    }

    /// A shared handle to this subject's stream.
    Observable<T> AsObservable() const { return Observable<T>(Shared()); }
    bool HasObservers() const { return state_ && !state_->observers.Empty(); }
    /// Drops every observer without notifying them; later values and subscriptions do nothing.
    void Dispose() {
        if (!state_) {
            early_.disposed = true;
            return;
        }
        state_->disposed = true;
        state_->observers.TakeAll();
    }
    bool IsDisposed() const { return state_ ? state_->disposed : early_.disposed; }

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
    /// What the subject went through before its state was made.
    struct Early {
        bool stopped = false;
        bool disposed = false;
        std::exception_ptr error;
    };

    const std::shared_ptr<State>& Shared() const {
        if (!state_) {
            state_ = std::make_shared<State>();
            state_->stopped = early_.stopped;
            state_->disposed = early_.disposed;
            state_->error = early_.error;
        }
        return state_;
    }

    mutable std::shared_ptr<State> state_;  // made at the first need
    Early early_;
};

}  // namespace terrarch::engine::rx
