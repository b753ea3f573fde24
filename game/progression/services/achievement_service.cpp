/*
 * Brings the saved achievements in line with the achievement database when a game scene starts,
 * then gives each one to the strategy that will advance it. Initialize first adds what is missing,
 * then repairs levels the table no longer has, and only then looks up the current level's row and
 * its strategy. The achievements are shared pointers, so state and strategy work on the same
 * object. GetTotalValue uses the same strategy lookup but does not depend on Initialize or on the
 * game mode.
 */
#include "game/progression/services/achievement_service.hpp"

#include <cstddef>
#include <memory>
#include <utility>

#include "engine/app/log.hpp"
#include "game/data/achievement_database.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/progression/contracts/achievement.hpp"
#include "game/progression/services/achievement_strategy.hpp"

namespace terrarch::progression::Impls {

AchievementService::AchievementService(data::IAchievementDatabase& achievementDatabase,
                                       persistence::IAchievementState& state,
                                       std::vector<IAchievementStrategy*> strategies,
                                       persistence::IGameModeService& gameModeService)
    : _achievementDatabase(achievementDatabase),
      _state(state),
      _strategies(std::move(strategies)),
      _gameModeService(gameModeService) {}

void AchievementService::Initialize() {
    if (_gameModeService.GameMode() == persistence::EGameMode::Sandbox) return;
    for (const data::AchievementVariablesVo& row : _achievementDatabase.Achievements()) {
        // Achievements already in the state keep their progress, and running this again adds no
        // duplicates.
        if (_state.HasAchievement(row.type)) continue;
        _state.Add(std::make_shared<Achievement>(row.type, 0, 0, std::vector<std::int32_t>{},
                                                 std::vector<std::string>{}, false));
    }
    // Runs after the loop above so that the achievements just added are handed out as well.
    // Completed ones are passed on too.
    for (const std::shared_ptr<Achievement>& achievement : _state.Achievements()) {
        // Has to precede GetLevel: a saved level without a row must be moved to one that exists
        // before it is looked up.
        RepairLostLevels(*achievement);
        const data::AchievementLevel& level =
            _achievementDatabase.GetLevel(achievement->Type(), achievement->Level());
        if (IAchievementStrategy* strategy = FindStrategy(level.strategyType))
            strategy->Initialize(achievement);
    }
}

std::int32_t AchievementService::GetTotalValue(data::EAchievementType type, int level) {
    const data::AchievementLevel& row = _achievementDatabase.GetLevel(type, level);
    if (IAchievementStrategy* strategy = FindStrategy(row.strategyType))
        return strategy->GetTotalValue(type, level);
    // no strategy counts such a level; the tab still shows its target, the level's own count
    const auto variables = AchievementLevels::Variables<data::IVariable>(_achievementDatabase, type, level);
    return variables->Count();
}

// The service does not own the strategies. If two have the same type, the earlier one in the
// injected list gets the achievements.
IAchievementStrategy* AchievementService::FindStrategy(data::EAchievementStrategyType type) const {
    for (IAchievementStrategy* strategy : _strategies)
        if (strategy->Type() == type) return strategy;
    return nullptr;
}

void AchievementService::RepairLostLevels(Achievement& achievement) {
    // A data update may drop levels a profile reached; the profile must still start, and the tab must not
    // pay a level that is gone.
    const int levels = static_cast<int>(_achievementDatabase.GetByType(achievement.Type()).levels.size());
    // Valid levels run from 0 to levels - 1: with three rows, a saved level 5 is lost and becomes
    // level 2, completed.
    const auto lost = [levels](std::int32_t level) { return level < 0 || level >= levels; };
    if (lost(achievement.Level())) {
        engine::app::Log::Error(
            "[AchievementService] The saved level {} of {} has no row (the table has {} levels): it is "
            "completed at its last level",
            achievement.Level(), data::EnumToString(achievement.Type()), levels);
        achievement.SetLevel(levels - 1);
        achievement.SetCompleted(true);
    }
    // Goes backwards because a removal shifts the later entries. With three rows and waiting
    // levels 1, 4, 2, it keeps 2, drops 4 and still visits 1. The test comes before the decrement,
    // so the unsigned index stops at 0 without wrapping.
    for (std::size_t i = achievement.RewardedLevels().size(); i-- > 0;) {
        const std::int32_t level = achievement.RewardedLevels()[i];
        if (!lost(level)) continue;
        engine::app::Log::Error("[AchievementService] The waiting level {} of {} has no row: it is dropped",
                                level, data::EnumToString(achievement.Type()));
        achievement.RemoveRewardedLevelAt(i);
    }
}

}  // namespace terrarch::progression::Impls
