// ILocalNotificationService: the operating system's local notifications, as the game asks for them.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace terrarch::platform {

/// A local wall-clock date and time (the same clock as the game's date-time provider).
using NotificationTime = std::chrono::local_time<std::chrono::system_clock::duration>;

class ILocalNotificationService {
  public:
    virtual ~ILocalNotificationService() = default;
    /// Schedules a notification with that title and text for the local time `sendTime` (moved out of the
    /// quiet hours by the service); its id, or -1 when none could be scheduled.
    virtual std::int32_t ScheduleNotification(const std::string& title, const std::string& text,
                                              NotificationTime sendTime) = 0;
    /// Dismisses the app's notifications the system already shows.
    virtual void CancelDeliveredNotification() = 0;
};

}  // namespace terrarch::platform
