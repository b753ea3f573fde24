// IAchievementService: in Classic, creates the achievements the profile lacks and hands each one to the
// strategy of its current level at every game-scene start; answers the level targets the achievements tab
// shows. In Sandbox it does nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "game/data/achievement_variables.hpp"
#include "game/data/progression_types.hpp"

namespace terrarch::data {
class IAchievementDatabase;
}
namespace terrarch::persistence {
class IAchievementState;
class IGameModeService;
}  // namespace terrarch::persistence

namespace terrarch::progression {

class Achievement;
class IAchievementStrategy;

class IAchievementService {
  public:
    virtual ~IAchievementService() = default;
    /// The target of the level, from the strategy its row names; a level no strategy counts gives its own
    /// count.
    virtual std::int32_t GetTotalValue(data::EAchievementType type, int level) = 0;
};

namespace Impls {

class AchievementService final : public IAchievementService, public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<data::IAchievementDatabase&, persistence::IAchievementState&,
                                      std::vector<IAchievementStrategy*>, persistence::IGameModeService&>;
    using Contracts = engine::di::Contracts<IAchievementService>;
    AchievementService(data::IAchievementDatabase& achievementDatabase, persistence::IAchievementState& state,
                       std::vector<IAchievementStrategy*> strategies,
                       persistence::IGameModeService& gameModeService);

    /// Classic: adds a new achievement for every row the state lacks (row order), then hands each one, in
    /// the state's order, to the first strategy of its current level's type (none: it is not tracked).
    void Initialize() override;
    std::int32_t GetTotalValue(data::EAchievementType type, int level) override;

  private:
    /// The first bound strategy of the type, or nullptr.
    IAchievementStrategy* FindStrategy(data::EAchievementStrategyType type) const;
    /// A saved achievement whose level (or a waiting level) the table no longer has: it goes to its last
    /// level, completed, and keeps only the waiting levels that still have a row.
    void RepairLostLevels(Achievement& achievement);

    data::IAchievementDatabase& _achievementDatabase;
    persistence::IAchievementState& _state;
    std::vector<IAchievementStrategy*> _strategies;
    persistence::IGameModeService& _gameModeService;
};

}  // namespace Impls
}  // namespace terrarch::progression
