// PointSchedulerService: adds points to each client per whole second of game time and calls it once its
// points reach the requirement.
#pragma once

#include <functional>
#include <utility>

#include "game/core/scheduler_service.hpp"

namespace terrarch::core {

using IPointSchedulerService = ISchedulerService<IPointScheduled>;

class PointScheduleObserver final : public ScheduleObserver<PointScheduleObserver, IPointScheduled> {
public:
    using ScheduleObserver::ScheduleObserver;
};

/// Counts whole seconds since the last counted one; the fraction carries over to the next frame.
class PointSchedulerService final : public ASchedulerService<PointScheduleObserver, IPointScheduled> {
public:
    /// `gameTime` reads the scaled game time in seconds (the time provider's Time).
    explicit PointSchedulerService(std::function<float()> gameTime) : gameTime_(std::move(gameTime)) {}

    void Tick() override;
    /// Game time up to which whole seconds have been counted.
    float LastStepTime() const { return lastStepTime_; }

private:
    std::function<float()> gameTime_;
    float lastStepTime_ = 0.0f;
};

}  // namespace terrarch::core
