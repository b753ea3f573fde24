// TimeSchedulerService: calls each registered client every frame once game time has reached its time.
#pragma once

#include <functional>
#include <utility>

#include "game/core/scheduler_service.hpp"

namespace terrarch::core {

using ITimeSchedulerService = ISchedulerService<ITimeScheduled>;

class TimeScheduleObserver final : public ScheduleObserver<TimeScheduleObserver, ITimeScheduled> {
public:
    using ScheduleObserver::ScheduleObserver;
};

/// A due client stays registered and is called on every tick until its registration is disposed.
class TimeSchedulerService final : public ASchedulerService<TimeScheduleObserver, ITimeScheduled> {
public:
    /// `gameTime` reads the scaled game time in seconds (the time provider's Time).
    explicit TimeSchedulerService(std::function<float()> gameTime) : gameTime_(std::move(gameTime)) {}

    void Tick() override;

private:
    std::function<float()> gameTime_;
};

}  // namespace terrarch::core
