// A settlement's garden beds: one laid against the world's border column and laid again after a landscape
// tool spoils it, and a settlement saved with a garden bed and no building that loads and plays on.
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/scenario/scenario.hpp"
#include "game/data/effect_type.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/fields/garden_bed_area.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/fakes_states.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/world.hpp"
#include "game/scenarios/world/settlements_building.hpp"
#include "game/world/settlements/bot/planned_actions.hpp"
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"

namespace terrarch::scenarios::settlements {

using namespace harness;
using data::EObjectType;
using data::EToolCategory;
using data::EToolType;
using TestUtils::GameEntity;
using TestUtils::SettlementEntity;

namespace {

// Follows garden beds through damage and through a save. The first scenario asks the garden bed
// service for a bed on one tile and watches its completion flag before and after the tile is
// painted over. The second has the scripted bot lay and plant a bed, demolishes the building,
// saves, drops the world from memory and starts the game again. Both need humans first, because
// they found the settlement that the service works on. Pointers to entities taken before the
// restart are not used after it.
class UnitsCreateGardenBedTest final : public harness::AGameTest {
  public:
    Routine CreateCloseToMapBorder_DestroyTiles_UnitsRestore() {
        co_yield TestUtils::RunGame();
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Human);
        // Coordinates run from 0 to 15, so (15, 0) is a corner of the map, and the bed's column x
        // = 0 is the border on the other side.
        for (int i = 0; i < 20; ++i)
            co_yield TestUtils::UseTool(core::Vector2Short{15, 0});
        // Follows the taps, so that the humans it filters for are already there. Without hunger
        // they have no need to leave the bed for food during the timed waits.
        TestUtils::RemoveEffect(
            [](GameEntity& entity) { return entity.HasObjectType() && entity.ObjectType().Value == EObjectType::Human; },
            data::EEffectType::Hunger);
        SetTimeScale(5);
        // Tests the component and then its value: a settlement that has no grid yet, or an empty
        // one, does not end the wait.
        const std::function<bool(SettlementEntity&)> withGrid = [](SettlementEntity& s) {
            return s.HasGrid() && s.Grid().Value;
        };
        Routine found = TestUtils::FindSettlementEntity(
            withGrid, [this](const std::vector<SettlementEntity*>& all) { _settlement = all.front(); });
        co_yield std::move(found);
        // The pointer is set only by the callback above, so this guards the dereferences that
        // follow.
        if (!_settlement) throw std::runtime_error("[UnitsCreateGardenBedTest] Expected a settlement, but was: null");
        // Clears beds the settlement may have marked out by itself, which could otherwise already
        // cover the tile wanted below.
        TestUtils::RemoveUntouchedGardenBeds(*_settlement);
        auto& gardenBeds = TestUtils::GetGardenBedSettlementService();
        if (!gardenBeds.TryCreateGardenBed(*_settlement, kGardenBedTile))
            throw std::runtime_error("[UnitsCreateGardenBedTest] Expected: True, but was: False (TryCreateGardenBed)");
        // The creation reports only success or failure, so the bed itself is looked up by its
        // tile.
        _area = gardenBeds.FindGardenBedByPoint(*_settlement, kGardenBedTile);
        if (!_area) throw std::runtime_error("[UnitsCreateGardenBedTest] Expected a garden bed at (0, 11), but was: null");
        // The predicate holds its own shared pointer, so the area lives as long as the predicate
        // does. Both waits below read the flag of this same object.
        const std::shared_ptr<world::settlements::GardenBedArea> area = _area;
        const std::function<bool()> completed = [area] { return area->IsCompleted; };
        Routine laid = TestUtils::AssertThat("GardenBed Completed", completed, 20);
        co_yield std::move(laid);
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(EToolType::GroundForest);
        co_yield TestUtils::SelectBrush("rect", 2);
        co_yield TestUtils::UseTool(kGardenBedTile);
        Routine restored = TestUtils::AssertThat("Restore GardenBed Completed", completed, 20);
        co_yield std::move(restored);
    }

  protected:
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        Mock::MapWithSize(16, data::ETileType::Plain);
        Mock::TechnologyState::Apply();
    }

  private:
    // The tile lies in the border column, x = 0. The error text for a missing bed spells out (0,
    // 11) and has to change together with this value.
    static constexpr core::Vector2Short kGardenBedTile{0, 11};
    // Not owned: it points into the running world and is valid only while that settlement exists.
    SettlementEntity* _settlement = nullptr;
    std::shared_ptr<world::settlements::GardenBedArea> _area;
};

/// A settlement saved with a garden bed and without a building loads with its building grid.
class SaveSettlementWithGardenBedWithoutBuildingTest final : public ABuildingTest {
  public:
    static constexpr core::Vector2Short FirstGardenBedTilePosition{10, 10};

    Routine CheckBugEntityHasNotGridTest() {
        // Removes any earlier save so that the first start is a new world. The second start
        // further down must not do this, since it needs the save.
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        co_yield CreateHuman();
        co_yield CreateBuilding(EObjectType::HumanHut, 0);
        // The faster clock serves the laying and planting of the bed; demolition, saving and
        // loading run at scale 1.
        SetTimeScale(5);
        co_yield CreateGardenBed(FirstGardenBedTilePosition);
        SetTimeScale(1);
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(EToolType::Demolition);
        co_yield TestUtils::Click(TestUtils::MapCenter());
        co_yield WaitForSeconds{10};
        // a restart in the middle of an autosave, or before the first one after the demolition, would load
        // an older world: wait for a whole autosave first
        co_yield TestUtils::SaveWorld();
        // Drops the world in memory while the save stays, so the following start has to rebuild
        // the settlement and its bed from what was stored.
        TestUtils::ClearContexts();
        co_yield TestUtils::RunGame();
        co_yield TestUtils::SkipFrames(1);
        // With their brains stopped, the humans do not work on the bed while sand is put over its
        // tile.
        co_yield TestUtils::SetBrainStopped(EObjectType::Human, true);
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Landscape);
        co_yield TestUtils::ClickOnToolView(EToolType::Sand);
        co_yield TestUtils::SelectBrush("circle", 3);
        co_yield TestUtils::Click(FirstGardenBedTilePosition);
        // Nothing is compared after this wait. The scenario passes if the loaded settlement, left
        // with a spoiled bed and no building, plays for 20 s without an error.
        co_yield WaitForSeconds{20};
    }

  private:
    Routine CreateGardenBed(core::Vector2Short gardenBedPosition) {
        // Drops plans left from the hut, so that laying the bed is the only thing the bot can
        // choose.
        PlanningProcessor->Clear();
        PlanningProcessor->Add(world::settlements::GardenBedBuildingPlannedAction(gardenBedPosition, 0));
        co_yield TestUtils::AssertTileType("Has garden bed", gardenBedPosition, data::ETileType::GardenBed, 40);
        // The bed is laid; its plan is withdrawn so that it does not compete with the planting.
        PlanningProcessor->Clear();
        SettlementEntity* settlement = nullptr;
        co_yield FindAnySettlement(settlement);
        std::vector<std::shared_ptr<world::settlements::GardenBedArea>> notPlanted;
        // The planting plan takes the area object and not a position, so it can be made only once
        // the bed exists and is listed as unplanted.
        TestUtils::GetGardenBedSettlementService().GetNotPlantedGardenBeds(*settlement, notPlanted);
        if (notPlanted.empty()) throw std::runtime_error("[SaveSettlement] the settlement has no garden bed to plant");
        // lowest() is the most negative finite float, about -3.4e38; min() would be a tiny
        // positive number.
        PlanningProcessor->Add(world::settlements::PlantPlannedAction(EObjectType::Wheat, notPlanted.front(),
                                                                      std::numeric_limits<float>::lowest()));
        co_yield TestUtils::AssertTileType("Has garden bed", gardenBedPosition, data::ETileType::GardenBed, 20);
        // The caller has set the scale to 5, so 10 s of real time give the human about 50 s of
        // game time.
        co_yield WaitForSecondsRealtime{10};
        co_yield WaitForSeconds{0.5f};
    }
};

}  // namespace

TERRARCH_SCENARIO("settlements", UnitsCreateGardenBedTest, CreateCloseToMapBorder_DestroyTiles_UnitsRestore, 0);
TERRARCH_SCENARIO("settlements", SaveSettlementWithGardenBedWithoutBuildingTest, CheckBugEntityHasNotGridTest,
                  100000);

}  // namespace terrarch::scenarios::settlements
