// The generic era-task scenario.
#include "game/scenarios/era_tasks/era_task_test.hpp"
#include "engine/scene/scene.hpp"
#include "game/ecs/core/contexts.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/app/type_name.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/building_races.hpp"
#include "game/data/combat_and_skills.hpp"
#include "game/data/technology_tables.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/progression/contracts/era_task.hpp"
#include "game/scenarios/harness/data_assets.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/fakes_era.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/world/settlements/bot/planned_actions.hpp"

namespace terrarch::scenarios::era_tasks {

using namespace harness;

std::string MissingDatabaseMessage(const std::string& scenarioName, const std::string& assetType) {
    return fmt::format("[{}] hasn't database of type {}.", scenarioName, assetType);
}

std::vector<data::EraTaskExecuteSettings> FindVariablesDesiredType(
    const std::vector<data::EraTaskVariablesVo>& rows, data::EEraType lastEraToLearn,
    data::EEraTaskStrategy strategy) {
    std::vector<data::EraTaskExecuteSettings> found;
    for (const auto& row : rows) {
        if (row.era > lastEraToLearn) continue;
        for (const auto& task : row.eraTasks)
            if (task.taskStrategy == strategy) found.push_back(task);
    }
    return found;
}

data::EraTaskVariablesVo CreateNewEraTaskVariableForFirstEra(
    std::vector<data::EraTaskExecuteSettings> eraTasks) {
    return data::EraTaskVariablesVo{data::EEraType::Prehistoric, std::move(eraTasks)};
}

std::vector<data::EraRewardVariablesVo> CreateEraRewardVariables(
    const std::vector<data::EraTaskVariablesVo>& rows) {
    data::EraRewardVariablesVo track{data::EEraType::Prehistoric, {}};
    const std::size_t tasks = rows.empty() ? 0 : rows.front().eraTasks.size();
    for (std::size_t i = 0; i < tasks; ++i) {
        data::EraRewardRequirement step;
        step.rewardRequirement = static_cast<std::int32_t>(i) + 1;
        step.rewards.push_back(
            data::Reward{data::ERewardType::Currency, data::ECurrencyRewardType::Coin, kRewardCoins});
        track.rewardRequirements.push_back(std::move(step));
    }
    return {std::move(track)};
}

void AEraTaskTestBase::SubstituteResources() {
    AToolGameTest::SubstituteResources();
    Mock::MapWithSize(MapSize(), TileType());
    DebugSettingsDatabase->DebugStartMana = data::DebugStartMana{10000};
    FindEraTaskDatabase();
    FindLastEraToLearn();
    _foundVariablesDesiredType =
        FindVariablesDesiredType(_eraTaskDatabase->EraTasks(), _lastEraToLearn, EraTaskStrategy());
    const std::vector<data::EraTaskVariablesVo> era{
        CreateNewEraTaskVariableForFirstEra(_foundVariablesDesiredType)};
    CreateVariables();
    core::ResourceSubstitute::AddSubstitute<data::IEraTaskDatabase>(
        std::make_shared<Mock::EraTaskDatabase>(era));
    core::ResourceSubstitute::AddSubstitute<data::IEraRewardsDatabase>(
        std::make_shared<Mock::EraRewardsDatabase>(CreateEraRewardVariables(era)));
    PlanningProcessor = Mock::SettlementBot::Produce();
    _buildingsAvailableByEraDatabase = std::make_shared<Mock::BuildingsAvailableByEraDatabase>();
    core::ResourceSubstitute::AddSubstitute<data::IBuildingsAvailableByEraDatabase>(
        _buildingsAvailableByEraDatabase);
}

std::string AEraTaskTestBase::ScenarioName() const {
    return engine::app::ShortTypeName(typeid(*this));
}

void AEraTaskTestBase::FindEraTaskDatabase() {
    _eraTaskDatabase = LoadDataAsset<data::Impls::EraTaskDatabase>(kEraTaskDatabasePath);
    if (!_eraTaskDatabase)
        throw std::runtime_error(MissingDatabaseMessage(ScenarioName(), "EraTaskDatabase"));
}

void AEraTaskTestBase::FindLastEraToLearn() {
    const auto trees = LoadDataAsset<data::Impls::TechnologyTreeDatabase>(kTechnologyTreeDatabasePath);
    if (!trees) throw std::runtime_error(MissingDatabaseMessage(ScenarioName(), "TechnologyTreeDatabase"));
    _lastEraToLearn = trees->LastEraToLearn();
}

std::vector<std::shared_ptr<progression::EraTask>> AEraTaskTestBase::EraTasks() {
    const auto& tasks = TestUtils::Get<persistence::IEraTaskState>().EraTasks();
    return {tasks.begin(), tasks.end()};
}

void AEraTaskTestBase::SetTotalProgress(std::int32_t total) {
    for (const auto& task : EraTasks())
        task->SetTotalProgress(total);
}

void AEraTaskTestBase::KeepTreesFromSpreading() {
    // spreading needs fewer plants of the kind around than the density: none is ever fewer than 0
    for (data::PlantSpreadVo& row : _plantSpreadVos)
        if (row.spreadType == data::ESpreadType::Tree) row.density = 0;
}

Routine AEraTaskTestBase::CreateBuilding(data::EObjectType buildingType, std::int32_t buildingLevel,
                                         int count) {
    return TestUtils::CreateBuilding(*PlanningProcessor, *_buildingsAvailableByEraDatabase, buildingType,
                                     buildingLevel, count);
}

Routine AEraTaskTestBase::CreateUnit(data::EObjectType unitType, std::int32_t unitLevel, int amount) {
    const data::UnitProducingBuilding building =
        TestUtils::Get<data::IUnitProducingBuildingDatabase>().FindBuilding(unitType, unitLevel);
    const std::vector<data::ItemVo> price =
        TestUtils::Get<data::IUnitPricesDatabase>().GetPrice(unitType, unitLevel).price;
    TestUtils::SpawnUnit(data::EObjectType::Human, {3, 3}, 0);
    std::vector<TestUtils::GameEntity*> humans;
    co_yield TestUtils::FindEntity(data::EObjectType::Human, 0, humans);
    TestUtils::GameEntity& required = *humans.front();
    const ecs::core::Uid requiredUid = required.Uid().Value;
    const ecs::core::Uid settlementUid = TestUtils::CreateSettlement(required).Uid().Value;
    required.ReplaceInSettlement(settlementUid);
    TestUtils::AddItems(settlementUid, price);
    co_yield CreateBuilding(building.BuildingType, building.Level, 1);
    std::vector<TestUtils::GameEntity*> buildings;
    co_yield TestUtils::FindEntity(building.BuildingType, building.Level, buildings);
    const ecs::core::Uid buildingUid = buildings.front()->Uid().Value;
    TestUtils::SetTimeScale(5);
    co_yield PlanedAction(unitType, unitLevel, buildingUid, requiredUid);
    // an upgrade replaces its unit by a new one, so each further round upgrades the human just placed
    ecs::core::Uid upgradedUid = requiredUid;
    for (int i = 0; i < amount; ++i) {
        TestUtils::AddItems(settlementUid, price);
        co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(data::EToolType::Human);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        humans.clear();
        co_yield TestUtils::FindEntity(data::EObjectType::Human, 0, humans);
        for (TestUtils::GameEntity* human : humans) {
            if (human->Uid().Value == upgradedUid) continue;
            upgradedUid = human->Uid().Value;
            break;
        }
        co_yield PlanedAction(unitType, unitLevel, buildingUid, upgradedUid);
    }
    TestUtils::SetTimeScale(1);
    auto ofLevel = [unitLevel](TestUtils::GameEntity& entity) {
        return entity.HasLevel() && entity.Level().Index == unitLevel;
    };
    co_yield TestUtils::HasGameEntityType(unitType, ofLevel, amount + 1, 2);
}

Routine AEraTaskTestBase::PlanedAction(data::EObjectType unitType, std::int32_t unitLevel,
                                       ecs::core::Uid buildingUid, ecs::core::Uid requiredUnitUid) {
    PlanningProcessor->Add(
        world::settlements::UnitUpgradePlannedAction(buildingUid, requiredUnitUid, unitType, unitLevel, 0));
    co_yield engine::scenario::WaitForSeconds{6};
    PlanningProcessor->Clear();
}

}  // namespace terrarch::scenarios::era_tasks
