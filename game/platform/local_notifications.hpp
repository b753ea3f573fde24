// The local notifications package: channels, notifications, the pending list with its queue mode, badge
// numbering and the file "notifications.bin" that carries the pending ones across focus changes and runs.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/platform/game_notifications.hpp"

namespace terrarch::platform {

/// A local date and time, as the date provider gives it.
using NotificationTime = std::chrono::local_time<std::chrono::system_clock::duration>;
/// Now, in local time.
using NotificationClock = std::function<NotificationTime()>;

enum class NotificationStyle : std::int32_t { None = 0, NoSound = 2, Default = 3, Popup = 4 };
enum class PrivacyMode : std::int32_t { Secret = -1, Private = 0, Public = 1 };

struct GameNotificationChannel {
    GameNotificationChannel(std::string id, std::string name, std::string description)
        : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}
    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::vector<std::int64_t> VibrationPattern;
};

/// One notification; every field may be absent but the scheduled flag.
class GameNotification {
  public:
    std::optional<std::int32_t> Id;
    std::string Title;
    std::string Body;
    std::string Subtitle;
    std::string Group;  // the channel's id
    std::optional<std::int32_t> BadgeNumber;
    std::optional<NotificationTime> DeliveryTime;
    bool Scheduled() const { return scheduled_; }
    void MarkScheduled() { scheduled_ = true; }

  private:
    bool scheduled_ = false;
};
using GameNotificationPtr = std::shared_ptr<GameNotification>;

struct PendingNotification {
    /// Throws std::invalid_argument naming "notification" without one.
    explicit PendingNotification(GameNotificationPtr notification);
    bool Reschedule = false;
    GameNotificationPtr Notification;
};
using PendingNotificationPtr = std::shared_ptr<PendingNotification>;

/// The operating system's side.
class IGameNotificationsPlatform {
  public:
    virtual ~IGameNotificationsPlatform() = default;
    /// Hears each notification the system delivered.
    [[nodiscard]] virtual engine::app::Connection OnNotificationReceived(
        std::function<void(const GameNotificationPtr&)> callback) = 0;
    /// Registers a channel; the first becomes the default of new notifications.
    virtual void RegisterChannel(const GameNotificationChannel& channel) = 0;
    /// A new notification on the default channel.
    virtual GameNotificationPtr CreateNotification() = 0;
    virtual void ScheduleNotification(const GameNotificationPtr& notification) = 0;
    virtual void CancelNotification(std::int32_t notificationId) = 0;
    virtual void DismissNotification(std::int32_t notificationId) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
    virtual std::optional<NotificationIntentData> GetNotificationIntentData() = 0;
    /// Once a frame: delivers what is due.
    virtual void Update(NotificationTime now) = 0;
};

/// The file's bytes: version 0, the count, then each notification (id, four strings, badge, ticks of its
/// local delivery time). Throws std::invalid_argument for a notification without a delivery time.
std::vector<std::uint8_t> WriteNotifications(std::span<const GameNotificationPtr> notifications);
/// The notifications of `bytes`, made through `platform`; none (logged) when the bytes are not such a
/// file: a count below 0 or more than the bytes can hold, a length past the end, a varint over 5 bytes, a
/// flag byte other than 0 or 1, ticks outside the calendar, or bytes left over.
std::optional<std::vector<GameNotificationPtr>> ReadNotifications(std::span<const std::uint8_t> bytes,
                                                                  IGameNotificationsPlatform& platform);

class IPendingNotificationsSerializer {
  public:
    virtual ~IPendingNotificationsSerializer() = default;
    virtual void Serialize(const std::vector<PendingNotificationPtr>& notifications) = 0;
    /// None when there is no file (or it does not read).
    virtual std::optional<std::vector<GameNotificationPtr>> Deserialize(
        IGameNotificationsPlatform& platform) = 0;
};

/// The file at one path, written whole through a temporary file.
class DefaultSerializer final : public IPendingNotificationsSerializer {
  public:
    explicit DefaultSerializer(std::filesystem::path path) : path_(std::move(path)) {}
    /// Notifications without a delivery time are left out.
    void Serialize(const std::vector<PendingNotificationPtr>& notifications) override;
    std::optional<std::vector<GameNotificationPtr>> Deserialize(
        IGameNotificationsPlatform& platform) override;

  private:
    std::filesystem::path path_;
};

/// Flags of the manager's mode.
enum class OperatingMode : std::int32_t {
    NoQueue = 0,
    Queue = 1,
    ClearOnForegrounding = 2,
    QueueAndClear = 3,
    RescheduleAfterClearing = 4,
    QueueClearAndReschedule = 7,
};

/// Keeps the pending notifications and hands them to the platform; main thread only.
class GameNotificationsManager final : public IGameNotificationsManager,
                                       public engine::di::ITickable,
                                       public engine::di::IDisposable {
  public:
    static constexpr std::string_view kDefaultFilename = "notifications.bin";
    static constexpr std::chrono::seconds kMinimumNotificationTime{2};
    using PlatformFactory = std::function<std::unique_ptr<IGameNotificationsPlatform>()>;
    using Contracts = engine::di::Contracts<IGameNotificationsManager>;

    GameNotificationsManager(OperatingMode mode, bool autoBadging, PlatformFactory platformFactory,
                             NotificationClock clock,
                             std::unique_ptr<IPendingNotificationsSerializer> serializer);
    ~GameNotificationsManager() override;

    /// Makes the platform, registers the channels, reads the saved ones. Twice throws std::logic_error
    /// "NotificationsManager already initialized.".
    void Initialize(const std::vector<GameNotificationChannel>& channels);
    bool Initialized() const { return initialized_; }
    // Each of these throws std::logic_error "Must call Initialize() first." before Initialize.
    GameNotificationPtr CreateNotification();
    PendingNotificationPtr ScheduleNotification(const GameNotificationPtr& notification);
    void CancelNotification(std::int32_t notificationId);
    void CancelAllNotifications();
    void DismissNotification(std::int32_t notificationId);
    void DismissAllNotifications();
    std::optional<NotificationIntentData> GetNotificationIntentData() const override;

    /// The platform's deliveries, then the queue's expired ones.
    void Tick() override;
    void OnFocusChanged(bool hasFocus);
    /// The end counts once as losing the focus, so the pending ones are saved.
    void Dispose() override;

    const std::vector<PendingNotificationPtr>& PendingNotifications() const { return pending_; }
    [[nodiscard]] engine::app::Connection OnLocalNotificationDelivered(
        std::function<void(const PendingNotification&)> callback);
    [[nodiscard]] engine::app::Connection OnLocalNotificationExpired(
        std::function<void(const PendingNotification&)> callback);
    /// The id a queued notification without one gets: FNV-1a of the time "yyMMddHHmmssffffff", 31 bits.
    static std::int32_t QueuedNotificationId(NotificationTime now);

  private:
    bool Has(OperatingMode flag) const;
    void RequireInitialized() const;
    void OnFocusLost();
    void OnForegrounding();
    void OnNotificationReceived(const GameNotificationPtr& delivered);

    OperatingMode mode_;
    bool autoBadging_;
    PlatformFactory platformFactory_;
    NotificationClock clock_;
    std::unique_ptr<IPendingNotificationsSerializer> serializer_;
    std::unique_ptr<IGameNotificationsPlatform> platform_;
    std::vector<PendingNotificationPtr> pending_;
    bool initialized_ = false;
    bool inForeground_ = true;
    bool disposed_ = false;
    engine::app::CallbackList<const PendingNotification&> delivered_;
    engine::app::CallbackList<const PendingNotification&> expired_;
    engine::app::Connection received_;
    engine::app::Connection focus_;
};

}  // namespace terrarch::platform
