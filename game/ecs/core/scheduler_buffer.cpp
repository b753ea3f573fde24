// The clear-all notification of the task buffers.
#include "game/ecs/core/scheduler_buffer.hpp"

namespace terrarch::ecs::core {

ClearAllNotification& SchedulerTaskUtils::ClearAllPools() {
    static ClearAllNotification notification;
    return notification;
}

}  // namespace terrarch::ecs::core
