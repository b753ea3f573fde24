// HashQueue: a first-in-first-out queue in which an item stands at most once and can be removed anywhere.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <memory_resource>
#include <span>
#include <stdexcept>
#include <unordered_map>

namespace terrarch::core {

/// Enqueue, Dequeue, Contains and Remove in constant time on average. Iterates front first. The nodes of
/// items that left are kept for the next ones, so a queue that is filled and drained every frame stops
/// allocating once it has held its largest count.
template <typename T, typename Hash = std::hash<T>, typename KeyEqual = std::equal_to<T>>
class HashQueue {
public:
    HashQueue() = default;
    /// A queue that tells items apart with the given hash and equality.
    explicit HashQueue(Hash hash, KeyEqual equal = KeyEqual()) : dictionary_(0, hash, equal, nodes_.get()) {}
    // the containers hold on to the node pool of this queue
    HashQueue(const HashQueue&) = delete;
    HashQueue& operator=(const HashQueue&) = delete;

    /// Appends `item` unless it is already queued; true when appended.
    bool Enqueue(const T& item) {
        if (dictionary_.contains(item)) return false;
        linkedList_.push_back(item);
        dictionary_.emplace(item, std::prev(linkedList_.end()));
        ++count_;
        return true;
    }

    /// Removes and returns the front item; the queue must not be empty.
    T Dequeue() {
        if (count_ == 0) throw std::logic_error("[HashQueue] Dequeue on an empty queue");
        T item = linkedList_.front();
        dictionary_.erase(item);
        linkedList_.pop_front();
        --count_;
        return item;
    }

    bool Contains(const T& item) const { return dictionary_.contains(item); }

    /// Removes `item` wherever it waits; false when it is not queued.
    bool Remove(const T& item) {
        const auto found = dictionary_.find(item);
        if (found == dictionary_.end()) return false;
        const auto node = found->second;
        dictionary_.erase(found);
        linkedList_.erase(node);
        --count_;
        return true;
    }

    void Clear() {
        dictionary_.clear();
        linkedList_.clear();
        count_ = 0;
    }

    std::int32_t Count() const { return count_; }
    bool IsReadOnly() const { return false; }

    /// Copies the items in queue order into `array` from `arrayIndex`; throws std::out_of_range if short.
    void CopyTo(std::span<T> array, std::int32_t arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + linkedList_.size() > array.size()) {
            throw std::out_of_range("[HashQueue] Destination array is too small");
        }
        auto out = array.begin() + arrayIndex;
        for (const T& item : linkedList_)
            *out++ = item;
    }

    auto begin() const { return linkedList_.begin(); }
    auto end() const { return linkedList_.end(); }

private:
    // declared first: it outlives the containers whose nodes it keeps
    std::unique_ptr<std::pmr::unsynchronized_pool_resource> nodes_ =
        std::make_unique<std::pmr::unsynchronized_pool_resource>();
    std::pmr::list<T> linkedList_{nodes_.get()};
    std::pmr::unordered_map<T, typename std::pmr::list<T>::iterator, Hash, KeyEqual> dictionary_{nodes_.get()};
    std::int32_t count_ = 0;
};

}  // namespace terrarch::core
