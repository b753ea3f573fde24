// Garden beds: the bed geometry, the index walk and the hand-out of positions, laying beds out, ruined
// beds, the four systems (loaded beds' land, reopening, corruption every 6.1 s) and the restore of saved beds.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/connection.hpp"
#include "engine/app/log.hpp"
#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/collector_factory.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/persistence/records/garden_bed_area_bytes.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"
#include "game/world/settlements/grid/garden_bed_systems.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"
#include "game/world/settlements/grid/settlement_walkway_service.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"
#include "tests/game/persistence/byte_test_support.hpp"
#include "tests/game/world/map/map_fixture.hpp"
#include "tests/game/world/settlements/settlements_fakes.hpp"

namespace terrarch::world::settlements {
namespace {

using core::RectPoints;
using core::Vector2Short;
using data::ETileType;
using ecs::generated::SettlementEntity;

/// The error lines logged while it lives.
class LoggedErrors {
  public:
    // The sink captures this object's address, so an instance must stay where it was built while
    // the sink is connected.
    LoggedErrors()
        : sink_(engine::app::Log::AddSink([this](engine::app::LogLevel level, std::string_view message) {
              // The message is only a view, so its text is copied into a string that outlasts the
              // call.
              if (level == engine::app::LogLevel::Error) lines.emplace_back(message);
          })) {}
    std::vector<std::string> lines;

  private:
    // Declared after the lines: members are destroyed in reverse order, so the connection goes
    // while the vector it writes to still exists.
    engine::app::Connection sink_;
};

/// Walkways that plan exactly the cells given.
class PlannedCells final : public ISettlementWalkwayService {
  public:
    std::set<std::pair<int, int>> cells;
    void AddWalkwayFrom(SettlementEntity&, ecs::generated::GameEntity&) override {}
    void ReleaseWalkwayCell(SettlementEntity&, Vector2Short) override {}
    void CompleteWalkwayCell(SettlementEntity&, Vector2Short) override {}
    // The settlement is ignored: a cell counts as planned for whichever settlement asks.
    bool HasPlannedPosition(SettlementEntity&, Vector2Short p) override { return cells.count({p.x, p.y}) > 0; }
    void ConfigureWalkwayComponent(const ecs::generated::WalkwaysComponent&) override {}
    WalkwayCell TryGetWalkwayPositionInBuildingNeed(SettlementEntity&) override { return {}; }
    void RemoveWalkwaysByBuilding(SettlementEntity&, ecs::generated::GameEntity&) override {}
};

/// A 24 × 24 map of Plain (which may become farmland) and one settlement with an empty bed list and grid.
class GardenBeds : public map::test::MapFixture, public ::testing::Test {
  protected:
    // Valid coordinates run from 0 to 23, so a bed three columns wide fits at x = 21 (21, 22, 23)
    // but not at 22.
    static constexpr std::int32_t Side = 24;

    // The members below, the service among them, are constructed before this body runs. The
    // service therefore receives the map and the tile holder before Build is called, and the
    // settlement already exists when its components are added here.
    GardenBeds() {
        Build(Side, Side);
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) Tile(x, y).ReplaceTileType(ETileType::Plain);
        settlement.AddAge(ecs::core::AgeDate(0, 0, 0));
        settlement.AddPopulation(0);
        // The list is empty but present. A settlement without the component is a different case,
        // in which GetCount throws and GetGardenBedsWith logs an error.
        settlement.AddGardenBed(std::make_shared<std::vector<std::shared_ptr<GardenBedArea>>>());
        settlement.AddGrid(std::make_shared<SettlementGridZones>());
    }

    std::vector<std::shared_ptr<GardenBedArea>>& Beds() { return *settlement.GardenBed().Value; }
    SettlementGridZones& Zones() { return *settlement.Grid().Value; }
    // Returns the last bed of the list whatever the call reported, so the spot must be one the
    // service accepts. The list owns the bed: the reference survives further beds being added, but
    // not the removal of this one.
    GardenBedArea& AddBed(Vector2Short at) {
        EXPECT_TRUE(service.TryCreateGardenBed(settlement, at));
        return *Beds().back();
    }
    // Indices walk the zone along x first: in a bed at (4, 4), index 1 is (5, 4) and index 2 is
    // (6, 4). The tiles change directly, so no ChangeTile command is issued.
    void Farm(const GardenBedArea& bed, std::initializer_list<int> indices) {
        for (int i : indices) Holder().GetEntity(bed.Zone[i]).ReplaceTileType(ETileType::GardenBed);
    }

    test::FakeBuildingParameters parameters;
    test::FakeGridSettings margins;
    // Kept apart from the random source handed to the bed service, so a test can script the grid's
    // draws on their own.
    map::test::ScriptedRandom gridRandom;
    Impls::SettlementGridService grid{margins, gridRandom, parameters};
    PlannedCells walkways;
    Impls::GardenBedSettingsProvider settings;
    Impls::GardenBedSettlementService service{Map(), Holder(), walkways, grid, Get<map::ITileLayersService>(),
                                              random, settings};
    ecs::core::Impls::SettlementUtils settlementUtils{contexts.Settlement()};
    // Declared last because its initializer calls settlementUtils, which must already be built.
    SettlementEntity& settlement = settlementUtils.Create();
};

TEST(GardenBedArea, ByteFormOfACompletedBedRestoresIt) {
    GardenBedArea bed(RectPoints(10, 20, 3, 5));
    bed.IsCompleted = true;
    bed.CurrentIndex = 7;
    const persistence::testing::Bytes bytes = persistence::testing::Drained(bed);
    // Thirteen bytes, low byte first: x, y, width and height take two each (20 is 14 00), the
    // completed flag takes one and the index four.
    EXPECT_EQ(persistence::testing::Hex(bytes), "0A 00 14 00 03 00 05 00 01 07 00 00 00");
    const auto read = persistence::testing::ReadBack<GardenBedArea>(bytes);
    EXPECT_EQ(read.Zone, RectPoints(10, 20, 3, 5));
    EXPECT_TRUE(read.IsCompleted);
    EXPECT_EQ(read.CurrentIndex, 7);
}

TEST_F(GardenBeds, ABedAddsItsZoneAndRemovingItTakesExactlyThatZone) {
    AddBed({2, 2});
    AddBed({10, 10});
    ASSERT_EQ(Zones().size(), 2u);
    // The occupied area is the bed grown by one cell on each side: 10 - 1 = 9, 3 + 2 = 5 and 5 + 2
    // = 7.
    EXPECT_EQ(Zones()[1].OccupiedArea, RectPoints(9, 9, 5, 7));
    // The settlement area is the occupied area grown by two more cells on each side: 9 - 2 = 7, 5
    // + 4 = 9 and 7 + 4 = 11.
    EXPECT_EQ(Zones()[1].SettlementArea, RectPoints(7, 7, 9, 11));
    EXPECT_EQ(Beds()[1]->Zone, RectPoints(10, 10, 3, 5));
    EXPECT_FALSE(service.TryCreateGardenBed(settlement, {11, 12}));  // inside a bed already

    // The argument is a new object with an equal zone, so the bed is matched by its rectangle and
    // not by its address.
    EXPECT_TRUE(service.RemoveArea(settlement, GardenBedArea(RectPoints(10, 10, 3, 5))));
    ASSERT_EQ(Zones().size(), 1u);
    EXPECT_EQ(Zones()[0].OccupiedArea, RectPoints(1, 1, 5, 7));
    // The same zone again finds nothing to remove, which is reported as false and not as an error.
    EXPECT_FALSE(service.RemoveArea(settlement, GardenBedArea(RectPoints(10, 10, 3, 5))));
}

TEST_F(GardenBeds, ABedNeedsEveryCellOnTheMapAndAllowingIt) {
    EXPECT_FALSE(service.TryCreateGardenBed(settlement, {22, 0}));  // its third column is off the map
    // The bed at (4, 2) covers rows 2 to 6, so this spoils a cell of its last row and shows that
    // the check reaches that far.
    Tile(4, 6).ReplaceTileType(ETileType::Sand);
    EXPECT_FALSE(service.TryCreateGardenBed(settlement, {4, 2}));
    // Without a grid there is nowhere to record the zone: the request is refused without an
    // exception, though the cells themselves would do.
    settlement.RemoveGrid();
    EXPECT_FALSE(service.TryCreateGardenBed(settlement, {10, 10}));
    EXPECT_TRUE(Beds().empty());
}

TEST_F(GardenBeds, TheIndexSkipsATileThatCannotBeFarmland) {
    GardenBedArea& bed = AddBed({4, 4});
    Holder().GetEntity(bed.Zone[4]).ReplaceTileType(ETileType::Sand);
    std::vector<Vector2Short> handedOut;
    Vector2Short position;
    // Each cell handed out becomes farmland after the call, as a unit would make it; the index moves on only
    // once its tile is farmland, so every cell is handed out twice, the last one by the call that finds the
    // bed completed.
    for (int call = 0; call < 40 && service.TryGetPosition(settlement, position); ++call) {
        handedOut.push_back(position);
        Holder().GetEntity(position).ReplaceTileType(ETileType::GardenBed);
    }
    // Fourteen usable cells, each handed out twice. An assertion on the size first keeps a wrong
    // count from being buried in the list comparison.
    ASSERT_EQ(handedOut.size(), 28u);
    std::vector<Vector2Short> expected;
    for (int i = 0; i < 15; ++i)
        if (i != 4) expected.insert(expected.end(), 2, bed.Zone[i]);
    EXPECT_EQ(handedOut, expected);
    EXPECT_TRUE(bed.IsCompleted);
    // The count covers farmland tiles and not the whole zone, so the sand cell is left out: 15 - 1
    // = 14.
    EXPECT_EQ(service.GetCount(settlement), 14);
}

TEST_F(GardenBeds, IncrementIndexStopsAfterOneRoundOnABedWithoutConvertibleTiles) {
    GardenBedArea bed(RectPoints(4, 4, 3, 5));
    for (int i = 0; i < 15; ++i) Holder().GetEntity(bed.Zone[i]).ReplaceTileType(ETileType::Sand);
    // From 9 the walk passes 10 to 14, then 0 to 9. Were it not limited to one round, a bed
    // without a convertible tile would keep it going forever.
    bed.CurrentIndex = 9;
    service.IncrementIndex(bed);
    EXPECT_EQ(bed.CurrentIndex, 9);  // n steps: wrapped once and back where it started
    // Index 15 is one past the last cell. The walk wraps back into the bed and stops at index 1,
    // the one cell turned back to Plain.
    bed.CurrentIndex = 15;
    Tile(5, 4).ReplaceTileType(ETileType::Plain);
    service.IncrementIndex(bed);
    EXPECT_EQ(bed.CurrentIndex, 1);
}

TEST_F(GardenBeds, AllBedsCompletedLaysOutANewBedOfferedFromTheNextCall) {
    // With no beds, a new one needs land to be laid on. This zone's settlement area spans the
    // whole 24 × 24 map, so the scripted cell lies inside it.
    settlement.Grid().Value->push_back(BuildingZone(RectPoints(0, 0, 1, 1), RectPoints(0, 0, 24, 24)));
    gridRandom.draws = {0, 12, 8};  // zone 0, cell (12, 8)
    Vector2Short position;
    // The call that lays out the bed still returns false, so a caller must check the result before
    // using the position.
    EXPECT_FALSE(service.TryGetPosition(settlement, position));
    EXPECT_EQ(position, Vector2Short(0, 0));
    ASSERT_EQ(Beds().size(), 1u);
    EXPECT_EQ(Beds()[0]->Zone, RectPoints(12, 8, 3, 5));
    for (int call = 0; call < 2; ++call) {
        EXPECT_TRUE(service.TryGetPosition(settlement, position));
        EXPECT_EQ(position, Vector2Short(12, 8));  // until that tile has become farmland
    }
    Tile(12, 8).ReplaceTileType(ETileType::GardenBed);
    // A call hands out the cell the index had on entry. This one finds it farmed and moves on, yet
    // still reports (12, 8); the next call reports (13, 8).
    EXPECT_TRUE(service.TryGetPosition(settlement, position));
    EXPECT_EQ(position, Vector2Short(12, 8));
    EXPECT_TRUE(service.TryGetPosition(settlement, position));
    EXPECT_EQ(position, Vector2Short(13, 8));
}

TEST_F(GardenBeds, ValidTilesAndPlantableTiles) {
    GardenBedArea& bed = AddBed({4, 4});
    // The tile at (5, 5) is still Plain, so the planned walkway alone makes it invalid.
    walkways.cells = {{5, 5}};
    Tile(6, 6).ReplaceTileType(ETileType::Sand);
    const std::pair<Vector2Short, bool> cases[] = {
        {{4, 4}, true}, {{5, 5}, false}, {{6, 6}, false}, {{-1, 4}, false}, {{24, 4}, false}};
    for (const auto& [cell, valid] : cases)
        EXPECT_EQ(service.IsValidTile(settlement, cell), valid) << cell.x << "," << cell.y;

    // Farms (4, 4) and (6, 4). The plain cells of the bed are not offered for planting, so two
    // tiles come back, in index order.
    Farm(bed, {0, 2});
    std::vector<map::MapEntity> tiles;
    service.GetMapEntitiesAvailableToPlanting(bed, tiles);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[1].TilePosition(), bed.Zone[2]);
    std::vector<std::shared_ptr<GardenBedArea>> notPlanted;
    service.GetNotPlantedGardenBeds(settlement, notPlanted);
    EXPECT_EQ(notPlanted.size(), 1u);
    // With one bed of two farmland cells, a population of 3 still needs more and a population of 2
    // does not.
    settlement.ReplacePopulation(3);
    EXPECT_TRUE(service.NeedGardenBed(settlement));
    settlement.ReplacePopulation(2);
    EXPECT_FALSE(service.NeedGardenBed(settlement));
}

TEST_F(GardenBeds, ASettlementWithoutBedsThrowsOnCountAndLogsOnSearch) {
    settlement.RemoveGardenBed();
    // Caught by hand instead of with EXPECT_THROW, so that the message can be compared as well as
    // the type.
    try {
        service.GetCount(settlement);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "[GardenBedSettlementService] No GardenBedComponent on settlement");
    }
    // Created after the throwing call, so the single line expected below comes from the search.
    LoggedErrors errors;
    std::vector<map::MapEntity> tiles;
    // The predicate accepts every tile, so an empty result can be due only to the missing
    // component.
    service.GetGardenBedsWith(settlement, [](const map::MapEntity&) { return true; }, tiles);
    EXPECT_TRUE(tiles.empty());
    EXPECT_EQ(errors.lines, std::vector<std::string>{"[GardenBedSettlementService] No GardenBedComponent on settlement"});
}

TEST_F(GardenBeds, AChangedFarmlandTileReopensItsBed) {
    GardenBedArea& bed = AddBed({4, 4});
    for (int i = 0; i < 15; ++i) Farm(bed, {i});
    bed.IsCompleted = true;
    bed.CurrentIndex = 14;
    // Changing the tile does not reopen the bed by itself: the system learns of it from the
    // ChangeTile command filled in below.
    Tile(5, 4).ReplaceTileType(ETileType::Plain);  // index 1
    auto& commands = Get<ecs::core::ICommandsBuffer>();
    auto& change = commands.New<ecs::core::ChangeTile>();
    change.TilePosition = {5, 4};
    change.PreviousTile = ETileType::GardenBed;
    change.NewTile = ETileType::Plain;
    UpdateGardenBedSystem system(commands, service, settlementUtils);
    system.Update();
    EXPECT_FALSE(bed.IsCompleted);
    Vector2Short position;
    EXPECT_TRUE(service.TryGetPosition(settlement, position));
    // Reopening clears the completed flag but leaves the index at 14. That cell is handed out once
    // more although it is farmland; then the walk wraps, skips index 0 and stops at 1.
    EXPECT_EQ(position, bed.Zone[14]);  // the old index first
    EXPECT_TRUE(service.TryGetPosition(settlement, position));
    EXPECT_EQ(position, Vector2Short(5, 4));  // wrapped to the changed tile
}

TEST_F(GardenBeds, RuinedBedsGoAtTheNextCheckOverACopyOfTheList) {
    GardenBedArea& first = AddBed({2, 2});
    AddBed({10, 10});
    GardenBedArea& third = AddBed({16, 2});
    for (const GardenBedArea* bed : {&first, &third})
        for (int i = 0; i < 15; ++i) Holder().GetEntity(bed->Zone[i]).ReplaceTileType(ETileType::Rock);
    EXPECT_TRUE(service.IsCorrupted(settlement, first));
    // A zone without cells counts as corrupted too.
    EXPECT_TRUE(service.IsCorrupted(settlement, GardenBedArea(RectPoints(0, 0, 0, 0))));

    ecs::core::test::ManualTime time;
    GardenBedCorruptionSystem system(time, settlementUtils, service);
    system.Initialize();
    // The first update brings the elapsed time to 6.0 s, short of the 6.1 s interval; the second
    // brings it to 6.2 s and runs the check.
    time.delta = 6.0f;
    system.Update();
    EXPECT_EQ(Beds().size(), 3u);
    time.delta = 0.2f;
    system.Update();
    // Both ruined beds go in one pass, which removing from the list being walked could upset by
    // skipping a neighbour. The references first and third must not be used from here on, as the
    // list has released their beds.
    ASSERT_EQ(Beds().size(), 1u);
    EXPECT_EQ(Beds()[0]->Zone, RectPoints(10, 10, 3, 5));
    ASSERT_EQ(Zones().size(), 1u);
    EXPECT_EQ(Zones()[0].OccupiedArea, RectPoints(9, 9, 5, 7));
}

TEST_F(GardenBeds, ALoadedSettlementsBedZonesEnterItsGridOnce) {
    settlement.RemoveGrid();
    settlement.IsLoaded(true);
    // Pushed straight into the list, bypassing TryCreateGardenBed, so the beds have no zones yet,
    // as after a load.
    Beds().push_back(std::make_shared<GardenBedArea>(RectPoints(10, 10, 3, 5)));
    Beds().push_back(std::make_shared<GardenBedArea>(RectPoints(2, 2, 3, 5)));
    ecs::core::Impls::CollectorFactory<SettlementEntity> factory{contexts.Settlement()};
    ConfigureGardenBedAfterLoadSystem configure(factory, grid, settings);
    configure.Activate();
    GardenBedInitializeSystem initialize(settlementUtils);
    initialize.Initialize();
    configure.Update();
    ASSERT_EQ(Zones().size(), 2u);
    EXPECT_EQ(Zones()[0], BuildingZone(RectPoints(9, 9, 5, 7), RectPoints(7, 7, 9, 11), {10, 10}));
    EXPECT_EQ(Zones()[1].OccupiedArea, RectPoints(1, 1, 5, 7));
    // Each settlement area is 9 × 11 = 99 cells. The sum is plain: the two areas share cells
    // around (7, 7), which count twice.
    EXPECT_EQ(grid.GetArea(Zones()), 2 * 99);
    configure.Update();  // nothing new entered
    EXPECT_EQ(Zones().size(), 2u);
}

TEST_F(GardenBeds, RestoringDropsBedsOffTheMapOrOfAnotherSizeAndRestartsBadIndices) {
    struct Case {
        RectPoints zone;
        std::int32_t index;
        bool kept;
        std::int32_t restoredIndex;
    };
    // A bed has indices 0 to 14, so 15 and -1 restart at 0. The 5 × 3 zone also has 15 cells but
    // the wrong shape. At x = 32766 the third column would be 32768, beyond a 16-bit coordinate,
    // so the bounds check must not wrap around.
    const Case cases[] = {
        {{4, 4, 3, 5}, 7, true, 7},   {{4, 4, 3, 5}, 15, true, 0},     {{4, 4, 3, 5}, -1, true, 0},
        {{21, 0, 3, 5}, 0, true, 0},  {{22, 0, 3, 5}, 0, false, 0},    {{-1, 0, 3, 5}, 0, false, 0},
        {{4, 4, 5, 3}, 0, false, 0},  {{32766, 0, 3, 5}, 0, false, 0}, {{4, 20, 3, 5}, 0, false, 0},
    };
    for (const Case& c : cases) {
        auto bed = std::make_shared<GardenBedArea>(c.zone);
        bed->CurrentIndex = c.index;
        // A new recorder for each case: a dropped bed logs exactly one error, while restarting an
        // index logs none.
        LoggedErrors errors;
        const auto restored = service.RestoreGardenBeds({bed});
        ASSERT_EQ(restored.size(), c.kept ? 1u : 0u) << bed->ToString();
        EXPECT_EQ(errors.lines.size(), c.kept ? 0u : 1u) << bed->ToString();
        if (c.kept) {
            EXPECT_EQ(restored[0]->CurrentIndex, c.restoredIndex) << bed->ToString();
        }
    }
}

TEST_F(GardenBeds, RestoringKeepsABedOfTheLoadedMapBeforeItsTileHandlesAreBuilt) {
    // a load reads the saved map, then the settlements, and rebuilds the tile handles only afterwards
    map::Impls::MapEntityHolder notYetBuilt{Map()};
    // Same map, but a holder without tile handles. Restoring must judge a bed by the map alone, or
    // a load would drop its beds.
    Impls::GardenBedSettlementService loading{Map(), notYetBuilt, walkways, grid, Get<map::ITileLayersService>(),
                                              random, settings};
    const auto restored = loading.RestoreGardenBeds({std::make_shared<GardenBedArea>(RectPoints(4, 4, 3, 5))});
    EXPECT_EQ(restored.size(), 1u);
}

}  // namespace
}  // namespace terrarch::world::settlements
