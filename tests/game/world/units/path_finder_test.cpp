// The walkability rule and the bounded path search: the path written backwards up to its capacity, the
// heap's tie rules (pinned as golden paths), bridges and walls, and the map's edge.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/rect_points.hpp"
#include "game/core/spatial_types.hpp"
#include "game/world/units/movement/path_search.hpp"
#include "game/world/units/movement/path_utils.hpp"

namespace terrarch::world::units {
namespace {

using data::ETileType;
using Path = std::vector<core::Vector2Int>;

constexpr std::int64_t kWater = std::int64_t{1} << static_cast<int>(ETileType::ShallowWater);
constexpr std::int64_t kBridge = 1;  // the allow exception
constexpr std::int64_t kWall = 2;    // the deny exception

TEST(PathUtils, ForbiddenTilesNeedAnAllowedLayerAndOthersNoDeniedOne) {
    struct Case {
        ETileType tile;
        std::int64_t layers;
        bool allowed;
    };
    const Case cases[] = {
        {ETileType::Plain, 0, true},        {ETileType::ShallowWater, 0, false},
        {ETileType::ShallowWater, kBridge, true}, {ETileType::ShallowWater, kWall, false},
        {ETileType::Plain, kWall, false},   {ETileType::Plain, kBridge, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PathUtils::AllowForMove(c.tile, kWater, kBridge, kWall, c.layers), c.allowed)
            << static_cast<int>(c.tile) << " under " << c.layers;
    // The tile type's bit is taken modulo 64.
    EXPECT_FALSE(PathUtils::AllowForMove(static_cast<ETileType>(64 + 5), kWater, 0, 0, 0));
}

/// A map of tile letters ('.' plain, 'W' water), row 0 the top row, and a search job over it.
class SearchGrid {
  public:
    explicit SearchGrid(const std::vector<std::string>& rows)
        : width_(static_cast<std::int32_t>(rows[0].size())), height_(static_cast<std::int32_t>(rows.size())) {
        tiles_.assign(static_cast<std::size_t>(width_ * height_), ETileType::Plain);
        masks_.assign(tiles_.size(), 0);
        for (std::int32_t row = 0; row < height_; ++row)
            for (std::int32_t x = 0; x < width_; ++x)
                if (rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)] == 'W')
                    tiles_[Index(x, height_ - 1 - row)] = ETileType::ShallowWater;
    }
    SearchGrid(std::int32_t width, std::int32_t height)
        : SearchGrid(std::vector<std::string>(static_cast<std::size_t>(height),
                                              std::string(static_cast<std::size_t>(width), '.'))) {}

    std::size_t Index(std::int32_t x, std::int32_t y) const { return static_cast<std::size_t>(x + y * width_); }
    void SetLayers(std::int32_t x, std::int32_t y, std::int64_t layers) { masks_[Index(x, y)] = layers; }
    void SetTile(std::int32_t x, std::int32_t y, ETileType type) { tiles_[Index(x, y)] = type; }

    /// The path of one request, or nullopt-like counter 255 untouched when nothing was written.
    Path Find(core::Int2 start, core::Int2 target, std::uint8_t capacity, std::uint8_t* counterOut = nullptr) {
        Path buffer(capacity, core::Vector2Int{-99, -99});
        core::Vector2Int* pointer = buffer.data();
        std::uint8_t counter = 255;
        const std::int64_t n[] = {kWater}, a[] = {kBridge}, d[] = {kWall};
        AStarPathFindingParallelJob job;
        job._mapRect = core::RectPoints(0, 0, width_, height_);
        job._mapTileTypes = tiles_;
        job._buildingLayerMasks = masks_;
        // the game's directions in their order, held here: the persistent array is gone once an earlier
        // test of this program has quit the application
        static constexpr core::Int2 kDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
        job._moveDirections = kDirections;
        job._capacities = std::span<const std::uint8_t>(&capacity, 1);
        job._notAllowedTileTypes = n;
        job._allowExceptions = a;
        job._denyExceptions = d;
        job._starts = std::span<const core::Int2>(&start, 1);
        job._targets = std::span<const core::Int2>(&target, 1);
        job._pathArrayPtrs = std::span<core::Vector2Int* const>(&pointer, 1);
        job._counters = std::span<std::uint8_t>(&counter, 1);
        job.Run(scratch_);
        if (counterOut != nullptr) *counterOut = counter;
        if (counter != 255) buffer.resize(counter);
        return buffer;
    }

  private:
    std::int32_t width_;
    std::int32_t height_;
    std::vector<ETileType> tiles_;
    std::vector<std::int64_t> masks_;
    PathSearchScratch scratch_;  // shared by every request, as the finder does
};

Path P(std::initializer_list<std::pair<int, int>> points) {
    Path path;
    for (const auto& [x, y] : points) path.push_back({x, y});
    return path;
}

TEST(PathSearch, StartOnTheTargetGivesTheStartAlone) {
    SearchGrid grid(8, 8);
    std::uint8_t counter = 0;
    EXPECT_EQ(grid.Find({3, 3}, {3, 3}, 4, &counter), P({{3, 3}}));
    EXPECT_EQ(counter, 1);
}

TEST(PathSearch, TheCapacityKeepsTheStartAndTheFirstSteps) {
    SearchGrid grid(16, 4);
    std::uint8_t counter = 0;
    EXPECT_EQ(grid.Find({0, 0}, {10, 0}, 2, &counter), P({{1, 0}, {0, 0}}));
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(grid.Find({0, 0}, {10, 0}, 4), P({{3, 0}, {2, 0}, {1, 0}, {0, 0}}));
    // Capacity 0 writes neither path nor counter.
    const Path untouched = grid.Find({0, 0}, {10, 0}, 0, &counter);
    EXPECT_EQ(counter, 255);
    EXPECT_TRUE(untouched.empty());
}

TEST(PathSearch, EqualDistancesFollowTheHeapRules) {
    // From (0, 0) towards (5, 5) every step ties between going up and going right.
    SearchGrid grid(8, 8);
    EXPECT_EQ(grid.Find({0, 0}, {5, 5}, 16), P({{5, 5}, {4, 5}, {4, 4}, {3, 4}, {3, 3}, {2, 3}, {2, 2}, {1, 2},
                                                {1, 1}, {0, 1}, {0, 0}}));
}

TEST(PathSearch, AGreedySearchFollowsTheWallAroundAnObstacle) {
    SearchGrid grid({"........", "........", "...W....", "...W....", "...W....", "...W....", "...W....",
                     "...W...."});
    EXPECT_EQ(grid.Find({0, 0}, {6, 0}, 32),
              P({{6, 0}, {5, 0}, {5, 1}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {3, 6}, {2, 6}, {2, 5},
                 {2, 4}, {2, 3}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}}));
}

TEST(PathSearch, BridgesAreEnteredAndWallsAreNot) {
    // A river across the map with one bridge at x = 5, and a wall on the plain beside it.
    SearchGrid grid({"..........", "WWWWWWWWWW", ".........."});
    grid.SetLayers(5, 1, kBridge);
    EXPECT_EQ(grid.Find({5, 0}, {5, 2}, 8), P({{5, 2}, {5, 1}, {5, 0}}));
    grid.SetLayers(5, 2, kWall);
    const Path walled = grid.Find({5, 0}, {5, 2}, 8);
    ASSERT_FALSE(walled.empty());
    EXPECT_NE(walled.front(), (core::Vector2Int{5, 2}));
    for (const core::Vector2Int step : walled) EXPECT_NE(step, (core::Vector2Int{5, 2}));
}

TEST(PathSearch, AnEnclosedUnitGetsItsOwnTile) {
    SearchGrid grid({".....", "..W..", ".W.W.", "..W..", "....."});
    std::uint8_t counter = 0;
    EXPECT_EQ(grid.Find({2, 2}, {0, 0}, 8, &counter), P({{2, 2}}));
    EXPECT_EQ(counter, 1);
}

TEST(PathSearch, AForbiddenTargetEndsAtTheLastNodeTaken) {
    // The search runs out of its 256 nodes on a large open map and leads to the last tile it took.
    SearchGrid grid(64, 64);
    grid.SetTile(5, 0, ETileType::ShallowWater);
    const Path path = grid.Find({4, 0}, {5, 0}, 255);
    EXPECT_EQ(path.size(), 18u);
    EXPECT_EQ(path.back(), (core::Vector2Int{4, 0}));
    for (const core::Vector2Int step : path) EXPECT_NE(step, (core::Vector2Int{5, 0}));
}

TEST(PathSearch, NeighboursBeyondTheEdgeAreNeverExamined) {
    // Tiles outside the arrays would be read past their end (the sanitizer build catches such a read).
    // Towards a target beyond the corner the search takes all 16 tiles and ends at the last one.
    SearchGrid grid(4, 4);
    const Path path = grid.Find({0, 0}, {4, -1}, 8);
    EXPECT_EQ(path, P({{0, 3}, {1, 3}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}}));
}

TEST(PathSearch, AFarTargetIsWeighedByItsRoundedDistances) {
    // Nearly 3,000 tiles off, the float roots of different squared distances can round to one weight: the
    // ties among them decide which tiles the exhausted search takes, and so the path to the last one.
    SearchGrid grid(16, 16);
    EXPECT_EQ(grid.Find({8, 5}, {2965, 2959}, 255),
              P({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {7, 1}, {7, 2}, {7, 3}, {8, 3},
                 {9, 3}, {10, 3}, {10, 4}, {10, 5}, {9, 5}, {8, 5}}));
}

TEST(PathSearch, TilesSixtyFourApartKeepTheirOwnSlots) {
    // A straight run of 150 tiles, along a row and along a column: tiles 64 and 128 apart share a home
    // slot in the search's table, and each must still keep its own link back to the tile it came from.
    struct Case {
        std::int32_t width, height;
        core::Int2 start, target, step;
    };
    const Case cases[] = {{200, 3, {0, 1}, {150, 1}, {1, 0}}, {3, 200, {1, 0}, {1, 150}, {0, 1}}};
    for (const Case& c : cases) {
        SearchGrid grid(c.width, c.height);
        std::uint8_t counter = 0;
        const Path path = grid.Find(c.start, c.target, 255, &counter);
        Path expected;
        for (int i = 150; i >= 0; --i) expected.push_back({c.start.x + i * c.step.x, c.start.y + i * c.step.y});
        EXPECT_EQ(path, expected) << c.width << " x " << c.height;
        EXPECT_EQ(counter, 151);
    }
}

}  // namespace
}  // namespace terrarch::world::units
