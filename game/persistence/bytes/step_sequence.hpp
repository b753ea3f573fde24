// StepSequence: the resumable write of a record, one field per step, built as a coroutine.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <utility>

#include "game/core/general_utils.hpp"

namespace terrarch::persistence {

/// A record's lazy write. Each MoveNext runs one step: a plain field is written and Current() is nullptr,
/// or a sub-record or list is handed out as Current(), which the consumer drains before the next
/// MoveNext. Nothing is written before the first MoveNext. An error thrown by a step reaches the caller
/// of MoveNext and ends the sequence.
class StepSequence final : public core::IEnumerator {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// What a coroutine yields after writing one plain field: `co_yield StepSequence::Field{};`.
    struct Field {};

    StepSequence(StepSequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    StepSequence& operator=(StepSequence&& other) noexcept;
    StepSequence(const StepSequence&) = delete;
    StepSequence& operator=(const StepSequence&) = delete;
    ~StepSequence() override;

    bool MoveNext() override;
    /// The nested sequence handed out by the last step, valid until the next MoveNext.
    core::IEnumerator* Current() override;

  private:
    explicit StepSequence(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct StepSequence::promise_type {
    std::optional<StepSequence> nested;  // the sequence handed out by the current step
    std::exception_ptr error;

    StepSequence get_return_object() { return StepSequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Field) noexcept { return {}; }
    std::suspend_always yield_value(StepSequence&& sequence) noexcept {
        nested.emplace(std::move(sequence));
        return {};
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // The frames come from a store of each thread that keeps those of finished sequences: a save writes a
    // sequence per record, tens of thousands of them, and a heap allocation each was most of its cost.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
};

}  // namespace terrarch::persistence
