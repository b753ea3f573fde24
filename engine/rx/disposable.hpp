// Subscription handles: the move-only disposable and a composite that ends many subscriptions at once.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/app/connection.hpp"

namespace terrarch::engine::rx {

/// A subscription: disposes when destroyed or when Dispose() is called. Default-constructed, it is the
/// empty handle, whose disposal does nothing.
using Disposable = app::Connection;

/// Holds subscriptions of one owner and disposes them together, in the order they were added.
/// Once disposed, a handle added later is disposed at once (the owner is gone, so must be its work).
class CompositeDisposable {
  public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    /// Keeps `handle` until Clear or Dispose; disposes it at once when this composite is disposed.
    void Add(Disposable handle);
    /// Disposes every held handle; the composite stays usable.
    void Clear();
    /// Disposes every held handle and every handle added from now on.
    void Dispose();
    bool IsDisposed() const { return disposed_; }
    std::size_t Count() const { return items_.size(); }

  private:
    std::vector<Disposable> items_;
    bool disposed_ = false;
};

/// Hands `handle` to `composite`; reads as `AddTo(x.Subscribe(...), disposables)`.
inline void AddTo(Disposable handle, CompositeDisposable& composite) {
    composite.Add(std::move(handle));
}

}  // namespace terrarch::engine::rx
