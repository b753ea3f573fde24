// The settlement and building leaf tasks over a small Plain map: construction at one step a second, the
// foundation's tests before its items are spent, which objects an area may be cleared of, walkways and
// garden beds tile by tile, wheat planting, the march on an enemy settlement, the warehouse, the items a
// building still lacks, joining a settlement with the whole group, and upgrades.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/game_entity_extensions.hpp"
#include "game/world/units/ai/brain_impl.hpp"
#include "game/world/units/tasks/settlement_tasks.hpp"
#include "tests/game/world/units/ai_fixture.hpp"
#include "tests/game/world/units/settlement_task_doubles.hpp"

namespace terrarch::world::units {
namespace {

using S = ETaskStatus;
using data::EItemType;
using data::EObjectType;
using data::ETileType;
using data::ItemVo;
using ecs::core::Uid;
using ecs::generated::SettlementEntity;
using settlements::ECooldownType;

// Each test builds a fresh world holding one settlement and one human settler who belongs to it,
// then calls a single task or condition directly and checks the status it returns. What the task
// did is read from the services' doubles, the item stock, the settler's own components and the
// command buffer, whose commands are inspected rather than run. Time moves when a test sets it,
// and the cooldown double reads that same clock, so a step is repeated by advancing the time and
// calling OnUpdate again. The derived fixtures add the tasks of one theme and the data those tasks
// need before they can succeed.
struct SettlementTasksFixture : testing::SettlementTaskServices, ::testing::Test {
    testing::ManualTime time;
    // Holds a reference to the clock above it, so the clock has to stay declared first.
    testing::FakeCooldowns cooldowns{time};
    ecs::core::IGameUtils& utils = Get<ecs::core::IGameUtils>();
    ecs::core::ICommandsBuffer& commands = Get<ecs::core::ICommandsBuffer>();
    SettlementEntity& settlement = settlementUtils.Create();
    Uid settlementUid = settlement.Uid().Value;
    GameEntity& settler = utils.CreateUnit(EObjectType::Human, {1.0f, 1.0f}, 0);

    // Membership is the starting state; tests of a unit without a settlement take it away again
    // with RemoveInSettlement.
    SettlementTasksFixture() { settler.AddInSettlement(settlementUid); }

    static Uid UidOf(const GameEntity& e) { return e.Uid().Value; }
    // A tile is a target by the uid of its own entity, and the target type tells the task how to
    // look that uid up.
    void AimAtTile(GameEntity& unit, core::Vector2Short tile, ETaskType why) {
        unit.ReplaceTarget(Tile(tile.x, tile.y).Uid(), why, ETargetType::Tile);
    }
    void AimAt(GameEntity& unit, const GameEntity& at, ETaskType why) {
        unit.ReplaceTarget(UidOf(at), why, ETargetType::GameEntity);
    }
    // Writes the object into the tile's record without moving it, so one building can be
    // registered on several tiles, also on ones away from its own position. The object is returned
    // so that a call can wrap its creation.
    GameEntity& PlaceOnTile(GameEntity& object, core::Vector2Short tile) {
        Tile(tile.x, tile.y).AddPlacedOnTile(UidOf(object));
        return object;
    }
    std::int32_t Stock(EItemType type) { return items.GetItemAmount(settlementUid, type); }
    // Copies the queued commands out, so the result outlives the holder. Reading does not use the
    // commands up: tests call this several times in a row and find the same ones.
    template <typename TCommand>
    std::vector<TCommand> Commands() {
        auto holder = commands.GetCommands<TCommand>();
        auto array = holder.Array();
        return {array.begin(), array.end()};
    }
};

// --- construction ---

struct ConstructFixture : SettlementTasksFixture {
    ConstructBuildingTask construct{cooldowns, utils};
    GameEntity& building = utils.CreateBuilding(EObjectType::HumanWarehouse, {4, 4});

    // Progress is the work still to do and counts down to 0. The component is added here so that
    // each test can set its own amount with ReplaceProgress.
    explicit ConstructFixture(std::int32_t progress = 0) {
        building.AddProgress(progress);
        AimAt(settler, building, ETaskType::Construct);
    }
};

// A step takes off 100 and stops at zero, so 50 becomes 0 and not -50. The step that finishes the
// building arms the cooldown too, from time 0 to 1.
TEST_F(ConstructFixture, ProgressFiftyIsBuiltInOneStep) {
    building.ReplaceProgress(50);
    EXPECT_EQ(construct.OnUpdate(settler), S::Success);
    EXPECT_EQ(building.Progress().Value, 0);
    EXPECT_FLOAT_EQ(cooldowns.ends.at({static_cast<std::int32_t>(UidOf(settler)), ECooldownType::Building}),
                    1.0f);
}

// The steps run 250, 150, 50, 0, and the last one takes the 50 that is left. A cooldown ending at
// 1.0 is already over at exactly 1.0, which is why a step succeeds on each whole second.
TEST_F(ConstructFixture, ProgressTwoHundredFiftyTakesThreeStepsASecondApart) {
    building.ReplaceProgress(250);
    EXPECT_EQ(construct.OnUpdate(settler), S::Continue);
    EXPECT_EQ(building.Progress().Value, 150);
    time.time = 0.5f;  // within the step's second: waits, building untouched
    EXPECT_EQ(construct.OnUpdate(settler), S::Continue);
    EXPECT_EQ(building.Progress().Value, 150);
    time.time = 1.0f;
    EXPECT_EQ(construct.OnUpdate(settler), S::Continue);
    EXPECT_EQ(building.Progress().Value, 50);
    time.time = 2.0f;
    EXPECT_EQ(construct.OnUpdate(settler), S::Success);
    EXPECT_EQ(building.Progress().Value, 0);
}

// The cooldown belongs to the unit while the progress belongs to the building, so two builders at
// the same moment take 250 down to 50. More builders therefore shorten the work in proportion.
TEST_F(ConstructFixture, TwoBuildersTakeTheirStepsOffOneProgress) {
    building.ReplaceProgress(250);
    GameEntity& other = utils.CreateUnit(EObjectType::Human, {5.0f, 5.0f}, 0);
    AimAt(other, building, ETaskType::Construct);
    EXPECT_EQ(construct.OnUpdate(settler), S::Continue);
    EXPECT_EQ(construct.OnUpdate(other), S::Continue);  // its own cooldown: it works in the same second
    EXPECT_EQ(building.Progress().Value, 50);
}

TEST_F(ConstructFixture, TheCooldownIsArmedBeforeTheBuildingIsLookedUpButNotWithoutATarget) {
    const Uid self = UidOf(settler);
    settler.RemoveTarget();
    // Without a target the task gives up before it touches the cooldown, so a settler who gets a
    // target right afterwards need not wait.
    EXPECT_EQ(construct.OnUpdate(settler), S::Failure);
    EXPECT_FALSE(cooldowns.HasCooldown(self, ECooldownType::Building));

    settler.ReplaceTarget(Uid{987654}, ETaskType::Construct, ETargetType::GameEntity);  // a vanished building
    // The uid leads to no building, but the cooldown is armed by then. A target that has vanished
    // is thus looked up once a second and not on each update.
    EXPECT_EQ(construct.OnUpdate(settler), S::Failure);
    EXPECT_TRUE(cooldowns.HasCooldown(self, ECooldownType::Building));
    EXPECT_EQ(construct.OnUpdate(settler), S::Continue);  // waits out its second before failing again
}

// --- foundations ---

struct FoundationFixture : SettlementTasksFixture {
    static constexpr core::Vector2Short kSite{2, 2};  // covers (2, 2) to (3, 3)
    PlaceFoundationTask place{settlementUtils,
                              settlementBuildings,
                              grids,
                              placement,
                              Get<map::ITileLayersService>(),
                              utils,
                              upgrades,
                              items,
                              commands};

    FoundationFixture() {
        // Level 1 costs 3 wood and 1 stone out of a stock of 5 and 1. The wood leaves a remainder
        // of 2 to check, and the stone is exactly enough, so taking a single one away makes the
        // cost unpayable.
        upgrades.items[{EObjectType::HumanWarehouse, 1}] = {{EItemType::Wood, 3}, {EItemType::Stone, 1}};
        items.AddItems(settlementUid, ItemVo{EItemType::Wood, 5});
        items.AddItems(settlementUid, ItemVo{EItemType::Stone, 1});
        settler.AddPlanedBuilding(EObjectType::HumanWarehouse, kSite, 1);
    }
};

TEST_F(FoundationFixture, APlaceThatPassesEveryTestSpendsTheLevelsItemsAndAsksForTheBuilding) {
    // The grid has to exist for the grid service to be asked at all; its double is then expected
    // to have seen the site once.
    settlement.AddGrid(std::make_shared<settlements::SettlementGridZones>());
    EXPECT_EQ(place.OnUpdate(settler), S::Success);
    EXPECT_EQ(Stock(EItemType::Wood), 2);
    EXPECT_EQ(Stock(EItemType::Stone), 0);
    // The task puts up no building itself. It queues one command carrying the plan's type, tile
    // and level and the settlement's uid, with the building marked as not completed.
    ASSERT_EQ(Commands<ecs::core::CreateBuilding>().size(), 1u);
    const ecs::core::CreateBuilding command = Commands<ecs::core::CreateBuilding>()[0];
    EXPECT_EQ(command.BuildingType, EObjectType::HumanWarehouse);
    EXPECT_EQ(command.TilePosition, kSite);
    EXPECT_FALSE(command.IsCompleted);
    EXPECT_EQ(command.Level, 1);
    EXPECT_EQ(command.SettlementUid, settlementUid);
    EXPECT_TRUE(settler.HasPlanedBuilding());  // the tree or the bot drops the plan
    ASSERT_EQ(settlementBuildings.asked.size(), 1u);
    EXPECT_EQ(settlementBuildings.asked[0].first, settlementUid);
    EXPECT_EQ(grids.gridTests, (std::vector<core::Vector2Short>{kSite}));
}

TEST_F(FoundationFixture, ATreeOnTheAreaFailsAndKeepsTheItems) {
    // The tree stands on the far corner of the 2 by 2 site, so a test of the first tile alone
    // would miss it.
    PlaceOnTile(utils.CreatePlant(EObjectType::Tree, {3, 3}), {3, 3});
    EXPECT_EQ(place.OnUpdate(settler), S::Failure);
    EXPECT_EQ(Stock(EItemType::Wood), 5);
    EXPECT_EQ(Stock(EItemType::Stone), 1);
    EXPECT_TRUE(Commands<ecs::core::CreateBuilding>().empty());
}

/// One reason the foundation cannot be laid.
struct Refusal {
    // Also becomes the last part of the test's name, so it has to be unique among the cases and
    // made of letters, digits or underscores.
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing; what they
    // change is reached through the fixture they are given.
    void (*arrange)(FoundationFixture&);
    // GoogleTest finds this by argument-dependent lookup and prints the reason in place of the raw
    // bytes of the struct.
    friend void PrintTo(const Refusal& refusal, std::ostream* os) { *os << refusal.what; }
};

// Joins the ready foundation with the parameter, so each case starts from a plan that would
// succeed and spoils a single thing.
struct FoundationRefusalFixture : FoundationFixture, ::testing::WithParamInterface<Refusal> {};

TEST_P(FoundationRefusalFixture, FailsAndSpendsNothing) {
    GetParam().arrange(*this);
    // Read after the arrangement, since one case removes the stone itself; the comparison is with
    // what the task found and not with the starting stock.
    const std::int32_t stone = Stock(EItemType::Stone);
    EXPECT_EQ(place.OnUpdate(settler), S::Failure);
    EXPECT_EQ(Stock(EItemType::Wood), 5);  // all or nothing: the wood stays also when stone is short
    EXPECT_EQ(Stock(EItemType::Stone), stone);
    EXPECT_TRUE(Commands<ecs::core::CreateBuilding>().empty());
}

// Each case leaves the other conditions fulfilled, so a failure can be put down to the one named.
// The stock is looked up by the saved uid, which lets it be checked even after the settlement has
// been destroyed.
INSTANTIATE_TEST_SUITE_P(
    PlaceFoundation, FoundationRefusalFixture,
    ::testing::Values(
        Refusal{"EnoughBuildingsOfTheType",
                [](FoundationFixture& f) { f.settlementBuildings.canBuild = false; }},
        Refusal{"OutsideTheGrid",
                [](FoundationFixture& f) {
                    // Without a grid the answer of fitsGrid would never be asked for and the
                    // foundation would be laid.
                    f.settlement.AddGrid(std::make_shared<settlements::SettlementGridZones>());
                    f.grids.fitsGrid = false;
                }},
        Refusal{"WaterInTheArea",
                [](FoundationFixture& f) { f.Tile(2, 3).ReplaceTileType(ETileType::ShallowWater); }},
        Refusal{"OffTheMap",
                [](FoundationFixture& f) {
                    // From (7, 7) the 2 by 2 area also needs column 8 and row 8, so it does not
                    // fit on the map.
                    f.settler.ReplacePlanedBuilding(EObjectType::HumanWarehouse, core::Vector2Short{7, 7}, 1);
                }},
        Refusal{"OneItemShort",
                [](FoundationFixture& f) {
                    // Leaves 5 wood against 3 and 0 stone against 1. A task that paid item by item
                    // would already have taken the wood before it noticed.
                    f.items.RemoveItems(f.settlementUid, ItemVo{EItemType::Stone, 1});
                }},
        Refusal{"NoPlan", [](FoundationFixture& f) { f.settler.RemovePlanedBuilding(); }},
        Refusal{"NoSettlement", [](FoundationFixture& f) { f.settler.RemoveInSettlement(); }},
        Refusal{"TheSettlementIsGone", [](FoundationFixture& f) { f.settlement.Destroy(); }}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.what); });

// A settlement that has no grid yet is not limited by one, so its foundation is laid wherever the
// other tests pass.
TEST_F(FoundationFixture, WithoutAGridTheGridIsNotAsked) {
    EXPECT_EQ(place.OnUpdate(settler), S::Success);
    EXPECT_TRUE(grids.gridTests.empty());
}

TEST_F(FoundationFixture, AnAreaMayBeClearedOfEverythingButBuildings) {
    // The two conditions answer different questions about the same rectangle: whether what stands
    // there could be removed, and whether nothing stands there now. The steps below fill the area
    // bit by bit to show where they part.
    CanClearBuildingAreaConditionTask canClear{placement, Get<map::IPlacedOnTileService>(), utils};
    FoundationPlaceIsClearTask isClear{placement, Get<map::ITileLayersService>(), utils};
    EXPECT_TRUE(canClear.Condition(settler));  // empty
    EXPECT_TRUE(isClear.Condition(settler));
    EXPECT_EQ(placement.levels.back(), 1);  // the planned level's rectangle

    PlaceOnTile(utils.CreatePlant(EObjectType::Tree, {2, 2}), {2, 2});
    PlaceOnTile(utils.CreatePlant(EObjectType::Bush, {3, 2}), {3, 2});
    Tile(2, 3).AddPlacedOnTile(Uid{987654});   // what a gone object left behind
    EXPECT_TRUE(canClear.Condition(settler));  // only plants and a stale uid: they can be cleared
    EXPECT_FALSE(isClear.Condition(settler));  // but the place is not clear

    // a building reaching into the area from outside it
    GameEntity& hut = utils.CreateBuilding(EObjectType::HumanMainHut, {4, 4});
    PlaceOnTile(hut, {4, 4});
    // The tile's record decides, not the building's position: the hut stands at (4, 4), but being
    // noted on (3, 3) is enough to block the clearing.
    PlaceOnTile(hut, {3, 3});
    EXPECT_FALSE(canClear.Condition(settler));

    // With no plan there is no rectangle to judge, and both conditions say no instead of taking
    // the missing area for an empty one.
    settler.RemovePlanedBuilding();
    EXPECT_FALSE(canClear.Condition(settler));
    EXPECT_FALSE(isClear.Condition(settler));
}

// A place reported as clear is thus no promise that the foundation can be laid. Water at (3, 3)
// holds no object, so the condition passes, while the task tests the tile types as well and fails.
TEST_F(FoundationFixture, TheClearPlaceIgnoresTileTypesUnlikeTheFoundation) {
    FoundationPlaceIsClearTask isClear{placement, Get<map::ITileLayersService>(), utils};
    Tile(3, 3).ReplaceTileType(ETileType::ShallowWater);
    EXPECT_TRUE(isClear.Condition(settler));
    EXPECT_EQ(place.OnUpdate(settler), S::Failure);
}

// --- what a building needs ---

TEST_F(SettlementTasksFixture, TheFirstMissingItemTheSettlementHoldsEnoughOfBecomesTheHarvestPlan) {
    HasResourcesForBuildTask hasResources{buildingResources, items};
    GameEntity& site = utils.CreateBuilding(EObjectType::HumanWarehouse, {4, 4});
    // The level differs from the foundation tests' 1, so that the level handed to the resource
    // service can be told apart from a default.
    settler.AddPlanedBuilding(EObjectType::HumanWarehouse, core::Vector2Short{4, 4}, 2);
    AimAt(settler, site, ETaskType::Construct);
    // Taken in list order: wood needs 4 and 3 are held, so it is passed over; stone needs 2 and
    // exactly 2 are held, so it is chosen. Iron would do as well, with 9 against 1, but comes
    // later.
    buildingResources.missing = {{EItemType::Wood, 4}, {EItemType::Stone, 2}, {EItemType::IronBar, 1}};
    items.AddItems(settlementUid, ItemVo{EItemType::Wood, 3});
    items.AddItems(settlementUid, ItemVo{EItemType::Stone, 2});
    items.AddItems(settlementUid, ItemVo{EItemType::IronBar, 9});

    EXPECT_TRUE(hasResources.Condition(settler));
    EXPECT_EQ(settler.PlanedHarvest().Item, (ItemVo{EItemType::Stone, 2}));
    ASSERT_EQ(buildingResources.asked.size(), 1u);
    EXPECT_EQ(buildingResources.asked[0].owner, UidOf(site));
    EXPECT_EQ(buildingResources.asked[0].type, EObjectType::HumanWarehouse);
    EXPECT_EQ(buildingResources.asked[0].level, 2);

    // Cleared so that the check further down can show that a failing condition writes no plan.
    settler.RemovePlanedHarvest();
    buildingResources.missing = {{EItemType::Wood, 4}};
    EXPECT_FALSE(hasResources.Condition(settler));
    // An empty list also gives no, because the condition means that there is something to fetch
    // and not that the building has all it needs.
    buildingResources.missing.clear();  // nothing missing
    EXPECT_FALSE(hasResources.Condition(settler));
    EXPECT_FALSE(settler.HasPlanedHarvest());

    // The settlement holds 2 stone against the 1 missing, so the missing target is the sole reason
    // for the failure.
    buildingResources.missing = {{EItemType::Stone, 1}};
    settler.RemoveTarget();
    EXPECT_FALSE(hasResources.Condition(settler));
    // The three calls made with a target asked once each, and the fourth stopped before the
    // service.
    EXPECT_EQ(buildingResources.asked.size(), 3u);  // not asked without the building
}

// --- walkways, garden beds, wheat ---

struct TileWorkFixture : SettlementTasksFixture {
    // Walkways and garden beds wait on the Building cooldown, wheat on the Farming one, so a
    // settler's building work does not hold up planting.
    MakeWalkwayTask walkway{
        cooldowns, settlementUtils, walkways, Map(), Get<map::ITileLayersService>(), Get<map::IMapService>()};
    MakeGardenBedTask gardenBed{cooldowns, settlementUtils, gardenBeds, Map(), Get<map::IMapService>()};
    PlantWheatTask wheat{cooldowns, Map(), commands};
};

TEST_F(TileWorkFixture, AWalkwayOnWaterMarksTheCellKeepsTheTileAndFails) {
    Tile(2, 1).ReplaceTileType(ETileType::ShallowWater);
    AimAtTile(settler, {2, 1}, ETaskType::WalkwayMaking);
    EXPECT_EQ(walkway.OnUpdate(settler), S::Failure);
    // The walkway service is told that the cell is completed although the task fails. The
    // settler's target stays, so dropping it is left to the caller.
    EXPECT_EQ(walkways.completed, (std::vector<std::pair<Uid, core::Vector2Short>>{{settlementUid, {2, 1}}}));
    EXPECT_EQ(Tile(2, 1).TileType(), ETileType::ShallowWater);
    EXPECT_TRUE(Commands<ecs::core::ChangeTile>().empty());
    EXPECT_TRUE(settler.HasTarget());
}

TEST_F(TileWorkFixture, AWalkwayOnLandBecomesRoadAndDropsTheTarget) {
    AimAtTile(settler, {2, 1}, ETaskType::WalkwayMaking);
    EXPECT_EQ(walkway.OnUpdate(settler), S::Success);
    // The tile has its new type as soon as OnUpdate returns, and a single ChangeTile command is
    // queued besides. It names no tool, since the change does not come from one.
    EXPECT_EQ(Tile(2, 1).TileType(), ETileType::Road);
    ASSERT_EQ(Commands<ecs::core::ChangeTile>().size(), 1u);
    EXPECT_EQ(Commands<ecs::core::ChangeTile>()[0].ReasonType, ecs::core::EReasonType::World);
    EXPECT_FALSE(Commands<ecs::core::ChangeTile>()[0].ToolType.has_value());
    EXPECT_EQ(walkways.completed.size(), 1u);
    EXPECT_FALSE(settler.HasTarget());
}

TEST_F(TileWorkFixture, TileWorkWaitsForItsCooldownAndNeedsATileTarget) {
    AimAtTile(settler, {2, 1}, ETaskType::WalkwayMaking);
    // The walkway and the garden bed are held up by this one; wheat needs the Farming cooldown
    // added below before it waits.
    cooldowns.AddCooldown(UidOf(settler), ECooldownType::Building, 1.0f);
    EXPECT_EQ(walkway.OnUpdate(settler), S::Continue);
    EXPECT_EQ(gardenBed.OnUpdate(settler), S::Continue);
    cooldowns.AddCooldown(UidOf(settler), ECooldownType::Farming, 2.0f);
    EXPECT_EQ(wheat.OnUpdate(settler), S::Continue);
    EXPECT_TRUE(walkways.completed.empty());
    EXPECT_EQ(Tile(2, 1).TileType(), ETileType::Plain);

    // Past the ends of both cooldowns, at 1 and 2, so the results below come from the target and
    // not from waiting.
    time.time = 3.0f;
    settler.ReplaceTarget(Uid{987654}, ETaskType::WalkwayMaking, ETargetType::Tile);  // no such tile
    EXPECT_EQ(walkway.OnUpdate(settler), S::Failure);
    // Fails at once although the walkway task, which waits on the same cooldown, has just failed
    // too: a missing tile makes nobody wait, unlike a missing building in the construction task.
    EXPECT_EQ(gardenBed.OnUpdate(settler), S::Failure);
    EXPECT_EQ(wheat.OnUpdate(settler), S::Failure);
    settler.RemoveTarget();
    EXPECT_EQ(walkway.OnUpdate(settler), S::Failure);
    EXPECT_TRUE(walkways.completed.empty());
    EXPECT_TRUE(gardenBeds.created.empty());
}

TEST_F(TileWorkFixture, AGardenBedTileMakesItsAreaWhenNoneHoldsIt) {
    // No bed holds the tile, so the task first has one created there and then converts the tile.
    AimAtTile(settler, {3, 2}, ETaskType::GardenBedMaking);
    EXPECT_EQ(gardenBed.OnUpdate(settler), S::Success);
    EXPECT_EQ(gardenBeds.created, (std::vector<core::Vector2Short>{{3, 2}}));
    EXPECT_EQ(Tile(3, 2).TileType(), ETileType::GardenBed);
    EXPECT_FALSE(settler.HasTarget());

    // From here on the service reports a bed that holds the tile, so the count of created beds has
    // to stay at 1.
    gardenBeds.bedHoldingTile = std::make_shared<settlements::GardenBedArea>(core::RectPoints{3, 2, 3, 3});
    AimAtTile(settler, {4, 2}, ETaskType::GardenBedMaking);
    // The clock has not moved since the first bed, so finishing one tile leaves no cooldown that
    // would hold up the next.
    EXPECT_EQ(gardenBed.OnUpdate(settler), S::Success);
    EXPECT_EQ(gardenBeds.created.size(), 1u);  // the area holding it serves
    EXPECT_EQ(Tile(4, 2).TileType(), ETileType::GardenBed);
}

TEST_F(TileWorkFixture, AGardenBedOnAnInvalidTileOrWithoutAnAreaFailsAndKeepsTheTile) {
    AimAtTile(settler, {3, 2}, ETaskType::GardenBedMaking);
    // The three obstacles come one at a time, and each is lifted before the next, so no failure
    // can hide behind another. A failure keeps the target, which lets the same settler try again
    // without being aimed anew.
    gardenBeds.validTile = false;
    EXPECT_EQ(gardenBed.OnUpdate(settler), S::Failure);
    gardenBeds.validTile = true;
    gardenBeds.canCreate = false;
    EXPECT_EQ(gardenBed.OnUpdate(settler), S::Failure);
    gardenBeds.canCreate = true;
    settler.RemoveInSettlement();
    EXPECT_EQ(gardenBed.OnUpdate(settler), S::Failure);
    EXPECT_EQ(Tile(3, 2).TileType(), ETileType::Plain);
    EXPECT_TRUE(settler.HasTarget());
    EXPECT_TRUE(Commands<ecs::core::ChangeTile>().empty());
}

TEST_F(TileWorkFixture, AJobOnATileAlreadyFarmlandOfItsBedIsDoneWithoutAChange) {
    // the bed service hands a bed's last converted tile out once more
    Tile(3, 2).ReplaceTileType(ETileType::GardenBed);
    // Stays false to the end of the test: the success below shows that a finished tile in a known
    // bed is accepted before the question of a valid new place matters.
    gardenBeds.validTile = false;  // farmland takes no new bed
    AimAtTile(settler, {3, 2}, ETaskType::GardenBedMaking);
    EXPECT_EQ(gardenBed.OnUpdate(settler), S::Failure);  // no bed of the settlement holds it
    EXPECT_TRUE(settler.HasTarget());

    gardenBeds.bedHoldingTile = std::make_shared<settlements::GardenBedArea>(core::RectPoints{3, 2, 3, 5});
    // Nothing is left to convert, so the job counts as done and the target goes, with no tile
    // command and no second bed.
    EXPECT_EQ(gardenBed.OnUpdate(settler), S::Success);
    EXPECT_FALSE(settler.HasTarget());
    EXPECT_TRUE(Commands<ecs::core::ChangeTile>().empty());
    EXPECT_TRUE(gardenBeds.created.empty());
    EXPECT_EQ(Tile(3, 2).TileType(), ETileType::GardenBed);
}

TEST_F(TileWorkFixture, WheatIsPlantedOnGardenBedsOnly) {
    AimAtTile(settler, {3, 2}, ETaskType::Harvesting);
    // The failure keeps the target, so the same settler succeeds below once the tile has become a
    // garden bed.
    EXPECT_EQ(wheat.OnUpdate(settler), S::Failure);  // still Plain
    EXPECT_TRUE(Commands<ecs::core::PlacePlant>().empty());

    Tile(3, 2).ReplaceTileType(ETileType::GardenBed);
    EXPECT_EQ(wheat.OnUpdate(settler), S::Success);
    ASSERT_EQ(Commands<ecs::core::PlacePlant>().size(), 1u);
    const ecs::core::PlacePlant plant = Commands<ecs::core::PlacePlant>()[0];
    EXPECT_EQ(plant.PlantType, EObjectType::Wheat);
    EXPECT_EQ(plant.PlacePosition, (core::Vector2Short{3, 2}));
    EXPECT_TRUE(plant.AnimateAppear);
    EXPECT_FALSE(plant.IsToolStrategy);
}

// --- the settlement at large ---

TEST_F(SettlementTasksFixture, AnAttackGoesToARandomTileOfTheEnemyAndEndsWhenTheEnemyIsGone) {
    AttackEnemySettlementActionBuilder attack{settlementUtils, grids};
    SettlementEntity& enemy = settlementUtils.Create();
    // The brain is needed for the end of the test, where losing the enemy has to take the work out
    // of its list.
    settler.AddBrain(std::make_shared<Impls::Brain>(settler, time));
    testing::TestAction march(EActionType::AttackEnemySettlement, 350.0f);
    ecs::core::GameEntityExtensions::AddWork(settler, march);
    settler.ReplaceTarget(enemy.Uid().Value, ETaskType::Attacking, ETargetType::SettlementUid);

    // Having no place to march to yet is no failure: the task stays in progress and leaves the
    // grid service unasked, which is why the count below is 2 and not 3.
    EXPECT_EQ(attack.OnUpdate(settler), S::Continue);  // no grid yet
    enemy.AddGrid(std::make_shared<settlements::SettlementGridZones>());
    EXPECT_EQ(attack.OnUpdate(settler), S::Continue);  // a grid without zones
    EXPECT_FALSE(settler.HasEndPoint());
    grids.randomPoint = core::Vector2Short{6, 5};
    EXPECT_EQ(attack.OnUpdate(settler), S::Success);
    // The tile (6, 5) becomes the end point in world coordinates. Reaching Success ends the choice
    // of a place, while the settler's action goes on.
    EXPECT_EQ(settler.EndPoint().Value, (core::Vector2{6.0f, 5.0f}));
    EXPECT_EQ(grids.randomPoints, 2);
    EXPECT_TRUE(settler.HasAction());

    enemy.Destroy();
    // Clears the action and the work together; if the work stayed in the list, the brain could
    // pick the march on a vanished settlement again.
    EXPECT_EQ(attack.OnUpdate(settler), S::Failure);
    EXPECT_FALSE(settler.HasAction());
    EXPECT_TRUE(settler.Brain().Value->Works().empty());
}

TEST_F(SettlementTasksFixture, TheClosestWarehouseOfTheSettlementBecomesTheTarget) {
    AssignAsTargetClosestWarehouseTask assign{buildingGroups};
    EXPECT_EQ(assign.OnUpdate(settler), S::Failure);  // none
    EXPECT_FALSE(settler.HasTarget());

    GameEntity& far = utils.CreateBuilding(EObjectType::HumanWarehouse, {7, 7});
    GameEntity& near = utils.CreateBuilding(EObjectType::HumanWarehouse, {2, 3});
    GameEntity& tie = utils.CreateBuilding(EObjectType::HumanWarehouse, {3, 2});  // as near: the first stays
    // The far one comes first, so taking the head of the list would fail. Seen from (1, 1) the
    // other two have the squared distances 1 + 4 and 4 + 1, and equal distance does not replace
    // the one already found.
    buildingGroups.warehouses[static_cast<std::int32_t>(settlementUid)] = {&far, &near, &tie};
    EXPECT_EQ(assign.OnUpdate(settler), S::Success);
    EXPECT_EQ(settler.Target().Uid, UidOf(near));
    EXPECT_EQ(settler.Target().TaskType, ETaskType::Harvesting);
    EXPECT_EQ(settler.Target().TargetType, ETargetType::GameEntity);

    // The warehouses stay registered under the settlement, so the failure comes from the settler
    // no longer belonging to it.
    settler.RemoveInSettlement();
    settler.RemoveTarget();
    EXPECT_EQ(assign.OnUpdate(settler), S::Failure);
    EXPECT_FALSE(settler.HasTarget());
}

TEST_F(SettlementTasksFixture, JoiningTakesTheWholeGroupIntoTheClosestSettlement) {
    JoinToSettlementTask join{settlementService, utils};
    HasSettlementConditionTask hasSettlement;
    GameEntity& leader = utils.CreateUnit(EObjectType::Human, {2.5f, -3.5f}, 0);
    GameEntity& straggler = utils.CreateUnit(EObjectType::Human, {7.0f, 7.0f}, 0);
    GameEntity& stranger = utils.CreateUnit(EObjectType::Human, {2.0f, 2.0f}, 0);
    // The leader alone gets a sight range, because it alone runs the task and searches. The
    // straggler is found by the shared group uid, without a range and whatever its distance.
    leader.AddRangeView(6);
    leader.AddUnitGroup(Uid{4242});
    straggler.AddUnitGroup(Uid{4242});
    EXPECT_FALSE(hasSettlement.Condition(leader));

    // The service's double has no closest settlement yet, and the failed search leaves the unit as
    // it was.
    EXPECT_EQ(join.OnUpdate(leader), S::Failure);  // no settlement in reach
    EXPECT_FALSE(leader.HasInSettlement());

    settlementService.closest = &settlement;
    EXPECT_EQ(join.OnUpdate(leader), S::Success);
    EXPECT_EQ(leader.InSettlement().Uid, settlementUid);
    EXPECT_EQ(straggler.InSettlement().Uid, settlementUid);  // far from any settlement, still joins
    EXPECT_FALSE(stranger.HasInSettlement());
    EXPECT_TRUE(hasSettlement.Condition(leader));
    // halves away from zero; the sight range is the limit as it stands
    EXPECT_EQ(settlementService.asked.back().first, (core::Vector2Short{3, -4}));
    EXPECT_FLOAT_EQ(settlementService.asked.back().second, 6.0f);

    // The range is added because this unit now runs the search itself.
    stranger.AddRangeView(3);  // no group: it joins alone
    EXPECT_EQ(join.OnUpdate(stranger), S::Success);
    EXPECT_EQ(stranger.InSettlement().Uid, settlementUid);
}

TEST_F(SettlementTasksFixture, AnUpgradeStartsWhenTheBuildingMayBeUpgraded) {
    UpgradeBuildingTask upgrade{utils, buildings};
    GameEntity& hut = utils.CreateBuilding(EObjectType::HumanMainHut, {4, 4});
    EXPECT_EQ(upgrade.OnUpdate(settler), S::Failure);  // no target
    AimAt(settler, hut, ETaskType::Upgrade);
    buildings.canUpgrade = false;
    // A refusal must not reach the upgrade call, hence the empty list below.
    EXPECT_EQ(upgrade.OnUpdate(settler), S::Failure);
    EXPECT_TRUE(buildings.upgraded.empty());
    buildings.canUpgrade = true;
    EXPECT_EQ(upgrade.OnUpdate(settler), S::Success);
    EXPECT_EQ(buildings.upgraded, (std::vector<GameEntity*>{&hut}));
    // The uid leads to no building. The permission is still granted, so the failure is down to the
    // lookup, and the count stays at 1.
    settler.ReplaceTarget(Uid{987654}, ETaskType::Upgrade, ETargetType::GameEntity);
    EXPECT_EQ(upgrade.OnUpdate(settler), S::Failure);
    EXPECT_EQ(buildings.upgraded.size(), 1u);
}

}  // namespace
}  // namespace terrarch::world::units
