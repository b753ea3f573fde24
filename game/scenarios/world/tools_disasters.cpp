// The disasters of the Destroy tab on small worlds and the marks they leave: a meteorite kills the person
// it falls on and digs a crater, also into a settlement with a finished garden bed; a black hole leaves
// deep ocean; an earthquake cracks bare plain; a laser scorches plain into sand, sets an animal on fire
// and melts hill into lava.
#include <memory>
#include <utility>

#include "engine/scenario/scenario.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/fields/garden_bed_area.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/entity_match.hpp"
#include "game/scenarios/harness/fakes_states.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/world.hpp"
#include "game/scenarios/world/tools_common.hpp"
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"

namespace terrarch::scenarios::tools {

using namespace harness;
using data::EEffectType;
using data::EObjectType;
using data::EToolCategory;
using data::ETileType;
using data::EToolType;
using engine::scenario::WaitForSeconds;
using TestUtils::GameEntity;
using TestUtils::SettlementEntity;

namespace {

// False for an entity without an object type, so callers may pass any game entity without checking
// first.
bool IsOfType(GameEntity& entity, EObjectType type) {
    return entity.HasObjectType() && entity.ObjectType().Value == type;
}

}  // namespace

class MeteoriteToolTest final : public AUniformToolTest<4, ETileType::Plain> {
  public:
    // The person and the meteorite use the same tile, so the hit does not depend on where either
    // would wander. The death is awaited for up to 10, and the tile is checked after that, when
    // the impact has already happened.
    Routine MeteoriteTool_Test() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Human);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Destroy);
        co_yield TestUtils::ClickOnToolView(EToolType::Meteorite);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield TestUtils::AssertEntityMatch<GameEntity>("Unit death")
            .SetTimeout(10)
            .SetEntityMatch([](GameEntity& entity) { return entity.IsUnit() && entity.IsDead(); })
            .SetCount(1)
            .Build();
        // HasTile takes no position, so it proves a crater somewhere in the world. That is enough
        // here because the map started as plain throughout.
        Check(TestUtils::HasTile(ETileType::GroundShallowWater), "No tile damage");
    }
};

TERRARCH_SCENARIO("tools", MeteoriteToolTest, MeteoriteTool_Test, 0);

class CheckBugsAfterMeteoriteToolTest final : public AGameTest {
  public:
    // Builds up a settlement with a completed garden bed, then drops a meteorite on the map centre
    // and lets the game run on. Each step before the strike is checked, so a failed setup stops
    // the scenario with its own error.
    Routine Check_Bugs_After_MeteoriteTool_Test() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Human);
        for (int spawned = 0; spawned < 20; ++spawned)
            co_yield TestUtils::UseTool(TestUtils::MapCenter());
        // Takes the hunger effect off every human before time is sped up, so that it does not act
        // on them during the long wait for the bed.
        TestUtils::RemoveEffect([](GameEntity& entity) { return IsOfType(entity, EObjectType::Human); },
                                EEffectType::Hunger);
        TestUtils::SetTimeScale(5);

        // Cleared first, so the check after the search tests what this search has found and not an
        // older value.
        _settlement = nullptr;
        // The grid is required because the garden bed calls below work on the settlement's tiles.
        // If several settlements match, the first one is taken.
        co_yield TestUtils::FindSettlementEntity(
            [](SettlementEntity& settlement) { return settlement.HasGrid(); },
            [this](const std::vector<SettlementEntity*>& found) { _settlement = found.front(); });
        CheckTrue(_settlement != nullptr);
        // Untouched beds are removed before the new one is made, so they cannot occupy its place.
        TestUtils::RemoveUntouchedGardenBeds(*_settlement);
        auto& gardenBeds = TestUtils::GetGardenBedSettlementService();
        const core::Vector2Short bedTile{0, 11};
        CheckTrue(gardenBeds.TryCreateGardenBed(*_settlement, bedTile));
        // Creation reports just success or failure, so the bed is fetched afterwards by the same
        // tile it was created on.
        _gardenBedArea = gardenBeds.FindGardenBedByPoint(*_settlement, bedTile);
        CheckTrue(_gardenBedArea != nullptr);
        // The lambda below captures this local copy, which shares ownership. The area therefore
        // stays alive for the whole wait, even if the settlement lets go of it.
        std::shared_ptr<world::settlements::GardenBedArea> area = _gardenBedArea;
        Routine completed = TestUtils::AssertThat("GardenBed Completed", [area] { return area->IsCompleted; }, 20);
        co_yield std::move(completed);
        // Speed goes back to normal before the strike, so the 15 seconds after it are 15 seconds
        // of ordinary play.
        TestUtils::SetTimeScale(1);

        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Destroy);
        co_yield TestUtils::ClickOnToolView(EToolType::Meteorite);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        // Nothing is asserted after this wait: the scenario passes when the game gets through the
        // aftermath without an error.
        co_yield WaitForSeconds{15};
    }

  protected:
    // The technology state is applied on top of the map, a step the uniform-world base class does
    // not include, hence the plain AGameTest base.
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        Mock::MapWithSize(16, ETileType::Plain);
        Mock::TechnologyState::Apply();
    }

  private:
    // A non-owning pointer, valid as long as the settlement entity exists. It is not read again
    // after the bed has been looked up.
    SettlementEntity* _settlement = nullptr;
    std::shared_ptr<world::settlements::GardenBedArea> _gardenBedArea;
};

TERRARCH_SCENARIO("tools", CheckBugsAfterMeteoriteToolTest, Check_Bugs_After_MeteoriteTool_Test, 180000);

class BlackHoleToolTest final : public AUniformToolTest<16, ETileType::ShallowWater> {
  public:
    // The world starts as shallow water everywhere, so any deep ocean tile at the end must come
    // from the black hole. The 10 second wait gives it time to finish before the single check.
    Routine BlackHole_Tool_Test() {
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Destroy);
        co_yield TestUtils::ClickOnToolView(EToolType::BlackНole);
        co_yield TestUtils::SelectBrush("circle", 0);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield WaitForSeconds{10};
        CheckTrue(TestUtils::HasTile(ETileType::DeepOcean));
    }
};

TERRARCH_SCENARIO("tools", BlackHoleToolTest, BlackHole_Tool_Test, 0);

class EarthquakeToolTest final : public AUniformToolTest<16, ETileType::Plain> {
  public:
    // Turns a patch of grass into bare plain first, because that is the ground the quake is to
    // crack. Both strokes use the map centre, so the quake starts inside the patch.
    Routine Earthquake_Test() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(EToolType::GroundPlain);
        co_yield TestUtils::SelectBrush("circle", 3);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Destroy);
        co_yield TestUtils::ClickOnToolView(EToolType::Earthquake);
        co_yield TestUtils::UseTool(TestUtils::MapCenter());
        co_yield WaitForSeconds{5};
        // Neither the starting plain nor the painted patch has this tile, so finding one shows
        // that the quake changed the ground.
        CheckTrue(TestUtils::HasTile(ETileType::GroundShallowWater));
    }
};

TERRARCH_SCENARIO("tools", EarthquakeToolTest, Earthquake_Test, 0);

class LaserRayToolTest final : public AUniformToolTest<4, ETileType::Plain> {
  public:
    // Runs the laser twice in one world: first beside a pig, for the sand and the burning, then
    // over a hill, for the lava. The order matters, as the hill is painted on ground the first
    // strike has already changed.
    Routine LaserRayTool_Test() {
        const core::Vector2Short zero{0, 0};
        const core::Vector2Short one{1, 1};
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Pig);
        co_yield TestUtils::UseTool(zero);
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Destroy);
        co_yield TestUtils::ClickOnToolView(EToolType::LaserRay);
        co_yield TestUtils::UseTool(one, 3);
        Check(TestUtils::HasTile(ETileType::Sand), "Sand was created condition");
        auto* effects = &TestUtils::Get<world::units::IEffectService>();
        co_yield TestUtils::AssertEntityMatch<GameEntity>("Cow is on fire condition")
            .SetTimeout(1)
            .SetEntityMatch([effects](GameEntity& entity) {
                // HasUid is checked before the uid is read, and the effect service is asked last,
                // so it is queried for pigs alone.
                return entity.IsUnit() && IsOfType(entity, EObjectType::Pig) && entity.HasUid() &&
                       effects->HasEffect(entity.Uid().Value, EEffectType::Burning);
            })
            .SetCount(1)
            .Build();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(EToolType::Hill);
        // an odd brush reaches one tile further down and left than up and right: the starting brush's hill
        // around the corner tile is tapped one tile up and right of it
        co_yield TestUtils::UseTool(one);
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Destroy);
        co_yield TestUtils::ClickOnToolView(EToolType::LaserRay);
        // The second strike aims at the corner, which the hill stroke above was shifted to cover.
        co_yield TestUtils::UseTool(zero, 5);
        Check(TestUtils::HasTile(ETileType::YellowLava), "Yellow lava was created condition");
    }
};

TERRARCH_SCENARIO("tools", LaserRayToolTest, LaserRayTool_Test, 0);

}  // namespace terrarch::scenarios::tools
