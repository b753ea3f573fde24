// Observables: the stream interface, the shared stream handle with its operators, and simple sources.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/rx/disposable.hpp"
#include "engine/rx/observer.hpp"

namespace terrarch::engine::rx {

template <typename T>
class Observable;

/// A stream of T. Subscribing returns a handle; dropping the handle ends the subscription, so keep it
/// (in a CompositeDisposable, a member) for as long as the values are wanted, or Release() it on purpose.
template <typename T>
class IObservable {
  public:
    virtual ~IObservable() = default;

    /// Connects `observer`; implementations decide what it hears first (a property its current value).
    virtual Disposable SubscribeCore(const ObserverPtr<T>& observer) = 0;

    /// Connects an observer object.
    [[nodiscard]] Disposable Subscribe(const ObserverPtr<T>& observer) { return SubscribeCore(observer); }
    /// Connects a next handler; an error then rethrows out of the notifying call.
    template <typename N>
    requires(!std::is_convertible_v<N, ObserverPtr<T>>) [[nodiscard]] Disposable Subscribe(N&& onNext) {
        return SubscribeCore(MakeObserver<T>(std::forward<N>(onNext)));
    }
    /// Connects next and error handlers.
    template <typename N, typename E>
    [[nodiscard]] Disposable Subscribe(N&& onNext, E&& onError) {
        return SubscribeCore(MakeObserver<T>(std::forward<N>(onNext), std::forward<E>(onError)));
    }
    /// Connects next, error and completion handlers.
    template <typename N, typename E, typename C>
    [[nodiscard]] Disposable Subscribe(N&& onNext, E&& onError, C&& onCompleted) {
        return SubscribeCore(
            MakeObserver<T>(std::forward<N>(onNext), std::forward<E>(onError), std::forward<C>(onCompleted)));
    }
};

/// Building block of operators: the observer an operator puts between its source and its downstream
/// observer. Derived classes implement OnNext; errors and completion pass downstream and detach.
template <typename TIn, typename TOut>
class OperatorObserver : public IObserver<TIn> {
  public:
    explicit OperatorObserver(ObserverPtr<TOut> downstream) : downstream_(std::move(downstream)) {}

    void OnError(std::exception_ptr error) override {
        if (auto d = Finish()) {
            UpstreamGuard guard{this};
            d->OnError(error);
        }
    }
    void OnCompleted() override {
        if (auto d = Finish()) {
            UpstreamGuard guard{this};
            d->OnCompleted();
        }
    }

    void SetUpstream(Disposable upstream) { upstream_ = std::move(upstream); }
    bool IsDetached() const { return detached_; }
    /// Drops the downstream observer (later values go nowhere) and ends the source subscription.
    void Detach() {
        Finish();
        upstream_.Dispose();
    }

  protected:
    /// Marks the operator finished and hands back the downstream observer, if it had not finished yet.
    ObserverPtr<TOut> Finish() {
        detached_ = true;
        return std::exchange(downstream_, nullptr);
    }
    /// Ends the source subscription when it leaves scope, also when the downstream call throws.
    struct UpstreamGuard {
        OperatorObserver* self;
        ~UpstreamGuard() { self->upstream_.Dispose(); }
    };
    /// Passes a failure of the operator's own code downstream and detaches.
    void Fail(std::exception_ptr error) { OnError(error); }

    ObserverPtr<TOut> downstream_;

  private:
    Disposable upstream_;
    bool detached_ = false;
};

/// Subscribes an operator observer to its source. A source that finishes the operator during the
/// subscription (a property delivering its value to First) is unsubscribed before this returns.
template <typename TIn, typename TOut>
Disposable AttachOperator(IObservable<TIn>& source, const std::shared_ptr<OperatorObserver<TIn, TOut>>& op) {
    Disposable upstream = source.SubscribeCore(op);
    if (op->IsDetached()) {
        upstream.Dispose();
        return {};
    }
    op->SetUpstream(std::move(upstream));
    std::weak_ptr<OperatorObserver<TIn, TOut>> weak = op;
    return Disposable([weak] {
        if (auto o = weak.lock()) o->Detach();
    });
}

namespace detail {

template <typename T, typename P>
class WhereObserver final : public OperatorObserver<T, T> {
  public:
    WhereObserver(ObserverPtr<T> downstream, P predicate)
        : OperatorObserver<T, T>(std::move(downstream)), predicate_(std::move(predicate)) {}
    void OnNext(const T& value) override {
        if (!this->downstream_) return;
        bool pass = false;
        try {
            pass = predicate_(value);
        } catch (...) {
            this->Fail(std::current_exception());
            return;
        }
        if (pass) {
            ObserverPtr<T> d = this->downstream_;
            d->OnNext(value);
        }
    }

  private:
    P predicate_;
};

template <typename T, typename R, typename F>
class SelectObserver final : public OperatorObserver<T, R> {
  public:
    SelectObserver(ObserverPtr<R> downstream, F selector)
        : OperatorObserver<T, R>(std::move(downstream)), selector_(std::move(selector)) {}
    void OnNext(const T& value) override {
        if (!this->downstream_) return;
        std::exception_ptr failure;
        try {
            R mapped = selector_(value);
            ObserverPtr<R> d = this->downstream_;
            d->OnNext(mapped);
            return;
        } catch (...) {
            failure = std::current_exception();
        }
        this->Fail(failure);
    }

  private:
    F selector_;
};

template <typename T>
class FirstObserver final : public OperatorObserver<T, T> {
  public:
    using OperatorObserver<T, T>::OperatorObserver;
    void OnNext(const T& value) override {
        if (auto d = this->Finish()) {
            typename OperatorObserver<T, T>::UpstreamGuard guard{this};
            d->OnNext(value);
            d->OnCompleted();
        }
    }
    void OnCompleted() override {
        this->OnError(
            std::make_exception_ptr(std::runtime_error("[First] The stream completed without a value")));
    }
};

/// A stream made from a subscribe function.
template <typename T, typename F>
class AnonymousObservable final : public IObservable<T> {
  public:
    explicit AnonymousObservable(F subscribe) : subscribe_(std::move(subscribe)) {}
    Disposable SubscribeCore(const ObserverPtr<T>& observer) override { return subscribe_(observer); }

  private:
    F subscribe_;
};

}  // namespace detail

/// A shared handle to a stream, cheap to copy. A default-constructed handle never emits.
template <typename T>
class Observable final : public IObservable<T> {
  public:
    Observable() = default;
    explicit Observable(std::shared_ptr<IObservable<T>> source) : source_(std::move(source)) {}

    Disposable SubscribeCore(const ObserverPtr<T>& observer) override {
        return source_ ? source_->SubscribeCore(observer) : Disposable{};
    }

    /// Only the values for which `predicate` is true. A throwing predicate ends the stream with its error.
    template <typename P>
    Observable<T> Where(P predicate) const;
    /// Each value mapped through `selector`.
    template <typename F>
    auto Select(F selector) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>>;
    /// The first value, then completion, then the source subscription ends. A source that completes
    /// without a value ends this stream with an error.
    Observable<T> First() const;

  private:
    std::shared_ptr<IObservable<T>> source_;
};

/// A stream whose subscription runs `subscribe(observer)`, which returns the subscription handle.
template <typename T, typename F>
Observable<T> Create(F subscribe) {
    return Observable<T>(
        std::make_shared<detail::AnonymousObservable<T, std::decay_t<F>>>(std::move(subscribe)));
}

/// A stream that completes at once, without values.
template <typename T>
Observable<T> Empty() {
    return Create<T>([](const ObserverPtr<T>& o) {
        o->OnCompleted();
        return Disposable{};
    });
}

/// A stream that never emits nor ends.
template <typename T>
Observable<T> Never() {
    return Create<T>([](const ObserverPtr<T>&) { return Disposable{}; });
}

/// A stream of one value, then completion.
template <typename T>
Observable<std::decay_t<T>> Return(T&& value) {
    using V = std::decay_t<T>;
    return Create<V>([v = V(std::forward<T>(value))](const ObserverPtr<V>& o) {
        o->OnNext(v);
        o->OnCompleted();
        return Disposable{};
    });
}

template <typename T>
template <typename P>
Observable<T> Observable<T>::Where(P predicate) const {
    return Create<T>([source = *this, predicate](const ObserverPtr<T>& o) mutable {
        auto op = std::make_shared<detail::WhereObserver<T, P>>(o, predicate);
        return AttachOperator<T, T>(source, op);
    });
}

template <typename T>
template <typename F>
auto Observable<T>::Select(F selector) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> {
    using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
    return Create<R>([source = *this, selector](const ObserverPtr<R>& o) mutable {
        auto op = std::make_shared<detail::SelectObserver<T, R, F>>(o, selector);
        return AttachOperator<T, R>(source, op);
    });
}

template <typename T>
Observable<T> Observable<T>::First() const {
    return Create<T>([source = *this](const ObserverPtr<T>& o) mutable {
        auto op = std::make_shared<detail::FirstObserver<T>>(o);
        return AttachOperator<T, T>(source, op);
    });
}

}  // namespace terrarch::engine::rx

namespace terrarch {
/// Lets game code write `rx::Observable<T>`.
namespace rx = engine::rx;
}  // namespace terrarch
