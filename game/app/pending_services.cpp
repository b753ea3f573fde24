// The stand-in services of the game scene.
#include "game/app/pending_services.hpp"

#include <utility>

#include "engine/app/log.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/rx/subject.hpp"
#include "game/data/particle_effect_type.hpp"

namespace terrarch::app {

bool PendingTutorialService::IsFirstStart() const {
    if (!std::exchange(told_, true))
        engine::app::Log::Info("[PendingTutorialService] The tutorial is not built yet: no first start");
    return false;
}

std::optional<platform::NotificationIntentData> PendingGameNotificationsManager::GetNotificationIntentData() const {
    if (!std::exchange(told_, true))
        engine::app::Log::Info("[PendingGameNotificationsManager] No local notifications yet: none opened the game");
    return std::nullopt;
}

engine::rx::Observable<platform::ERequestReviewStatus> PendingAppReviewService::RequestReview() {
    return engine::rx::Empty<platform::ERequestReviewStatus>();
}

engine::rx::Observable<platform::ELaunchReviewStatus> PendingAppReviewService::LaunchReview() {
    return engine::rx::Empty<platform::ELaunchReviewStatus>();
}

std::int32_t PendingLocalNotificationService::ScheduleNotification(const std::string& title,
                                                                   const std::string&,
                                                                   platform::NotificationTime) {
    if (requests_++ == 0)
        engine::app::Log::Info(
            "[PendingLocalNotificationService] No local notifications yet: '{}' is not scheduled", title);
    return -1;
}

void PendingSocialViewerService::SetTransitionCompleted() {
    prefs_.SetInt(kIsCompletedKey, 1);
    prefs_.Save();
}

}  // namespace terrarch::app
