// The frame loop.
#include "engine/app/frame_loop.hpp"

#include <algorithm>
#include <thread>

namespace terrarch::engine::app {

namespace {
// Head of a stack of live loops, linked through previous_. It is a plain pointer with no lock or
// atomic.
FrameLoop* gCurrent = nullptr;
}

FrameLoop::FrameLoop(ClockMode mode) : mode_(mode), previous_(gCurrent) { gCurrent = this; }

// A loop that is not the newest leaves gCurrent alone, so Current() keeps naming the newer one.
FrameLoop::~FrameLoop() {
    if (gCurrent == this) gCurrent = previous_;
}

FrameLoop* FrameLoop::Current() { return gCurrent; }

Connection FrameLoop::On(Phase phase, std::function<void()> callback) {
    return phases_[static_cast<std::size_t>(phase)].Add(std::move(callback));
}

Connection FrameLoop::OnQuit(std::function<void()> callback) {
    return quit_.Add(std::move(callback));
}

void FrameLoop::RunFrame() {
    const auto now = std::chrono::steady_clock::now();
    double unscaled = 0.0;
    double real = 0.0;
    if (mode_ == ClockMode::Virtual) {
        unscaled = real = virtualFrameSeconds_;
    } else {
        // The first frame has no earlier start to measure from, so it takes the nominal length:
        // 1/60 s at a target of 60, or kVirtualFrameSeconds when unpaced.
        const double nominal = targetFrameRate_ > 0 ? 1.0 / targetFrameRate_ : kVirtualFrameSeconds;
        real = started_ ? std::chrono::duration<double>(now - lastFrameStart_).count() : nominal;
        // Only the game delta is capped: with the default limit, a stall of 2 s gives real = 2.0
        // but unscaled = 1/3.
        unscaled = std::min(real, maximumDeltaTime_);
    }
    started_ = true;
    lastFrameStart_ = now;

    clock_.BeginFrame(unscaled, real);
    RunPhase(Phase::BeginFrame);
    dispatcher_.Drain();
    while (clock_.NextFixedStep()) {
        RunPhase(Phase::FixedUpdate);
        RunPhase(Phase::AfterFixed);
    }
    RunPhase(Phase::Update);
    RunPhase(Phase::LateUpdate);
    RunPhase(Phase::Render);
    RunPhase(Phase::EndOfFrame);

    if (mode_ == ClockMode::Real && targetFrameRate_ > 0) {
        // The budget counts from the frame's start, so the work done is deducted: at 30 frames a
        // second, 10 ms of work leaves about 23 ms to sleep.
        const auto budget = std::chrono::duration<double>(1.0 / targetFrameRate_);
        const auto elapsed = std::chrono::steady_clock::now() - now;
        if (elapsed < budget) std::this_thread::sleep_for(budget - elapsed);
    }
}

std::int64_t FrameLoop::Run(std::int64_t maxFrames) {
    std::int64_t frames = 0;
    // The quit flag is read only between frames, so a request made inside a phase lets the later
    // phases finish. With maxFrames at 0 no frame runs, yet the quit notification still fires.
    while (!quitRequested_ && (maxFrames < 0 || frames < maxFrames)) {
        RunFrame();
        ++frames;
    }
    NotifyQuit();
    return frames;
}

void FrameLoop::NotifyQuit() {
    if (quitNotified_) return;
    // Set before the callbacks run, so one that calls NotifyQuit again returns at once instead of
    // recursing.
    quitNotified_ = true;
    quit_.Invoke();
}

}  // namespace terrarch::engine::app
