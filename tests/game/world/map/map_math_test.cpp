// Tile handles and map math: bounds-tested lookups, brushes clipped to the map, quarter turns, nearest
// tiles and the rounding of world points.
#include <gtest/gtest.h>

#include <vector>

#include "game/world/map/storage/map_math.hpp"
#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::map {
namespace {

using core::RectPoints;
using core::Vector2Short;
using Tiles = std::vector<Vector2Short>;

// Checks position arithmetic on an empty 10 x 10 map, where valid coordinates run from 0 to 9 on
// both axes. Each fixture test gets a freshly built world and asks its container for the map math,
// while the rotation cases and MapRect need no world. The tile-collecting calls append to a vector
// owned by the caller, so tests clear it between independent checks.
class MapMathTest : public ::testing::Test {
  protected:
    void SetUp() override { world.Build(10, 10); }
    IMapMath& Math() { return world.Get<IMapMath>(); }
    test::MapFixture world;
};

TEST_F(MapMathTest, GetEntityOrEmptyTestsTheBounds) {
    IMapEntityHolder& holder = world.Holder();
    EXPECT_EQ(holder.GetEntityOrEmpty({-1, 0}), MapEntity::Empty);
    EXPECT_EQ(holder.GetEntityOrEmpty({10, 0}), MapEntity::Empty);
    EXPECT_EQ(holder.GetEntityOrEmpty({9, 9}).TilePosition(), (Vector2Short{9, 9}));
    EXPECT_EQ(holder.Entities().size(), 100u);
    // Entities lie row by row, so index 23 is y = 23 / 10 = 2 and x = 23 % 10 = 3.
    EXPECT_EQ(holder.Entities()[23].TilePosition(), (Vector2Short{3, 2}));
    // handles compare by position only
    EXPECT_EQ(MapEntity::Empty, MapEntity({-1, -1}, world.Map()));
}

TEST_F(MapMathTest, ExecutionRectsAreTheirPartOnTheMap) {
    // The rectangle spans -2 to 1 on both axes; only 0 and 1 are on the map, which leaves a 2 x 2
    // part at the origin.
    EXPECT_EQ(Math().GetExecutionRect({-2, -2, 4, 4}), RectPoints(0, 0, 2, 2));
    EXPECT_EQ(Math().GetExecutionRect({8, 3, 5, 2}), RectPoints(8, 3, 2, 2));
    const RectPoints outside = Math().GetExecutionRect({20, 20, 3, 3});
    EXPECT_TRUE(outside.IsEmpty());
    EXPECT_TRUE(Math().InsideMapRect({0, 0, 10, 10}));
    // Starting at 9 with side 2 reaches coordinate 10, one past the last tile.
    EXPECT_FALSE(Math().InsideMapRect({9, 9, 2, 2}));
}

TEST_F(MapMathTest, BrushesGiveTheirFilledTilesInRowOrderClippedToTheMap) {
    const data::Brush full(3, 3, true);
    // The overload taking both the full and the clipped rectangle is called on the implementation;
    // the reference cast throws if another class is bound.
    auto& math = dynamic_cast<Impls::MapMath&>(Math());
    Tiles tiles;
    math.GetTilePositions({4, 4, 3, 3}, {4, 4, 3, 3}, full, tiles);
    EXPECT_EQ(tiles, (Tiles{{4, 4}, {5, 4}, {6, 4}, {4, 5}, {5, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}}));

    // a ring brush at (1, 1): an odd brush sits one tile down and left, so its rectangle is (-1, -1, 3, 3)
    const data::Brush ring(3, 3, std::vector<bool>{true, true, true, true, false, true, true, true, true});
    tiles.clear();
    Math().GetTilePositions(Vector2Short{1, 1}, ring, tiles);
    // Clipping (-1, -1, 3, 3) leaves the tiles from (0, 0) to (1, 1). The ring's hollow centre
    // falls on (0, 0), so three tiles remain.
    EXPECT_EQ(tiles, (Tiles{{1, 0}, {0, 1}, {1, 1}}));

    tiles.clear();
    math.GetTilePositions({20, 20, 3, 3}, Math().GetExecutionRect({20, 20, 3, 3}), full, tiles);
    EXPECT_TRUE(tiles.empty());
}

TEST_F(MapMathTest, WorldPointsRoundHalvesToEven) {
    const data::Brush one(1, 1, true);
    Tiles tiles;
    // a 1 x 1 brush covers the tile below and to the left of the rounded point
    Math().GetTilePositions(core::Vector2{2.5f, 3.5f}, one, tiles);
    // Both results gather in one vector. The first point rounds to (2, 4) and gives (1, 3); this
    // one rounds to (4, 2) and gives (3, 1).
    Math().GetTilePositions(core::Vector2{3.5f, 2.5f}, one, tiles);
    EXPECT_EQ(tiles, (Tiles{{1, 3}, {3, 1}}));
    EXPECT_EQ(Vector2Short::RoundToInt({-2.5f, 0.4f}), (Vector2Short{-2, 0}));
}

// A number of quarter turns and the cell where the corner (0, 0) must end up.
struct RotateCase {
    int steps;
    Vector2Short expected;
};

class RotateAroundCentre : public ::testing::TestWithParam<RotateCase> {};

// Successive steps carry the corner through (2, 0), (2, 2) and (0, 2); four steps bring it home,
// the same as none.
TEST_P(RotateAroundCentre, TurnsTheCornerOfAThreeByThreeArray) {
    EXPECT_EQ(Impls::MapMath::RotateAroundArrayCenter({0, 0}, {2, 2}, {0, 0}, GetParam().steps),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Steps, RotateAroundCentre,
                         ::testing::Values(RotateCase{1, {2, 0}}, RotateCase{2, {2, 2}},
                                           RotateCase{3, {0, 2}}, RotateCase{0, {0, 0}},
                                           RotateCase{4, {0, 0}}));

TEST_F(MapMathTest, RotatedBrushesTurnAboutTheClippedRectangle) {
    // an L: the bottom row and the left column of a 3 x 3 brush
    const data::Brush l(3, 3, std::vector<bool>{true, true, true, true, false, false, true, false, false});
    auto& math = dynamic_cast<Impls::MapMath&>(Math());
    const RectPoints rect{3, 3, 3, 3};
    Tiles once, minusFive;
    math.GetTilePositionsWithRotate(rect, rect, l, once, 1);
    math.GetTilePositionsWithRotate(rect, rect, l, minusFive, -5);
    // In brush cells one step maps (x, y) to (2 - y, x): the left column becomes the bottom row
    // and the bottom row becomes the right column. The tiles come in row order of the turned
    // shape, not in the order of the source cells.
    EXPECT_EQ(once, (Tiles{{3, 3}, {4, 3}, {5, 3}, {5, 4}, {5, 5}}));
    EXPECT_EQ(minusFive, once);  // -5 mod 4 is -1: one step
}

TEST_F(MapMathTest, FindClosestKeepsTheFirstOfEquallyNearTiles) {
    const Tiles positions{{-1, 5}, {7, 5}, {3, 5}, {5, 7}, {5, 3}};
    const auto any = [](const MapEntity&) { return true; };
    // Four candidates lie at distance 2, so list order decides and (7, 5) wins; (-1, 5) is farther
    // away and off the map.
    EXPECT_EQ(Math().FindClosest({5, 5}, positions, any).TilePosition(), (Vector2Short{7, 5}));
    const auto notSeven = [](const MapEntity& t) { return t.TilePosition().x != 7; };
    EXPECT_EQ(Math().FindClosest({5, 5}, positions, notSeven).TilePosition(), (Vector2Short{3, 5}));
    const auto none = [](const MapEntity&) { return false; };
    // When the filter refuses every tile, or the list is empty, the answer is the Empty handle,
    // which callers can compare against.
    EXPECT_EQ(Math().FindClosest({5, 5}, positions, none), MapEntity::Empty);
    EXPECT_EQ(Math().FindClosest({5, 5}, std::span<const MapEntity>()), MapEntity::Empty);
}

TEST(MapRect, ContainsTilesOfItsSides) {
    const MapRect rect{4, 2};
    EXPECT_TRUE(rect.Contains({3, 1}));
    EXPECT_FALSE(rect.Contains({4, 1}));
    EXPECT_FALSE(rect.Contains({0, -1}));
}

}  // namespace
}  // namespace terrarch::world::map
