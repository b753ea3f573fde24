// The earthquake: its shapes clipped at the map's corner, the delayed and independent changes of two
// quakes, two layers for grass, and a short balance that changes nothing.
#include <gtest/gtest.h>

#include <map>

#include "game/data/brush_database.hpp"
#include "game/ecs/core/scheduler_buffer.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/tools/disasters/earthquake_tool_strategy.hpp"
#include "tests/game/world/tools/disaster_fixture.hpp"

namespace terrarch::world::tools::test {
namespace {

using data::ETileType;
using data::EToolType;
using ecs::core::ScheduledAction;
using ecs::core::SchedulerTask;

// Runs the earthquake strategy on the fixture's 16 × 16 map and checks what it schedules, which
// tile changes follow, and what it charges, shakes and reports. Use doesn't change tiles directly:
// it puts one delayed action per listed tile into the scheduler's static buffer, and a test then
// runs those that are due at a chosen time. Each action that sinks a tile leaves a ChangeTile
// command, which the tests count per tile. As the buffer is shared by the whole process, it is
// emptied before and after every test.
class Earthquake : public DisasterFixture {
  protected:
    // Tasks left by an earlier test would be counted by Scheduled, and their actions could refer
    // to a fixture that no longer exists.
    Earthquake() { ecs::core::SchedulerTaskUtils::ClearAll(); }
    // The destructor body runs before the members are destroyed, so pending actions are dropped
    // while `quake` is still there.
    ~Earthquake() override { ecs::core::SchedulerTaskUtils::ClearAll(); }

    static std::int32_t Scheduled() { return SchedulerTask<ScheduledAction>::AllocatedIndex(); }
    /// Runs the changes due at `now`, as the scheduler system does.
    void RunDue(float now) {
        // The first pair of parentheses fetches the stored action, the second runs it.
        SchedulerTask<ScheduledAction>::RunDue(now, [](ScheduledAction& task) { task.Action()(); });
    }
    /// The ChangeTile commands written so far, counted per tile.
    std::map<std::pair<int, int>, int> ChangesPerTile() {
        // Commands pile up over a test, so a later call returns totals that include the earlier
        // changes.
        std::map<std::pair<int, int>, int> count;
        for (const auto& c : Commands())
            ++count[{c.TilePosition.x, c.TilePosition.y}];
        return count;
    }

    EarthquakeToolStrategy quake{Get<data::IBrushDatabase>(),
                                 time,
                                 draws,
                                 shake,
                                 Get<map::IMapMath>(),
                                 mana,
                                 Holder(),
                                 Get<map::ITileLayersService>(),
                                 Get<map::IMapService>(),
                                 bus,
                                 shakings,
                                 disasterPrices};
};

TEST_F(Earthquake, AtTheCornerOnlyThePartOfTheShapesOnTheMapChanges) {
    // Rock everywhere, so each listed tile has a layer to sink to and the counts can be compared
    // directly.
    Paint(std::vector<std::string>(16, std::string(16, 'R')));
    quake.Use({8, 8});
    const std::int32_t whole = Scheduled();
    // Drops the first quake's tasks, so the second count starts from 0 and only the corner quake
    // runs below.
    ecs::core::SchedulerTaskUtils::ClearAll();
    quake.Use({0, 0});
    const std::int32_t corner = Scheduled();
    EXPECT_GT(corner, 0);
    EXPECT_LT(corner, whole);
    // No change is delayed by more than 1.5 s, so this runs them all.
    RunDue(1.5f);
    EXPECT_EQ(Scheduled(), 0);
    std::int32_t changes = 0;
    for (const auto& [tile, count] : ChangesPerTile()) {
        // A coordinate that wrapped round to the far side of the map would show up here as 8 or
        // more.
        EXPECT_TRUE(tile.first < 8 && tile.second < 8) << tile.first << ", " << tile.second;
        changes += count;
    }
    EXPECT_EQ(changes, corner);  // every listed entry sank its rock once
}

TEST_F(Earthquake, TwoQuakesGiveEveryTileTwoIndependentDelayedChanges) {
    Paint(std::vector<std::string>(16, std::string(16, 'R')));
    draws.ints = {0, 0};  // both unturned
    time.time = 10.0f;
    draws.floats = std::deque<float>(400, 1.5f);  // every change at the latest moment
    quake.Use({8, 8});
    const std::int32_t perQuake = Scheduled();
    // The second quake starts 0.25 s later, so its changes fall due at 11.75, while those of the
    // first are due at 11.5.
    time.time = 10.25f;
    quake.Use({8, 8});
    ASSERT_EQ(Scheduled(), 2 * perQuake);
    for (const float bound : draws.floatBounds)
        EXPECT_FLOAT_EQ(bound, 1.5f);
    RunDue(11.49f);
    EXPECT_TRUE(Commands().empty());
    RunDue(11.5f);
    const auto first = ChangesPerTile();
    RunDue(11.75f);
    // These counts include the first quake's changes, so equal quakes give exactly twice the first
    // count for each tile.
    const auto both = ChangesPerTile();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.size(), both.size());
    for (const auto& [tile, count] : first)
        EXPECT_EQ(both.at(tile), 2 * count) << tile.first << ", " << tile.second;
    // a tile listed in several shapes sank once per listing, each time from the type it had then
    const int most = std::max_element(first.begin(), first.end(), [](const auto& a, const auto& b) {
                         return a.second < b.second;
                     })->second;
    EXPECT_GT(most, 1);
}

TEST_F(Earthquake, GrassSinksTwoLayersElsewhereOneAndTheBottomLayerStays) {
    std::vector<std::string> rows(16, std::string(16, 'P'));
    for (int row = 8; row < 16; ++row)
        rows[static_cast<std::size_t>(row)] = std::string(16, 'S');  // the southern half is sand
    Paint(rows);
    // Set after Paint, which would otherwise overwrite it. This type has no layer below it, so the
    // quake must leave it alone and write no command for it.
    Tile(8, 8).ReplaceTileType(ETileType::GroundDeepOcean);
    quake.Use({8, 8});
    RunDue(1.5f);
    const auto& layers = Get<map::ITileLayersService>();
    ETileType grassTo = ETileType::Plain;
    ETileType sandTo = ETileType::Sand;
    // The first argument is both input and output: it goes in as the starting type and comes back
    // as the type that many layers down.
    ASSERT_TRUE(layers.TryGetBottomLayer(grassTo, 2));
    ASSERT_TRUE(layers.TryGetBottomLayer(sandTo, 1));
    int grass = 0;
    int sand = 0;
    for (const auto& c : Commands()) {
        EXPECT_FALSE(c.TilePosition == core::Vector2Short(8, 8));
        EXPECT_EQ(c.ReasonType, ecs::core::EReasonType::Player);
        EXPECT_EQ(c.ToolType, EToolType::Earthquake);
        // A tile listed in several shapes sinks again from its new type, so only the changes that
        // start from the painted type are compared.
        if (c.PreviousTile == ETileType::Plain) {
            EXPECT_EQ(c.NewTile, grassTo);
            ++grass;
        }
        if (c.PreviousTile == ETileType::Sand) {
            EXPECT_EQ(c.NewTile, sandTo);
            ++sand;
        }
    }
    // Without these two checks the loop would also pass if no grass or sand had been hit.
    EXPECT_GT(grass, 0);
    EXPECT_GT(sand, 0);
    EXPECT_EQ(Tile(8, 8).TileType(), ETileType::GroundDeepOcean);
}

TEST_F(Earthquake, ShortManaOpensTheWindowWithNoShakeNoDrawAndNoUse) {
    // One short of the price of 7. Stop is called as well, to show that a refused use isn't
    // reported later.
    mana.value = 6;
    quake.Use({8, 8});
    quake.Stop();
    EXPECT_EQ(windows, std::vector<std::string>{"UnlockToolByMana"});
    EXPECT_EQ(Scheduled(), 0);
    EXPECT_TRUE(shake.shakes.empty());
    EXPECT_TRUE(draws.intBounds.empty());
    EXPECT_EQ(mana.value, 6);
    EXPECT_TRUE(events.tools.empty());  // nothing was charged, so nothing is counted as a use
}

TEST_F(Earthquake, AChargedQuakeShakesChargesAndIsReportedOnceAtStop) {
    // Exactly the price, so the quake is allowed and leaves 0.
    mana.value = 7;
    quake.Use({8, 8});
    EXPECT_EQ(mana.value, 0);
    EXPECT_EQ(ManaSpends(), 1u);
    ASSERT_EQ(shake.shakes.size(), 1u);
    EXPECT_FLOAT_EQ(shake.shakes[0].amplitude, 0.6f);
    EXPECT_EQ(draws.intBounds.front(), (std::pair<std::int32_t, std::int32_t>{0, 4}));
    quake.Stop();
    // The second Stop finds no open use, so there is still a single report.
    quake.Stop();
    ASSERT_EQ(events.tools.size(), 1u);
    EXPECT_EQ(events.tools[0].ToolType, EToolType::Earthquake);
}

}  // namespace
}  // namespace terrarch::world::tools::test
