// The review service and the empty wrapper.
#include "game/platform/app_review_service.hpp"

#include "engine/app/log.hpp"
#include "engine/app/player_prefs.hpp"

namespace terrarch::platform {

// Decides at start whether to offer a review and forwards review requests to a platform wrapper,
// logging each status. The decision rests on counters kept in the preferences, so it carries over
// between runs. The empty wrapper answers both calls with ExternalError.
engine::rx::Observable<ERequestReviewStatus> EmptyAppReviewWrapper::RequestReview() {
    return engine::rx::Return(ERequestReviewStatus::ExternalError);
}

engine::rx::Observable<ELaunchReviewStatus> EmptyAppReviewWrapper::LaunchReview() {
    return engine::rx::Return(ELaunchReviewStatus::ExternalError);
}

namespace Impls {

// Call once per run, as each call counts a launch. With ReviewAfterLaunchCount 3 and
// ReviewAttemptsCount 2, launches 3 and 6 use the two attempts, and later ones stop at the
// attempts check.
void AppReviewService::Initialize() {
    if (prefs_.HasKey(REVIEW_COMPLETED)) return;
    const std::int32_t attempts = prefs_.GetInt(REVIEW_ATTEMPTS_COUNTER_KEY, 0);
    if (attempts >= settings_.ReviewAttemptsCount) return;
    const std::int32_t launches = prefs_.GetInt(LAUNCH_COUNTER_KEY, 0) + 1;
    prefs_.SetInt(LAUNCH_COUNTER_KEY, launches);
    // Saved before the next return, or launches below the threshold would not add up across runs.
    prefs_.Save();
    if (launches < settings_.ReviewAfterLaunchCount) return;
    prefs_.SetInt(REVIEW_ATTEMPTS_COUNTER_KEY, attempts + 1);
    prefs_.SetInt(LAUNCH_COUNTER_KEY, 0);
    prefs_.Save();
    // The attempt is already saved, so it is spent even if the wrapper answers no.
    needAppReview_ = wrapper_.IsCanReviewApp();
}

engine::rx::Observable<ERequestReviewStatus> AppReviewService::RequestReview() {
    // The status is logged as it passes through and reaches the subscriber unchanged.
    return wrapper_.RequestReview().Select([](ERequestReviewStatus status) {
        engine::app::Log::Info("[{}] RequestReview: {}", "AppReviewService", ToString(status));
        return status;
    });
}

engine::rx::Observable<ELaunchReviewStatus> AppReviewService::LaunchReview() {
    return wrapper_.LaunchReview().Select([](ELaunchReviewStatus status) {
        engine::app::Log::Info("[{}] LaunchReview: {}", "AppReviewService", ToString(status));
        return status;
    });
}

void AppReviewService::ReviewComplete() {
    // Initialize tests only that this key exists, not its value.
    prefs_.SetInt(REVIEW_COMPLETED, 1);
    prefs_.Save();
}

}  // namespace Impls
}  // namespace terrarch::platform
