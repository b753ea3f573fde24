// Achievements the player's tools earn: tiles changed by acid rain, the bucket and the laser, every brush
// shape, planted seeds and a building destroyed by a meteorite.
#include <cstdint>

#include "engine/scenario/scenario.hpp"
#include "game/data/achievement_variables.hpp"
#include "game/data/object_type.hpp"
#include "game/data/tool_type.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/progression.hpp"
#include "game/scenarios/harness/world.hpp"
#include "game/scenarios/meta/achievements_base.hpp"

namespace terrarch::scenarios::meta {

using namespace harness;
using data::EAchievementType;
using data::EToolCategory;
using data::EToolType;
using data::ETileType;
using engine::scenario::NextFrame;
using engine::scenario::WaitForSeconds;

// Sand is put under acid rain and the scenario waits for the tiles to change. The laser and sponge
// scenarios set the same achievement variable; what sets the three apart is the starting tile, the
// tool and the AchievementType they check.
class AcidSandAchievementTest final : public AAchievementTest {
  public:
    std::int32_t MapSize() const override { return 8; }
    // Belongs together with the tool chosen below: the achievement is about acid on sand, so
    // another ground would no longer exercise it.
    ETileType TileType() const override { return ETileType::Sand; }
    EAchievementType AchievementType() const override { return EAchievementType::AcidSand; }

    Routine AcidSand_Achievement_Test_Success() {
        co_yield TestUtils::RunGame();
        co_yield NextFrame{};
        SetCount<data::ForceTileByInstrumentAchievementVariable>();
        // The order matters: the tab brings up the tools of its category, the tool is then picked
        // from them, and the brush is set for that tool. UseTool works with whatever is selected
        // at that moment.
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::NaturePhenomena);
        co_yield TestUtils::ClickOnToolView(EToolType::AcidRain);
        co_yield TestUtils::SelectBrush("circle", 0);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        // Raised after the tool has been used, so that only the wait for the rain to work on the
        // tiles is hurried.
        TestUtils::SetTimeScale(5);
        co_yield WaitForSeconds{5};
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(AchievementType(),
                                                                          "AcidSand Achievement Available");
        TestUtils::ClearContexts();
    }
};

// Paints the same centre tile with four brush shapes in turn, then uses a tool from another
// category, and only after that checks the achievement. The tile itself does not matter; the
// variable set here is about the use of brushes.
class ArtistAchievementTest final : public AAchievementTest {
  public:
    std::int32_t MapSize() const override { return 8; }
    ETileType TileType() const override { return ETileType::Sand; }
    EAchievementType AchievementType() const override { return EAchievementType::Artist; }

    Routine Artist_Achievement_Test_Success() {
        co_yield TestUtils::RunGame();
        SetCount<data::UseBrushAchievementVariable>();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        // Picked once for all four strokes: only the brush changes between them, and the tool
        // stays selected.
        co_yield TestUtils::ClickOnToolView(EToolType::Ocean);
        co_yield TestUtils::SelectBrush("circle", 0);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        // A second between strokes keeps one use apart from the next, as they all land on the same
        // tile.
        co_yield WaitForSeconds{1};
        co_yield TestUtils::SelectBrush("rect", 0);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield WaitForSeconds{1};
        co_yield TestUtils::SelectBrush("spray", 0);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield WaitForSeconds{1};
        // A new brush shape added to the game would need its own SelectBrush and UseTool pair in
        // this sequence.
        co_yield TestUtils::SelectBrush("rhombus", 0);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Destroy);
        co_yield TestUtils::ClickOnToolView(EToolType::Earthquake);
        // No brush is selected for this use, unlike for the four strokes before it.
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(AchievementType(),
                                                                          "Artist Achievement Available");
        TestUtils::ClearContexts();
    }
};

// Fires the laser at sixteen separate tiles of a rock map, spread over a grid so that each shot
// has rock of its own to change.
class LaserMountainsAchievementTest final : public AAchievementTest {
  public:
    // Tied to the grid below, whose farthest tile is (28, 28): with tiles counted from 0, a side
    // under 29 would put the last row and column off the map.
    std::int32_t MapSize() const override { return 32; }
    ETileType TileType() const override { return ETileType::Rock; }
    EAchievementType AchievementType() const override { return EAchievementType::LaserMountains; }

    Routine LaserMountains_Achievement_Test_Success() {
        co_yield TestUtils::RunGame();
        SetCount<data::ForceTileByInstrumentAchievementVariable>();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Destroy);
        co_yield TestUtils::ClickOnToolView(EToolType::LaserRay);
        // Raised before the loop here, since the time goes into the sixteen shots themselves and
        // no separate wait follows them.
        TestUtils::SetTimeScale(5);
        // Both indices run from 1 to 4, giving the coordinates 7, 14, 21 and 28. The shots go from
        // (7, 7), (7, 14) and so on to (28, 28), which keeps them seven tiles apart and clear of
        // the map's edge.
        for (std::int16_t i = 1; i <= 4; ++i) {
            for (std::int16_t j = 1; j <= 4; ++j) {
                // The product of a short and an int is an int, and brace initialisation refuses to
                // narrow it silently, hence the casts. The largest value, 28, fits easily.
                const core::Vector2Short tile{static_cast<std::int16_t>(7 * i), static_cast<std::int16_t>(7 * j)};
                // Each shot is awaited before the next one starts, so they never overlap.
                co_yield TestUtils::UseTool(tile, 1.0f);
            }
        }
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(
            AchievementType(), "Laser Mountains Achievement Available");
        TestUtils::ClearContexts();
    }
};

// Puts up a building that belongs to a settlement, then drops a meteorite on the very tile it
// stands on. Both steps take their position from MapCenter; moving one without the other would
// make the meteorite miss its target.
class MeteoritesDestructionAchievementTest final : public AAchievementTest {
  public:
    static constexpr data::EObjectType BUILDING_TYPE = data::EObjectType::HumanMainHut;

    ETileType TileType() const override { return ETileType::Sand; }
    EAchievementType AchievementType() const override { return EAchievementType::MeteoritesDestruction; }

    Routine Meteorites_Destruction_Achievement_Test_Success() {
        co_yield TestUtils::RunGame();
        SetCount<data::DestructionBuildingByInstrumentAchievementVariable>();
        // Awaited to its end, so the building stands and has its settlement before any tool is
        // chosen.
        co_yield CreateBuilding(BUILDING_TYPE, 0);
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Destroy);
        co_yield TestUtils::ClickOnToolView(EToolType::Meteorite);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        // Gives the meteorite time to come down and the destruction time to be counted before the
        // assertion.
        co_yield WaitForSeconds{2};
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(
            AchievementType(), "Meteorites Destruction Achievement Available");
        TestUtils::ClearContexts();
    }

  private:
    /// A finished building at the map centre that leads a settlement of its own.
    static Routine CreateBuilding(data::EObjectType buildingType, std::int32_t buildingLevel) {
        // The pointer is used only up to the wait below. Keep it that way: once the coroutine is
        // suspended the game runs on, and the entity may no longer be what it was.
        TestUtils::GameEntity* building =
            TestUtils::PlaceBuilding(buildingType, TestUtils::MapCenter(), buildingLevel);
        // The link is made in two steps: the settlement is created from the building, then the
        // building is given the settlement's uid. Without the second step the building would not
        // point back to the settlement it leads.
        const ecs::core::Uid settlement = TestUtils::CreateSettlement(*building).Uid().Value;
        building->ReplaceInSettlement(settlement);
        // Lets the game take in the new building and settlement before the caller goes on to
        // strike them.
        co_yield WaitForSeconds{0.5f};
    }
};

// Uses two tools on the same spot: Sand with a wide brush first, then the seeds, which land on
// ground that has just been worked.
class SeedsAchievementTest final : public AAchievementTest {
  public:
    std::int32_t MapSize() const override { return 4; }
    ETileType TileType() const override { return ETileType::Sand; }
    EAchievementType AchievementType() const override { return EAchievementType::Seeds; }

    Routine Seeds_Achievement_Test_Success() {
        co_yield TestUtils::RunGame();
        co_yield NextFrame{};
        // Set before either tool is used, so that the planting at the end meets a count already in
        // place.
        SetCount<data::UseSeedAchievementVariable>();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(EToolType::Sand);
        co_yield TestUtils::SelectBrush("circle", 3);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::NaturePhenomena);
        co_yield TestUtils::ClickOnToolView(EToolType::PlantSeeds);
        // Raised between the two tools, so the ground is laid at normal speed and only the
        // planting and the wait after it run faster.
        TestUtils::SetTimeScale(5);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield WaitForSeconds{2};
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(AchievementType(),
                                                                          "Seeds Achievement Available");
        TestUtils::ClearContexts();
    }
};

// Uses the bucket on a map of shallow water. The count is kept in the same variable as for acid
// and laser, so the water and the bucket are what make this the sponge case.
class SpongeAchievementTest final : public AAchievementTest {
  public:
    std::int32_t MapSize() const override { return 32; }
    ETileType TileType() const override { return ETileType::ShallowWater; }
    EAchievementType AchievementType() const override { return EAchievementType::Sponge; }

    Routine Sponge_Achievement_Test_Success() {
        co_yield TestUtils::RunGame();
        co_yield NextFrame{};
        SetCount<data::ForceTileByInstrumentAchievementVariable>();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(EToolType::Bucket);
        co_yield TestUtils::SelectBrush("circle", 3);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        TestUtils::SetTimeScale(5);
        // The tiles have to be changed and counted before the check, so the wait stands between
        // the use and the assertion.
        co_yield WaitForSeconds{1};
        co_yield TestUtils::MetaElements::AssertAchievementLevelCompleted(AchievementType(),
                                                                          "Sponge Achievement Available");
        TestUtils::ClearContexts();
    }
};

// The class and the method named here must match the definitions above.
TERRARCH_SCENARIO("achievements", AcidSandAchievementTest, AcidSand_Achievement_Test_Success, 0);
TERRARCH_SCENARIO("achievements", ArtistAchievementTest, Artist_Achievement_Test_Success, 0);
TERRARCH_SCENARIO("achievements", LaserMountainsAchievementTest, LaserMountains_Achievement_Test_Success, 0);
TERRARCH_SCENARIO("achievements", MeteoritesDestructionAchievementTest,
                  Meteorites_Destruction_Achievement_Test_Success, 0);
TERRARCH_SCENARIO("achievements", SeedsAchievementTest, Seeds_Achievement_Test_Success, 0);
TERRARCH_SCENARIO("achievements", SpongeAchievementTest, Sponge_Achievement_Test_Success, 80000);

}  // namespace terrarch::scenarios::meta
