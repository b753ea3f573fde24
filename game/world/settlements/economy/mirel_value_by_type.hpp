// MirelValueByType: a fixed map from unit type to a value, one slot per unit type from Chicken (200) to 398,
// marked in a bit set; what the settlements count their units per type with.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/core/bits.hpp"
#include "game/data/object_type.hpp"

namespace terrarch::world::settlements {

template <typename T>
class MirelValueByType {
  public:
    /// Slot i belongs to the unit type 200 + i.
    static constexpr std::int32_t kFirstType = 200;
    static constexpr std::int32_t kSlots = 199;

    struct Entry {
        data::EObjectType ObjectType = data::EObjectType::None;
        T Value{};
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    /// Walks the marked slots in increasing order; starts before slot 0 and stops after slot 198.
    class Enumerator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Entry;

        Enumerator() = default;
        Enumerator(const MirelValueByType* map, std::int32_t slot) : map_(map), slot_(slot) { MoveToMarked(); }
        Entry operator*() const {
            return {static_cast<data::EObjectType>(kFirstType + slot_), map_->_values[static_cast<std::size_t>(slot_)]};
        }
        Enumerator& operator++() {
            ++slot_;
            MoveToMarked();
            return *this;
        }
        Enumerator operator++(int) {
            Enumerator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const Enumerator& a, const Enumerator& b) { return a.slot_ == b.slot_; }

      private:
        void MoveToMarked() {
            while (slot_ < kSlots && !map_->_bits.Get(slot_))
                ++slot_;
        }
        const MirelValueByType* map_ = nullptr;
        std::int32_t slot_ = kSlots;
    };

    /// The entries of one map, holding the map.
    class EntryCollection {
      public:
        explicit EntryCollection(const MirelValueByType& map) : map_(&map) {}
        Enumerator begin() const { return Enumerator(map_, 0); }
        Enumerator end() const { return Enumerator(map_, kSlots); }

      private:
        const MirelValueByType* map_;
    };

    /// The slot's value, the default value when the slot is empty.
    T Get(data::EObjectType unitType) const { return Get(SlotOf(unitType)); }
    T Get(std::int32_t index) const { return _values[Checked(index)]; }
    /// Stores the value and marks the slot.
    void Set(data::EObjectType unitType, T value) { Set(SlotOf(unitType), std::move(value)); }
    void Set(std::int32_t index, T value) {
        _values[Checked(index)] = std::move(value);
        _bits.Set(index, true);
    }
    bool Has(data::EObjectType unitType) const { return Has(SlotOf(unitType)); }
    bool Has(std::int32_t index) const { return _bits.Get(static_cast<std::int32_t>(Checked(index))); }
    /// Unmarks the slot and resets its value to the default.
    void Remove(data::EObjectType unitType) { Remove(SlotOf(unitType)); }
    void Remove(std::int32_t index) {
        _values[Checked(index)] = T{};
        _bits.Set(index, false);
    }
    /// The number of marked slots.
    std::int32_t Count() const { return _bits.GetBitsCount(true); }
    EntryCollection Entries() const { return EntryCollection(*this); }

    /// The slot of a unit type; std::out_of_range for a type below 200 or above 398.
    static std::int32_t SlotOf(data::EObjectType unitType) {
        const std::int32_t slot = static_cast<std::int32_t>(unitType) - kFirstType;
        if (slot < 0 || slot >= kSlots)
            throw std::out_of_range("[MirelValueByType] unitType " + std::to_string(static_cast<std::int32_t>(unitType)) +
                                    " is outside the unit types 200 to 398");
        return slot;
    }

  private:
    static std::size_t Checked(std::int32_t index) {
        if (index < 0 || index >= kSlots)
            throw std::out_of_range("[MirelValueByType] index " + std::to_string(index) + " is outside 0 to 198");
        return static_cast<std::size_t>(index);
    }

    // the storage's spare bits beyond slot 198 are never set, so the whole-word count is the marked count
    core::Bits _bits{kSlots};
    std::array<T, kSlots> _values{};
};

}  // namespace terrarch::world::settlements
