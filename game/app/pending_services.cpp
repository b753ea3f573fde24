// The stand-in services of the game scene.
#include "game/app/pending_services.hpp"

#include "engine/app/log.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/rx/subject.hpp"
#include "game/data/particle_effect_type.hpp"

namespace terrarch::app {

void PendingBrushButtonView::NoteChange() {
    if (changes_++ == 0)
        engine::app::Log::Info("[PendingBrushButtonView] Draw mode is not shown yet: no brush button view");
}

void PendingBrushButtonView::SetBrushToggle(bool) {
    NoteChange();
}

void PendingBrushButtonView::SetDrawModeShown(bool) {
    NoteChange();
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
