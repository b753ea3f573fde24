// The desktop's notifications: while the game runs, each notification handed over is shown when due
// through "notify-send" (libnotify), or only logged without a display or without that program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/connection.hpp"
#include "game/platform/local_notifications.hpp"

namespace terrarch::platform {

class IProgramLauncher;

class DesktopNotificationsPlatform final : public IGameNotificationsPlatform {
  public:
    static constexpr const char* kProgram = "notify-send";
    /// `launcher` null, or `hasDisplay` false: the notifications are only logged.
    DesktopNotificationsPlatform(IProgramLauncher* launcher, bool hasDisplay)
        : launcher_(launcher), hasDisplay_(hasDisplay) {}

    [[nodiscard]] engine::app::Connection OnNotificationReceived(
        std::function<void(const GameNotificationPtr&)> callback) override {
        return received_.Add(std::move(callback));
    }
    void RegisterChannel(const GameNotificationChannel& channel) override;
    GameNotificationPtr CreateNotification() override;
    /// Keeps it until it is due; one with the id of a kept one takes its place, one without gets the next
    /// id of this platform.
    void ScheduleNotification(const GameNotificationPtr& notification) override;
    void CancelNotification(std::int32_t notificationId) override;
    /// A shown notification stays with the desktop: nothing to take back.
    void DismissNotification(std::int32_t) override {}
    void CancelAllScheduledNotifications() override { scheduled_.clear(); }
    void DismissAllDisplayedNotifications() override {}
    void OnForeground() override {}
    void OnBackground() override {}
    /// A desktop notification does not open the game.
    std::optional<NotificationIntentData> GetNotificationIntentData() override { return std::nullopt; }
    /// Shows each kept one whose time has come, in the order they were handed over, then tells.
    void Update(NotificationTime now) override;

    const std::vector<GameNotificationPtr>& Scheduled() const { return scheduled_; }

  private:
    void Show(const GameNotification& notification);

    IProgramLauncher* launcher_;
    bool hasDisplay_;
    bool toldMissing_ = false;
    std::string defaultChannelId_;
    std::int32_t nextId_ = 1;
    std::vector<GameNotificationPtr> scheduled_;
    engine::app::CallbackList<const GameNotificationPtr&> received_;
};

}  // namespace terrarch::platform
