// The game's local notifications: one channel, times of day shifted to fixed hours, ids counted from 0
// each run, and the analytics event of a start through a notification.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/platform/local_notifications.hpp"

namespace terrarch::platform {

class ILocalNotificationService {
  public:
    virtual ~ILocalNotificationService() = default;
    /// Schedules for now.
    virtual std::int32_t SendNotification(const std::string& title, const std::string& text) = 0;
    /// The id of the scheduled notification, or -1 when it got none.
    virtual std::int32_t ScheduleNotification(const std::string& title, const std::string& text,
                                              NotificationTime sendTime) = 0;
    virtual void CancelDeliveredNotification() = 0;
    virtual void CancelNotification(std::int32_t id) = 0;
    virtual void DeleteAllNotifications() = 0;
};

namespace Impls {

class LocalNotificationService final : public ILocalNotificationService, public engine::di::IInitializable {
  public:
    static constexpr const char* kChannelId = "chanel_0";
    using Contracts = engine::di::Contracts<ILocalNotificationService>;
    LocalNotificationService(GameNotificationsManager& manager, NotificationClock clock)
        : manager_(manager), clock_(std::move(clock)) {}

    /// The channel; a start through a notification is told to analytics.
    void Initialize() override;
    std::int32_t SendNotification(const std::string& title, const std::string& text) override;
    std::int32_t ScheduleNotification(const std::string& title, const std::string& text,
                                      NotificationTime sendTime) override;
    void CancelDeliveredNotification() override { manager_.DismissAllNotifications(); }
    void CancelNotification(std::int32_t id) override { manager_.CancelNotification(id); }
    void DeleteAllNotifications() override { manager_.CancelAllNotifications(); }

    /// 11:00 to 13:00 becomes 13:00, 15:00 to 20:00 becomes 20:00 (both ends included), the day kept.
    static NotificationTime ShiftTime(NotificationTime time);

  private:
    GameNotificationsManager& manager_;
    NotificationClock clock_;
    std::vector<std::int32_t> notificationsIds_;
};

}  // namespace Impls
}  // namespace terrarch::platform
