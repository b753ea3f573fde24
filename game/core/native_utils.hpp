// Glue between plain arrays and the grid jobs: non-owning views of arrays, and a list whose count can be
// set over its storage without constructing, clearing or moving an element.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/app/assert.hpp"
#include "game/core/storage_array.hpp"

namespace terrarch::core {

/// A growable list over one storage array. Every slot of the storage always holds a value (slots are
/// value-initialised when the storage is made), so setting the count never reads uninitialised memory:
/// after it grows, the newly counted elements are exactly what the storage held.
template <typename T>
class StorageList {
public:
    StorageList() = default;
    /// An empty list with room for `capacity` elements.
    explicit StorageList(std::int32_t capacity) { Reallocate(capacity > 0 ? capacity : 0); }
    StorageList(const StorageList&) = delete;
    StorageList& operator=(const StorageList&) = delete;
    StorageList(StorageList&&) noexcept = default;
    StorageList& operator=(StorageList&&) noexcept = default;

    std::int32_t Count() const { return count_; }
    std::int32_t Capacity() const { return capacity_; }
    std::size_t size() const { return static_cast<std::size_t>(count_); }

    /// Element `index`; throws std::out_of_range at or beyond Count.
    T& operator[](std::int32_t index) { return storage_[Checked(index)]; }
    const T& operator[](std::int32_t index) const { return storage_[Checked(index)]; }

    /// Appends, doubling the storage when it is full (4 slots at first).
    void Add(T value) {
        if (count_ == capacity_) Reallocate(capacity_ == 0 ? 4 : capacity_ * 2);
        storage_[count_++] = std::move(value);
    }
    /// Resets the counted elements to T{} and sets the count to 0; the storage keeps its length.
    void Clear() {
        for (std::int32_t i = 0; i < count_; ++i)
            storage_[i] = T{};
        count_ = 0;
    }

    T* begin() { return storage_.get(); }
    T* end() { return storage_.get() + count_; }
    const T* begin() const { return storage_.get(); }
    const T* end() const { return storage_.get() + count_; }

    /// The whole storage, Capacity elements long; the first Count are the list's elements.
    std::span<T> Storage() { return {storage_.get(), static_cast<std::size_t>(capacity_)}; }
    /// Sets the count without any check; the caller keeps 0 ≤ count ≤ Capacity.
    void SetCountUnchecked(std::int32_t count) {
        TERRARCH_ASSERT(count >= 0 && count <= capacity_, "[StorageList] Count set outside the storage");
        count_ = count;
    }

private:
    std::size_t Checked(std::int32_t index) const {
        if (index < 0 || index >= count_) throw std::out_of_range("[StorageList] Index out of range");
        return static_cast<std::size_t>(index);
    }
    void Reallocate(std::int32_t capacity) {
        GrowStorage(storage_, count_, capacity);
        capacity_ = capacity;
    }

    std::unique_ptr<T[]> storage_;
    std::int32_t capacity_ = 0;
    std::int32_t count_ = 0;
};

namespace NativeUtils {

/// A non-owning view of the first elements of an array, handed to a job. Dispose it once the job ends.
template <typename T>
class NativeArrayHolder {
public:
    explicit NativeArrayHolder(std::span<T> view) : Array(view) {}
    /// Ends the view; it must not be used afterwards.
    void Dispose() { Array = {}; }

    std::span<T> Array;
};

/// A view of elements 0 … size − 1 of `array` (any contiguous array or list), without copying;
/// throws std::out_of_range when the array is shorter.
template <typename Array>
auto AsNativeArrayNonAlloc(Array& array, std::size_t size) {
    std::span view(array);
    if (size > view.size()) throw std::out_of_range("[NativeUtils] View longer than its array");
    return NativeArrayHolder<typename decltype(view)::element_type>(view.first(size));
}
/// A view of the whole of `array`.
template <typename Array>
auto AsNativeArrayNonAlloc(Array& array) {
    std::span view(array);
    return NativeArrayHolder<typename decltype(view)::element_type>(view.subspan(0));
}

/// The list's storage itself: Capacity long, the first Count elements being the list's.
template <typename T>
std::span<T> ExtractArrayFromList(StorageList<T>& list) {
    return list.Storage();
}

/// Sets the count to `size` (0 ≤ size ≤ Capacity) without touching the storage; throws
/// std::invalid_argument otherwise.
template <typename T>
void ResizeList(StorageList<T>& list, std::int32_t size) {
    if (size == list.Count()) return;
    if (size < 0 || size > list.Capacity())
        throw std::invalid_argument("[NativeUtils] invalid size to resize. (size)");
    list.SetCountUnchecked(size);
}
/// Sets the count without checks.
template <typename T>
void ResizeListUnsafe(StorageList<T>& list, std::int32_t size) {
    list.SetCountUnchecked(size);
}
/// Drops the last element from the count; throws std::invalid_argument on an empty list.
template <typename T>
void RemoveLastOne(StorageList<T>& list) {
    if (list.Count() == 0) throw std::invalid_argument("[NativeUtils] invalid size to resize. (list)");
    list.SetCountUnchecked(list.Count() - 1);
}
/// Drops the last element from the count without checks.
template <typename T>
void RemoveLastOneUnsafe(StorageList<T>& list) {
    list.SetCountUnchecked(list.Count() - 1);
}

}  // namespace NativeUtils

}  // namespace terrarch::core
