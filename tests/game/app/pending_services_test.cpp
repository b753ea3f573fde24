// The stand-ins for services still to come: the tutorial that never runs and the notifications that never
// opened the game, each saying so once; the review that is never due, the invite's flag, the notifications
// that are not scheduled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/app/player_prefs.hpp"
#include "game/app/pending_services.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::app {
namespace {

TEST(PendingServices, TheTutorialNeverStartsAndNoNotificationOpenedTheGameEachSaidOnce) {
    std::vector<std::string> lines;
    engine::app::Connection sink = engine::app::Log::AddSink(
        [&lines](engine::app::LogLevel, std::string_view line) { lines.emplace_back(line); });
    PendingTutorialService tutorial;
    PendingGameNotificationsManager notifications;
    for (int ask = 0; ask < 3; ++ask) {
        EXPECT_FALSE(tutorial.IsFirstStart());
        EXPECT_FALSE(notifications.GetNotificationIntentData().has_value());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[PendingTutorialService] The tutorial is not built yet: no first start",
                         "[PendingGameNotificationsManager] No local notifications yet: none opened the game"}));
}

TEST(PendingServices, NoNotificationIsScheduledAndTheFirstRequestIsSaid) {
    std::vector<std::string> lines;
    engine::app::Connection sink = engine::app::Log::AddSink(
        [&lines](engine::app::LogLevel, std::string_view line) { lines.emplace_back(line); });
    PendingLocalNotificationService notifications;
    EXPECT_EQ(notifications.ScheduleNotification("Energy restored", "come back", {}), -1);
    EXPECT_EQ(notifications.ScheduleNotification("Energy restored", "come back", {}), -1);
    notifications.CancelDeliveredNotification();
    EXPECT_EQ(notifications.RequestCount(), 2);
    EXPECT_EQ(lines, (std::vector<std::string>{"[PendingLocalNotificationService] No local notifications yet: "
                                               "'Energy restored' is not scheduled"}));
}

TEST(PendingServices, NoReviewIsDueAndBothStreamsCompleteWithoutAStatus) {
    PendingAppReviewService review;
    EXPECT_FALSE(review.NeedAppReview());
    int values = 0, completions = 0;
    auto request = review.RequestReview().Subscribe([&](platform::ERequestReviewStatus) { ++values; },
                                                    [](std::exception_ptr) {}, [&] { ++completions; });
    auto launch = review.LaunchReview().Subscribe([&](platform::ELaunchReviewStatus) { ++values; },
                                                  [](std::exception_ptr) {}, [&] { ++completions; });
    EXPECT_EQ(values, 0);
    EXPECT_EQ(completions, 2);
}

TEST(PendingServices, ACompletedInviteIsRememberedInThePreferences) {
    testing::TempDataFolder folder;
    {
        engine::app::PlayerPrefsStore prefs(folder.Path());
        PendingSocialViewerService viewer(prefs);
        viewer.SetTransitionCompleted();
    }
    engine::app::PlayerPrefsStore reread(folder.Path());
    EXPECT_EQ(reread.GetInt(PendingSocialViewerService::kIsCompletedKey, 0), 1);
}

}  // namespace
}  // namespace terrarch::app
