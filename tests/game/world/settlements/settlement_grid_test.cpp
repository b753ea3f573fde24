// The settlement grid: zones, area, distances, free places, random points, the grid system and the
// cell-occupancy model.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/ecs/core/collector_factory.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/world/settlements/grid/add_settlement_grid_system.hpp"
#include "game/world/settlements/grid/settlement_grid.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"
#include "tests/game/world/map/map_fixture.hpp"
#include "tests/game/world/settlements/settlements_fakes.hpp"

namespace terrarch::world::settlements {
namespace {

using core::RectPoints;
using core::Vector2Short;
using data::EObjectType;

// A real grid service over scripted settings and draws. The zones live in a plain list that each
// call receives, so a test can fill and inspect it directly.
struct GridFixture : ::testing::Test {
    test::FakeBuildingParameters parameters;
    test::FakeGridSettings margins;
    map::test::ScriptedRandom random;
    Impls::SettlementGridService service{margins, random, parameters};
    SettlementGridZones grid;

    // The hut has a 3 x 2 footprint, an occupied margin of (1, 1) and a settlement margin of (3,
    // 2).
    GridFixture() {
        parameters.Row(EObjectType::HumanHut, {0, 0, 3, 2});
        margins.rows[EObjectType::HumanHut] = {EObjectType::HumanHut, {1, 1}, {3, 2}};
    }
};

// Each margin is applied on both sides. Occupied land starts at (10 - 1, 20 - 1) and measures 3 +
// 2 by 2 + 2; settlement land starts at (10 - 3, 20 - 2) and measures 3 + 6 by 2 + 4.
TEST_F(GridFixture, AZoneIsTheFootprintWidenedByTheMarginsAndMovedToTheAnchor) {
    const BuildingZone zone = service.AddBuildingToGrid(grid, EObjectType::HumanHut, {10, 20});
    EXPECT_EQ(zone.OccupiedArea, RectPoints(9, 19, 5, 4));
    EXPECT_EQ(zone.SettlementArea, RectPoints(7, 18, 9, 6));
    EXPECT_EQ(zone.Position, Vector2Short(10, 20));
    ASSERT_EQ(grid.size(), 1u);
    EXPECT_EQ(grid[0], zone);
    EXPECT_EQ(zone.ToString(), "OccupiedArea: (x:9, y:19, width:5, height:4), SettlementArea: (x:7, y:18, width:9, height:6)");
}

TEST_F(GridFixture, ATypeWithoutMarginsStopsWithTheSettingsError) {
    // The footprint is supplied so that the error comes from the margins; the grid must stay empty
    // after it.
    parameters.Row(EObjectType::HumanWarehouse);
    EXPECT_THROW(service.AddBuildingToGrid(grid, EObjectType::HumanWarehouse, {0, 0}), std::out_of_range);
    EXPECT_TRUE(grid.empty());
}

TEST_F(GridFixture, AreaSumsSettlementRectanglesAndOverlapsCountTwice) {
    const BuildingZone shape({0, 0, 1, 1}, {0, 0, 9, 11});
    service.AddBuildingToGrid(grid, shape, {0, 0});
    service.AddBuildingToGrid(grid, shape, {2, 3});
    // 9 * 11 = 99 for each zone. The two share 7 * 8 = 56 cells, so counting distinct cells would
    // give 142.
    EXPECT_EQ(service.GetArea(grid), 198);
}

// The settlement rectangle covers 8 to 13 on both axes after the move, so 14 is the first column
// outside. The occupied land, 10 to 11, has no say.
TEST_F(GridFixture, InsideReadsSettlementRectanglesOnly) {
    service.AddBuildingToGrid(grid, BuildingZone({0, 0, 2, 2}, {-2, -2, 6, 6}), {10, 10});
    EXPECT_TRUE(service.IsInside(grid, {8, 8}));    // settlement corner, off the occupied land
    EXPECT_TRUE(service.IsInside(grid, {13, 13}));  // opposite corner
    EXPECT_FALSE(service.IsInside(grid, {14, 13}));
    EXPECT_FALSE(service.IsInside(SettlementGridZones{}, {0, 0}));
}

// The distance runs to the nearest cell of the nearest settlement rectangle, and an empty grid
// answers with the largest float.
TEST_F(GridFixture, ClosestSquaredDistance) {
    EXPECT_EQ(service.GetClosestSqrDistance(grid, {0, 0}), std::numeric_limits<float>::max());
    EXPECT_EQ(service.GetClosestSqrDistance(grid, {0, 0}), 3.4028235e38f);
    service.AddBuildingToGrid(grid, BuildingZone({0, 0, 1, 1}, {0, 0, 5, 5}), {10, 10});
    service.AddBuildingToGrid(grid, BuildingZone({0, 0, 1, 1}, {0, 0, 5, 5}), {40, 40});
    struct Case {
        Vector2Short cell;
        float expected;
    };
    // The zones cover 10 to 14 and 40 to 44. (7, 6) is 3 and 4 away, giving 9 + 16 = 25; (46, 44)
    // is 2 columns from the last cell 44, giving 4.
    for (const Case& c : {Case{{7, 6}, 25.0f}, Case{{12, 12}, 0.0f}, Case{{14, 9}, 1.0f}, Case{{46, 44}, 4.0f}})
        EXPECT_EQ(service.GetClosestSqrDistance(grid, c.cell), c.expected) << c.cell.ToString();
}

// Sharing one border line is allowed, sharing two is not: a candidate from column 4 meets the zone
// in that column alone, while one from column 3 covers columns 3 and 4.
TEST_F(GridFixture, CandidatesMayShareTheOutermostLineOfAnOccupiedRectangle) {
    EXPECT_TRUE(service.CanBuildInSettlement(grid, RectPoints(0, 0, 100, 100)));  // empty grid
    service.AddBuildingToGrid(grid, BuildingZone({0, 0, 5, 4}, {0, 0, 5, 4}), {0, 0});  // columns 0..4
    EXPECT_TRUE(service.CanBuildInSettlement(grid, RectPoints(4, 0, 3, 4)));   // starts on column 4
    EXPECT_FALSE(service.CanBuildInSettlement(grid, RectPoints(3, 0, 3, 4)));  // one column further in
    EXPECT_TRUE(service.CanBuildInSettlement(grid, RectPoints(0, 3, 5, 2)));   // shares the top row
    EXPECT_FALSE(service.CanBuildInSettlement(grid, RectPoints(0, 2, 5, 2)));
    // by type: the footprint (0, 0, 3, 2) moved to the position
    EXPECT_TRUE(service.CanBuildInSettlement(grid, EObjectType::HumanHut, {4, 0}));
    // At (4, 0) the bare footprint shared just column 4; with its margin it would have begun at
    // column 3 and been refused. Here it covers columns 3 and 4 in rows 1 and 2.
    EXPECT_FALSE(service.CanBuildInSettlement(grid, EObjectType::HumanHut, {3, 1}));
}

// Three draws are made in a fixed order: the zone, then the column, then the row. The recorded
// bounds show that each range is the full count, so the last zone and the last cell can be
// reached.
TEST_F(GridFixture, RandomPointsComeFromAZoneDrawnAmongAllBordersIncluded) {
    EXPECT_FALSE(service.GetRandomPoint(grid).has_value());
    service.AddBuildingToGrid(grid, BuildingZone({0, 0, 1, 1}, {0, 0, 3, 2}), {10, 10});
    random.draws = {0, 2, 1};
    // Offset (2, 1) from the zone's corner (10, 10).
    EXPECT_EQ(service.GetRandomPoint(grid), Vector2Short(12, 11));  // the last cell of the only zone
    EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{1, 3, 2}));

    service.AddBuildingToGrid(grid, BuildingZone({0, 0, 1, 1}, {0, 0, 4, 4}), {30, 30});
    random.bounds.clear();
    random.draws = {1, 0, 3};
    EXPECT_EQ(service.GetRandomPoint(grid), Vector2Short(30, 33));  // the newest zone can be drawn
    EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{2, 4, 4}));
}

// Covers the three outcomes: no zones, every try refused, and success on the last try. Failure is
// told by ok, since the origin that comes with it could also be a real cell.
TEST_F(GridFixture, RandomPlaceForABuildingGivesUpAfterThreeTriesAtTheOrigin) {
    const GridPoint none = service.TryGetRandomPointForBuilding(grid, EObjectType::HumanHut);
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(none.position, Vector2Short(0, 0));

    // one zone whose occupied land covers its whole settlement land: every point is refused
    service.AddBuildingToGrid(grid, BuildingZone({-5, -5, 11, 11}, {0, 0, 1, 1}), {10, 10});
    const GridPoint blocked = service.TryGetRandomPointForBuilding(grid, EObjectType::HumanHut);
    EXPECT_FALSE(blocked.ok);
    EXPECT_EQ(blocked.position, Vector2Short(0, 0));
    // The earlier call on the empty grid is part of this count, so it made no draws.
    EXPECT_EQ(random.bounds.size(), 9u);  // three tries of three draws

    // a free zone far away, drawn on the third try
    service.AddBuildingToGrid(grid, BuildingZone({0, 0, 1, 1}, {0, 0, 1, 1}), {50, 50});
    // The first two tries draw the blocked zone and the third draws index 1. The hut at (50, 50)
    // touches that zone's one occupied cell, which is allowed as a shared border line.
    random.draws = {0, 0, 0, 0, 0, 0, 1, 0, 0};
    const GridPoint found = service.TryGetRandomPointForBuilding(grid, EObjectType::HumanHut);
    EXPECT_TRUE(found.ok);
    EXPECT_EQ(found.position, Vector2Short(50, 50));
}

// Zones are matched by anchor cell, not by type or shape, so both zones at (10, 20) go although
// their sizes differ. A cell without a zone changes nothing.
TEST_F(GridFixture, RemovingABuildingRemovesEveryZoneAnchoredAtItsCell) {
    service.AddBuildingToGrid(grid, EObjectType::HumanHut, {10, 20});
    service.AddBuildingToGrid(grid, EObjectType::HumanHut, {30, 20});
    service.AddBuildingToGrid(grid, BuildingZone({0, 0, 1, 1}, {0, 0, 1, 1}), {10, 20});
    service.RemoveBuildingFromGrid(grid, {10, 20});
    ASSERT_EQ(grid.size(), 1u);
    EXPECT_EQ(grid[0].Position, Vector2Short(30, 20));
    service.RemoveBuildingFromGrid(grid, {1, 1});  // no zone there
    EXPECT_EQ(grid.size(), 1u);
}

// The system is built with the fixture, before a test creates any building, and runs when the test
// calls Update.
struct GridSystemFixture : ::testing::Test {
    ecs::core::Contexts contexts;
    ecs::core::Impls::CollectorFactory<ecs::generated::GameEntity> factory{contexts.Game()};
    ecs::core::Impls::SettlementUtils settlements{contexts.Settlement()};
    AddSettlementGridSystem system{factory, settlements};

    // Builds the entity straight in the context, with just the position, settlement and building
    // flag.
    ecs::generated::GameEntity& Building(ecs::generated::SettlementEntity& settlement, core::Vector2 position) {
        auto& entity = contexts.Game().CreateEntity();
        entity.AddPosition(position);
        entity.AddInSettlement(settlement.Uid().Value);
        entity.IsBuilding(true);
        return entity;
    }
};

TEST_F(GridSystemFixture, TheFirstBuildingGivesTheCentreAndAnEmptyGrid) {
    auto& settlement = settlements.Create();
    Building(settlement, {2.5f, 3.5f});
    system.Update();
    ASSERT_TRUE(settlement.HasGrid());
    EXPECT_TRUE(settlement.Grid().Value->empty());
    EXPECT_EQ(settlement.CenterPosition().Value, Vector2Short(2, 4));  // halves to even

    // a later building leaves both alone
    settlement.Grid().Value->emplace_back();
    Building(settlement, {40.0f, 40.0f});
    system.Update();
    EXPECT_EQ(settlement.CenterPosition().Value, Vector2Short(2, 4));
    EXPECT_EQ(settlement.Grid().Value->size(), 1u);
}

// A centre that is already set is kept, yet the grid is still added. A building flagged as
// destroyed gives its settlement neither, and one with an unknown settlement is passed over
// without an error.
TEST_F(GridSystemFixture, AStoredCentreStaysAndOtherEntitiesAreIgnored) {
    auto& loaded = settlements.Create();
    loaded.AddCenterPosition({7, 7});
    Building(loaded, {1.0f, 1.0f});
    auto& other = settlements.Create();
    Building(other, {3.0f, 3.0f}).IsDestroyed(true);
    auto& plain = contexts.Game().CreateEntity();
    plain.AddInSettlement(ecs::core::Uid(9999));  // no such settlement
    plain.AddPosition({0.0f, 0.0f});
    plain.IsBuilding(true);
    system.Update();
    EXPECT_EQ(loaded.CenterPosition().Value, Vector2Short(7, 7));
    EXPECT_TRUE(loaded.HasGrid());
    EXPECT_FALSE(other.HasGrid());
    EXPECT_FALSE(other.HasCenterPosition());
}

// This model keeps its cells relative to the centre (100, 100) and records which Uids occupy each
// one. The steps build on each other, so their order matters.
TEST(SettlementGridModel, OccupiesTheCellsAroundACentreAndFreesThem) {
    map::test::ScriptedRandom random;
    SettlementGrid grid(random, {100, 100});
    // With no cells the answer is the zero vector, not the centre.
    EXPECT_EQ(grid.GetRandomCellOnMap(), (core::Vector3Int{0, 0, 0}));
    EXPECT_EQ(grid.GetClosestSqrDistance({0, 0}), std::numeric_limits<float>::max());

    const ecs::core::Uid a(1), b(2);
    grid.AddBuilding(a, {101, 100}, {4.0f, 2.0f});  // local (1, 0), half (2, 1): x -1..2, y -1..0
    EXPECT_EQ(grid.GetArea(), 8);
    // World (99, 99) is local (-1, -1), the first occupied corner, and (102, 100) is local (2, 0),
    // the last column. The next column and the next row are both outside.
    EXPECT_TRUE(grid.IsInside({99, 99}));
    EXPECT_TRUE(grid.IsInside({102, 100}));
    EXPECT_FALSE(grid.IsInside({103, 100}));
    EXPECT_FALSE(grid.IsInside({100, 101}));
    EXPECT_EQ(grid.CellLocalToWorld({-1, 2}), (core::Vector2{99.0f, 102.0f}));
    EXPECT_EQ(grid.WorldToCellLocal({102.5f, 99.5f}), Vector2Short(2, 0));  // 2.5 -> 2, -0.5 -> 0
    EXPECT_EQ(grid.GetClosestSqrDistance({105, 102}), 13.0f);              // local (5, 2) to (2, 0)

    // Cells are filled row by row within a column, which is why the second one is (-1, 0) and not
    // (0, -1).
    random.draws = {1};  // the second cell first occupied: x -1, y 0
    EXPECT_EQ(grid.GetRandomCellOnMap(), (core::Vector3Int{99, 100, 0}));

    // The inner catch checks the text and rethrows, so that the outer check can still confirm the
    // type.
    EXPECT_THROW(
        try { grid.OccupyCell(a, {0, 0}); } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "[SettlementGrid] Duplicate occupied cell (0, 0) by Uid #1");
            throw;
        },
        std::logic_error);
    // A cell may have several occupants as long as their Uids differ.
    grid.OccupyCell(b, {0, 0});
    EXPECT_TRUE(grid.RemoveOccupyCell(b, {0, 0}));
    // The cell is known but this Uid is no longer in it, which gives false; a cell the grid does
    // not know throws, as the next check shows.
    EXPECT_FALSE(grid.RemoveOccupyCell(b, {0, 0}));
    EXPECT_THROW(
        try { grid.RemoveOccupyCell(a, {50, 50}); } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "[SettlementGrid] Cannot remove occupy, cell (50, 50) not found");
            throw;
        },
        std::logic_error);

    grid.RemoveRange(a, {101.0f, 100.0f}, {4.0f, 2.0f});
    EXPECT_EQ(grid.GetArea(), 8);  // emptied cells stay
    // The cells still exist but no longer hold this Uid. RemoveRange treats that as an error,
    // unlike RemoveOccupyCell, and stops at its first cell.
    EXPECT_THROW(
        try { grid.RemoveRange(a, {101.0f, 100.0f}, {4.0f, 2.0f}); } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "[SettlementGrid] Cannot remove occupy from cell (-1, -1) by Uid #1");
            throw;
        },
        std::logic_error);
    // Half of 0.4 comes to 0 cells, so the range in x is empty whatever the height of 6 allows.
    grid.AddBuilding(b, {100, 100}, {0.4f, 6.0f});  // a half-size of 0 occupies nothing
    EXPECT_EQ(grid.GetArea(), 8);
}

}  // namespace
}  // namespace terrarch::world::settlements
