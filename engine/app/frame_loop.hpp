// The frame loop every subsystem hangs on: phases per frame, fixed steps, dispatch, quit notification.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/app/clock.hpp"
#include "engine/app/connection.hpp"
#include "engine/app/dispatcher.hpp"

namespace terrarch::engine::app {

/// Real: deltas are measured wall time, paced to the target frame rate.
/// Virtual: every frame advances real and game time by exactly one virtual frame, with no sleeping.
enum class ClockMode { Real, Virtual };

/// Phases of one frame, in the order they run. FixedUpdate and AfterFixed run once per due fixed step
/// (zero or more times); the dispatch queue is drained between BeginFrame and the fixed steps.
enum class Phase { BeginFrame, FixedUpdate, AfterFixed, Update, LateUpdate, Render, EndOfFrame, Count };

class FrameLoop {
public:
    static constexpr double kVirtualFrameSeconds = 1.0 / 30.0;
    static constexpr int kDefaultTargetFrameRate = 30;

    explicit FrameLoop(ClockMode mode = ClockMode::Virtual);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    /// The loop most recently constructed and still alive; nullptr when there is none.
    static FrameLoop* Current();

    Clock& GetClock() { return clock_; }
    const Clock& GetClock() const { return clock_; }
    Dispatcher& GetDispatcher() { return dispatcher_; }
    ClockMode Mode() const { return mode_; }

    /// Runs `callback` in `phase` of every frame, in subscription order, until the connection is disposed.
    [[nodiscard]] Connection On(Phase phase, std::function<void()> callback);
    /// Runs `callback` once when the loop quits (a quit request ends the run, or NotifyQuit is called).
    [[nodiscard]] Connection OnQuit(std::function<void()> callback);

    /// Frame pacing in Real mode; zero or less means unpaced.
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int TargetFrameRate() const { return targetFrameRate_; }
    /// Length of one virtual frame in seconds (Virtual mode only); values of zero or less are ignored.
    void SetVirtualFrameSeconds(double seconds) {
        if (seconds > 0.0) virtualFrameSeconds_ = seconds;
    }
    /// Largest measured delta in Real mode, so a stalled frame never becomes a huge step.
    void SetMaximumDeltaTime(double seconds) { maximumDeltaTime_ = seconds; }

    /// Runs one whole frame.
    void RunFrame();
    /// Runs frames until a quit request or, when `maxFrames` >= 0, that many frames; returns frames run.
    /// The quit notification fires when the run ends.
    std::int64_t Run(std::int64_t maxFrames = -1);

    /// Asks the loop to stop after the current frame.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    /// Fires the quit notification (once per loop).
    void NotifyQuit();

private:
    void RunPhase(Phase phase) { phases_[static_cast<std::size_t>(phase)].Invoke(); }

    ClockMode mode_;
    Clock clock_;
    Dispatcher dispatcher_;
    std::array<CallbackList<>, static_cast<std::size_t>(Phase::Count)> phases_;
    CallbackList<> quit_;
    bool quitRequested_ = false;
    bool quitNotified_ = false;
    int targetFrameRate_ = kDefaultTargetFrameRate;
    double virtualFrameSeconds_ = kVirtualFrameSeconds;
    double maximumDeltaTime_ = 1.0 / 3.0;
    bool started_ = false;
    std::chrono::steady_clock::time_point lastFrameStart_{};
    FrameLoop* previous_ = nullptr;
};

}  // namespace terrarch::engine::app
