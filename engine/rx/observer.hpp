// Observers: the receiving end of a stream, with next, error and completed notifications.
#pragma once

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace terrarch::engine::rx {

/// Receives a stream: any number of OnNext, then at most one of OnError or OnCompleted.
template <typename T>
class IObserver {
  public:
    virtual ~IObserver() = default;
    virtual void OnNext(const T& value) = 0;
    virtual void OnError(std::exception_ptr error) = 0;
    virtual void OnCompleted() = 0;
};

template <typename T>
using ObserverPtr = std::shared_ptr<IObserver<T>>;

/// Error handler of subscriptions that give none: an error nobody handles must not vanish.
struct RethrowError {
    void operator()(std::exception_ptr error) const { std::rethrow_exception(error); }
};

/// Completion handler of subscriptions that give none.
struct IgnoreCompletion {
    void operator()() const {}
};

namespace detail {

/// Calls `f` with the value, or without arguments when `f` takes none (handy for streams of Unit).
template <typename T, typename F>
void InvokeNext(F& f, const T& value) {
    if constexpr (std::is_invocable_v<F&, const T&>) {
        f(value);
    } else {
        static_assert(std::is_invocable_v<F&>, "an OnNext handler takes the value or nothing");
        f();
    }
}

template <typename T, typename N, typename E, typename C>
class LambdaObserver final : public IObserver<T> {
  public:
    LambdaObserver(N onNext, E onError, C onCompleted)
        : onNext_(std::move(onNext)), onError_(std::move(onError)), onCompleted_(std::move(onCompleted)) {}
    void OnNext(const T& value) override { InvokeNext<T>(onNext_, value); }
    void OnError(std::exception_ptr error) override { onError_(error); }
    void OnCompleted() override { onCompleted_(); }

  private:
    N onNext_;
    E onError_;
    C onCompleted_;
};

}  // namespace detail

/// An observer made of up to three callables.
template <typename T, typename N, typename E = RethrowError, typename C = IgnoreCompletion>
ObserverPtr<T> MakeObserver(N&& onNext, E&& onError = {}, C&& onCompleted = {}) {
    return std::make_shared<detail::LambdaObserver<T, std::decay_t<N>, std::decay_t<E>, std::decay_t<C>>>(
        std::forward<N>(onNext), std::forward<E>(onError), std::forward<C>(onCompleted));
}

}  // namespace terrarch::engine::rx
