// The clear-all notification of the command pools.
#include "game/ecs/core/commands_buffer.hpp"

namespace terrarch::ecs::core {

ClearAllNotification& CommandsPoolUtils::ClearAllPools() {
    static ClearAllNotification notification;
    return notification;
}

}  // namespace terrarch::ecs::core
