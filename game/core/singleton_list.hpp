// SingletonList: a read-only list of exactly one item, for an operation that expects a list.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <utility>

namespace terrarch::core {

/// Holds one item. It offers no changing operation at all, so misuse fails at compile time.
template <typename T>
class SingletonList {
public:
    explicit SingletonList(T item) : item_(std::move(item)) {}

    std::int32_t Count() const { return 1; }
    std::size_t size() const { return 1; }
    bool IsReadOnly() const { return true; }

    /// Index 0 is the item; any other index throws std::out_of_range.
    const T& operator[](std::int32_t index) const {
        if (index != 0) throw std::out_of_range("[SingletonList] Index out of range");
        return item_;
    }

    bool Contains(const T& item) const { return item == item_; }
    std::int32_t IndexOf(const T& item) const { return Contains(item) ? 0 : -1; }

    /// Writes the item at `arrayIndex`; throws std::invalid_argument for an empty array and
    /// std::out_of_range for an index outside it.
    void CopyTo(std::span<T> array, std::int32_t arrayIndex) const {
        if (array.empty()) throw std::invalid_argument("[SingletonList] array is empty");
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) >= array.size()) {
            throw std::out_of_range("[SingletonList] arrayIndex out of range");
        }
        array[static_cast<std::size_t>(arrayIndex)] = item_;
    }

    const T* begin() const { return &item_; }
    const T* end() const { return &item_ + 1; }
    /// The item as a one-element view.
    std::span<const T> AsSpan() const { return {&item_, 1}; }

private:
    T item_;
};

}  // namespace terrarch::core
