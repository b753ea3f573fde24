// The desktop's notifications.
#include "game/platform/desktop_notifications.hpp"

#include <algorithm>

#include "engine/app/log.hpp"
#include "game/platform/shell_services.hpp"

namespace terrarch::platform {

// Keeps the first non-empty channel id and ignores later ones; CreateNotification puts it into
// each new notification as its Group.
void DesktopNotificationsPlatform::RegisterChannel(const GameNotificationChannel& channel) {
    if (defaultChannelId_.empty()) defaultChannelId_ = channel.Id;
}

GameNotificationPtr DesktopNotificationsPlatform::CreateNotification() {
    auto notification = std::make_shared<GameNotification>();
    notification->Group = defaultChannelId_;
    return notification;
}

void DesktopNotificationsPlatform::ScheduleNotification(const GameNotificationPtr& notification) {
    if (!notification) return;
    // An id the caller brings also pushes the counter past itself, so that ids given out later do
    // not repeat it: with nextId_ at 1, id 7 moves it to 8, and the next notification without an
    // id gets 8.
    if (notification->Id) {
        CancelNotification(*notification->Id);
        nextId_ = std::max(nextId_, *notification->Id + 1);
    } else {
        notification->Id = nextId_++;
    }
    notification->MarkScheduled();
    scheduled_.push_back(notification);
}

void DesktopNotificationsPlatform::CancelNotification(std::int32_t notificationId) {
    std::erase_if(scheduled_, [&](const GameNotificationPtr& n) { return n->Id == notificationId; });
}

void DesktopNotificationsPlatform::Update(NotificationTime now) {
    // The due ones leave scheduled_ before any is shown or told, since a listener may schedule or
    // cancel and so change that list. One without a delivery time is due at the first update.
    std::vector<GameNotificationPtr> due;
    std::erase_if(scheduled_, [&](const GameNotificationPtr& n) {
        const bool isDue = !n->DeliveryTime || *n->DeliveryTime <= now;
        if (isDue) due.push_back(n);
        return isDue;
    });
    for (const GameNotificationPtr& n : due) {
        Show(*n);
        received_.Invoke(n);
    }
}

void DesktopNotificationsPlatform::Show(const GameNotification& notification) {
    if (hasDisplay_ && launcher_ && !toldMissing_) {
        // "--" first: a title that starts with "-" is a title, not an option
        if (launcher_->Launch({kProgram, "--app-name=Terrarch", "--", notification.Title, notification.Body}))
            return;
        // One failed launch ends the tries for this object's life: the warning comes once, and
        // later notifications go straight to the log.
        toldMissing_ = true;
        engine::app::Log::Warning(
            "[DesktopNotificationsPlatform] {} cannot be started (libnotify-bin): notifications "
            "are only logged",
            kProgram);
    }
    engine::app::Log::Info("[DesktopNotificationsPlatform] Notification: {}: {}", notification.Title,
                           notification.Body);
}

}  // namespace terrarch::platform
