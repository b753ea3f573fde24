// Hungry creatures find food by themselves and eat it: a shark fish, a fox a chicken, a sheep a grassy
// tile, a sheep or a pig a plant.
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/scenario/scenario.hpp"
#include "engine/scene/scene.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/world.hpp"
#include "game/scenarios/world/units_base.hpp"

namespace terrarch::scenarios::units {

using namespace harness;
using data::EObjectType;
using data::ETileType;
using data::EToolType;
using engine::scenario::WaitForSeconds;
using TestUtils::GameEntity;

namespace {

/// Finds the eater (the first of its type at level index 0) and leaves it nearly empty; then lets the
/// brains held since its placing run, so that the eater's first thought weighs that hunger.
Routine FindHungryEater(EObjectType type, GameEntity*& eater, TestUtils::NewBrainsHeld& placed) {
    std::vector<GameEntity*> found;
    co_yield TestUtils::FindEntity(type, 0, found);
    eater = found.front();
    eater->ReplaceHunger(1);
    placed.Release();
}

/// `seconds` of game time at the time scale, then the eater must be fuller than it was left.
Routine AssertAteWithin(GameEntity& eater, float seconds, float timeScale) {
    units::SetTimeScale(timeScale);
    co_yield WaitForSeconds{seconds};
    const std::int32_t hunger = eater.Hunger().Value;
    if (hunger <= 1)
        throw std::runtime_error(
            fmt::format("Expected: {} Hunger greater than 1, but was: {}", units::Name(eater.ObjectType().Value), hunger));
}

/// The Unit tab and the food animal's tool on the map centre; one frame later the food stands still.
Routine PlaceStillFood(EToolType tool, EObjectType food) {
    co_yield units::UseUnitToolOnMapCenter(tool);
    co_yield TestUtils::SkipFrames(1);
    co_yield TestUtils::SetBrainStopped(food, true);
}

}  // namespace

class FishConsumedTest final : public AUnitOnMapTest<8, ETileType::Ocean> {
  public:
    Routine Unit_ConsumeFish_Success() {
        co_yield TestUtils::RunGame();
        co_yield PlaceStillFood(EToolType::Fish, EObjectType::Fish);
        co_yield TestUtils::ClickOnToolView(EToolType::Shark);
        TestUtils::NewBrainsHeld placed;
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        GameEntity* eater = nullptr;
        co_yield FindHungryEater(EObjectType::Shark, eater, placed);
        co_yield AssertAteWithin(*eater, 10, 1);
    }
};

TERRARCH_SCENARIO("units", FishConsumedTest, Unit_ConsumeFish_Success, 0);

class MeatConsumedTest final : public AUnitTest {
  public:
    Routine Unit_ConsumeMeat_Success() {
        co_yield TestUtils::RunGame();
        co_yield PlaceStillFood(EToolType::Chicken, EObjectType::Chicken);
        co_yield TestUtils::ClickOnToolView(EToolType::Fox);
        TestUtils::NewBrainsHeld placed;
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        GameEntity* eater = nullptr;
        co_yield FindHungryEater(EObjectType::Fox, eater, placed);
        co_yield AssertAteWithin(*eater, 5, 1);
    }

  protected:
    void SubstituteResources() override {
        AUnitTest::SubstituteResources();
        // the map's side must be a power of two: the fox and the chicken meet on the centre of an 8 x 8 plain
        Mock::MapWithSize(8, ETileType::GroundPlain);
    }
};

TERRARCH_SCENARIO("units", MeatConsumedTest, Unit_ConsumeMeat_Success, 0);

class UnitConsumePlainTileTest final : public AUnitOnMapTest<4, ETileType::GroundPlain> {
  public:
    Routine Unit_Consumed_PlainTile() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::NaturePhenomena);
        co_yield TestUtils::ClickOnToolView(EToolType::Rain);
        co_yield TestUtils::SelectBrush("rect", 0);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        // the watered ground grows grass meanwhile
        co_yield WaitForSeconds{5};
        TestUtils::NewBrainsHeld placed;
        co_yield units::UseUnitToolOnMapCenter(EToolType::Sheep);
        co_yield TestUtils::SkipFrames(1);
        GameEntity* eater = nullptr;
        co_yield FindHungryEater(EObjectType::Sheep, eater, placed);
        co_yield AssertAteWithin(*eater, 10, 1);
    }
};

TERRARCH_SCENARIO("units", UnitConsumePlainTileTest, Unit_Consumed_PlainTile, 0);

class UnitConsumedPlantTest final : public AUnitOnMapTest<8, ETileType::GroundPlain> {
  public:
    struct UnitConsumePlantData {
        EObjectType PlantType;
        EToolType ToolType;
        EObjectType ConsumerType;
        std::string ToString() const { return units::Name(ConsumerType) + "_Consume_" + units::Name(PlantType); }
    };

    static const std::vector<UnitConsumePlantData>& Source() {
        static const std::vector<UnitConsumePlantData> source{
            {EObjectType::Bush, EToolType::Sheep, EObjectType::Sheep},
            {EObjectType::Straw, EToolType::Pig, EObjectType::Pig},
        };
        return source;
    }

    Routine Test(UnitConsumePlantData data) {
        co_yield TestUtils::RunGame();
        const core::Vector2Short center = TestUtils::MapCenter();
        co_yield TestUtils::ClickOnToolCategoryTab(data::EToolCategory::NaturePhenomena);
        co_yield TestUtils::ClickOnToolView(EToolType::Rain);
        co_yield TestUtils::SelectBrush("rect", 2);
        co_yield TestUtils::UseTool(center, 2);

        TestUtils::SpawnPlant(data.PlantType, center);
        std::vector<GameEntity*> plants;
        co_yield TestUtils::FindEntity(data.PlantType, 0, plants);
        plants.front()->IsGrowing(false);

        TestUtils::NewBrainsHeld placed;
        co_yield units::UseUnitToolOnMapCenter(data.ToolType);
        GameEntity* eater = nullptr;
        co_yield FindHungryEater(data.ConsumerType, eater, placed);
        co_yield AssertAteWithin(*eater, 10, 5);
    }
};

TERRARCH_SCENARIO_CASES("units", UnitConsumedPlantTest, Test, 0, Source);

}  // namespace terrarch::scenarios::units
