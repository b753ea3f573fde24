// The settlement era tasks: a building finished, a number of buildings, warriors, and a unit trained, each
// ordered through the scripted settlement bot with the items it costs. Each building is one scripted
// placement, so no tree spreads in these worlds (a tree that spreads into the site while the settler
// waits to lay the foundation would make it fail).
#include "engine/scenario/scenario.hpp"
#include "engine/scene/scene.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/era_tasks/era_task_test.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/progression.hpp"
#include "game/scenarios/harness/ui_assertions.hpp"

namespace terrarch::scenarios::era_tasks {

using namespace harness;
using data::EObjectType;
namespace Meta = TestUtils::MetaElements;

namespace {

Routine StartWithEmptyBar() {
    TestUtils::ClearPersistence();
    co_yield TestUtils::RunGame();
    co_yield TestUtils::AssertSlider(Meta::kEraProgressSlider, 0, 2);
}

/// A human placed at the map centre with the unit tool: the settlement the buildings go to.
Routine PlaceHuman() {
    co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::Unit);
    co_yield TestUtils::ClickOnToolView(data::EToolType::Human);
    co_yield TestUtils::UseTool(TestUtils::MapCenter());
}

}  // namespace

class SettlementCompleteBuildingEraTaskStrategyTest final
    : public AEraTaskTest<data::SettlementCompleteBuildingTaskVariable> {
  public:
    SettlementCompleteBuildingEraTaskStrategyTest() { KeepTreesFromSpreading(); }
    data::EEraTaskStrategy EraTaskStrategy() const override {
        return data::EEraTaskStrategy::SettlementCompleteBuilding;
    }
    std::int32_t MapSize() const override { return 32; }

    Routine Settlement_Complete_Building_Success() {
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        SetTotalProgress(1);
        TestUtils::SetTimeScale(5);
        co_yield PlaceHuman();
        for (const auto& entry : DesiredVariables) {
            co_yield CreateBuilding(entry.ObjectsType(), 0, 1);
            co_yield Meta::SkipEraRewardView();
        }
        co_yield Meta::AssertEraTasksCompleted(EraTasks());
    }
};

class SettlementHaveBuildingAmountEraTaskStrategy final
    : public AEraTaskTest<data::SettlementHaveBuildingAmountTaskVariable> {
  public:
    SettlementHaveBuildingAmountEraTaskStrategy() { KeepTreesFromSpreading(); }
    data::EEraTaskStrategy EraTaskStrategy() const override {
        return data::EEraTaskStrategy::SettlementHaveBuildingAmount;
    }
    std::int32_t MapSize() const override { return 32; }

    Routine Settlement_Have_Building_Amount_Success() {
        co_yield StartWithEmptyBar();
        co_yield PlaceHuman();
        co_yield CreateBuilding(EObjectType::HumanHut, 0, MaxDesiredCount());
        co_yield Meta::SkipEraRewardViewForSeveralTasks(static_cast<int>(DesiredVariables.size()));
        co_yield Meta::AssertEraTasksCompleted(EraTasks());
    }
};

class SettlementHaveUnitByProfStrategyTest final
    : public AEraTaskTest<data::SettlementHaveWarriorsTaskVariable> {
  public:
    SettlementHaveUnitByProfStrategyTest() { KeepTreesFromSpreading(); }
    data::EEraTaskStrategy EraTaskStrategy() const override {
        return data::EEraTaskStrategy::SettlementHaveUnitByProfessionType;
    }
    /// A small world whose side the map accepts: sides must be powers of two, so 8 rather than 6.
    std::int32_t MapSize() const override { return 8; }

    Routine Settlement_Have_Unit_ByProf_Success() {
        co_yield StartWithEmptyBar();
        SetTotalProgress(1);
        co_yield CreateUnit(EObjectType::HumanWarrior, 0, 1);
        co_yield Meta::SkipEraRewardViewForSeveralTasks(static_cast<int>(DesiredVariables.size()));
        co_yield Meta::AssertEraTasksCompleted(EraTasks());
    }
};

class SettlementProduceUnitStrategyTest final : public AEraTaskTest<data::SettlementProduceUnitTaskVariable> {
  public:
    SettlementProduceUnitStrategyTest() { KeepTreesFromSpreading(); }
    data::EEraTaskStrategy EraTaskStrategy() const override {
        return data::EEraTaskStrategy::SettlementProduceUnit;
    }

    Routine Settlement_Produce_Unit_Success() {
        co_yield StartWithEmptyBar();
        for (const auto& entry : DesiredVariables)
            co_yield CreateUnit(entry.ObjectType(), entry.Level(), 0);
        co_yield Meta::SkipEraRewardViewForSeveralTasks(static_cast<int>(DesiredVariables.size()));
        co_yield Meta::AssertEraTasksCompleted(EraTasks());
    }
};

TERRARCH_SCENARIO("era_tasks", SettlementCompleteBuildingEraTaskStrategyTest,
                  Settlement_Complete_Building_Success, 100000);
TERRARCH_SCENARIO("era_tasks", SettlementHaveBuildingAmountEraTaskStrategy,
                  Settlement_Have_Building_Amount_Success, 0);
TERRARCH_SCENARIO("era_tasks", SettlementHaveUnitByProfStrategyTest, Settlement_Have_Unit_ByProf_Success, 100000);
TERRARCH_SCENARIO("era_tasks", SettlementProduceUnitStrategyTest, Settlement_Produce_Unit_Success, 0);

}  // namespace terrarch::scenarios::era_tasks
