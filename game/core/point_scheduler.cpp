// PointSchedulerService: whole-second steps and the per-frame walk over the registrations.
#include "game/core/point_scheduler.hpp"

#include <cmath>

#include "game/core/tile_math.hpp"

namespace terrarch::core {

// Turns elapsed game time into whole steps and credits each registered client with steps times its
// Step, scheduling those that reach their required points.
void PointSchedulerService::Tick() {
    const float t = gameTime_();
    const std::int32_t steps = tile_math::TruncateToInt32(std::floor(double(t - lastStepTime_)));
    if (steps == 0) return;
    // Advancing by whole steps keeps the fraction: from 10 to 12.7 gives 2 steps and leaves 0.7
    // pending. It precedes the observer check, so time without registrations is not credited
    // later.
    lastStepTime_ += static_cast<float>(steps);
    if (Observer == nullptr) return;
    ForEachFromBack([steps](PointScheduleObserver& observer) {
        IPointScheduled& client = observer.Client();
        // Computed in 64 bits so the product cannot overflow before it is wrapped.
        const std::int64_t points =
            std::int64_t{client.CurrentPoints()} + std::int64_t{steps} * client.Step();
        client.SetCurrentPoints(tile_math::Wrap32(points));
        if (client.CurrentPoints() >= client.RequiredPoints()) observer.Schedule();
    });
}

}  // namespace terrarch::core
