// Progression assertions: an achievement reaching a rewarded level, a set of era tasks all completed with
// the era-progress bar showing them, and the era-reward window that follows each completed task waited
// for and closed so that play goes on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/progression_types.hpp"
#include "game/scenarios/harness/waits.hpp"

namespace terrarch::persistence {
class IAchievementState;
}
namespace terrarch::progression {
class EraTask;
}

namespace terrarch::scenarios::harness::TestUtils::MetaElements {

constexpr const char* kEraProgressSlider = "[EraProgressView] Slider-EraProgress";
constexpr const char* kEraRewardClose = "[EraRewardView] Button-Close";
/// Game time the reward window is given to open, at kSkipTimeScale.
constexpr float kEraRewardDelay = 4;
constexpr float kSkipTimeScale = 5;
constexpr float kAchievementTimeout = 10;

/// The first achievement of the type in the running game's achievement state; waits (10 s) until it has
/// a rewarded level, read live: "Operation timed out: " + `description`. No achievement of the type
/// throws at once.
Routine AssertAchievementLevelCompleted(data::EAchievementType achievementType, std::string description);
/// The same on a given state.
Routine AssertAchievementLevelCompleted(const persistence::IAchievementState& state,
                                        data::EAchievementType achievementType, std::string description);

/// At once, task by task: its progress reached its target and it is Completed (the first that is not
/// throws "Expected: …, but was: …"); then the era-progress slider shows the number of tasks (2 s).
Routine AssertEraTasksCompleted(std::vector<std::shared_ptr<progression::EraTask>> eraTasks);

/// Time scale 5, 4 s of game time, exactly one era-reward window shown (2 s), its close button pressed,
/// time scale 1.
Routine SkipEraRewardView();
/// SkipEraRewardView `countTasks` times; nothing for 0 or less.
Routine SkipEraRewardViewForSeveralTasks(int countTasks);

}  // namespace terrarch::scenarios::harness::TestUtils::MetaElements
