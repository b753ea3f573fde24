// The storage behind the commands and scheduler buffers: one growable array of values per type, reused
// for the whole run, and the clear-all notification every such array subscribes to.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace terrarch::ecs::core {

/// Values occupy slots 0 … Count − 1; every other slot holds T{}. Slots are emptied by assigning T{},
/// never by clearing bytes, so values that own something (a callback) release it properly. The array
/// starts at 32 slots, doubles when full and never shrinks. Main thread only.
template <typename T>
class BufferStorage {
  public:
    static constexpr std::int32_t kInitialSize = 32;

    BufferStorage() : array_(std::make_shared<T[]>(kInitialSize)), capacity_(kInitialSize) {}
    BufferStorage(const BufferStorage&) = delete;
    BufferStorage& operator=(const BufferStorage&) = delete;

    /// A fresh T{} slot appended at the end; the reference lasts until the next New or Clear.
    T& New() {
        if (count_ == capacity_) Grow();
        return array_[static_cast<std::size_t>(count_++)];
    }
    std::int32_t Count() const { return count_; }
    std::int32_t Capacity() const { return capacity_; }
    /// Slot `index` of the current array; the caller keeps 0 ≤ index < Capacity.
    T& operator[](std::int32_t index) { return array_[static_cast<std::size_t>(index)]; }
    /// The values, in the order they were written; valid until the next New or Clear.
    std::span<T> Items() { return {array_.get(), static_cast<std::size_t>(count_)}; }
    /// The current array, shared: a view that holds it stays valid when the storage grows meanwhile.
    const std::shared_ptr<T[]>& SharedArray() const { return array_; }

    /// Empties every slot.
    void Clear() { Truncate(0); }
    /// Keeps the first `count` values (0 ≤ count ≤ Count) and empties the slots after them.
    void Truncate(std::int32_t count) {
        for (std::int32_t i = count; i < count_; ++i)
            array_[static_cast<std::size_t>(i)] = T{};
        count_ = count;
    }

  private:
    void Grow() {
        auto bigger = std::make_shared<T[]>(static_cast<std::size_t>(capacity_) * 2);
        // a view still open on the old array keeps reading what it saw, so copy rather than move then
        const bool shared = array_.use_count() > 1;
        for (std::int32_t i = 0; i < count_; ++i) {
            const auto at = static_cast<std::size_t>(i);
            if (shared) {
                bigger[at] = array_[at];
            } else {
                bigger[at] = std::move(array_[at]);
            }
        }
        array_ = std::move(bigger);
        capacity_ *= 2;
    }

    std::shared_ptr<T[]> array_;
    std::int32_t capacity_;
    std::int32_t count_ = 0;
};

/// A multicast clear-all: every buffer of a family subscribes its clear when it is first used, and stays
/// subscribed for the run.
class ClearAllNotification {
  public:
    using Clear = void (*)();
    void Subscribe(Clear clear) { clears_.push_back(clear); }
    /// Clears every subscribed buffer, in the order they were first used.
    void Raise() const {
        // by index: a clear that makes its family's first use of another buffer adds to the list
        for (std::size_t i = 0; i < clears_.size(); ++i)
            clears_[i]();
    }
    std::size_t Count() const { return clears_.size(); }

  private:
    std::vector<Clear> clears_;
};

/// The process-wide storage of T in a family of buffers, made at its first use; `TClear` (the buffer's own
/// clear) is then subscribed to the family's clear-all, `TFamily::ClearAllPools()`, for the run.
template <typename T, typename TFamily, void (*TClear)()>
BufferStorage<T>& SharedStorage() {
    static BufferStorage<T> storage;
    static const bool subscribed = (TFamily::ClearAllPools().Subscribe(TClear), true);
    (void)subscribed;
    return storage;
}

}  // namespace terrarch::ecs::core
