// The coroutine handle's life and the step protocol of StepSequence.
#include "game/persistence/bytes/step_sequence.hpp"

#include <new>
#include <utility>
#include <vector>

namespace terrarch::persistence {

namespace {

/// The frames of finished sequences, by size: a record type's frames all have one size, and only a few
/// sequences of a type are alive at once (a record's, and those of the records it holds).
class FrameStore {
  public:
    static constexpr std::size_t kKeptPerSize = 64;

    ~FrameStore() {
        for (auto& [size, frames] : free_)
            for (void* frame : frames) ::operator delete(frame);
        gone_ = true;
    }
    void* Take(std::size_t size) {
        for (auto& [s, frames] : free_) {
            if (s != size || frames.empty()) continue;
            void* frame = frames.back();
            frames.pop_back();
            return frame;
        }
        return ::operator new(size);
    }
    void Give(void* frame, std::size_t size) noexcept {
        try {
            for (auto& [s, frames] : free_) {
                if (s != size) continue;
                if (frames.size() >= kKeptPerSize) break;
                frames.push_back(frame);
                return;
            }
            if (free_.size() < kKeptPerSize && !HasSize(size)) {
                free_.emplace_back(size, std::vector<void*>{});
                free_.back().second.reserve(kKeptPerSize);
                free_.back().second.push_back(frame);
                return;
            }
        } catch (const std::bad_alloc&) {
        }
        ::operator delete(frame);
    }
    /// True once the thread's store was destroyed: a frame freed later goes back to the heap.
    static bool Gone() { return gone_; }

  private:
    bool HasSize(std::size_t size) const {
        for (const auto& entry : free_)
            if (entry.first == size) return true;
        return false;
    }
    std::vector<std::pair<std::size_t, std::vector<void*>>> free_;
    static thread_local inline bool gone_ = false;
};

thread_local FrameStore tFrames;

}  // namespace

void* StepSequence::promise_type::operator new(std::size_t size) {
    return FrameStore::Gone() ? ::operator new(size) : tFrames.Take(size);
}

void StepSequence::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (FrameStore::Gone()) {
        ::operator delete(frame);
        return;
    }
    tFrames.Give(frame, size);
}

StepSequence& StepSequence::operator=(StepSequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

StepSequence::~StepSequence() {
    if (handle_) handle_.destroy();
}

bool StepSequence::MoveNext() {
    if (!handle_ || handle_.done()) return false;
    promise_type& promise = handle_.promise();
    // the previous step's nested sequence has been drained by now; free it before the next step
    promise.nested.reset();
    handle_.resume();
    if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
    return !handle_.done();
}

core::IEnumerator* StepSequence::Current() {
    if (!handle_) return nullptr;
    auto& nested = handle_.promise().nested;
    return nested ? &*nested : nullptr;
}

}  // namespace terrarch::persistence
