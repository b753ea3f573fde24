// OrderedDictionary: a dictionary that keeps insertion order and is reachable by key and by position.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace terrarch::core {

/// Entries in insertion order; lookups by key go through a hash index of positions.
template <typename TKey, typename TValue, typename Hash = std::hash<TKey>, typename KeyEqual = std::equal_to<TKey>>
class OrderedDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

    OrderedDictionary() = default;
    /// Empty, with the key hashing and equality it is given (for keys whose rules are chosen at run time).
    OrderedDictionary(Hash hash, KeyEqual equal) : index_(0, std::move(hash), std::move(equal)) {}
    /// Filled from `source`'s pairs in its iteration order; a duplicate key throws std::invalid_argument.
    template <typename Range>
    explicit OrderedDictionary(const Range& source) {
        for (const auto& [key, value] : source)
            Add(key, value);
    }

    /// The value of `key`, or TValue{} when absent.
    TValue Get(const TKey& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? TValue{} : entries_[found->second].second;
    }
    /// Replaces the value of `key` in place, or appends a new entry.
    void Set(const TKey& key, TValue value) {
        const auto found = index_.find(key);
        if (found != index_.end()) {
            entries_[found->second].second = std::move(value);
        } else {
            Append(key, std::move(value));
        }
    }
    /// The value of the entry at `index` (0 = first inserted); throws std::out_of_range.
    const TValue& GetAt(std::int32_t index) const { return entries_[CheckedIndex(index)].second; }
    void SetAt(std::int32_t index, TValue value) { entries_[CheckedIndex(index)].second = std::move(value); }

    /// Appends; a key that is present throws std::invalid_argument.
    void Add(const TKey& key, TValue value) {
        if (index_.contains(key))
            throw std::invalid_argument("[OrderedDictionary] An item with the same key exists");
        Append(key, std::move(value));
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    bool ContainsKey(const TKey& key) const { return index_.contains(key); }
    /// The key is present and its value equals the pair's.
    bool Contains(const Pair& pair) const {
        const auto found = index_.find(pair.first);
        return found != index_.end() && entries_[found->second].second == pair.second;
    }
    /// The value of `key` in place, or nullptr; valid until the next insertion or removal.
    TValue* Find(const TKey& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    const TValue* Find(const TKey& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    std::optional<TValue> TryGetValue(const TKey& key) const {
        const auto found = index_.find(key);
        if (found == index_.end()) return std::nullopt;
        return entries_[found->second].second;
    }

    bool Remove(const TKey& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        RemoveAt(static_cast<std::int32_t>(found->second));
        return true;
    }
    /// Removes only when Contains(pair).
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
    /// Throws std::out_of_range.
    void RemoveAt(std::int32_t index) {
        const std::size_t at = CheckedIndex(index);
        index_.erase(entries_[at].first);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [key, position] : index_) {
            if (position > at) --position;
        }
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    std::int32_t Count() const { return static_cast<std::int32_t>(entries_.size()); }
    bool IsReadOnly() const { return false; }
    /// New lists, in insertion order.
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(entries_.size());
        for (const auto& entry : entries_)
            keys.push_back(entry.first);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(entries_.size());
        for (const auto& entry : entries_)
            values.push_back(entry.second);
        return values;
    }
    /// Copies the pairs in insertion order into `array` from `index`; throws std::out_of_range if short.
    void CopyTo(std::span<Pair> array, std::int32_t index) const {
        if (index < 0 || static_cast<std::size_t>(index) + entries_.size() > array.size()) {
            throw std::out_of_range("[OrderedDictionary] Destination array is too small");
        }
        std::copy(entries_.begin(), entries_.end(), array.begin() + index);
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    void Append(const TKey& key, TValue value) {
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
    }
    std::size_t CheckedIndex(std::int32_t index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= entries_.size()) {
            throw std::out_of_range("[OrderedDictionary] Index out of range");
        }
        return static_cast<std::size_t>(index);
    }

    std::vector<Pair> entries_;
    std::unordered_map<TKey, std::size_t, Hash, KeyEqual> index_;  // key to position in entries_
};

}  // namespace terrarch::core
