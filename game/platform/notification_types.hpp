// The kinds, places and moments of the local notifications, as the analytics events name them.
#pragma once

#include <cstdint>

#include "game/core/enum_traits.hpp"

namespace terrarch::platform {

#define TERRARCH_NOTIFICATION_TYPES(X) X(Local, 0) X(Remote, 1)
TERRARCH_DEFINE_ENUM(ENotificationType, std::int32_t, TERRARCH_NOTIFICATION_TYPES)
#undef TERRARCH_NOTIFICATION_TYPES

#define TERRARCH_NOTIFICATION_PLACES(X) X(EnergyRestored, 0)
TERRARCH_DEFINE_ENUM(ENotificationPlace, std::int32_t, TERRARCH_NOTIFICATION_PLACES)
#undef TERRARCH_NOTIFICATION_PLACES

#define TERRARCH_NOTIFICATION_EVENTS(X) X(Scheduled, 0) X(Opened, 1)
TERRARCH_DEFINE_ENUM(ENotificationEvent, std::int32_t, TERRARCH_NOTIFICATION_EVENTS)
#undef TERRARCH_NOTIFICATION_EVENTS

}  // namespace terrarch::platform
