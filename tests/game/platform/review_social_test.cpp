// The review prompt's counters and the social services: the invite's counts and the SDK start's lines.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"
#include "game/platform/app_review_service.hpp"
#include "game/platform/social_sdk.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/platform_services/discord_social_viewer.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::platform {
namespace {

using Impls::AppReviewService;

/// A store whose review can be asked for.
class AskingWrapper final : public IAppReviewPlatformWrapper {
  public:
    // True on every call, so with this wrapper it is the counters and the stored keys that decide
    // whether a launch asks.
    bool IsCanReviewApp() const override { return true; }
    engine::rx::Observable<ERequestReviewStatus> RequestReview() override {
        return engine::rx::Return(ERequestReviewStatus::Success);
    }
    engine::rx::Observable<ELaunchReviewStatus> LaunchReview() override {
        return engine::rx::Return(ELaunchReviewStatus::Success);
    }
};

/// Which of `launches` starts would ask, each start a new service over the same preferences.
template <typename Wrapper>
std::vector<int> AskingLaunches(int launches, AppReviewService::Settings settings,
                                const std::function<void(engine::app::PlayerPrefsStore&)>& before = {}) {
    // One folder serves the whole run. The stores are rebuilt for each launch, so a count survives
    // from one launch to the next only through what has been written here.
    terrarch::app::testing::TempDataFolder folder;
    if (before) {
        // The seeding store lives in its own block and is gone before the first launch opens
        // another. Save puts the seeded values into the folder, which is all that the loop's
        // stores share with this one.
        engine::app::PlayerPrefsStore prefs(folder.Path());
        before(prefs);
        prefs.Save();
    }
    std::vector<int> asked;
    for (int launch = 1; launch <= launches; ++launch) {
        // Store, wrapper and service are new in every pass and are destroyed in reverse order, so
        // the service goes before the two objects it was given. The loop itself calls no Save.
        engine::app::PlayerPrefsStore prefs(folder.Path());
        Wrapper wrapper;
        AppReviewService service(wrapper, prefs, settings);
        service.Initialize();
        // Asked once per launch and only after Initialize, which is where the launch is counted.
        // The numbers collected start at 1.
        if (service.NeedAppReview()) asked.push_back(launch);
    }
    return asked;
}

TEST(AppReview, TheThirdAndSixthLaunchesAskThenNoneAgain) {
    // With {3, 2} every third launch asks, at most twice: 3 and 6 do, while 9 and 12 are multiples
    // of three as well but come after both prompts are spent.
    EXPECT_EQ(AskingLaunches<AskingWrapper>(12, {3, 2}), (std::vector<int>{3, 6}));
    // the desktop's wrapper cannot ask, however the counts fall
    EXPECT_TRUE(AskingLaunches<EmptyAppReviewWrapper>(12, {3, 2}).empty());
    // a player who rated is never asked
    EXPECT_TRUE(AskingLaunches<AskingWrapper>(6, {3, 2}, [](engine::app::PlayerPrefsStore& p) {
                    // The stored value is 0, not the 1 that ReviewComplete writes, so having the
                    // key is enough to stop the prompt. Without it launches 3 and 6 would be in
                    // the list.
                    p.SetInt(AppReviewService::REVIEW_COMPLETED, 0);
                }).empty());
}

TEST(AppReview, CountersMoveOnlyWhileAPromptIsStillDue) {
    terrarch::app::testing::TempDataFolder folder;
    {
        engine::app::PlayerPrefsStore prefs(folder.Path());
        AskingWrapper wrapper;
        AppReviewService service(wrapper, prefs, {3, 2});
        service.Initialize();
        // The fallback of -1 tells a missing key from a stored count, so 1 here means that the
        // first start really wrote it.
        EXPECT_EQ(prefs.GetInt(AppReviewService::LAUNCH_COUNTER_KEY, -1), 1);
        service.ReviewComplete();
    }
    // A new store over the same folder, opened after the first one has gone out of scope, so the
    // values read below are those that reached the disk.
    engine::app::PlayerPrefsStore prefs(folder.Path());
    EXPECT_EQ(prefs.GetInt(AppReviewService::REVIEW_COMPLETED, 0), 1);
    AskingWrapper wrapper;
    AppReviewService service(wrapper, prefs, {3, 2});
    service.Initialize();
    EXPECT_EQ(prefs.GetInt(AppReviewService::LAUNCH_COUNTER_KEY, -1), 1);  // unchanged once rated
}

TEST(AppReview, TheEmptyWrapperAnswersExternalErrorAndTheServiceLogsIt) {
    std::vector<std::string> lines;
    // The sink writes into `lines` by reference. `lines` is declared first and therefore destroyed
    // after the connection; keep that order.
    engine::app::Connection sink = engine::app::Log::AddSink(
        [&](engine::app::LogLevel, std::string_view line) { lines.emplace_back(line); });
    terrarch::app::testing::TempDataFolder folder;
    engine::app::PlayerPrefsStore prefs(folder.Path());
    EmptyAppReviewWrapper wrapper;
    AppReviewService service(wrapper, prefs, {3, 2});
    std::vector<std::string> statuses;
    // The statuses are compared right after both Subscribe calls, with nothing run in between, so
    // the answers have to arrive during the subscription itself.
    engine::rx::Disposable request = service.RequestReview().Subscribe(
        [&](ERequestReviewStatus s) { statuses.emplace_back(ToString(s)); });
    engine::rx::Disposable launch =
        service.LaunchReview().Subscribe([&](ELaunchReviewStatus s) { statuses.emplace_back(ToString(s)); });
    EXPECT_EQ(statuses, (std::vector<std::string>{"ExternalError", "ExternalError"}));
    // The whole list is compared, so each request logs exactly one line, in the order of the
    // subscriptions, and building the service logs nothing.
    EXPECT_EQ(lines, (std::vector<std::string>{"[AppReviewService] RequestReview: ExternalError",
                                               "[AppReviewService] LaunchReview: ExternalError"}));
}

/// Which of `starts` menu starts open the invite window.
std::vector<int> InvitingStarts(int starts, int n, int m, bool completed = false) {
    // The folder, the bus and the window subscription outlive all the starts, while the store,
    // settings and service are rebuilt for each one. Counts therefore pass between starts through
    // the folder alone.
    terrarch::app::testing::TempDataFolder folder;
    engine::di::Container c;
    c.InstallSignalBus();
    ui::framework::BindUiSignals(c, ui::framework::EWindowLayer::Local);
    auto& bus = c.Resolve<engine::di::SignalBus>();
    int opened = 0;
    // Only windows opened under the Local id are counted, the same layer that was bound just
    // above.
    engine::rx::Disposable windows = bus.SubscribeId<ui::framework::SignalOpenWindow>(
        ui::framework::EWindowLayer::Local, [&](const ui::framework::SignalOpenWindow&) { ++opened; });
    std::vector<int> inviting;
    for (int start = 1; start <= starts; ++start) {
        engine::app::PlayerPrefsStore prefs(folder.Path());
        // Seeded on the first start only and before the service exists; later starts find the key
        // in the folder. The 7 differs from the 1 that SetTransitionCompleted stores, so the
        // invites must stop for a value other than 1 too.
        if (completed && start == 1) {
            prefs.SetInt(ui::platform_services::DiscordSocialViewerService::kIsCompletedKey, 7);
            prefs.Save();
        }
        ui::platform_services::DiscordSocialViewerSettings settings(n, m);
        persistence::PersistancePlayerPrefsManager prefsManager(prefs);
        ui::platform_services::DiscordSocialViewerService service(settings, prefsManager, bus);
        // `opened` runs on across the starts, so a start is judged by the growth during its own
        // Initialize. It is listed once even if it opened several windows.
        const int before = opened;
        service.Initialize();
        if (opened > before) inviting.push_back(start);
    }
    return inviting;
}

TEST(DiscordInvite, EveryNthStartInvitesAtMostMTimes) {
    // n is the step and m the limit: 3 and 6 invite, and 9 and 12 stay quiet because two invites
    // have been made. With n = 1 and m = 3 the first three starts invite and 4 and 5 do not.
    EXPECT_EQ(InvitingStarts(12, 3, 2), (std::vector<int>{3, 6}));
    EXPECT_EQ(InvitingStarts(5, 1, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(InvitingStarts(6, 3, 2, true).empty());
}

TEST(DiscordInvite, NoInvitationsAllowedCountsNothing) {
    terrarch::app::testing::TempDataFolder folder;
    // InvitingStarts works in a folder of its own, so the one above is still empty when the store
    // below opens it.
    EXPECT_TRUE(InvitingStarts(4, 1, 0).empty());
    engine::app::PlayerPrefsStore prefs(folder.Path());
    engine::di::Container c;
    // The window signals are not bound here: with a limit of 0, Initialize has no window to open.
    c.InstallSignalBus();
    ui::platform_services::DiscordSocialViewerSettings settings(1, 0);
    persistence::PersistancePlayerPrefsManager prefsManager(prefs);
    ui::platform_services::DiscordSocialViewerService service(settings, prefsManager,
                                                              c.Resolve<engine::di::SignalBus>());
    service.Initialize();
    // HasKey rather than GetInt, because the counter must not be created at all; a stored zero
    // would fail.
    EXPECT_FALSE(prefs.HasKey(ui::platform_services::DiscordSocialViewerService::kAfterLaunchCounterKey));
    service.SetTransitionCompleted();
    // A second store reads the folder while `prefs` is still alive, so the 1 is found only if
    // SetTransitionCompleted saved it and did not leave it in memory.
    EXPECT_EQ(engine::app::PlayerPrefsStore(folder.Path())
                  .GetInt(ui::platform_services::DiscordSocialViewerService::kIsCompletedKey, 0),
              1);
}

TEST(SocialSdk, TheStartLogsItsStepsAndBothLinksInOrder) {
    std::vector<std::string> lines;
    engine::app::Connection sink = engine::app::Log::AddSink(
        [&](engine::app::LogLevel, std::string_view line) { lines.emplace_back(line); });
    LocalSocialSdk sdk;
    CorvelService service(sdk);
    // The whole chain, from start to both links, has finished when Initialize returns, as the
    // checks follow at once.
    service.Initialize();
    EXPECT_TRUE(sdk.IsInitialized());
    // Each link gives its step line, then two lines for its result: a plain HandleResult and the
    // summary. The summary is one logged entry although it holds a line break, and its status
    // stays blank for an empty response.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[CorvelService] Initialize", "[CorvelService] OnInitComplete",
                         "[CorvelService] FetchLink", "[CorvelService] HandleResult",
                         "[CorvelService] HandleResult lastResponce = Empty Response\n, status = ",
                         "[CorvelService] AppLink", "[CorvelService] HandleResult",
                         "[CorvelService] HandleResult lastResponce = Empty Response\n, status = "}));
}

TEST(SocialSdk, EachKindOfResultHasItsSummary) {
    struct Case {
        std::optional<SocialSdkResult> result;
        const char* summary;
    };
    // The order of the checks shows in the second case: it has an error text and the cancelled
    // flag, and the error wins, leaving "raw" out of the summary. The flag decides only when the
    // error text is empty, and a missing result ends in "result = null" instead of a status.
    const Case cases[] = {
        {std::nullopt, "[CorvelService] HandleResult lastResponce = Null Response\n, result = null"},
        {SocialSdkResult{"no network", true, "raw"},
         "[CorvelService] HandleResult lastResponce = Error Response:\nno network, status = Error - Check "
         "log for details"},
        {SocialSdkResult{"", true, "raw"},
         "[CorvelService] HandleResult lastResponce = Cancelled Response:\nraw, status = Cancelled - Check "
         "log for details"},
        {SocialSdkResult{"", false, "link"},
         "[CorvelService] HandleResult lastResponce = Success Response:\nlink, status = Success - Check log "
         "for details"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        engine::app::Connection sink = engine::app::Log::AddSink(
            [&](engine::app::LogLevel, std::string_view line) { lines.emplace_back(line); });
        // HandleResult takes a pointer, with null for no result. `&*c.result` points at the value
        // inside the optional, which stays alive in `cases` during the call.
        CorvelService::HandleResult(c.result ? &*c.result : nullptr);
        // An ASSERT, because the next line indexes lines[1], the summary that follows the plain
        // HandleResult line.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], c.summary);
    }
}

}  // namespace
}  // namespace terrarch::platform
