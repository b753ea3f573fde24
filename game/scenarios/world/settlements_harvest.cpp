// A settlement's worker gathers a crop and the crop ends up in the settlement's store: straw from sown
// plants, wheat from a garden bed the bot lays out and plants, and wheat while a hungry pig eats from it.
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "engine/scenario/scenario.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/fields/garden_bed_area.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/fakes_settings.hpp"
#include "game/scenarios/harness/input.hpp"
#include "game/scenarios/harness/world.hpp"
#include "game/scenarios/world/settlements_building.hpp"
#include "game/world/settlements/bot/planned_actions.hpp"
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"
#include "game/world/units/ai/tree_actions.hpp"

namespace terrarch::scenarios::settlements {

using namespace harness;
using data::EItemType;
using data::EObjectType;
using data::EToolCategory;
using data::EToolType;
using TestUtils::GameEntity;
using TestUtils::SettlementEntity;

namespace {

// Brings a crop from the field into a settlement's store and judges success by what the settlement
// owns, not by how the human moves. The shared steps place a warehouse, make the harvest the
// human's preferred work and wait for the crop; the wheat base adds a bed that the scripted bot
// lays and plants. The human has to come before the warehouse, which takes its settlement from
// that human, and the harvest comes last. The shared steps use the bot's processor unchecked, so
// each SubstituteResources here has to set it.
class AHarvestTest : public harness::AGameTest {
  protected:
    Routine CreateHuman() { co_yield CreateHumanOnMapCenter(); }

    /// The building on (10, 10), in the first human's settlement only through the InSettlement given here.
    Routine CreateBuilding(EObjectType buildingType, std::int32_t level) {
        std::vector<GameEntity*> humans;
        co_yield TestUtils::FindEntity(EObjectType::Human, 0, humans);
        // Relies on the first human already belonging to a settlement, so CreateHuman must have
        // finished before this is called.
        const ecs::core::Uid settlement = humans.front()->InSettlement().Uid;
        GameEntity* building = TestUtils::PlaceBuilding(buildingType, {10, 10}, level);
        if (!building) throw std::runtime_error("[Harvest] the warehouse does not fit on (10, 10)");
        // Ties the warehouse to the human's settlement. The later check looks at the resources of
        // one settlement by its uid, so what is stored here has to count for that one.
        building->AddInSettlement(settlement);
        co_yield WaitForSeconds{TestUtils::SMALL_INTERRUPTION};
    }

    /// The first human takes the harvest as its top work; waits until the settlement owns the crop.
    Routine Harvest(data::EActionType action, EItemType crop, float timeScale, float timeout) {
        // Withdraws whatever the bot still offers, such as the planting of wheat, so that it gives
        // the human no other work.
        _planningSettlementBotProcessor->Clear();
        std::vector<GameEntity*> humans;
        co_yield TestUtils::FindEntity(EObjectType::Human, 0, humans);
        // Assigning destroys a decorator kept from an earlier call, to which a brain might still
        // refer, so a test object should run one harvest only.
        _harvest = AddPreferredWork(*humans.front(), action);
        SettlementEntity* settlement = nullptr;
        // The routine hands its result over through a reference to the local above, which stays
        // valid because this frame lives on while the routine is awaited.
        co_yield FindAnySettlement(settlement);
        SetTimeScale(timeScale);
        Routine owned = TestUtils::HasSettlementResourcesByItemType(settlement->Uid().Value, crop, timeout);
        co_yield std::move(owned);
        co_yield WaitForSeconds{TestUtils::SMALL_INTERRUPTION};
    }

    // Filled in SubstituteResources by the subclasses and null until then.
    std::shared_ptr<Mock::SettlementBot::PlanningSettlementBotProcessor> _planningSettlementBotProcessor;
    std::unique_ptr<world::units::ActionDecorator> _harvest;
};

// The straw run needs no bed: seeds are sown at the map centre before the human arrives there, so
// the plants are waiting when the harvest is given.
class HarvestingStrawAndMoveItToWarehouseTest final : public AHarvestTest {
  public:
    Routine Harvesting_Straw_And_Move_It_To_Warehouse_Success() {
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        co_yield CreatePlant();
        co_yield CreateHuman();
        co_yield CreateBuilding(EObjectType::HumanWarehouse, 0);
        // Covers only the lookups at the start of Harvest, which sets the scale to 10 before it
        // waits for the straw.
        SetTimeScale(5);
        co_yield Harvest(data::EActionType::HarvestStraw, EItemType::Straw, 10, 2);
        SetTimeScale(1);
    }

  protected:
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        DebugSettingsDatabase->DebugStartMana = data::DebugStartMana{10000};
        Mock::LockedToolsDatabase::Apply();
        Mock::MapWithSize(16, data::ETileType::Forest);
        _planningSettlementBotProcessor = Mock::SettlementBot::Produce();
    }

  private:
    Routine CreatePlant() {
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::NaturePhenomena);
        co_yield TestUtils::ClickOnToolView(EToolType::PlantSeeds);
        co_yield TestUtils::UseTool(TestUtils::MapCenter(), 3);
    }
};

/// The wheat harvests: a one-tile garden bed on (2, 2) that the bot lays out and plants.
class AWheatHarvestTest : public AHarvestTest {
  public:
    static constexpr core::Vector2Short GardenBedTilePosition{2, 2};

  protected:
    void SubstituteResources() override {
        AGameTest::SubstituteResources();
        Mock::MapWithSize(16, data::ETileType::Plain);
        _planningSettlementBotProcessor = Mock::SettlementBot::Produce();
        // Limits the bed to a rectangle of 1 × 1 at (2, 2). The tile checks on that one position
        // therefore speak for the whole bed.
        core::ResourceSubstitute::AddSubstitute<world::settlements::IGardenBedSettingsProvider>(
            std::make_shared<Mock::GardenBedSettingsProvider>(
                std::nullopt, core::RectPoints{GardenBedTilePosition.x, GardenBedTilePosition.y, 1, 1}));
    }

    /// Laid out, then planted with wheat; the planting plan stays offered.
    Routine CreateGardenBed() {
        _planningSettlementBotProcessor->Clear();
        _planningSettlementBotProcessor->Add(
            world::settlements::GardenBedBuildingPlannedAction(GardenBedTilePosition, 0));
        co_yield TestUtils::AssertTileType("Has garden bed", GardenBedTilePosition, data::ETileType::GardenBed, 40);
        // Laying is finished, so its plan goes before the planting plan arrives, and the bot has
        // one choice at a time.
        _planningSettlementBotProcessor->Clear();
        SettlementEntity* settlement = nullptr;
        co_yield FindAnySettlement(settlement);
        std::vector<std::shared_ptr<world::settlements::GardenBedArea>> notPlanted;
        TestUtils::GetGardenBedSettlementService().GetNotPlantedGardenBeds(*settlement, notPlanted);
        // Without this check an empty list would make front() below undefined behaviour.
        if (notPlanted.empty()) throw std::runtime_error("[Harvest] the settlement has no garden bed to plant");
        _planningSettlementBotProcessor->Add(world::settlements::PlantPlannedAction(
            EObjectType::Wheat, notPlanted.front(), std::numeric_limits<float>::lowest()));
        // Returns with the planting plan still in the processor; Harvest and HarvestingWheat each
        // clear it before they give the human the harvest.
        co_yield TestUtils::AssertTileType("Has garden bed", GardenBedTilePosition, data::ETileType::GardenBed, 20);
    }
};

class HarvestingWheatAndMoveItToWarehouseTest final : public AWheatHarvestTest {
  public:
    Routine Harvesting_Wheat_And_Move_It_To_Warehouse_Success() {
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        co_yield CreateHuman();
        co_yield CreateBuilding(EObjectType::HumanWarehouse, 0);
        SetTimeScale(5);
        co_yield CreateGardenBed();
        // At scale 5 these 10 s of real time are about 50 s of game time, in which the wheat can
        // be sown and grow before the harvest becomes the top work.
        co_yield WaitForSecondsRealtime{10};
        co_yield WaitForSeconds{0.5f};
        co_yield Harvest(data::EActionType::HarvestWheat, EItemType::Wheat, 10, 20);
        SetTimeScale(1);
    }
};

// A pig eats from the crop while a slowed human harvests it, and the settlement must still end up
// owning wheat.
class HarvestingWheatWithUnitConsumedWheatTest final : public AWheatHarvestTest {
  public:
    Routine Harvesting_Wheat_With_Unit_Consumed_Wheat_Success() {
        TestUtils::ClearPersistence();
        co_yield TestUtils::RunGame();
        co_yield CreateHuman();
        co_yield CreateBuilding(EObjectType::HumanWarehouse, 0);
        SetTimeScale(5);
        co_yield CreateGardenBed();
        // Two phases at scale 5: about 15 s of game time for the human to plant, then, with its
        // brain stopped, about 80 s in which the wheat grows and no human harvests it early.
        co_yield WaitForSecondsRealtime{3};
        co_yield TestUtils::SetBrainStopped(EObjectType::Human, true);
        co_yield WaitForSecondsRealtime{16};
        co_yield WaitForSeconds{0.5f};
        co_yield CreateAnimal();
        co_yield HarvestingWheat();
        SetTimeScale(1);
    }

  private:
    Routine CreateAnimal() {
        co_yield TestUtils::ClickOnToolCategoryTab(EToolCategory::Unit);
        co_yield TestUtils::ClickOnToolView(EToolType::Pig);
        co_yield TestUtils::UseTool(core::Vector2Short{1, 1});
        // Stopped as soon as it is placed, so that the pig does not touch the wheat before its
        // hunger is set and the harvest has begun.
        co_yield TestUtils::SetBrainStopped(EObjectType::Pig, true);
    }

    Routine HarvestingWheat() {
        co_yield TestUtils::SetBrainStopped(EObjectType::Human, false);
        _planningSettlementBotProcessor->Clear();
        std::vector<GameEntity*> humans;
        co_yield TestUtils::FindEntity(EObjectType::Human, 0, humans);
        GameEntity& human = *humans.front();
        // The brain is already running again and the plans are cleared, so this harvest is what
        // the human turns to.
        _harvest = AddPreferredWork(human, data::EActionType::HarvestWheat);
        // A fifth of the speed of 1 restored below, which leaves the pig time to reach the wheat
        // before the human has carried it off.
        human.ReplaceSpeed(0.2f);
        // The value rises with food, as the check on the pig shows, so the maximum means a full
        // human that has no reason to stop and eat.
        human.ReplaceHunger(human.MaxHunger().Value);
        co_yield TestUtils::SetBrainStopped(EObjectType::Pig, false);
        co_yield UnitConsumedFood();
        co_yield WaitForSeconds{10};
        // The pig is stopped before the human gets its normal speed back, so that what is left of
        // the wheat can go to the store.
        co_yield TestUtils::SetBrainStopped(EObjectType::Pig, true);
        human.ReplaceSpeed(1);
        SettlementEntity* settlement = nullptr;
        co_yield FindAnySettlement(settlement);
        SetTimeScale(5);
        Routine owned = TestUtils::HasSettlementResourcesByItemType(settlement->Uid().Value, EItemType::Wheat, 20);
        co_yield std::move(owned);
        co_yield WaitForSeconds{TestUtils::SMALL_INTERRUPTION};
    }

    Routine UnitConsumedFood() {
        std::vector<GameEntity*> pigs;
        co_yield TestUtils::FindEntity(EObjectType::Pig, 0, pigs);
        GameEntity& pig = *pigs.front();
        // A low start value leaves the pig in need of food and gives the check below a known
        // number to compare with.
        pig.ReplaceHunger(4);
        co_yield WaitForSeconds{10};
        // Only a rise counts, since that takes a meal: 4.5 passes, while 4 or 3 fails. Written as
        // a negated comparison, the test also fails on a value that is not a number.
        if (!(pig.Hunger().Value > 4))
            throw std::runtime_error(fmt::format("[Harvest] Expected the pig's hunger above 4, but was: {}",
                                                 pig.Hunger().Value));
    }
};

}  // namespace

TERRARCH_SCENARIO("settlements", HarvestingStrawAndMoveItToWarehouseTest,
                  Harvesting_Straw_And_Move_It_To_Warehouse_Success, 0);
TERRARCH_SCENARIO("settlements", HarvestingWheatAndMoveItToWarehouseTest,
                  Harvesting_Wheat_And_Move_It_To_Warehouse_Success, 0);
TERRARCH_SCENARIO("settlements", HarvestingWheatWithUnitConsumedWheatTest,
                  Harvesting_Wheat_With_Unit_Consumed_Wheat_Success, 0);

}  // namespace terrarch::scenarios::settlements
