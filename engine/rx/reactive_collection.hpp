// Reactive collection: an ordered list that reports additions, removals, replacements and resets.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/rx/subject.hpp"
#include "engine/rx/unit.hpp"

namespace terrarch::engine::rx {

template <typename T>
struct CollectionAddEvent {
    std::size_t Index;
    T Value;
};

template <typename T>
struct CollectionRemoveEvent {
    std::size_t Index;
    T Value;
};

template <typename T>
struct CollectionReplaceEvent {
    std::size_t Index;
    T OldValue;
    T NewValue;
};

/// A list in insertion order. Each change first updates the list, then notifies its own stream and,
/// when the count changed, the count stream. Indices out of range throw std::out_of_range.
template <typename T>
class ReactiveCollection {
  public:
    ReactiveCollection() = default;
    explicit ReactiveCollection(std::vector<T> items) : items_(std::move(items)) {}
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    std::size_t Count() const { return items_.size(); }
    const T& operator[](std::size_t index) const { return items_.at(CheckIndex(index, items_.size())); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    /// Appends `value`.
    void Add(T value) { Insert(items_.size(), std::move(value)); }
    /// Inserts `value` before position `index` (`Count()` appends).
    void Insert(std::size_t index, T value) {
        CheckIndex(index, items_.size() + 1);
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), value);
        add_.OnNext(CollectionAddEvent<T>{index, std::move(value)});
        count_.OnNext(items_.size());
    }
    /// Removes the first element equal to `value`; false when there is none.
    bool Remove(const T& value) {
        auto it = std::find(items_.begin(), items_.end(), value);
        if (it == items_.end()) return false;
        RemoveAt(static_cast<std::size_t>(it - items_.begin()));
        return true;
    }
    /// Removes the element at `index`.
    void RemoveAt(std::size_t index) {
        CheckIndex(index, items_.size());
        T removed = std::move(items_[index]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        remove_.OnNext(CollectionRemoveEvent<T>{index, std::move(removed)});
        count_.OnNext(items_.size());
    }
    /// Replaces the element at `index`.
    void Set(std::size_t index, T value) {
        CheckIndex(index, items_.size());
        T old = std::exchange(items_[index], value);
        replace_.OnNext(CollectionReplaceEvent<T>{index, std::move(old), std::move(value)});
    }
    /// Removes every element; reports a reset, and the new count when it changed.
    void Clear() {
        const std::size_t before = items_.size();
        items_.clear();
        reset_.OnNext(Unit{});
        if (before > 0) count_.OnNext(0);
    }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return add_.AsObservable(); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return remove_.AsObservable(); }
    Observable<CollectionReplaceEvent<T>> ObserveReplace() const { return replace_.AsObservable(); }
    Observable<Unit> ObserveReset() const { return reset_.AsObservable(); }
    Observable<std::size_t> ObserveCountChanged() const { return count_.AsObservable(); }

    /// Completes every stream; the list itself stays readable.
    void Dispose() {
        add_.OnCompleted();
        remove_.OnCompleted();
        replace_.OnCompleted();
        reset_.OnCompleted();
        count_.OnCompleted();
    }

  private:
    std::size_t CheckIndex(std::size_t index, std::size_t limit) const {
        if (index >= limit) {
            throw std::out_of_range(fmt::format("[ReactiveCollection] Index {} is out of range (count {})",
                                                index, items_.size()));
        }
        return index;
    }

    std::vector<T> items_;
    Subject<CollectionAddEvent<T>> add_;
    Subject<CollectionRemoveEvent<T>> remove_;
    Subject<CollectionReplaceEvent<T>> replace_;
    Subject<Unit> reset_;
    Subject<std::size_t> count_;
};

}  // namespace terrarch::engine::rx
