// TimeSchedulerService: the per-frame walk over the registrations.
#include "game/core/time_scheduler.hpp"

namespace terrarch::core {

void TimeSchedulerService::Tick() {
    const float t = gameTime_();
    if (Observer == nullptr) return;
    ForEachFromBack([t](TimeScheduleObserver& observer) {
        if (t >= observer.Client().ScheduledTime()) observer.Schedule();
    });
}

}  // namespace terrarch::core
