// Walkability queries and border points: the ring around a building's area, the side tile of a
// single-tile object, and the uniform fallback among walkable side tiles.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/data/building_parameters.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "game/world/units/movement/border_point_find_service.hpp"
#include "tests/game/world/units/units_fixture.hpp"

namespace terrarch::world::units {
namespace {

using core::Vector2Short;
using data::EMoveType;
using data::EObjectType;
using data::ETileType;
using test::GameEntity;

class AllowForMovingTest : public test::UnitsFixture, public ::testing::Test {
  protected:
    // The layer grid gets the map's size before a test writes to it, since SetLayers indexes the
    // masks directly.
    AllowForMovingTest() { buildingTiles.Initialize(Side, Side); }
    void SetLayers(std::int32_t x, std::int32_t y, std::int64_t mask) {
        // The masks lie row by row, so tile (2, 2) is at index 2 + 2 * Side. The new mask replaces
        // the old one as a whole.
        buildingTiles.masks[static_cast<std::size_t>(x + y * Side)] = mask;
    }
    IAllowForMovingService& Allow() { return Get<IAllowForMovingService>(); }
};

// The four points lie one step beyond each edge; valid coordinates run from 0 to Side - 1. Off the
// map CanMove answers false, whereas GetTileType throws, so a caller must check the position
// before asking for a type.
TEST_F(AllowForMovingTest, OffTheMapNoKindMayStand) {
    for (const EObjectType kind : {EObjectType::Human, EObjectType::Shark, EObjectType::Bear})
        for (const Vector2Short p : {Vector2Short(-1, 0), Vector2Short(0, -1), Vector2Short(Side, 0),
                                     Vector2Short(0, Side)})
            EXPECT_FALSE(Allow().CanMove(kind, p)) << p.ToString();
    EXPECT_FALSE(Allow().CanMove(EMoveType::Land, map::MapEntity::Empty));
    EXPECT_THROW(Allow().GetTileType(Vector2Short(Side, 0)), std::out_of_range);
}

TEST_F(AllowForMovingTest, BridgesCarryWalkersAndWallsStopThem) {
    // Land forbids shallow water; layer 1 is the bridge it may cross, layer 2 the wall it may not.
    Tile(2, 2).ReplaceTileType(ETileType::ShallowWater);
    EXPECT_EQ(Allow().GetTileType({2, 2}), ETileType::ShallowWater);
    EXPECT_FALSE(Allow().CanMove(EObjectType::Human, Vector2Short(2, 2)));
    // The same tile is open to a shark with no bridge, so the refusal above depends on who is
    // moving and not on the tile alone.
    EXPECT_TRUE(Allow().CanMove(EObjectType::Shark, Vector2Short(2, 2)));
    SetLayers(2, 2, 1);
    EXPECT_TRUE(Allow().CanMove(EObjectType::Human, Vector2Short(2, 2)));
    // The overload that takes a move type and a tile must agree with the one that takes an object
    // type and a position.
    EXPECT_TRUE(Allow().CanMove(EMoveType::Land, Tile(2, 2)));
    // The tile is checked as open first, so the refusal after the next step can only come from the
    // wall layer.
    EXPECT_TRUE(Allow().CanMove(EObjectType::Human, Vector2Short(3, 3)));
    SetLayers(3, 3, 2);
    EXPECT_FALSE(Allow().CanMove(EObjectType::Human, Vector2Short(3, 3)));
    EXPECT_FALSE(Allow().CanMove(EObjectType::Human, Tile(3, 3)));
}

/// Every building has a 2 × 2 area at its tile.
class SquareBuildings final : public data::IBuildingParametersDatabase {
  public:
    std::int32_t GetBuildingLayerMask(EObjectType) const override { return 0; }
    const data::BuildingParametersLevelVo& GetBuildingLevel(EObjectType, int) const override { return level_; }
    // The rectangle starts at the building's tile with size 2 × 2. A building at (10, 10) thus
    // covers 10 to 11 on both axes, and the ring around it runs along 9 and 12.
    core::RectPoints GetPlacementArea(EObjectType) const override { return {0, 0, 2, 2}; }
    bool HasLevel(EObjectType, int) const override { return true; }
    const data::BuildingParametersVo& Get(EObjectType) const override { return row_; }

  private:
    data::BuildingParametersLevelVo level_;
    data::BuildingParametersVo row_;
};

/// Every tile may be entered but the forbidden ones; notes every tile asked about.
class ScriptedAllow final : public IAllowForMovingService {
  public:
    std::set<std::pair<int, int>> forbidden;
    // Mutable because the const queries write to it. The order of entries is the order in which
    // the service asked.
    mutable std::vector<Vector2Short> asked;
    bool CanMove(EObjectType, Vector2Short p) const override { return Ask(p); }
    bool CanMove(EObjectType, const map::MapEntity& tile) const override { return Ask(tile.TilePosition()); }
    bool CanMove(EMoveType, Vector2Short p) const override { return Ask(p); }
    bool CanMove(EMoveType, const map::MapEntity& tile) const override { return Ask(tile.TilePosition()); }
    ETileType GetTileType(Vector2Short) const override { return ETileType::Plain; }

  private:
    // The tile is noted before the answer is worked out, so forbidden tiles appear in `asked` as
    // well. All CanMove overloads end here and share one log.
    bool Ask(Vector2Short p) const {
        asked.push_back(p);
        return !forbidden.contains({p.x, p.y});
    }
};

class BorderPointTest : public test::UnitsFixture, public ::testing::Test {
  protected:
    // Members are built in the order they are declared, so `buildings` and `allow` must stay above
    // `service`, which is given both. Tests change `allow.forbidden` afterwards, and the service
    // sees the change.
    BorderPointTest()
        : service(buildings, random, Get<data::IUnitSettingsDatabase>(), allow),
          builder(Get<ecs::core::IGameUtils>().CreateUnit(EObjectType::Human, {0, 0}, 0)) {}
    // Moves the builder to `from` and asks for a way to the 2 × 2 building at (10, 10), so the
    // start decides which ring tile is the first choice.
    MovePoint Ring(Vector2Short from) {
        builder.ReplaceMapPosition(from);
        return service.TryFindBorderPoint(builder, Vector2Short(10, 10), EObjectType::HumanMainHut, 0);
    }

    SquareBuildings buildings;
    ScriptedAllow allow;
    Impls::BorderPointFindService service;
    GameEntity& builder;
};

// The expected points equal the start limited to 9..12 on each axis: (0, 0) gives the corner (9,
// 9), and (10, 5) gives (10, 9). A start at (11, 11), inside the area, comes back unchanged.
TEST_F(BorderPointTest, TheNearestRingTileComesFirst) {
    // Drops whatever was noted during setup, so the check at the end sees only draws made by these
    // searches.
    random.bounds.clear();
    EXPECT_EQ(service.FindBorderPoint({0, 0}, {10, 10}, EObjectType::HumanMainHut, 0), Vector2Short(9, 9));
    EXPECT_EQ(service.FindBorderPoint({10, 5}, {10, 10}, EObjectType::HumanMainHut, 3), Vector2Short(10, 9));
    EXPECT_EQ(service.FindBorderPoint({11, 11}, {10, 10}, EObjectType::HumanMainHut, 0), Vector2Short(11, 11));
    const MovePoint corner = Ring({0, 0});
    EXPECT_TRUE(corner.found);
    EXPECT_EQ(corner.point, Vector2Short(9, 9));
    EXPECT_EQ(Ring({10, 5}).point, Vector2Short(10, 9));
    EXPECT_TRUE(random.bounds.empty());  // no draw while the first choice is walkable
}

TEST_F(BorderPointTest, AForbiddenFirstChoiceFallsBackOnTheSidesNeverACorner) {
    // (9, 9) is the first choice and forces the fallback; (10, 12) is one of the eight side tiles
    // and must drop out of the candidates.
    allow.forbidden = {{9, 9}, {10, 12}};
    random.draws = {3};
    random.bounds.clear();
    const MovePoint picked = Ring({0, 0});
    // Collected: (10, 9), (11, 9), (11, 12), (9, 10), (12, 10), (9, 11), (12, 11); the fourth is (9, 10).
    EXPECT_TRUE(picked.found);
    EXPECT_EQ(picked.point, Vector2Short(9, 10));
    // Eight side tiles less the forbidden one leave 7 candidates, and there is a single draw among
    // them. The drawn 3 counts from zero.
    EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{7}));
    // The first entry is left out because it is the check of the first choice (9, 9). The rest are
    // the sides in pairs, first y = 9 and y = 12 for each x, then x = 9 and x = 12 for each y.
    const std::vector<Vector2Short> order(allow.asked.begin() + 1, allow.asked.end());
    EXPECT_EQ(order, (std::vector<Vector2Short>{{10, 9}, {10, 12}, {11, 9}, {11, 12}, {9, 10}, {12, 10}, {9, 11},
                                                {12, 11}}));
}

// The forbidden square from 8 to 13 covers the whole ring and a tile beyond it. The result still
// carries (9, 9), so a caller has to look at `found` before using the point.
TEST_F(BorderPointTest, NoWalkableSideKeepsTheFirstChoice) {
    for (int x = 8; x <= 13; ++x)
        for (int y = 8; y <= 13; ++y) allow.forbidden.insert({x, y});
    const MovePoint none = Ring({0, 0});
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.point, Vector2Short(9, 9));
}

TEST(BorderPointSideTile, TheApproachDecidesTheSide) {
    struct Case {
        Vector2Short target, side;
    };
    // The longer axis does not settle the side: (3, 5) and (-2, -3) lie further along y but are
    // reached along x, while (1, 5) and (2, -4) are reached along y. A target on the start tile
    // gives that tile itself.
    const Case cases[] = {{{3, 5}, {2, 5}}, {{1, 5}, {1, 4}}, {{0, 5}, {0, 4}}, {{-4, 0}, {-3, 0}},
                          {{0, 0}, {0, 0}}, {{-2, -3}, {-1, -3}}, {{2, -4}, {2, -3}}};
    for (const Case& c : cases) EXPECT_EQ(SideTile({0, 0}, c.target), c.side) << c.target.ToString();
}

TEST_F(BorderPointTest, SingleTileObjectsAreReachedFromTheSideFacingTheBuilder) {
    GameEntity& target = Get<ecs::core::IGameUtils>().CreateUnit(EObjectType::Bear, {3, 5}, 0);
    EXPECT_EQ(service.FindBorderPoint({0, 0}, target), Vector2Short(2, 5));
    const MovePoint side = service.TryFindBorderPoint(builder, target);
    EXPECT_TRUE(side.found);
    EXPECT_EQ(side.point, Vector2Short(2, 5));
    // The side tile forbidden: a random walkable neighbour, in the order up, down, left, right.
    allow.forbidden = {{2, 5}, {3, 6}};
    // Up (3, 6) and left (2, 5) are forbidden, so the candidates are down (3, 4) and right (4, 5).
    // Draw 1 takes the second of them.
    random.draws = {1};
    EXPECT_EQ(service.TryFindBorderPointForSingleTileObject(builder, {3, 5}).point, Vector2Short(4, 5));
    // Surrounded: false, with the side tile left in the result.
    allow.forbidden = {{2, 5}, {3, 6}, {3, 4}, {4, 5}};
    const MovePoint none = service.TryFindBorderPointForSingleTileObject(builder, {3, 5});
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.point, Vector2Short(2, 5));
    // A target without a map position gives not found and the point (0, 0), which is also a real
    // tile, so the point alone does not tell the two apart.
    target.RemoveMapPosition();
    const MovePoint missing = service.TryFindBorderPoint(builder, target);
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.point, Vector2Short(0, 0));
}

}  // namespace
}  // namespace terrarch::world::units
