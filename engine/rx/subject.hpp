// Subject: a hot stream that the owner pushes values into and anyone may subscribe to.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "engine/rx/observable.hpp"
#include "engine/rx/observer_list.hpp"

namespace terrarch::engine::rx {

namespace detail {

/// What a subject's shared state does whatever its value type: its observers, how it ended and the
/// subscriptions, built once; the stream type only brings the calls into its observers.
class SubjectCore : public std::enable_shared_from_this<SubjectCore> {
  public:
    ObserverListBase observers;
    std::exception_ptr error;
    bool stopped = false;
    bool disposed = false;

    /// Ends the stream with `failure`, telling each observer through `notify(observer, failure)`.
    void Fail(std::exception_ptr failure, void (*notify)(void*, std::exception_ptr));
    /// Completes the stream, telling each observer through `notify(observer)`.
    void Complete(void (*notify)(void*));
    /// Drops every observer without notifying them.
    void DropAll();
    /// Adds `observer`, or tells it at once how the stream ended.
    Disposable Subscribe(std::shared_ptr<void> observer, void (*fail)(void*, std::exception_ptr),
                         void (*complete)(void*));
};

template <typename T>
void FailObserver(void* observer, std::exception_ptr error) {
    static_cast<IObserver<T>*>(observer)->OnError(error);
}
template <typename T>
void CompleteObserver(void* observer) {
    static_cast<IObserver<T>*>(observer)->OnCompleted();
}

}  // namespace detail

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
        if (state_) state_->DropAll();
    }

    void OnNext(const T& value) override {
        // with no observer the state is not held: nothing is called that could destroy the subject
        if (!state_ || state_->stopped || state_->disposed || !state_->observers.HasEntries()) return;
        auto keep = state_;  // an observer may destroy the owner of this subject
        keep->observers.ForEachErased([&](void* o) { static_cast<IObserver<T>*>(o)->OnNext(value); });
    }
    void OnError(std::exception_ptr error) override {
        if (!state_) {
            if (!early_.stopped && !early_.disposed) early_ = {true, false, error};
            return;
        }
        auto keep = state_;
        keep->Fail(error, &detail::FailObserver<T>);
    }
    void OnCompleted() override {
        if (!state_) {
            if (!early_.stopped && !early_.disposed) early_.stopped = true;
            return;
        }
        auto keep = state_;
        keep->Complete(&detail::CompleteObserver<T>);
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
        state_->DropAll();
    }
    bool IsDisposed() const { return state_ ? state_->disposed : early_.disposed; }

  private:
    struct State final : IObservable<T>, detail::SubjectCore {
        Disposable SubscribeCore(const ObserverPtr<T>& observer) override {
            return Subscribe(observer, &detail::FailObserver<T>, &detail::CompleteObserver<T>);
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
