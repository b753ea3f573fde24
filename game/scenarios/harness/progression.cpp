// Progression assertions.
#include "game/scenarios/harness/progression.hpp"

#include <stdexcept>
#include <type_traits>

#include "engine/scenario/routine.hpp"
#include "game/core/enum_traits.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/progression/contracts/achievement.hpp"
#include "game/progression/contracts/era_task.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/ui_assertions.hpp"
#include "game/ui/screens/era_progress.hpp"

namespace terrarch::scenarios::harness::TestUtils::MetaElements {

namespace {

/// The equality assertion of the scenarios: the expected value first, so a failure reads the right way.
template <typename T>
std::string Text(const T& value) {
    // The branch that does not fit T is discarded at compile time, so an enum needs no fmt
    // formatter and a number needs no enum names.
    if constexpr (std::is_enum_v<T>)
        return core::EnumToString(value);
    else
        return fmt::format("{}", value);
}

// Both values share one T, so they must have exactly the same type: an int against a float does
// not compile. The texts are built only on a mismatch.
template <typename T>
void AreEqual(const T& expected, const T& actual, const std::string& what) {
    if (expected == actual) return;
    throw std::runtime_error(
        fmt::format("[TestUtils] {}: Expected: {}, but was: {}", what, Text(expected), Text(actual)));
}

/// The achievement's own list, read live: a level rewarded after the call still counts.
Routine RewardedLevelWait(std::shared_ptr<progression::Achievement> achievement, std::string description) {
    // The condition holds its own shared pointer, which keeps the achievement alive for as long as
    // the wait runs.
    return AssertThat(
        std::move(description), [achievement] { return !achievement->RewardedLevels().empty(); },
        kAchievementTimeout);
}

}  // namespace

Routine AssertAchievementLevelCompleted(data::EAchievementType achievementType, std::string description) {
    co_yield AssertAchievementLevelCompleted(Get<persistence::IAchievementState>(), achievementType,
                                             std::move(description));
}

// The state is held by reference and must last until the search is done. The first achievement of
// the type is the one watched. A type that is absent fails at once instead of running into the
// timeout.
Routine AssertAchievementLevelCompleted(const persistence::IAchievementState& state,
                                        data::EAchievementType achievementType, std::string description) {
    std::shared_ptr<progression::Achievement> achievement;
    for (const auto& candidate : state.Achievements()) {
        if (candidate->Type() == achievementType) {
            achievement = candidate;
            break;
        }
    }
    if (!achievement)
        throw std::runtime_error(fmt::format("[TestUtils] Expected: an achievement of type {}, but was: none",
                                             core::EnumToString(achievementType)));
    co_yield RewardedLevelWait(std::move(achievement), std::move(description));
}

// Progress and state are compared immediately, without waiting, so the tasks must already be
// complete at the call; only the slider gets 2 s to catch up. Its expected value is the number of
// tasks passed in: three tasks expect 3, so a partial list expects too little.
Routine AssertEraTasksCompleted(std::vector<std::shared_ptr<progression::EraTask>> eraTasks) {
    for (const auto& task : eraTasks) {
        const std::string what = fmt::format("Era task {}", core::EnumToString(task->Type()));
        AreEqual(task->TotalProgress(), task->CurrentProgress(), what + " progress");
        AreEqual(progression::EBonusState::Completed, task->State(), what + " state");
    }
    co_yield AssertSliderValueInternal(kEraProgressSlider, static_cast<float>(eraTasks.size()), 2);
}

// The delay is counted in game time, so the raised time scale shortens it in real time. The view
// must be active before its close button is pressed. When a step throws, the last line is not
// reached, and AIntegrationTest::TearDown puts the scale back to 1.
Routine SkipEraRewardView() {
    SetTimeScale(kSkipTimeScale);
    co_yield engine::scenario::WaitForSeconds{kEraRewardDelay};
    co_yield AssertUiViewActive<ui::screens::EraRewardView>(2);
    co_yield Press(kEraRewardClose);
    SetTimeScale(1);
}

// The views are handled strictly one after another, each with its own full delay, and the scale
// returns to 1 between them. A count of zero or less does nothing.
Routine SkipEraRewardViewForSeveralTasks(int countTasks) {
    for (int i = 0; i < countTasks; ++i)
        co_yield SkipEraRewardView();
}

}  // namespace terrarch::scenarios::harness::TestUtils::MetaElements
