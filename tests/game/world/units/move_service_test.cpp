// Wander points: the generator's draws, the radius and range jobs, and the service's ten seeded tries.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/world/map/storage/grid_random.hpp"
#include "game/world/units/movement/move_service.hpp"
#include "tests/game/world/units/units_fixture.hpp"

namespace terrarch::world::units {
namespace {

using data::ETileType;
using test::GameEntity;

// The stated sequence holds if each draw uses the current state and steps afterwards, and building
// from seed 1 has already stepped once to 270369. NextInt(0, 100) then scales the state by 100 /
// 2^32: 270369 gives 0.006, so 0.
TEST(MoveServiceRandom, DrawsReadTheStateThenStep) {
    map::XorShift32 ints(1);
    EXPECT_EQ(ints.State(), 270369u);
    EXPECT_EQ((std::vector<std::int32_t>{ints.NextInt(0, 100), ints.NextInt(0, 100), ints.NextInt(0, 100),
                                         ints.NextInt(0, 100)}),
              (std::vector<std::int32_t>{0, 1, 61, 7}));
    map::XorShift32 floats(1);
    // This is 528 / 2^23: 270369 with its low nine bits dropped is 528. The third float, 0.6164,
    // comes from the same state as the third integer, 61.
    EXPECT_FLOAT_EQ(floats.NextFloat(), 6.29425048828125e-05f);
    EXPECT_FLOAT_EQ(floats.NextFloat(), 0.015747427940368652f);
    EXPECT_FLOAT_EQ(floats.NextFloat(), 0.6164040565490723f);
    map::XorShift32 signedFloats(7);
    EXPECT_FLOAT_EQ(signedFloats.NextFloatSigned(), -0.9991188049316406f);
    EXPECT_FLOAT_EQ(signedFloats.NextFloatSigned(), -0.7809579372406006f);
    // With a state of zero, each draw returns the low end of its range, which the seed 0 tests
    // below rely on.
    map::XorShift32 zero(0);  // zero stays zero
    EXPECT_EQ(zero.NextInt(-3, 9), -3);
    EXPECT_EQ(zero.NextFloatSigned(), -1.0f);
}

/// A plain map of 32 × 32 tiles for the jobs, every tile enterable unless a test forbids it.
struct WanderMap {
    static constexpr std::int32_t Side = 32;
    std::vector<ETileType> tiles = std::vector<ETileType>(Side * Side, ETileType::Plain);
    std::vector<std::int64_t> masks = std::vector<std::int64_t>(Side * Side, 0);
    // One bit per tile type; Make passes the complement, so every type but shallow water may be
    // entered.
    static constexpr std::int64_t kWater = std::int64_t{1} << static_cast<int>(ETileType::ShallowWater);

    // Fills the fields both jobs share; the caller must still set the radius or the two distances
    // before Execute.
    template <typename Job>
    Job Make(std::uint32_t seed, core::Int2 position) const {
        Job job;
        job._seed = seed;
        job._mapRect = core::RectPoints(0, 0, Side, Side);
        job._mapTileTypes = tiles;
        // The masks are all 0 and so share no bit with either exception value, which leaves the
        // tile type to decide.
        job._buildingLayerMask = masks;
        job._position = position;
        job._possibleMoveByTile = ~kWater;
        job._allowException = 1;
        job._denyException = 2;
        return job;
    }
    // Tiles are stored row by row, so (7, 7) is index 7 + 7 * 32 = 231. Both coordinates must lie
    // in 0 to 31. A job made earlier has to be given the tiles again to be sure of the change.
    void Forbid(std::int32_t x, std::int32_t y) { tiles[static_cast<std::size_t>(x + y * Side)] = ETileType::ShallowWater; }
};

TEST(MoveServiceJobs, RadiusSixAroundTenStaysInFourToFifteen) {
    WanderMap map;
    std::set<std::int32_t> xs;
    std::set<std::int32_t> ys;
    // Starts at 1 because k = 0 would give seed 0, which yields only the low corner. The product
    // wraps at 32 bits: k = 2 gives 1013904226, halved to 506952113.
    for (std::uint32_t k = 1; k <= 2000; ++k) {
        // Seeds spread over the 31 bits the random provider draws them from.
        FindRandomPointByRadiusJob job = map.Make<FindRandomPointByRadiusJob>((k * 2654435761u) >> 1, {10, 10});
        job._radius = 6;
        const MovePoint found = job.Execute();
        ASSERT_TRUE(found.found);
        xs.insert(found.point.x);
        ys.insert(found.point.y);
    }
    EXPECT_EQ(*xs.begin(), 4);
    // The upper bound is exclusive: 10 + 6 = 16 is never drawn, while 10 - 6 = 4 is.
    EXPECT_EQ(*xs.rbegin(), 15);
    EXPECT_EQ(*ys.begin(), 4);
    EXPECT_EQ(*ys.rbegin(), 15);
}

TEST(MoveServiceJobs, SeedZeroTriesTheLowCornerEveryTime) {
    WanderMap map;
    FindRandomPointByRadiusJob job = map.Make<FindRandomPointByRadiusJob>(0, {10, 10});
    job._radius = 3;
    EXPECT_EQ(job.Execute().point, core::Vector2Short(7, 7));
    map.Forbid(7, 7);
    job._mapTileTypes = map.tiles;
    const MovePoint none = job.Execute();
    EXPECT_FALSE(none.found);
    // (0, 0) is also a real tile, so callers must check found before using the point.
    EXPECT_EQ(none.point, core::Vector2Short(0, 0));
}

TEST(MoveServiceJobs, TheRangeJobDrawsFxFyThenDAndTruncates) {
    // Seed 99's first candidate: fx = -0.98827, fy = 0.11724, d = 20: (20 - 19, 20 + 2).
    WanderMap map;
    FindRandomPointByRangeJob job = map.Make<FindRandomPointByRangeJob>(99, {20, 20});
    // The distance only scales fx and fy, so a point may lie nearer than the minimum: (22, 28) is
    // just 2 and 8 tiles away.
    job._minDistance = 20;
    job._maxDistance = 30;
    // -0.98827 * 20 = -19.77 is cut to -19, giving x = 1; rounding down would give x = 0.
    EXPECT_EQ(job.Execute().point, core::Vector2Short(1, 22));
    // Refused: the next is (19, 33), off the map; then (22, 28).
    map.Forbid(1, 22);
    job._mapTileTypes = map.tiles;
    EXPECT_EQ(job.Execute().point, core::Vector2Short(22, 28));
}

TEST(MoveServiceJobs, CandidatesOffTheMapAreRejected) {
    WanderMap map;
    FindRandomPointByRadiusJob job = map.Make<FindRandomPointByRadiusJob>(0, {0, 0});
    job._radius = 5;  // seed 0: every try is (-5, -5)
    // The bounds check has to come before the tile lookup, since (-5, -5) would index -5 - 5 * 32
    // = -165.
    EXPECT_FALSE(job.Execute().found);
}

class MoveServiceTest : public test::UnitsFixture, public ::testing::Test {};

TEST_F(MoveServiceTest, TenSeededTriesThenFalseAtTheOrigin) {
    // The seed comes from the random provider; seed 12345's candidates around (10, 10), radius 6, are
    // (13, 8), (11, 9), (6, 13), (15, 14), (10, 10), (6, 5), (7, 4), (12, 7), (4, 13), (5, 13), then (5, 11).
    const std::vector<std::pair<int, int>> candidates = {{13, 8}, {11, 9}, {6, 13}, {15, 14}, {10, 10}, {6, 5},
                                                         {7, 4},  {12, 7}, {4, 13}, {5, 13}, {5, 11}};
    Map().Initialize(WanderMap::Side, WanderMap::Side);
    Holder().Initialize(WanderMap::Side, WanderMap::Side);
    buildingTiles.Initialize(WanderMap::Side, WanderMap::Side);
    // Everything starts as water, so a search can succeed only on a tile the test opens.
    for (std::int32_t y = 0; y < WanderMap::Side; ++y)
        for (std::int32_t x = 0; x < WanderMap::Side; ++x) Tile(x, y).ReplaceTileType(ETileType::ShallowWater);
    GameEntity& unit = Get<ecs::core::IGameUtils>().CreateUnit(data::EObjectType::Human, {10, 10}, 0);
    const auto open = [&](std::pair<int, int> tile) { Tile(tile.first, tile.second).ReplaceTileType(ETileType::Plain); };

    open(candidates[10]);  // the eleventh is never tried
    random.draws = {12345};
    const MovePoint none = Get<IMoveService>().TryFindPointForWander(unit, 6);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.point, core::Vector2Short(0, 0));
    // The exclusive or inclusive end asked of the provider is 2^31 - 1, so seeds fit in 31 bits.
    EXPECT_EQ(random.bounds.back(), 2147483647);

    open(candidates[9]);  // the tenth is
    // The same draw is supplied again, so both calls walk the same candidates and only the newly
    // opened tile changes the result.
    random.draws = {12345};
    const MovePoint found = Get<IMoveService>().TryFindPointForWander(unit, 6);
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.point, core::Vector2Short(5, 13));
}

}  // namespace
}  // namespace terrarch::world::units
