// NativeCounter: one integer in its own memory that parallel job iterations count with.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

namespace terrarch::core {

/// Where native memory comes from; the kind only labels the memory here.
enum class Allocator : std::int32_t { Invalid = 0, None = 1, Temp = 2, TempJob = 3, Persistent = 4 };

/// Owns one 32-bit counter; move-only, freed by Dispose or at destruction.
class NativeCounter {
public:
    /// The view that parallel iterations increment atomically; it must not outlive its counter.
    class Concurrent {
    public:
        /// Adds 1 atomically and returns the new value.
        std::int32_t Increment() { return std::atomic_ref<std::int32_t>(*counter_).fetch_add(1) + 1; }

    private:
        friend class NativeCounter;
        explicit Concurrent(std::int32_t* counter) : counter_(counter) {}
        std::int32_t* counter_;
    };

    /// Allocates the counter with the given allocator label and sets it to 0.
    explicit NativeCounter(Allocator label)
        : counter_(std::make_unique<std::int32_t>(0)), allocatorLabel_(label) {}
    NativeCounter(NativeCounter&&) noexcept = default;
    NativeCounter& operator=(NativeCounter&&) noexcept = default;

    std::int32_t Count() const { return *counter_; }
    void SetCount(std::int32_t value) { *counter_ = value; }
    /// Adds 1; not atomic.
    void Increment() { *counter_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(*counter_) + 1u); }
    bool IsCreated() const { return counter_ != nullptr; }
    Allocator AllocatorLabel() const { return allocatorLabel_; }
    /// Frees the memory; IsCreated becomes false.
    void Dispose() { counter_.reset(); }

    /// The concurrent view of this counter.
    operator Concurrent() const { return Concurrent(counter_.get()); }  // NOLINT: implicit by design

private:
    std::unique_ptr<std::int32_t> counter_;
    Allocator allocatorLabel_;
};

}  // namespace terrarch::core
