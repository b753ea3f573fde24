// The frame clock: scaled and unscaled time, deltas, the fixed step and the time scale.
#pragma once

#include <cstdint>

namespace terrarch::engine::app {

/// Clocks of one frame loop. The time scale scales delta time (and so time and fixed steps) only;
/// unscaled and real time always run.
class Clock {
public:
    static constexpr float kDefaultFixedDeltaTime = 0.02f;

    float Time() const { return static_cast<float>(time_); }
    float DeltaTime() const { return deltaTime_; }
    float UnscaledTime() const { return static_cast<float>(unscaledTime_); }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    float FixedTime() const { return static_cast<float>(fixedTime_); }
    float RealtimeSinceStartup() const { return static_cast<float>(realtime_); }
    float TimeScale() const { return timeScale_; }
    /// Frames begun since start; the first frame is 1.
    std::int64_t FrameCount() const { return frameCount_; }

    /// Sets the time scale; negative values are clamped to 0.
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    /// Sets the fixed step; values of zero or less are ignored.
    void SetFixedDeltaTime(float dt) {
        if (dt > 0.0f) fixedDeltaTime_ = dt;
    }

    /// Starts a frame whose unscaled length is `unscaledDelta` seconds; `realDelta` is wall time.
    void BeginFrame(double unscaledDelta, double realDelta);
    /// Takes one due fixed step and advances fixed time by it; false when no step is due in this frame.
    bool NextFixedStep();

private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    double realtime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float fixedDeltaTime_ = kDefaultFixedDeltaTime;
    float timeScale_ = 1.0f;
    std::int64_t frameCount_ = 0;
};

}  // namespace terrarch::engine::app
