// Routines: the frame-spanning steps of a scenario, as C++ coroutines resumed once per frame.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace terrarch::engine::app {
class Clock;
}

namespace terrarch::engine::scenario {

/// `co_yield NextFrame{}`: resume in the next frame. Any value of another kind does the same.
struct NextFrame {};
/// Resume in the first frame after `seconds` of scaled game time have passed.
struct WaitForSeconds {
    float seconds = 0;
};
/// Resume after `seconds` of unscaled real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds = 0;
};
/// Resume in the first later frame in which `predicate` holds.
struct WaitUntil {
    std::function<bool()> predicate;
};

/// A resumable sequence of steps. Nothing runs before the first resumption. Yielding another routine
/// runs that one to its end first; an error thrown inside reaches whoever resumes the routine.
class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// What the routine asked for at its last suspension.
    enum class WaitKind { Frame, GameTime, RealTime, Until };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Runs up to the next suspension; false once the routine has ended. Rethrows the routine's error.
    bool Resume();
    /// The routine handed out by the last suspension, taken once (empty when there is none).
    std::optional<Routine> TakeNested();
    WaitKind Kind() const;
    float Seconds() const;
    const std::function<bool()>& Predicate() const;

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

struct Routine::promise_type {
    std::unique_ptr<Routine> nested;  // a routine yielded at the current suspension
    WaitKind kind = WaitKind::Frame;
    float seconds = 0;
    std::function<bool()> predicate;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Routine&& routine) {
        nested = std::make_unique<Routine>(std::move(routine));
        kind = WaitKind::Frame;
        return {};
    }
    std::suspend_always yield_value(WaitForSeconds wait) noexcept {
        return Wait(WaitKind::GameTime, wait.seconds);
    }
    std::suspend_always yield_value(WaitForSecondsRealtime wait) noexcept {
        return Wait(WaitKind::RealTime, wait.seconds);
    }
    std::suspend_always yield_value(WaitUntil wait) {
        predicate = std::move(wait.predicate);
        kind = WaitKind::Until;
        return {};
    }
    template <typename T>
    std::suspend_always yield_value(T&&) noexcept {
        return Wait(WaitKind::Frame, 0);
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

  private:
    std::suspend_always Wait(WaitKind k, float s) noexcept {
        kind = k;
        seconds = s;
        return {};
    }
};

/// Drives one routine and the routines it yields, as a stack: the innermost runs first, and one that
/// ends lets its parent go on in the same frame, so a routine that never yields costs no frame.
class RoutineStack {
  public:
    explicit RoutineStack(Routine routine);
    ~RoutineStack();
    RoutineStack(const RoutineStack&) = delete;
    RoutineStack& operator=(const RoutineStack&) = delete;

    /// One resumption: before the first frame, then once per frame after the frame has ended. Waits of
    /// game and real time count the deltas of `clock` from the frame after they were asked for. Rethrows
    /// the error of any routine on the stack; the stack is then done.
    void Step(const app::Clock& clock);
    bool Done() const { return entries_.empty(); }

  private:
    struct Entry;
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace terrarch::engine::scenario
