// FlatHashMap: a hash map of small keys and values kept in one array, for lookups made once per tile or per
// entity, where a node-based map would allocate on every insertion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace terrarch::engine::app {

/// Open addressing with linear probing in a power-of-two array at most three quarters full. Entries are kept in
/// order of their distance from home (an insertion takes the place of an entry nearer its home), so a
/// lookup stops at the first entry nearer its home than the key would be, and a removal shifts back only
/// the entries after it that are away from home: no tombstones pile up, and removing from a long run of
/// consecutive keys, each at its home, touches one slot. Insertions allocate only when the array doubles.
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
        while (Overfull(count, capacity)) capacity *= 2;
        if (capacity > slots_.size()) Rehash(capacity);
    }

    /// Adds `key` with `value` unless the key is there; the entry's value and whether it was added.
    std::pair<V*, bool> try_emplace(const K& key, V value = V()) {
        if (Overfull(size_ + 1, slots_.size())) Rehash(slots_.empty() ? kMinCapacity : slots_.size() * 2);
        std::size_t i = Home(key);
        std::size_t distance = 0;
        for (; slots_[i].used && Distance(i) >= distance; i = Next(i), ++distance) {
            if (equal_(slots_[i].key, key)) return {&slots_[i].value, false};
        }
        V* const placed = &slots_[i].value;
        Place(i, distance, Slot{key, std::move(value), true});
        ++size_;
        return {placed, true};
    }

    /// The value of `key`, or null.
    const V* find(const K& key) const {
        const std::size_t i = IndexOf(key);
        return i == kNone ? nullptr : &slots_[i].value;
    }
    V* find(const K& key) { return const_cast<V*>(std::as_const(*this).find(key)); }
    bool contains(const K& key) const { return find(key) != nullptr; }

    /// Removes `key`; false when it was not there.
    bool erase(const K& key) {
        std::size_t hole = IndexOf(key);
        if (hole == kNone) return false;
        // the entries after it that are away from home each move one slot nearer
        for (std::size_t i = Next(hole); slots_[i].used && Distance(i) > 0; i = Next(i)) {
            slots_[hole] = std::move(slots_[i]);
            hole = i;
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
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // The keys are mostly identities in runs, each at its home, so a fuller array probes hardly more; the
    // entity indices of a large world hold tens of thousands of them, and half-empty arrays doubled them.
    static bool Overfull(std::size_t count, std::size_t capacity) { return count * 4 > capacity * 3; }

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
    // How far the entry in slot i sits past its home.
    std::size_t Distance(std::size_t i) const { return (i - Home(slots_[i].key)) & (slots_.size() - 1); }

    std::size_t IndexOf(const K& key) const {
        if (slots_.empty()) return kNone;
        std::size_t i = Home(key);
        for (std::size_t distance = 0; slots_[i].used && Distance(i) >= distance; i = Next(i), ++distance) {
            if (equal_(slots_[i].key, key)) return i;
        }
        return kNone;
    }

    // Puts `slot` at i, `distance` past its home; each entry it displaces goes on to the next slot whose
    // entry is nearer its home, until an empty one.
    void Place(std::size_t i, std::size_t distance, Slot slot) {
        for (; slots_[i].used; i = Next(i), ++distance) {
            const std::size_t held = Distance(i);
            if (held < distance) {
                std::swap(slot, slots_[i]);
                distance = held;
            }
        }
        slots_[i] = std::move(slot);
    }

    void Rehash(std::size_t capacity) {
        std::vector<Slot> old(capacity);
        old.swap(slots_);
        for (Slot& s : old) {
            if (!s.used) continue;
            std::size_t i = Home(s.key);
            std::size_t distance = 0;
            for (; slots_[i].used && Distance(i) >= distance; i = Next(i), ++distance) {
            }
            Place(i, distance, std::move(s));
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
