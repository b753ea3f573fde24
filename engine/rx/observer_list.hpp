// The observers of one hot stream, safe against subscribing and unsubscribing while it notifies.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/rx/observer.hpp"

namespace terrarch::engine::rx::detail {

/// Observers in subscription order. An observer added while a notification runs first hears the next
/// one; an observer removed while it runs hears nothing more. Notifying allocates nothing.
template <typename T>
class ObserverList {
  public:
    std::uint64_t Add(ObserverPtr<T> observer) {
        const std::uint64_t id = ++nextId_;
        entries_.push_back({id, std::move(observer)});
        return id;
    }

    void Remove(std::uint64_t id) {
        for (auto& e : entries_) {
            if (e.id == id) e.observer = nullptr;
        }
        if (depth_ == 0) Compact();
    }

    /// Calls `f(observer)` for every live observer present when the call began.
    template <typename F>
    void ForEach(F&& f) {
        const std::size_t count = entries_.size();
        ++depth_;
        struct Guard {
            ObserverList* list;
            ~Guard() {
                if (--list->depth_ == 0) list->Compact();
            }
        } guard{this};
        for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
            // a copy keeps the observer alive if it unsubscribes itself while being called
            ObserverPtr<T> observer = entries_[i].observer;
            if (observer) f(*observer);
        }
    }

    /// Removes every observer and hands them back, so the caller can notify them one last time.
    std::vector<ObserverPtr<T>> TakeAll() {
        std::vector<ObserverPtr<T>> taken;
        for (auto& e : entries_) {
            if (e.observer) taken.push_back(std::move(e.observer));
            e.observer = nullptr;
        }
        if (depth_ == 0) Compact();
        return taken;
    }

    /// True when the list holds no entry, live or dropped: notifying it would call nobody.
    bool NoEntries() const { return entries_.empty(); }

    bool Empty() const {
        return std::none_of(entries_.begin(), entries_.end(),
                            [](const Entry& e) { return e.observer != nullptr; });
    }

  private:
    struct Entry {
        std::uint64_t id;
        ObserverPtr<T> observer;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.observer == nullptr; });
    }

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 0;
    int depth_ = 0;
};

}  // namespace terrarch::engine::rx::detail
