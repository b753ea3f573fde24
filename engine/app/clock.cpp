// The frame clock.
#include "engine/app/clock.hpp"

#include <algorithm>

namespace terrarch::engine::app {

// Advances the clocks once per frame and banks the scaled time, which NextFixedStep() takes out
// one step per call until it returns false.
void Clock::BeginFrame(double unscaledDelta, double realDelta) {
    unscaledDelta = std::max(unscaledDelta, 0.0);
    ++frameCount_;
    realtime_ += std::max(realDelta, 0.0);
    unscaledDeltaTime_ = static_cast<float>(unscaledDelta);
    unscaledTime_ += unscaledDelta;
    const double scaled = unscaledDelta * timeScale_;
    deltaTime_ = static_cast<float>(scaled);
    time_ += scaled;
    fixedAccumulator_ += scaled;
}

bool Clock::NextFixedStep() {
    // a small tolerance keeps 0.02 + 0.02 + ... from losing a step to rounding
    constexpr double kEpsilon = 1e-9;
    if (fixedAccumulator_ + kEpsilon < fixedDeltaTime_) return false;
    // The remainder carries over: with a step of 0.02, a scaled frame of 0.05 gives two steps and
    // leaves about 0.01.
    fixedAccumulator_ -= fixedDeltaTime_;
    fixedTime_ += fixedDeltaTime_;
    return true;
}

}  // namespace terrarch::engine::app
