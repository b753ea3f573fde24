// FlatHashMap: a hash map of small keys and values kept in one array, for lookups made once per tile or per
// entity, where a node-based map would allocate on every insertion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace terrarch::engine::app {

/// Open addressing with linear probing in a power-of-two array at most half full; removal shifts the
/// following entries back, so no tombstones pile up. Insertions allocate only when the array doubles.
/// Pointers to values stay valid until the next insertion or removal. No iteration: lookups only.
template <typename K, typename V, typename Hash = std::hash<K>, typename KeyEqual = std::equal_to<K>>
class FlatHashMap {
  public:
    FlatHashMap() = default;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    /// Room for `count` entries without growing.
    void reserve(std::size_t count) {
        std::size_t capacity = kMinCapacity;
        while (capacity < count * 2) capacity *= 2;
        if (capacity > slots_.size()) Rehash(capacity);
    }

    /// Adds `key` with `value` unless the key is there; the entry's value and whether it was added.
    std::pair<V*, bool> try_emplace(const K& key, V value = V()) {
        if ((size_ + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? kMinCapacity : slots_.size() * 2);
        std::size_t i = Home(key);
        for (; slots_[i].used; i = Next(i)) {
            if (equal_(slots_[i].key, key)) return {&slots_[i].value, false};
        }
        slots_[i] = {key, std::move(value), true};
        ++size_;
        return {&slots_[i].value, true};
    }

    /// The value of `key`, or null.
    const V* find(const K& key) const {
        if (slots_.empty()) return nullptr;
        for (std::size_t i = Home(key); slots_[i].used; i = Next(i)) {
            if (equal_(slots_[i].key, key)) return &slots_[i].value;
        }
        return nullptr;
    }
    V* find(const K& key) { return const_cast<V*>(std::as_const(*this).find(key)); }
    bool contains(const K& key) const { return find(key) != nullptr; }

    /// Removes `key`; false when it was not there.
    bool erase(const K& key) {
        if (slots_.empty()) return false;
        std::size_t hole = Home(key);
        for (;; hole = Next(hole)) {
            if (!slots_[hole].used) return false;
            if (equal_(slots_[hole].key, key)) break;
        }
        // pull back every later entry of the run that may sit at or before the hole
        for (std::size_t i = Next(hole); slots_[i].used; i = Next(i)) {
            const std::size_t home = Home(slots_[i].key);
            const bool reachable = hole <= i ? (home <= hole || home > i) : (home <= hole && home > i);
            if (reachable) {
                slots_[hole] = std::move(slots_[i]);
                hole = i;
            }
        }
        slots_[hole] = Slot{};
        --size_;
        return true;
    }

    /// Removes every entry and gives the memory back.
    void clear() {
        slots_.clear();
        slots_.shrink_to_fit();
        size_ = 0;
    }

  private:
    static constexpr std::size_t kMinCapacity = 16;

    struct Slot {
        K key{};
        V value{};
        bool used = false;
    };

    std::size_t Home(const K& key) const {
        // The keys are mostly identities, handed out one after another and looked up in about that order:
        // kept next to each other they share cache lines and never collide, where a scrambling hash sent
        // every lookup to a line of its own. The high bits folded in spread keys that differ only there.
        const auto h = static_cast<std::uint64_t>(hash_(key));
        return static_cast<std::size_t>(h ^ (h >> 16)) & (slots_.size() - 1);
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

    void Rehash(std::size_t capacity) {
        std::vector<Slot> old(capacity);
        old.swap(slots_);
        for (Slot& s : old) {
            if (!s.used) continue;
            std::size_t i = Home(s.key);
            while (slots_[i].used) i = Next(i);
            slots_[i] = std::move(s);
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
    [[no_unique_address]] Hash hash_;
    [[no_unique_address]] KeyEqual equal_;
};

/// The keys of a FlatHashMap without values.
template <typename K, typename Hash = std::hash<K>, typename KeyEqual = std::equal_to<K>>
class FlatHashSet {
  public:
    std::size_t size() const { return map_.size(); }
    bool empty() const { return map_.empty(); }
    void reserve(std::size_t count) { map_.reserve(count); }
    /// True when `key` was added, false when it was there.
    bool insert(const K& key) { return map_.try_emplace(key).second; }
    bool contains(const K& key) const { return map_.contains(key); }
    bool erase(const K& key) { return map_.erase(key); }
    void clear() { map_.clear(); }

  private:
    struct Nothing {};
    FlatHashMap<K, Nothing, Hash, KeyEqual> map_;
};

}  // namespace terrarch::engine::app
