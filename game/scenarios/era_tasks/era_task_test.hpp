// The generic era-task scenario: before the game starts it gathers every shipped era task of one strategy
// (from every era up to the last in which technologies are learned) into one fake first era with a reward
// after every task, parses their variables for the member scenario, and offers the scripted settlement
// bot's building and unit training.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/data/era_task_database.hpp"
#include "game/data/object_type.hpp"
#include "game/data/tile_type.hpp"
#include "game/scenarios/harness/game_test.hpp"
#include "game/scenarios/harness/scripted_bot.hpp"
#include "game/scenarios/harness/waits.hpp"
#include "game/scenarios/harness/world.hpp"

namespace terrarch::progression {
class EraTask;
}

namespace terrarch::scenarios::era_tasks {

using harness::Routine;

inline constexpr const char* kEraTaskDatabasePath = "Settings/Game/EraTasks/EraTaskDatabase";
inline constexpr const char* kTechnologyTreeDatabasePath =
    "Settings/Game/Technologies/TechnologyTreeDatabase";
/// The coins of every reward step of the fake era.
inline constexpr std::int32_t kRewardCoins = 10;

/// "[{scenario}] hasn't database of type {asset}.": the error of a missing data asset.
std::string MissingDatabaseMessage(const std::string& scenarioName, const std::string& assetType);

/// The tasks of `strategy` in every row whose era is not later than `lastEraToLearn`, in row order.
std::vector<data::EraTaskExecuteSettings> FindVariablesDesiredType(
    const std::vector<data::EraTaskVariablesVo>& rows, data::EEraType lastEraToLearn,
    data::EEraTaskStrategy strategy);
/// One Prehistoric row of the given tasks.
data::EraTaskVariablesVo CreateNewEraTaskVariableForFirstEra(
    std::vector<data::EraTaskExecuteSettings> eraTasks);
/// One Prehistoric reward row: step i (from 0) pays 10 coins at i + 1 completed tasks, one step per task of
/// the first row.
std::vector<data::EraRewardVariablesVo> CreateEraRewardVariables(
    const std::vector<data::EraTaskVariablesVo>& rows);

/// Each row's variables text read as TVariable (numbers may be quoted), in row order.
template <typename TVariable>
std::vector<TVariable> ParseEraTaskVariables(const std::vector<data::EraTaskExecuteSettings>& rows) {
    std::vector<TVariable> out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        auto record = data::JsonDeserialize<TVariable>(row.variables);
        out.push_back(record ? *record : TVariable{});
    }
    return out;
}

/// The largest count among the entries; none throws std::logic_error, naming the scenario.
template <typename TVariable>
std::int32_t MaxCount(const std::vector<TVariable>& variables, const std::string& scenarioName) {
    if (variables.empty())
        throw std::logic_error("[" + scenarioName + "] has no era task to take the largest count of");
    std::int32_t max = variables.front().count;
    for (const auto& v : variables)
        max = std::max(max, v.count);
    return max;
}

/// The non-generic half of the base: the set-up steps and the settlement routines.
class AEraTaskTestBase : public harness::AToolGameTest {
  public:
    /// The strategy whose tasks the scenario completes.
    virtual data::EEraTaskStrategy EraTaskStrategy() const = 0;
    /// Width and height of the square world, in tiles.
    virtual std::int32_t MapSize() const { return 16; }
    /// The one tile type of the world.
    virtual data::ETileType TileType() const { return data::ETileType::Plain; }

  protected:
    void SubstituteResources() override;
    /// Parses the selected rows into the member's DesiredVariables.
    virtual void CreateVariables() = 0;

    /// The existing settlement builds `count` buildings of the type and level, one after the other.
    Routine CreateBuilding(data::EObjectType buildingType, std::int32_t buildingLevel, int count);
    /// A fresh settlement trains `amount` + 1 units of the type and level; exactly that many must exist.
    Routine CreateUnit(data::EObjectType unitType, std::int32_t unitLevel, int amount);
    /// The upgrade offered on every evaluation for 6 s of game time, then every offer cleared.
    Routine PlanedAction(data::EObjectType unitType, std::int32_t unitLevel, ecs::core::Uid buildingUid,
                         ecs::core::Uid requiredUnitUid);

    /// The scenario's class name, for messages.
    std::string ScenarioName() const;
    /// The era tasks of the running game's state, in its order.
    static std::vector<std::shared_ptr<progression::EraTask>> EraTasks();
    /// Sets the target of every era task of the running game to `total`.
    static void SetTotalProgress(std::int32_t total);
    /// Called from a member's constructor (before set-up hands the rows to the plant-spread fake): no tree
    /// spreads in its world. The bot's site search passes over plants and the settler clears the site, but
    /// a tree that spreads into it while the settler waits to lay the foundation makes the one scripted
    /// placement fail.
    void KeepTreesFromSpreading();

    std::shared_ptr<harness::Mock::SettlementBot::PlanningSettlementBotProcessor> PlanningProcessor;
    std::shared_ptr<harness::Mock::BuildingsAvailableByEraDatabase> _buildingsAvailableByEraDatabase;
    std::vector<data::EraTaskExecuteSettings> _foundVariablesDesiredType;
    std::unique_ptr<data::Impls::EraTaskDatabase> _eraTaskDatabase;
    data::EEraType _lastEraToLearn = data::EEraType::Prehistoric;

  private:
    void FindEraTaskDatabase();
    void FindLastEraToLearn();
};

template <typename TVariable>
class AEraTaskTest : public AEraTaskTestBase {
  protected:
    void CreateVariables() override {
        DesiredVariables = ParseEraTaskVariables<TVariable>(_foundVariablesDesiredType);
    }
    std::int32_t MaxDesiredCount() const { return MaxCount(DesiredVariables, ScenarioName()); }

    std::vector<TVariable> DesiredVariables;
};

}  // namespace terrarch::scenarios::era_tasks
