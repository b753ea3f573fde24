// The local notification service.
#include "game/platform/local_notification_service.hpp"

#include "game/platform/analytics_events.hpp"

namespace terrarch::platform::Impls {

namespace {

using std::chrono::hours;

/// `time` moves to `target` of its day when its time of day lies in [start, end].
bool ShiftWithin(NotificationTime& time, std::chrono::days day, NotificationTime::duration timeOfDay,
                 NotificationTime::duration start, NotificationTime::duration end,
                 NotificationTime::duration target) {
    if (start <= timeOfDay && timeOfDay <= end) {
        time = NotificationTime(day) + target;
        return true;
    }
    return false;
}

}  // namespace

void LocalNotificationService::Initialize() {
    manager_.Initialize({GameNotificationChannel(kChannelId, "baseChanel", "mainChanel")});
    if (manager_.GetNotificationIntentData())
        AnalyticsEvents::Notification(ENotificationType::Local, ENotificationPlace::EnergyRestored,
                                      ENotificationEvent::Opened);
}

NotificationTime LocalNotificationService::ShiftTime(NotificationTime time) {
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const NotificationTime::duration timeOfDay = time - day;
    // the night's test: written as start <= time <= end with start 23:00 after end 09:00, which no time
    // meets, so the night is never moved (kept as the game has always behaved)
    if (ShiftWithin(time, day.time_since_epoch(), timeOfDay, hours(23), hours(9), hours(9))) return time;
    if (ShiftWithin(time, day.time_since_epoch(), timeOfDay, hours(11), hours(13), hours(13))) return time;
    ShiftWithin(time, day.time_since_epoch(), timeOfDay, hours(15), hours(20), hours(20));
    return time;
}

std::int32_t LocalNotificationService::SendNotification(const std::string& title, const std::string& text) {
    return ScheduleNotification(title, text, clock_());
}

std::int32_t LocalNotificationService::ScheduleNotification(const std::string& title, const std::string& text,
                                                            NotificationTime sendTime) {
    GameNotificationPtr notification = manager_.CreateNotification();
    if (!notification) return -1;
    notification->DeliveryTime = ShiftTime(sendTime);
    notification->Title = title;
    notification->Body = text;
    notification->Id = static_cast<std::int32_t>(notificationsIds_.size());
    if (!manager_.ScheduleNotification(notification) || !notification->Id) return -1;
    notificationsIds_.push_back(*notification->Id);
    return *notification->Id;
}

}  // namespace terrarch::platform::Impls
