// QuickerStack: an array-backed stack that grows by four slots at a time; the free list of every pool.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>

#include "game/core/storage_array.hpp"

namespace terrarch::core {

/// Stack over a plain storage array. Removed slots are reset to T{} so no reference lingers.
template <typename T>
class QuickerStack {
public:
    static constexpr std::int32_t kDefaultCapacity = 4;
    static constexpr std::int32_t kGrowth = 4;

    QuickerStack() : QuickerStack(kDefaultCapacity) {}
    explicit QuickerStack(std::int32_t capacity)
        : array_(std::make_unique<T[]>(static_cast<std::size_t>(capacity > 0 ? capacity : 0))),
          length_(capacity > 0 ? capacity : 0) {}

    /// Number of elements.
    std::int32_t Count() const { return size_; }
    /// Number of slots in the storage.
    std::int32_t StorageLength() const { return length_; }

    /// Slot `index` of the storage, 0 being the bottom; not checked against Count.
    T& operator[](std::int32_t index) { return array_[CheckedSlot(index)]; }
    const T& operator[](std::int32_t index) const { return array_[CheckedSlot(index)]; }

    void Push(T value) {
        if (size_ == length_) Grow();
        array_[size_] = std::move(value);
        ++size_;
    }

    /// Enlarges the storage to `length` slots in one step, keeping the elements; a shorter length does
    /// nothing. A holder that knows many pushes are coming saves the copies of growing by four each time.
    void Reserve(std::int32_t length) {
        if (length <= length_) return;
        GrowStorage(array_, size_, length);
        length_ = length;
    }

    /// The top element; throws std::out_of_range when empty.
    T& Peek() { return array_[CheckedSlot(size_ - 1)]; }

    /// Removes and returns the top element; throws std::out_of_range when empty.
    T Pop() {
        const std::size_t top = CheckedSlot(size_ - 1);
        T item = std::move(array_[top]);
        array_[top] = T{};
        --size_;
        return item;
    }

    /// Resets every used slot to T{}; the storage keeps its length.
    void Clear() {
        for (std::int32_t i = 0; i < size_; ++i)
            array_[i] = T{};
        size_ = 0;
    }

private:
    std::size_t CheckedSlot(std::int32_t index) const {
        if (index < 0 || index >= length_)
            throw std::out_of_range("[QuickerStack] Index outside the storage");
        return static_cast<std::size_t>(index);
    }

    void Grow() {
        GrowStorage(array_, size_, size_ + kGrowth);
        length_ = size_ + kGrowth;
    }

    std::unique_ptr<T[]> array_;
    std::int32_t length_ = 0;
    std::int32_t size_ = 0;  // the top element is at size_ - 1
};

}  // namespace terrarch::core
