/*
 * Holds the steps of level completion and record lookup that do not depend on a strategy's record
 * type, so the header's templates share one copy.
 */
#include "game/progression/services/achievement_strategy.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "game/platform/analytics_events.hpp"

namespace terrarch::progression {

// UpgradeLevel calls this before it raises the level, so the level sent is the one just finished.
void AchievementLevels::SendCompleted(const Achievement& achievement) {
    platform::AnalyticsEvents::AchievementLevelComplete(achievement.Type(), achievement.Level());
}

bool AchievementLevels::SwapBackRemove(std::vector<std::shared_ptr<Achievement>>& achievements,
                                       const Achievement& achievement) {
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        if (!achievements[i]->Equals(achievement)) continue;
        // The order is not kept: removing A from [A, B, C] leaves [C, B].
        achievements[i] = std::move(achievements.back());
        achievements.pop_back();
        return true;
    }
    return false;
}

void AchievementLevels::ThrowNoVariables(data::EAchievementType type, int level) {
    throw std::invalid_argument(fmt::format("[AchievementDatabase] The level {} of {} has no variables",
                                            level, data::EnumToString(type)));
}

}  // namespace terrarch::progression
