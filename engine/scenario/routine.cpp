// Routines and the stack that resumes them once per frame.
#include "engine/scenario/routine.hpp"

#include "engine/app/clock.hpp"

namespace terrarch::engine::scenario {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::Resume() {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
    return !handle_.done();
}

std::optional<Routine> Routine::TakeNested() {
    auto nested = std::move(handle_.promise().nested);
    if (!nested) return std::nullopt;
    return std::move(*nested);
}

Routine::WaitKind Routine::Kind() const {
    return handle_.promise().kind;
}
float Routine::Seconds() const {
    return handle_.promise().seconds;
}
const std::function<bool()>& Routine::Predicate() const {
    return handle_.promise().predicate;
}

struct RoutineStack::Entry {
    explicit Entry(Routine r) : routine(std::move(r)) {}
    Routine routine;
    bool waiting = false;  // suspended: something must pass before the next resumption
    double elapsed = 0;    // seconds counted since the wait began
};

RoutineStack::RoutineStack(Routine routine) {
    entries_.push_back(std::make_unique<Entry>(std::move(routine)));
}

RoutineStack::~RoutineStack() = default;

namespace {
// the float deltas of a frame summed in double: 60 frames of 1/30 s make 2 s, not a hair less
constexpr double kTimeSlack = 1e-6;
}  // namespace

void RoutineStack::Step(const app::Clock& clock) {
    while (!entries_.empty()) {
        Entry& entry = *entries_.back();
        if (entry.waiting) {
            const Routine& r = entry.routine;
            switch (r.Kind()) {
                case Routine::WaitKind::Frame:
                    break;
                case Routine::WaitKind::GameTime:
                    entry.elapsed += clock.DeltaTime();
                    if (entry.elapsed + kTimeSlack < r.Seconds()) return;
                    break;
                case Routine::WaitKind::RealTime:
                    entry.elapsed += clock.UnscaledDeltaTime();
                    if (entry.elapsed + kTimeSlack < r.Seconds()) return;
                    break;
                case Routine::WaitKind::Until:
                    if (r.Predicate() && !r.Predicate()()) return;
                    break;
            }
            entry.waiting = false;
        }
        bool alive = false;
        try {
            alive = entry.routine.Resume();
        } catch (...) {
            entries_.clear();  // an error two levels down ends the whole scenario
            throw;
        }
        if (!alive) {
            entries_.pop_back();  // the parent goes on in this same frame
            continue;
        }
        if (auto nested = entry.routine.TakeNested()) {
            entries_.push_back(std::make_unique<Entry>(std::move(*nested)));
            continue;
        }
        entry.waiting = true;
        entry.elapsed = 0;
        return;
    }
}

}  // namespace terrarch::engine::scenario
