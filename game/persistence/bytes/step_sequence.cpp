// The coroutine handle's life and the step protocol of StepSequence.
#include "game/persistence/bytes/step_sequence.hpp"

namespace terrarch::persistence {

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
