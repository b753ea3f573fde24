// The object grid: cell sizes, exact-tile and rectangle queries, and the objects following their map
// positions onto and off the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/world/map/storage/objects_on_map_service.hpp"
#include "game/world/map/storage/quad_grid.hpp"
#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::map {
namespace {

using core::Vector2Short;
using ecs::generated::GameEntity;

// A square map's side with the cell side and the number of cells per row expected for it.
struct CellCase {
    int side;
    int cell;
    int perRow;
};

class CellSizes : public ::testing::TestWithParam<CellCase> {};

// Halving rounds down and stops at four or less: 100 goes 50, 25, 12, 6, 3, and 100 / 3 gives 33
// cells a row. A side of 3 is small enough already and makes a single cell.
TEST_P(CellSizes, HalveTheSideDownToFourTilesOrLess) {
    QuadGrid<int> grid;
    grid.InitializeGrid(GetParam().side, GetParam().side);
    EXPECT_EQ(grid.CellWidth(), GetParam().cell);
    EXPECT_EQ(grid.CellHeight(), GetParam().cell);
    EXPECT_EQ(grid.CellCountX(), GetParam().perRow);
    EXPECT_EQ(grid.CellCount(), static_cast<std::size_t>(GetParam().perRow * GetParam().perRow));
}

INSTANTIATE_TEST_SUITE_P(Sides, CellSizes,
                         ::testing::Values(CellCase{256, 4, 64}, CellCase{6, 3, 2}, CellCase{100, 3, 33},
                                           CellCase{3, 3, 1}, CellCase{128, 4, 32}));

class QuadGridTest : public ::testing::Test {
  protected:
    // A side of 16 gives cells of 4 tiles, four to a row; cell (1, 1) covers tiles 4 to 7 both
    // ways. The positions in the tests below are chosen around these borders.
    void SetUp() override { grid.InitializeGrid(16, 16); }
    std::vector<int> At(Vector2Short p) const {
        std::vector<int> found;
        grid.Get(p, found);
        return found;
    }
    std::vector<int> In(Vector2Short from, Vector2Short to) const {
        std::vector<int> found;
        grid.Get(from, to, found);
        return found;
    }
    QuadGrid<int> grid;
};

// All three positions queried lie in cell (1, 1), so an exact query must compare the stored
// positions and not just return the cell. Objects on one tile come in the order they were added.
TEST_F(QuadGridTest, ExactQueriesSeeOnlyTheirTile) {
    grid.Add({5, 5}, 1);
    grid.Add({5, 5}, 2);
    grid.Add({6, 5}, 3);
    EXPECT_EQ(At({5, 5}), (std::vector<int>{1, 2}));
    EXPECT_EQ(At({6, 5}), (std::vector<int>{3}));
    EXPECT_TRUE(At({4, 4}).empty());
}

TEST_F(QuadGridTest, RectangleQueriesReturnWholeCellsRowByRow) {
    grid.Add({4, 4}, 1);
    grid.Add({7, 7}, 2);
    grid.Add({8, 5}, 3);
    grid.Add({3, 5}, 4);
    grid.Add({5, 9}, 5);
    // Neither object stands on (5, 5); both are returned because the rectangle touches their cell.
    EXPECT_EQ(In({5, 5}, {5, 5}), (std::vector<int>{1, 2}));
    // The rectangle touches cell columns 0 to 2 and rows 1 to 2. Row 1 gives 4, then 1 and 2, then
    // 3; row 2 gives 5.
    EXPECT_EQ(In({3, 5}, {8, 9}), (std::vector<int>{4, 1, 2, 3, 5}));
    // (7, 7) and (4, 5) share a cell and (1, 1) lies in an empty one, so a cell named by two tiles
    // is still returned once.
    const Vector2Short tiles[] = {{7, 7}, {1, 1}, {4, 5}};
    std::vector<int> found;
    grid.Get(tiles, found);
    EXPECT_EQ(found, (std::vector<int>{1, 2}));
}

TEST_F(QuadGridTest, AnObjectIsHeldOncePerCellAtTheFirstPositionGiven) {
    grid.Add({5, 5}, 1);
    grid.Add({6, 6}, 1);  // the cell holds it already: the stored position stays
    EXPECT_TRUE(At({6, 6}).empty());
    EXPECT_EQ(At({5, 5}), (std::vector<int>{1}));
    EXPECT_TRUE(grid.Remove({6, 6}, 1));  // any position of the cell finds it
    // The removal above took the only entry, so nothing is left to find, even at the position that
    // was stored.
    EXPECT_FALSE(grid.Remove({5, 5}, 1));
}

// Cells of three tiles (a map of 6): every tile falls in the cell its coordinates divided by three give,
// rounded down, so a rectangle query at any one tile returns the nine tiles of that cell.
TEST(QuadGridCells, EachTileLiesInTheCellOfItsCoordinatesOverTheSide) {
    QuadGrid<int> grid;
    grid.InitializeGrid(6, 6);
    ASSERT_EQ(grid.CellWidth(), 3);
    // x + 6 * y is unique to each tile, so an object filed in the wrong cell is noticed.
    for (std::int16_t y = 0; y < 6; ++y)
        for (std::int16_t x = 0; x < 6; ++x)
            grid.Add({x, y}, x + 6 * y);
    for (std::int16_t y = 0; y < 6; ++y)
        for (std::int16_t x = 0; x < 6; ++x) {
            std::vector<int> expected;
            // y / 3 * 3 rounds down to the first row of the cell. Tile (4, 1) gives rows 0 to 2
            // and columns 3 to 5, so 3, 4, 5, 9, 10, 11, 15, 16, 17, already in rising order.
            for (int cy = y / 3 * 3; cy < y / 3 * 3 + 3; ++cy)
                for (int cx = x / 3 * 3; cx < x / 3 * 3 + 3; ++cx)
                    expected.push_back(cx + 6 * cy);
            std::vector<int> found;
            grid.Get(Vector2Short{x, y}, Vector2Short{x, y}, found);
            std::sort(found.begin(), found.end());  // a cell keeps the order objects came in
            EXPECT_EQ(found, expected) << "tile " << x << ", " << y;
            // Removal has to work out the same cell as adding and querying did.
            EXPECT_TRUE(grid.Remove({x, y}, x + 6 * y)) << "tile " << x << ", " << y;
            grid.Add({x, y}, x + 6 * y);  // back, last in its cell
        }
}

class ObjectsOnMapTest : public ::testing::Test {
  protected:
    // The world is built first, since the service comes out of it; the service is then given the
    // same size as the map.
    void SetUp() override {
        world.Build(16, 16);
        world.Get<IObjectsOnMapService>().Initialize(16, 16);
    }
    std::vector<GameEntity*> At(Vector2Short p) {
        std::vector<GameEntity*> found;
        world.Get<IMapGridReadOnly>().Get(p, found);
        return found;
    }
    GameEntity& Unit(core::Vector2 position) {
        return world.Get<ecs::core::IGameUtils>().CreateUnit(data::EObjectType::Wolf, position, 0);
    }
    test::MapFixture world;
};

TEST_F(ObjectsOnMapTest, ObjectsFollowTheirMapPositionAndAreHeldWhileOnTheGrid) {
    GameEntity& wolf = Unit({5, 5});
    // Read before registering, so that the checks below count only what the grid holds.
    const int retained = wolf.RetainCount();
    world.Get<IObjectsOnMapService>().RegisterEntity(wolf);
    EXPECT_EQ(At({5, 5}), std::vector<GameEntity*>{&wolf});
    EXPECT_EQ(wolf.RetainCount(), retained + 1);

    // QuadGrid keeps the first position when an object is added again to the same cell, so the old
    // entry has to go before the new one comes.
    wolf.ReplaceMapPosition({6, 5});  // within one cell: one entry, at the new tile
    EXPECT_TRUE(At({5, 5}).empty());
    EXPECT_EQ(At({6, 5}), std::vector<GameEntity*>{&wolf});
    // The copy covers the whole grid and would show an entry left behind.
    std::vector<GameEntity*> all;
    world.Get<IMapGridReadOnly>().CopyTo(all);
    EXPECT_EQ(all.size(), 1u);

    // Losing the position gives up the hold on the object but not its registration: the position
    // added below brings it back without another RegisterEntity.
    wolf.RemoveMapPosition();
    EXPECT_TRUE(At({6, 5}).empty());
    EXPECT_EQ(wolf.RetainCount(), retained);
    wolf.AddMapPosition({12, 12});
    EXPECT_EQ(At({12, 12}), std::vector<GameEntity*>{&wolf});
    wolf.Destroy();
    EXPECT_TRUE(At({12, 12}).empty());
}

TEST_F(ObjectsOnMapTest, AnObjectRegisteredWithoutPositionEntersWhenItGetsOne) {
    // A bare entity with no map position; registering it must succeed and put nothing on the grid.
    GameEntity& entity = world.contexts.Game().CreateEntity();
    world.Get<IObjectsOnMapService>().RegisterEntity(entity);
    EXPECT_TRUE(At({2, 2}).empty());
    entity.AddMapPosition({2, 2});
    EXPECT_EQ(At({2, 2}), std::vector<GameEntity*>{&entity});
}

}  // namespace
}  // namespace terrarch::world::map
