// Services the game scene binds for subsystems that are not built yet, each doing only what its contract
// can promise without them. Each goes when its subsystem lands.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/platform/app_review.hpp"
#include "game/platform/local_notifications.hpp"
#include "game/platform/shell_services.hpp"
#include "game/platform/game_notifications.hpp"
#include "game/progression/contracts/tutorial_service.hpp"

namespace terrarch::engine::app {
class PlayerPrefsStore;
}

namespace terrarch::app {

/// Until the tutorial lands it never runs: `IsFirstStart` is false, and the first question says so once.
class PendingTutorialService final : public progression::ITutorialService {
  public:
    using Contracts = engine::di::Contracts<progression::ITutorialService>;
    bool IsFirstStart() const override;

  private:
    mutable bool told_ = false;
};

/// Until the local notifications land no notification opened the application; the first question says so
/// once.
class PendingGameNotificationsManager final : public platform::IGameNotificationsManager {
  public:
    using Contracts = engine::di::Contracts<platform::IGameNotificationsManager>;
    std::optional<platform::NotificationIntentData> GetNotificationIntentData() const override;

  private:
    mutable bool told_ = false;
};

/// Until the store review lands no review is due: `NeedAppReview` is false and both streams complete at
/// once without a status.
class PendingAppReviewService final : public platform::IAppReviewService {
  public:
    using Contracts = engine::di::Contracts<platform::IAppReviewService>;
    bool NeedAppReview() const override { return false; }
    engine::rx::Observable<platform::ERequestReviewStatus> RequestReview() override;
    engine::rx::Observable<platform::ELaunchReviewStatus> LaunchReview() override;
    void ReviewComplete() override {}
};

/// Until the social viewer lands the invite is never offered; a completed transition is still remembered
/// under "Discord.IsCompleted" in the player preferences.
class PendingSocialViewerService final : public platform::ISocialViewerService {
  public:
    static constexpr const char* kIsCompletedKey = "Discord.IsCompleted";
    using Inject = engine::di::Inject<engine::app::PlayerPrefsStore&>;
    using Contracts = engine::di::Contracts<platform::ISocialViewerService>;
    explicit PendingSocialViewerService(engine::app::PlayerPrefsStore& prefs) : prefs_(prefs) {}
    void SetTransitionCompleted() override;

  private:
    engine::app::PlayerPrefsStore& prefs_;
};

/// Until the platform's notifications land nothing is scheduled: each request is refused (id -1), the first
/// one is logged.
class PendingLocalNotificationService final : public platform::ILocalNotificationService {
  public:
    using Contracts = engine::di::Contracts<platform::ILocalNotificationService>;
    std::int32_t ScheduleNotification(const std::string& title, const std::string& text,
                                      platform::NotificationTime sendTime) override;
    void CancelDeliveredNotification() override {}
    std::int32_t RequestCount() const { return requests_; }

  private:
    std::int32_t requests_ = 0;
};

}  // namespace terrarch::app
