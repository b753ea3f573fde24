// Progression assertions on a small stage: an achievement rewarded late or never, the era-task check with
// its expected-first messages and the slider, and the reward windows waited for and closed one by one.
#include "game/scenarios/harness/progression.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/progression/contracts/achievement.hpp"
#include "game/progression/contracts/era_task.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/ui/screens/era_progress.hpp"
#include "tests/game/scenarios/harness/stage_fixture.hpp"

namespace terrarch::scenarios::harness {
namespace {

using data::EAchievementType;
using progression::EBonusState;
using progression::EraTask;
using testing::StageFixture;
namespace Meta = TestUtils::MetaElements;

// Holds achievements in memory in the order they were added. It accepts two of the same type,
// which the test with the rewarded twin needs.
class AchievementStateStub final : public persistence::IAchievementState {
  public:
    // Returns a reference to the stub's own collection, so the stub has to outlive the assertion
    // that reads it.
    const persistence::AchievementCollection& Achievements() const override { return achievements; }
    bool HasAchievement(EAchievementType type) const override {
        for (const auto& a : achievements)
            if (a->Type() == type) return true;
        return false;
    }
    // The pointer is shared, so a test that keeps its own copy can reward the achievement later
    // and the stub shows the change.
    void Add(std::shared_ptr<progression::Achievement> achievement) override {
        achievements.Add(std::move(achievement));
    }
    persistence::AchievementCollection achievements;
};

// Starts with nothing rewarded; the tests reward it themselves through AddRewardedLevel.
std::shared_ptr<progression::Achievement> NewAchievement(EAchievementType type) {
    return std::make_shared<progression::Achievement>(type, 0, 0, std::vector<std::int32_t>{},
                                                      std::vector<std::string>{}, false);
}

// Progress, target and state are set independently, so a test can build tasks that contradict
// themselves, such as 4 of 3 or a full one that is still Available. The target is not a
// constructor argument and has to be set afterwards.
std::shared_ptr<EraTask> NewTask(data::EEraTaskType type, int current, int total, EBonusState state) {
    auto task = std::make_shared<EraTask>(data::EEraType::Prehistoric, type, current, state,
                                          std::vector<std::string>{}, nullptr);
    task->SetTotalProgress(total);
    return task;
}

TEST(ProgressionAssertions, AnAchievementRewardedTwoSecondsLatePassesOneNeverRewardedFailsAfterTenSeconds) {
    StageFixture f;
    AchievementStateStub state;
    // Another type comes first in the list and is never rewarded, so the check passes only if it
    // looks the achievement up by type.
    state.Add(NewAchievement(EAchievementType::DevelopmentNewEra));
    auto artist = NewAchievement(EAchievementType::Technologies);
    state.Add(artist);
    int frame = 0;
    auto late = f.loop.On(engine::app::Phase::Update, [&] {
        // The counter goes up once per Update and equals 60 a single time, so the level is added
        // once.
        if (++frame == 60) artist->AddRewardedLevel(0);  // two seconds of 30 frames
    });
    EXPECT_EQ(f.Run(Meta::AssertAchievementLevelCompleted(state, EAchievementType::Technologies, "Artist")),
              60);
    EXPECT_EQ(f.error, "");
    // Ends the handler before the second run, which must see no reward arriving.
    late.Dispose();

    // the first achievement of the type is the one read: a later one of the same type does not help
    auto never = NewAchievement(EAchievementType::DevelopmentNewEra);
    auto rewardedTwin = NewAchievement(EAchievementType::DevelopmentNewEra);
    // Rewarded before the wait even starts, so a lookup that accepted any achievement of the type
    // would pass at once.
    rewardedTwin->AddRewardedLevel(0);
    AchievementStateStub other;
    other.Add(never);
    other.Add(rewardedTwin);
    const int frames = f.Run(Meta::AssertAchievementLevelCompleted(other, EAchievementType::DevelopmentNewEra,
                                                                   "Artist Achievement Available"));
    EXPECT_EQ(f.error, "Operation timed out: Artist Achievement Available");
    // Ten seconds at 30 frames are 300 frames; the upper bound leaves room for two more.
    EXPECT_GE(frames, 300);
    EXPECT_LE(frames, 302);
}

TEST(ProgressionAssertions, AnAchievementTypeTheStateLacksFailsAtOnce) {
    StageFixture f;
    AchievementStateStub state;
    // Zero frames: a missing type is reported straight away and not waited for like a missing
    // reward.
    EXPECT_EQ(f.Run(Meta::AssertAchievementLevelCompleted(state, EAchievementType::Technologies, "x")), 0);
    EXPECT_EQ(f.error, "[TestUtils] Expected: an achievement of type Technologies, but was: none");
}

TEST(ProgressionAssertions, EraTasksCompletedReadsExpectedFirstThenWaitsForTheSliderAtTheTaskCount) {
    StageFixture f;
    auto& slider = f.Object(Meta::kEraProgressSlider).AddComponent<engine::ui::Slider>();
    // The range covers the bar values used below: 0, 1 and 2.
    slider.SetRange(0, 10);
    // an empty set asserts nothing and wants the bar at 0
    slider.SetValue(0);
    EXPECT_EQ(f.Run(Meta::AssertEraTasksCompleted({})), 0);
    EXPECT_EQ(f.error, "");
    // With no tasks the bar is expected at 0, so a bar at 1 is waited on until the time runs out.
    slider.SetValue(1);
    f.Run(Meta::AssertEraTasksCompleted({}));
    // rfind with position 0 can match only at the very start, so this tests how the message begins
    // and leaves its end open.
    EXPECT_EQ(f.error.rfind("Operation timed out: Slider [EraProgressView] Slider-EraProgress", 0), 0u)
        << f.error;
    // Emptied by hand so the next comparison cannot see this message.
    f.error.clear();

    using data::EEraTaskType;
    // A correct task, placed first in each set below, so an error has to come from the second
    // task.
    const auto done = NewTask(EEraTaskType::SpawnHuman, 3, 3, EBonusState::Completed);
    // The second task of each set is wrong in one of these ways. Progress must equal the target,
    // so 4 of 3 fails even when marked Completed. The task at 1 of 3 is also Available, yet the
    // message is about progress, which shows that progress is checked before state.
    struct Case {
        const char* what;
        std::shared_ptr<EraTask> task;
        const char* error;
    } cases[] = {
        {"beyond its target", NewTask(EEraTaskType::SpawnPig, 4, 3, EBonusState::Completed),
         "[TestUtils] Era task SpawnPig progress: Expected: 3, but was: 4"},
        {"short of it", NewTask(EEraTaskType::SpawnPig, 1, 3, EBonusState::Available),
         "[TestUtils] Era task SpawnPig progress: Expected: 3, but was: 1"},
        {"not marked completed", NewTask(EEraTaskType::SpawnPig, 3, 3, EBonusState::Available),
         "[TestUtils] Era task SpawnPig state: Expected: Completed, but was: Available"},
    };
    // Two tasks are checked, so a bar at 2 is already right and cannot be what fails.
    slider.SetValue(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Zero frames: wrong tasks fail before any wait for the bar begins.
        EXPECT_EQ(f.Run(Meta::AssertEraTasksCompleted({done, c.task})), 0);
        EXPECT_EQ(f.error, c.error);
        f.error.clear();
    }
    // the bar reaching the count a few frames late still passes
    slider.SetValue(1);
    int frame = 0;
    // The bar starts one short and is filled in the fifth Update, which is why the run takes
    // exactly 5 frames. The handler refers to locals declared before it, so it is released before
    // they are.
    auto fill = f.loop.On(engine::app::Phase::Update, [&] {
        if (++frame == 5) slider.SetValue(2);
    });
    EXPECT_EQ(f.Run(Meta::AssertEraTasksCompleted(
                  {done, NewTask(EEraTaskType::SpawnPig, 2, 2, EBonusState::Completed)})),
              5);
    EXPECT_EQ(f.error, "");
}

/// Reward windows opened one after the other: the next one shows when the one before is closed.
struct RewardWindows {
    // Only window 0 starts active. The click handlers keep a pointer to this object, so it must
    // not be copied or moved once built.
    explicit RewardWindows(StageFixture& f, int count) {
        for (int i = 0; i < count; ++i) {
            auto& window = f.Object("EraRewardWindow" + std::to_string(i));
            window.AddComponent<ui::screens::EraRewardView>();
            auto& close = f.Object(Meta::kEraRewardClose, &window);
            auto& button = close.AddComponent<engine::ui::Button>();
            window.SetActive(i == 0);
            windows.push_back(&window);
            // Closing a window hides it, counts it and shows the next one if there is one. With
            // two windows, closing 0 shows 1, and closing 1 leaves none active.
            subscriptions.push_back(button.OnClickAsObservable().Subscribe([this, i](engine::rx::Unit) {
                windows[static_cast<std::size_t>(i)]->SetActive(false);
                ++closed;
                if (i + 1 < static_cast<int>(windows.size()))
                    windows[static_cast<std::size_t>(i) + 1]->SetActive(true);
            }));
        }
    }
    // Plain pointers: the objects are created through the fixture, which therefore has to be
    // declared before this struct.
    std::vector<engine::scene::GameObject*> windows;
    std::vector<engine::rx::Disposable> subscriptions;
    int closed = 0;
};

TEST(ProgressionAssertions, SkippingThreeRewardWindowsWhenTwoOpenFailsOnTheThirdAndLeavesTheScaleRaised) {
    StageFixture f;
    RewardWindows rewards(f, 2);
    // Asks for one window more than exists. The first two are closed as usual, and the third wait
    // finds no active view.
    f.Run(Meta::SkipEraRewardViewForSeveralTasks(3), 2000);
    EXPECT_EQ(rewards.closed, 2);
    EXPECT_EQ(f.error, "Operation timed out: Active view(EraRewardView)");
    EXPECT_EQ(f.loop.GetClock().TimeScale(), Meta::kSkipTimeScale);  // the tear-down puts it back
}

TEST(ProgressionAssertions, SkippingARewardWindowWaitsFourSecondsOfGameTimeClosesItAndSetsTheScaleBack) {
    StageFixture f;
    RewardWindows rewards(f, 2);
    // 4 s of game time at scale 5 is 24 frames, then the view found and the button pressed
    const int frames = f.Run(Meta::SkipEraRewardViewForSeveralTasks(2), 2000);
    EXPECT_EQ(f.error, "");
    EXPECT_EQ(rewards.closed, 2);
    EXPECT_GE(frames, 2 * 24);
    // Allows four extra frames for each window on top of the 24, so the total lies between 48 and
    // 56.
    EXPECT_LE(frames, 2 * 24 + 8);
    // After a full pass the scale is back at 1, unlike after the timeout in the test above.
    EXPECT_EQ(f.loop.GetClock().TimeScale(), 1);
    // zero or fewer does nothing
    EXPECT_EQ(f.Run(Meta::SkipEraRewardViewForSeveralTasks(0)), 0);
    // A negative count is treated like zero: no wait, no frame.
    EXPECT_EQ(f.Run(Meta::SkipEraRewardViewForSeveralTasks(-1)), 0);
}

TEST(ProgressionAssertions, TwoRewardWindowsShownAtOnceAreNotTheOneExpected) {
    StageFixture f;
    RewardWindows rewards(f, 2);
    // Breaks the one-at-a-time order by hand, so two views are active together.
    rewards.windows[1]->SetActive(true);
    f.Run(Meta::SkipEraRewardView(), 2000);
    // The same message as when no window is open: the wait wants exactly one active view, and two
    // do not satisfy it.
    EXPECT_EQ(f.error, "Operation timed out: Active view(EraRewardView)");
    // Neither window was closed, so the skip does not pick one of the two.
    EXPECT_EQ(rewards.closed, 0);
}

}  // namespace
}  // namespace terrarch::scenarios::harness
