// Periodic system bases.
#include "game/ecs/core/interval_systems.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/rx/frame_streams.hpp"

namespace terrarch::ecs::core {

// Adds each frame's Delta() to an accumulator and runs one UpdateInterval per whole interval held
// in it; the other base turns active from a next-frame callback.
IntervalExecuteSystem::IntervalExecuteSystem(const ITimeProvider& timeProvider, float interval,
                                             std::string_view className)
    : timeProvider_(timeProvider), className_(className), accumulator_(interval) {
    Interval(interval);
}

void IntervalExecuteSystem::Interval(float interval) {
    // The negated test also rejects NaN, and an interval of zero would keep the loop in Update
    // from ending.
    if (!(interval > 0.0f))
        throw std::invalid_argument(fmt::format("[{}] Interval must be greater then zero", className_));
    interval_ = interval;
}

void IntervalExecuteSystem::Update() {
    accumulator_ += Delta();
    // both fields are read anew at each test: a step may change the interval
    while (accumulator_ >= interval_) {
        // Subtracted rather than zeroed: with interval 0.5 and 1.2 accumulated, two steps run and
        // 0.2 carries over.
        accumulator_ -= interval_;
        UpdateInterval();
    }
}

void AActiveAfterFrameExecuteSystem::Initialize() {
    activation_ =
        engine::rx::NextFrame(engine::rx::FrameCountType::Update).Subscribe([this] { isActive_ = true; });
}

void AActiveAfterFrameExecuteSystem::Dispose() {
    activation_.Dispose();
    isActive_ = false;
}

}  // namespace terrarch::ecs::core
