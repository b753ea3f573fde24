// The observers of one hot stream, safe against subscribing and unsubscribing while it notifies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/rx/disposable.hpp"
#include "engine/rx/observer.hpp"

namespace terrarch::engine::rx::detail {

/// Observers in subscription order, whatever their value type: each is held as the IObserver<T> it is,
/// behind a pointer to void, so the list's code is built once rather than once per stream type.
/// An observer added while a notification runs first hears the next one; an observer removed while it
/// runs hears nothing more. Notifying allocates nothing.
class ObserverListBase {
  public:
    std::uint64_t Add(std::shared_ptr<void> observer);
    void Remove(std::uint64_t id);

    /// Calls `f(observer)` (a void* to the IObserver<T>) for every live observer present when the call began.
    template <typename F>
    void ForEachErased(F&& f) {
        const std::size_t count = entries_.size();
        ++depth_;
        struct Guard {
            ObserverListBase* list;
            ~Guard() { list->EndNotifying(); }
        } guard{this};
        for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
            // a copy keeps the observer alive if it unsubscribes itself while being called
            std::shared_ptr<void> observer = entries_[i].observer;
            if (observer) f(observer.get());
        }
    }

    /// Removes every observer and hands them back, so the caller can notify them one last time.
    std::vector<std::shared_ptr<void>> TakeAll();

    /// The subscription of observer `id` of `list`, which lives as long as `owner`: disposing it removes
    /// the observer while the owner lives. Allocates nothing.
    static Disposable Subscription(const std::shared_ptr<void>& owner, ObserverListBase& list,
                                   std::uint64_t id);

    /// False when no observer was added since the list was last compacted: nothing to call, for certain.
    bool HasEntries() const { return !entries_.empty(); }
    bool Empty() const;

  private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<void> observer;
    };
    static void Detach(void* list, std::uint64_t id);
    void EndNotifying();
    void Compact();

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 0;
    int depth_ = 0;
};

/// The observers of a stream of T.
template <typename T>
class ObserverList : public ObserverListBase {
  public:
    std::uint64_t Add(const ObserverPtr<T>& observer) { return ObserverListBase::Add(observer); }

    /// Calls `f(observer)` for every live observer present when the call began.
    template <typename F>
    void ForEach(F&& f) {
        ForEachErased([&](void* o) { f(*static_cast<IObserver<T>*>(o)); });
    }
};

/// The observer a list handed back from TakeAll.
template <typename T>
IObserver<T>& Taken(const std::shared_ptr<void>& observer) {
    return *static_cast<IObserver<T>*>(observer.get());
}

}  // namespace terrarch::engine::rx::detail
