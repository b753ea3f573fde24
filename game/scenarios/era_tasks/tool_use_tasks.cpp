// The tool-use era tasks: the task's tool selected on the tool panel and used at the centre of the map,
// after preparing the ground or the target where the tool needs one.
#include "engine/scenario/scenario.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/enum_traits.hpp"
#include "game/data/string_extensions.hpp"
#include "game/data/tools_database.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/progression/contracts/era_task.hpp"
#include "game/scenarios/era_tasks/era_task_test.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/progression.hpp"
#include "game/scenarios/harness/ui_assertions.hpp"
#include "game/world/tools/contracts/brush_service.hpp"

namespace terrarch::scenarios::era_tasks {

using namespace harness;
using data::EToolCategory;
using data::EToolType;
using engine::scenario::WaitForSeconds;
namespace Meta = TestUtils::MetaElements;

namespace {

Routine StartWithEmptyBar() {
    TestUtils::ClearPersistence();
    co_yield TestUtils::RunGame();
    co_yield TestUtils::AssertSlider(Meta::kEraProgressSlider, 0, 2);
}

/// The tool's tab, the tool, one use at the map centre.
Routine ToolStep(EToolCategory category, EToolType tool) {
    co_yield TestUtils::ClickOnToolCategoryTab(category);
    co_yield TestUtils::ClickOnToolView(tool);
    co_yield TestUtils::UseTool(TestUtils::MapCenter());
}

Routine ToolStep(EToolType tool) {
    return ToolStep(TestUtils::Get<data::IToolsDatabase>().GetToolCategory(tool), tool);
}

/// The tap whose odd-sided brush has the tile in its middle: such a brush starts one cell further down
/// and left of the brush point than its even neighbour, so a tap on the tile itself misses its centre.
core::Vector2Short BrushPointCovering(core::Vector2Short tile) {
    return {static_cast<int>(tile.x + 1), static_cast<int>(tile.y + 1)};
}

/// The tool's tab, the tool, one use with the brush centred on the unit at the map centre.
Routine ToolStepOnCentreUnit(EToolType tool) {
    co_yield TestUtils::ClickOnToolCategoryTab(TestUtils::Get<data::IToolsDatabase>().GetToolCategory(tool));
    co_yield TestUtils::ClickOnToolView(tool);
    co_yield TestUtils::UseTool(BrushPointCovering(TestUtils::MapCenter()));
}

/// The brush chosen from the brush menu unless it is the current one already: the menu closes only when
/// the choice changes, and left open it covers the tool panel.
Routine SelectBrush(std::string name, std::int32_t size) {
    auto& brushes = TestUtils::Get<world::tools::IBrushService>();
    if (brushes.CurrentBrushName() == name && brushes.CurrentBrushSize().Value() == size) co_return;
    co_yield TestUtils::SelectBrush(std::move(name), size);
}

/// Plain ground again under the widest square brush at the centre.
Routine GroundRestore() {
    co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
    co_yield TestUtils::ClickOnToolView(EToolType::GroundPlain);
    co_yield SelectBrush("rect", 3);
    co_yield TestUtils::UseTool(TestUtils::MapCenter());
}

/// The same tool used at the centre for `duration` seconds of game time, in draw mode.
Routine UseFor(EToolCategory category, EToolType tool, float duration) {
    co_yield TestUtils::ClickOnToolCategoryTab(category);
    co_yield TestUtils::ClickOnToolView(tool);
    co_yield TestUtils::UseTool(TestUtils::MapCenter(), duration);
}

}  // namespace

class UseToolEraTaskStrategyTest final : public AEraTaskTest<data::UseToolTaskVariable> {
  public:
    data::EEraTaskStrategy EraTaskStrategy() const override { return data::EEraTaskStrategy::UseTool; }

    Routine Use_Tool_Success() {
        co_yield StartWithEmptyBar();
        SetTotalProgress(1);
        TestUtils::SetTimeScale(5);
        for (const auto& entry : DesiredVariables) {
            co_yield ToolStep(entry.ToolType());
            co_yield Meta::SkipEraRewardView();
            co_yield GroundRestore();
        }
        co_yield Meta::AssertEraTasksCompleted(EraTasks());
    }
};

class UseToolOnObjectStrategyTest final : public AEraTaskTest<data::UseToolOnObjectVariable> {
  public:
    data::EEraTaskStrategy EraTaskStrategy() const override {
        return data::EEraTaskStrategy::UseToolOnObject;
    }

    Routine Use_Tool_On_Object_Success() {
        co_yield StartWithEmptyBar();
        SetTotalProgress(1);
        for (const auto& entry : DesiredVariables) {
            const core::Vector2Short centre = TestUtils::MapCenter();
            TestUtils::SpawnUnit(entry.ObjectType(),
                                 {static_cast<float>(centre.x), static_cast<float>(centre.y)}, 0);
            co_yield TestUtils::SetBrainStopped(entry.ObjectType(), true);
            co_yield ToolStepOnCentreUnit(entry.ToolType());
            co_yield Meta::SkipEraRewardView();
        }
        co_yield Meta::AssertEraTasksCompleted(EraTasks());
    }
};

class UseToolOnRandomObjectEraTaskStrategyTest final
    : public AEraTaskTest<data::UseToolOnRandomObjectEraTaskVariable> {
  public:
    /// The first unit of the object types; the units placed are the next `count` from it.
    static constexpr std::int32_t START_UNIT_INDEX_IN_ENUM = 200;

    data::EEraTaskStrategy EraTaskStrategy() const override {
        return data::EEraTaskStrategy::UseToolOnRandomObject;
    }

    Routine Use_Tool_On_Random_Object_Success() {
        co_yield StartWithEmptyBar();
        TestUtils::SetTimeScale(5);
        for (const auto& entry : DesiredVariables) {
            co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
            for (std::int32_t i = 0; i < entry.count; ++i) {
                const auto objectType = static_cast<data::EObjectType>(START_UNIT_INDEX_IN_ENUM + i);
                const auto tool = data::ToEnum<EToolType>(core::EnumName(objectType));
                co_yield TestUtils::ClickOnToolView(tool);
                co_yield TestUtils::UseTool(TestUtils::MapCenter());
                co_yield TestUtils::SetBrainStopped(objectType, true);
            }
            co_yield ToolStepOnCentreUnit(entry.ToolType());
            co_yield Meta::SkipEraRewardView();
        }
        TestUtils::SetTimeScale(1);
        co_yield Meta::AssertEraTasksCompleted(EraTasks());
    }
};

class UseToolOnSquareEraTaskStrategyTest final : public AEraTaskTest<data::UseToolOnSquareTaskVariable> {
  public:
    data::EEraTaskStrategy EraTaskStrategy() const override {
        return data::EEraTaskStrategy::UseToolOnSquare;
    }

    Routine Use_Tool_On_Square_Success() {
        co_yield StartWithEmptyBar();
        const auto tasks = EraTasks();
        co_yield SelectMaxRectBrush();
        for (const auto& task : tasks)
            task->SetTotalProgress(1);
        for (const auto& entry : DesiredVariables) {
            co_yield ApplyTool(entry.ToolType());
            co_yield Meta::SkipEraRewardView();
        }
        co_yield Meta::AssertEraTasksCompleted(tasks);
    }

    /// Prepares the centre for the tool (plain, wet, sown or flooded ground as it needs), then uses it.
    Routine ApplyTool(EToolType toolType) {
        TestUtils::SetTimeScale(5);
        const EToolCategory category = TestUtils::Get<data::IToolsDatabase>().GetToolCategory(toolType);
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        switch (toolType) {
            case EToolType::Freezing:
            case EToolType::MegaBomb:
            case EToolType::Meteorite:
                co_yield TestUtils::ClickOnToolView(EToolType::GroundPlain);
                co_yield TestUtils::UseTool(TestUtils::MapCenter());
                co_yield WaitForSeconds{2};
                break;
            case EToolType::Fire:
            case EToolType::Sickle:
                co_yield TestUtils::ClickOnToolView(EToolType::GroundPlain);
                co_yield TestUtils::UseTool(TestUtils::MapCenter());
                co_yield ToolStep(EToolCategory::NaturePhenomena, EToolType::Rain);
                co_yield WaitForSeconds{6};
                co_yield TestUtils::ClickOnToolView(EToolType::PlantSeeds);
                co_yield TestUtils::UseTool(TestUtils::MapCenter(), 2);
                break;
            case EToolType::Bucket:
                co_yield TestUtils::ClickOnToolView(EToolType::Ocean);
                co_yield TestUtils::UseTool(TestUtils::MapCenter());
                co_yield ToolStep(EToolCategory::NaturePhenomena, EToolType::Rain);
                co_yield WaitForSeconds{10};
                break;
            case EToolType::LaserRay:
                co_yield TestUtils::ClickOnToolView(EToolType::GroundPlain);
                co_yield TestUtils::UseTool(TestUtils::MapCenter());
                co_yield UseFor(category, EToolType::LaserRay, 2);
                break;
            default:
                break;
        }
        co_yield ToolStep(category, toolType);
        TestUtils::SetTimeScale(1);
    }

    /// The widest square brush, chosen with the ocean tool of the landscape tab.
    Routine SelectMaxRectBrush() {
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(EToolType::Ocean);
        co_yield SelectBrush("rect", 3);
    }
};

class ForceBuildingByInstrumentEraTaskStrategyTest final
    : public AEraTaskTest<data::ForceBuildingByInstrumentTaskVariable> {
  public:
    /// Each hut's site must stay as the bot's search found it until its foundation is laid.
    ForceBuildingByInstrumentEraTaskStrategyTest() { KeepTreesFromSpreading(); }
    data::EEraTaskStrategy EraTaskStrategy() const override {
        return data::EEraTaskStrategy::ForceBuildingByInstrument;
    }
    std::int32_t MapSize() const override { return 8; }

    Routine Force_Building_By_Instrument_Success() {
        co_yield StartWithEmptyBar();
        const auto tasks = EraTasks();
        for (const auto& task : tasks)
            task->SetTotalProgress(1);
        for (const auto& entry : DesiredVariables) {
            TestUtils::SetTimeScale(5);
            co_yield ToolStep(EToolCategory::Unit, EToolType::Human);
            co_yield CreateBuilding(data::EObjectType::HumanHut, 0, 1);
            co_yield ToolStep(entry.ToolType());
            co_yield Meta::SkipEraRewardView();
            co_yield GroundRestore();
            co_yield UseFor(EToolCategory::NaturePhenomena, EToolType::Rain, 4);
        }
        co_yield Meta::AssertEraTasksCompleted(tasks);
    }
};

class GrowPlantEraTaskStrategyTest final : public AEraTaskTest<data::GrowPlantsTaskVariable> {
  public:
    data::EEraTaskStrategy EraTaskStrategy() const override { return data::EEraTaskStrategy::GrowPlants; }
    std::int32_t MapSize() const override { return 8; }
    data::ETileType TileType() const override { return data::ETileType::Plain; }

    Routine Grow_Plant_Success() {
        co_yield StartWithEmptyBar();
        SetTotalProgress(1);
        TestUtils::SetTimeScale(5);
        for (const auto& entry : DesiredVariables) {
            co_yield PrepareGround(entry.ObjectType());
            co_yield UseFor(EToolCategory::NaturePhenomena, EToolType::PlantSeeds, 4);
            co_yield Meta::SkipEraRewardView();
        }
        co_yield Meta::AssertEraTasksCompleted(EraTasks());
    }

  private:
    /// The ground the plant grows on, under the widest square brush at the centre.
    static Routine PrepareGround(data::EObjectType plant) {
        using data::EObjectType;
        const bool forest =
            plant == EObjectType::Bush || plant == EObjectType::Tree || plant == EObjectType::ChristmasTree;
        const bool sand = plant == EObjectType::Cactus || plant == EObjectType::Palm;
        if (!forest && !sand) co_return;
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(forest ? EToolType::GroundForest : EToolType::Sand);
        co_yield SelectBrush("rect", 3);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        if (plant == EObjectType::ChristmasTree)
            co_yield UseFor(EToolCategory::NaturePhenomena, EToolType::Freezing, 4);
    }
};

TERRARCH_SCENARIO("era_tasks", UseToolEraTaskStrategyTest, Use_Tool_Success, 0);
TERRARCH_SCENARIO("era_tasks", UseToolOnObjectStrategyTest, Use_Tool_On_Object_Success, 0);
TERRARCH_SCENARIO("era_tasks", UseToolOnRandomObjectEraTaskStrategyTest, Use_Tool_On_Random_Object_Success,
                  0);
TERRARCH_SCENARIO("era_tasks", UseToolOnSquareEraTaskStrategyTest, Use_Tool_On_Square_Success, 1000000);
TERRARCH_SCENARIO("era_tasks", GrowPlantEraTaskStrategyTest, Grow_Plant_Success, 0);
TERRARCH_SCENARIO("era_tasks", ForceBuildingByInstrumentEraTaskStrategyTest,
                  Force_Building_By_Instrument_Success, 1000000);

}  // namespace terrarch::scenarios::era_tasks
