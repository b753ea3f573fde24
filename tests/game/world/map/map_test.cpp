// The map's storage: sizes, the frame's clearing, uid lookups, saved records adopted or refused, and the
// bounds assertions of the per-tile storage.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "game/ecs/core/buffer_commands.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/quad_grid.hpp"
#include "game/world/map/storage/tile_database_provider.hpp"
#include "game/world/map/storage/tile_set.hpp"

namespace terrarch::world::map {
namespace {

using core::Vector2Short;
using data::ETileType;
using ecs::core::Uid;

/// Three sprite variants for every tile type but Plain, which has two.
class ThreeVariants final : public ITileDatabaseProvider {
  public:
    // Every sprite getter returns a reference to the one member none_, so a reference stays valid
    // for as long as the provider lives.
    const SpriteRef& ShadowTile() const override { return none_; }
    const SpriteRef& GetTile(ETileType, std::int32_t) const override { return none_; }
    std::int32_t GetRandomTileIndex(ETileType) const override { return 0; }
    std::int32_t VariantCount(ETileType type) const override { return type == ETileType::Plain ? 2 : 3; }

  private:
    SpriteRef none_;
};

class MapTest : public ::testing::Test {
  protected:
    // The pools are reached through static calls rather than through a member, so they can outlive
    // a fixture. Clearing before and after keeps one test's commands out of the next.
    void SetUp() override { ecs::core::CommandsPoolUtils::ClearAll(); }
    void TearDown() override { ecs::core::CommandsPoolUtils::ClearAll(); }

    /// A valid 4 x 2 record: tiles numbered 1..8, alternating sand and plain, plain drawn by variant 0 or 1.
    static MapState Record() {
        MapState s;
        s.Width = 4;
        s.Height = 2;
        // Tiles run row by row, index = x + 4 * y. Even i gives sand with variant i % 3, that is
        // 0, 2, 1, 0 for i = 0, 2, 4, 6; odd i gives plain with variant 1. All stay below the
        // counts that ThreeVariants reports.
        for (int i = 0; i < 8; ++i) {
            s.Uids.push_back(Uid(i + 1));
            s.TileTypes.push_back(i % 2 == 0 ? ETileType::Sand : ETileType::Plain);
            s.SpriteIndexes.push_back(i % 2 == 0 ? i % 3 : i % 2);
        }
        // Bit 5 stands for tile index 5 = 1 + 4 * 1, the tile (1, 1) that the adoption test looks
        // up in NotSleeps.
        s.NotSleeps = {1 << 5};
        // Values and Vectors run in parallel. Here each value has a list of tiles, so object 40
        // stands on two; fires, burnts and timeouts pair one value with one tile.
        s.PlacedOnTile = {{Uid(40)}, {{{2, 1}, {3, 1}}}};
        s.Fires = {{100}, {{0, 0}}};
        s.Burnts = {{3}, {{1, 0}}};
        s.Timeouts = {{12.5f}, {{3, 1}}};
        return s;
    }

    // Declared before map, whose constructor takes them both: members are built in this order and
    // destroyed in reverse, so they exist for the whole life of map.
    ecs::core::Impls::CommandsesBuffer commands;
    ThreeVariants tiles;
    Impls::Map map{commands, tiles};
};

TEST_F(MapTest, OddSidesThrowWithTheMapsMessage) {
    // Caught by hand, since the exact message is compared as well as the exception type.
    try {
        map.Initialize(101, 100);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "[Map] Map width:101 and height:100 must be divisible by two");
    }
    // Sizes given directly need only be even: 100 passes although it is no power of two, while a
    // saved record with a side of 6 is refused.
    map.Initialize(100, 100);
    EXPECT_EQ(map.RectPoints(), core::RectPoints(0, 0, 100, 100));
    EXPECT_EQ(map.Rect(), (core::Rect{0, 0, 100, 100}));
    EXPECT_FALSE(map.IsLoaded());
    EXPECT_EQ(map.TileTypes().Get({99, 99}), ETileType::GroundDeepOcean);
}

TEST_F(MapTest, ClearEventGroupsEmptiesTheFramesCommandsAndChangeSets) {
    map.Initialize(4, 4);
    // One queued command and two changed tiles give the clearing something to empty.
    commands.New<ecs::core::ChangeTile>().Set({1, 1}, ETileType::Sand, ETileType::Plain,
                                              ecs::core::EReasonType::World, std::nullopt);
    map.Fires().Replace({1, 1}, 100);
    map.Burnts().Replace({2, 1}, 5);
    map.ClearEventGroups();
    EXPECT_FALSE(commands.HasCommands<ecs::core::ChangeTile>());
    EXPECT_TRUE(map.Fires().GetAddedCollection().Empty());
    EXPECT_TRUE(map.Burnts().GetReplacedCollection().Empty());
    // Only the note of the change is dropped; the fire itself stays on its tile.
    EXPECT_TRUE(map.Fires().Has({1, 1}));
}

TEST_F(MapTest, GetEntityWithUidFindsTheTileOrEmpty) {
    ASSERT_TRUE(map.Initialize(Record()));
    // Uid 6 sits at index 5, which on a map 4 wide is column 1, row 1. An unknown uid yields the
    // Empty entity instead of an error.
    EXPECT_EQ(map.GetEntityWithUid(Uid(6)).TilePosition(), (Vector2Short{1, 1}));
    EXPECT_EQ(map.GetEntityWithUid(Uid(77)), MapEntity::Empty);
}

TEST_F(MapTest, ARecordIsAdoptedAndSavedBackUnchanged) {
    // Kept aside so that the state read back can be compared with what went in.
    const MapState record = Record();
    ASSERT_TRUE(map.Initialize(record));
    EXPECT_TRUE(map.IsLoaded());
    EXPECT_TRUE(map.NotSleeps().Has({1, 1}));
    EXPECT_EQ(map.PlacedOnTile().Get({3, 1}), Uid(40));
    EXPECT_EQ(map.TileTypes().Get({1, 0}), ETileType::Plain);
    // Adopted fires are world state, not changes of this frame, so nothing may be listed as added.
    EXPECT_TRUE(map.Fires().GetAddedCollection().Empty());
    EXPECT_EQ(map.GetState(), record);

    // A reset drops the loaded mark but keeps the size of 4 x 2.
    map.Reset();
    EXPECT_FALSE(map.IsLoaded());
    EXPECT_EQ(map.RectPoints(), core::RectPoints(0, 0, 4, 2));
}

#ifndef NDEBUG
// An off-map position is the caller's error; builds with assertions (debug, ci) stop at the first access
// instead of wrapping to another row or writing past the storage.
TEST_F(MapTest, OffMapPositionsStopBuildsWithAssertions) {
    // In this style the child process runs the test again from its start up to the death
    // statement, instead of going on from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    map.Initialize(4, 4);
    Impls::MapEntityHolder holder(map);
    holder.Initialize(4, 4);
    TileSet set(4, 4);
    QuadGrid<int> grid;
    grid.InitializeGrid(8, 8);  // 2 x 2 cells of 4 tiles
    // The message is a regular expression, hence the escaped brackets and parentheses in the
    // cases.
    struct Case {
        const char* name;
        std::function<void()> access;
        const char* message;
    };
    // Columns need a check of their own: (4, 0) would be index 4 in row order, which is inside the
    // storage but belongs to tile (0, 1). The lambdas capture the locals above by reference and
    // run only within this test.
    const std::vector<Case> cases = {
        {"a negative column",
         [&] {
             map.SpriteIndexes().Replace({-1, 1}, 2);
         },
         "Tile \\(-1, 1\\) lies off a map 4 tiles wide"},
        {"a column past the edge",
         [&] {
             (void)map.TileTypes().Get({4, 0});
         },
         "lies off a map 4 tiles wide"},
        {"a row past the edge",
         [&] {
             (void)map.Uids().Get({0, 4});
         },
         "lies off a map of 4 x 4 tiles"},
        {"a tile handle", [&] { (void)holder.GetEntity(0, -1); }, "\\[MapEntityHolder\\] Tile \\(0, -1\\)"},
        {"a tile handle after a reset",
         [&] {
             // This runs in the child process, so the holder of the parent stays initialized.
             holder.Clear();
             (void)holder.GetEntity(0, 0);
         },
         "\\[MapEntityHolder\\]"},
        {"a tile set",
         [&] {
             (void)set.Contains({0, 4});
         },
         "\\[TileSet\\] Tile \\(0, 4\\)"},
        {"a grid cell",
         [&] {
             // 8 / 4 gives cell column 2, while the grid has columns 0 and 1. The case after it
             // starts from -1, and -1 / 4 is 0 in C++, so division alone would take it for the
             // first column.
             grid.Add({8, 0}, 1);
         },
         "\\[QuadGrid\\] Cell \\(2, 0\\)"},
        {"a grid cell left of the grid",
         [&] {
             (void)grid.Remove({-1, 3}, 1);
         },
         "\\[QuadGrid\\]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT lets the remaining cases run after a failure, and the trace above names the case
        // that failed.
        EXPECT_DEATH(c.access(), c.message);
    }
}
#endif

// One way to spoil the valid record. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct BadRecord {
    std::string name;
    std::function<void(MapState&)> spoil;
    std::string fault;  // a part of the logged error
};

class RefusedRecords : public MapTest, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(RefusedRecords, AreLoggedAndLeaveTheCurrentWorld) {
    // The current world differs from the record in size and carries one Hill tile, so a record
    // adopted even in part would show.
    map.Initialize(8, 8);
    map.TileTypes().Replace({3, 3}, ETileType::Hill);
    std::vector<std::string> errors;
    // The sink writes to errors by reference; errors is declared first and so is destroyed after
    // it.
    auto sink = engine::app::Log::AddSink([&](engine::app::LogLevel level, std::string_view message) {
        if (level == engine::app::LogLevel::Error) errors.emplace_back(message);
    });
    MapState record = Record();
    GetParam().spoil(record);

    EXPECT_FALSE(map.Initialize(std::move(record)));
    // Asserted, because the lines below read errors[0]. Exactly one error also means that a
    // refusal is not reported twice.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[Map]"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().fault), std::string::npos) << errors[0];
    EXPECT_EQ(map.RectPoints(), core::RectPoints(0, 0, 8, 8));
    EXPECT_EQ(map.TileTypes().Get({3, 3}), ETileType::Hill);
    EXPECT_FALSE(map.IsLoaded());
}

// Each case spoils one aspect of a valid record, so the logged fault can come from that alone. For
// instance index 3 is a plain tile with variants 0 and 1, so 2 is refused there, though the sand
// at index 2 may have it.
INSTANTIATE_TEST_SUITE_P(
    Saves, RefusedRecords,
    ::testing::Values(
        BadRecord{"OddSides", [](MapState& s) { s.Width = 3; }, "must be divisible by two"},
        BadRecord{"SidesNotPowersOfTwo", [](MapState& s) { s.Width = 6; }, "not powers of two"},
        BadRecord{"ShortTileTypes", [](MapState& s) { s.TileTypes.pop_back(); }, "TileTypes: 7 entries"},
        BadRecord{"LongUids", [](MapState& s) { s.Uids.push_back(Uid(99)); }, "Uids: 9 entries"},
        BadRecord{"ShortSpriteIndexes", [](MapState& s) { s.SpriteIndexes.clear(); }, "SpriteIndexes"},
        BadRecord{"NoAwakeWords", [](MapState& s) { s.NotSleeps.clear(); }, "NotSleeps"},
        BadRecord{"UnknownTileType", [](MapState& s) { s.TileTypes[5] = static_cast<ETileType>(25); },
                  "unknown type 25"},
        BadRecord{"NegativeTileType", [](MapState& s) { s.TileTypes[0] = static_cast<ETileType>(-1); },
                  "unknown type -1"},
        BadRecord{"NegativeSpriteIndex", [](MapState& s) { s.SpriteIndexes[2] = -4; }, "the index -4"},
        BadRecord{"SpriteIndexBeyondTheVariants", [](MapState& s) { s.SpriteIndexes[3] = 2; },
                  "SpriteIndexes: tile index 3 has the index 2, but Plain has 2 variants"},
        BadRecord{"DuplicateUid", [](MapState& s) { s.Uids[7] = Uid(1); }, "Uids: Uid #1 is on two tiles"},
        BadRecord{"FireOffTheMap",
                  [](MapState& s) {
                      // Columns run from 0 to 3, so 4 is the first one past the edge.
                      s.Fires.Vectors[0] = {4, 0};
                  },
                  "Fires: tile (4, 0)"},
        BadRecord{"FireValueMissing", [](MapState& s) { s.Fires.Values.clear(); }, "Fires: 0 values for 1"},
        BadRecord{"TimeoutTwice",
                  [](MapState& s) {
                      // Two values for two positions: the counts agree, which leaves the repeated
                      // tile as the only fault.
                      s.Timeouts = {{1, 2}, {{0, 1}, {0, 1}}};
                  },
                  "listed twice"},
        BadRecord{"OccupantOffTheMap",
                  [](MapState& s) {
                      // Object 40 keeps its two valid tiles and gets a third one above the top
                      // row, so every tile of a list has to be checked.
                      s.PlacedOnTile.Vectors[0].push_back({0, -1});
                  },
                  "PlacedOnTile: tile (0, -1)"},
        BadRecord{"TileOfTwoOccupants",
                  [](MapState& s) {
                      // Object 41 claims (3, 1), which object 40 already holds. Values and Vectors
                      // grow together, so their counts still match.
                      s.PlacedOnTile.Values.push_back(Uid(41));
                      s.PlacedOnTile.Vectors.push_back({{3, 1}});
                  },
                  "listed twice"},
        BadRecord{"EmptyOccupant", [](MapState& s) { s.PlacedOnTile.Values[0] = Uid::Empty; },
                  "names no object"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace terrarch::world::map
