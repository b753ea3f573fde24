// The local notifications as the screens ask about them: the one the application was opened through.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace terrarch::platform {

/// What a delivered notification carried when the player opened the application through it.
struct NotificationIntentData {
    std::int32_t Id = 0;
    std::string Title;
};

class IGameNotificationsManager {
  public:
    virtual ~IGameNotificationsManager() = default;
    /// The notification the application was opened through, or none.
    virtual std::optional<NotificationIntentData> GetNotificationIntentData() const = 0;
};

}  // namespace terrarch::platform
