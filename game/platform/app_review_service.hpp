// The store review prompt: counters in the player preferences decide at start whether this run asks, and
// the store's wrapper does the asking. The desktop's wrapper asks nothing.
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/platform/app_review.hpp"

namespace terrarch::engine::app {
class PlayerPrefsStore;
}

namespace terrarch::platform {

class IAppReviewPlatformWrapper {
  public:
    virtual ~IAppReviewPlatformWrapper() = default;
    virtual bool IsCanReviewApp() const = 0;
    virtual engine::rx::Observable<ERequestReviewStatus> RequestReview() = 0;
    virtual engine::rx::Observable<ELaunchReviewStatus> LaunchReview() = 0;
};

/// Stores without a review of their own, and the desktop: nothing can be reviewed, both steps answer
/// ExternalError at once.
class EmptyAppReviewWrapper final : public IAppReviewPlatformWrapper {
  public:
    using Contracts = engine::di::Contracts<IAppReviewPlatformWrapper>;
    bool IsCanReviewApp() const override { return false; }
    engine::rx::Observable<ERequestReviewStatus> RequestReview() override;
    engine::rx::Observable<ELaunchReviewStatus> LaunchReview() override;
};

namespace Impls {

class AppReviewService final : public IAppReviewService, public engine::di::IInitializable {
  public:
    static constexpr const char* REVIEW_COMPLETED = "AppReview.Completed";
    static constexpr const char* REVIEW_ATTEMPTS_COUNTER_KEY = "AppReview.Attempts.Counter";
    static constexpr const char* LAUNCH_COUNTER_KEY = "AppReview.Luanch.Counter";
    struct Settings {
        std::int32_t ReviewAfterLaunchCount = 3;  // launches between two prompts
        std::int32_t ReviewAttemptsCount = 2;     // prompts at most
    };
    using Contracts = engine::di::Contracts<IAppReviewService>;
    AppReviewService(IAppReviewPlatformWrapper& wrapper, engine::app::PlayerPrefsStore& prefs,
                     Settings settings)
        : wrapper_(wrapper), prefs_(prefs), settings_(settings) {}

    /// Counts this launch and decides whether it asks.
    void Initialize() override;
    bool NeedAppReview() const override { return needAppReview_; }
    engine::rx::Observable<ERequestReviewStatus> RequestReview() override;
    engine::rx::Observable<ELaunchReviewStatus> LaunchReview() override;
    void ReviewComplete() override;

  private:
    IAppReviewPlatformWrapper& wrapper_;
    engine::app::PlayerPrefsStore& prefs_;
    Settings settings_;
    bool needAppReview_ = false;
};

}  // namespace Impls
}  // namespace terrarch::platform
