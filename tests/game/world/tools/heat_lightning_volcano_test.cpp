// Heat on each kind of tile (and the steam puff's chance), lightning's disc and distance kill, and the
// volcano's placement at the map's edge and its free refusal past it.
#include <gtest/gtest.h>

#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/tools/disasters/heat_lightning_volcano_tool_strategies.hpp"
#include "tests/game/world/tools/disaster_fixture.hpp"

namespace terrarch::world::tools::test {
namespace {

using data::EObjectType;
using data::ETileType;
using data::EToolType;
using data::EParticleEffectType;

// Runs three disaster tools against the small map of DisasterFixture, calling each strategy's Use
// directly and reading the outcome from the tiles, the units' health, the mana and the events
// noted. Each fixture builds its strategy from services and recording members it inherits, so the
// tool and the test's checks look at the same state. Heat needs Initialize before its first Use
// and Dispose at the end; lightning and the volcano are used straight after construction. Heat and
// lightning change the map within Use, while the volcano leaves a building request in the command
// buffer. Stop ends a use, and is where the volcano reports it.
class HeatTool : public DisasterFixture {
  protected:
    HeatTool() {
        settable.brush = data::Brush(1, 1, true);  // a tap at (8, 8) covers (7, 7)
        // Comes after the brush is set and after the member heat has been built, since a
        // constructor body runs last. The destructor's Dispose pairs with it while heat and
        // everything inherited are still alive.
        heat.Initialize();
    }
    ~HeatTool() override { heat.Dispose(); }

    HeatToolStrategy heat{settable,
                          Get<map::IMapMath>(),
                          disasterPrices,
                          mana,
                          bus,
                          time,
                          disasterSettings,
                          particles,
                          draws,
                          Holder(),
                          Get<map::ITileLayersService>(),
                          Get<map::ISnowService>(),
                          Get<map::IGrassService>(),
                          Get<map::IMapService>()};
};

TEST_F(HeatTool, EachKindOfTileGetsItsOwnChangeAndOnlyWaterIsCounted) {
    struct Case {
        ETileType before;
        ETileType after;
        std::int32_t counted;
    };
    for (const Case& c : {Case{ETileType::Ice, ETileType::ShallowWater, 0},
                          Case{ETileType::Plain, ETileType::GroundPlain, 0},  // the grass dries off
                          Case{ETileType::GroundPlain, ETileType::Sand, 0},   // dirt
                          Case{ETileType::ShallowWater, ETileType::GroundShallowWater, 1},
                          Case{ETileType::Hill, ETileType::Hill, 0}}) {
        SCOPED_TRACE(data::EnumToString(c.before));
        // All cases share one tile, so its type is set afresh each time and no case rests on what
        // the one before it left.
        Tile(7, 7).ReplaceTileType(c.before);
        // The counter runs on through the whole loop, so each case compares the difference and not
        // the total.
        const std::int32_t counted = heat.ChangedTilesCounter().Value();
        heat.Use({8, 8});
        heat.Stop();
        EXPECT_EQ(Tile(7, 7).TileType(), c.after);
        EXPECT_EQ(heat.ChangedTilesCounter().Value() - counted, c.counted);
    }
    EXPECT_EQ(particles.Count(EParticleEffectType::Heat), 5u);
    EXPECT_EQ(draws.valueDraws, 1);  // the steam draw follows water actions only
}

TEST_F(HeatTool, SteamShowsBelowItsChanceAfterEveryWaterAction) {
    // The draw must be strictly below 0.085: 0.0849 shows steam, 0.085 does not and 0.0 does,
    // which makes two puffs from three draws.
    draws.values = {0.0849f, 0.085f, 0.0f};
    for (const ETileType type : {ETileType::ShallowWater, ETileType::ShallowWater, ETileType::DeepOcean}) {
        Tile(7, 7).ReplaceTileType(type);
        heat.Use({8, 8});
        heat.Stop();
    }
    ASSERT_EQ(particles.Count(EParticleEffectType::Steam), 2u);
    EXPECT_EQ(draws.valueDraws, 3);
}

// Paints all sixteen rows with one letter, so that which tiles catch fire depends on the disc and
// not on differences in the ground.
class LightningTool : public DisasterFixture {
  protected:
    LightningTool() {
        Paint(std::vector<std::string>(16, std::string(16, 'P')));
    }
    LightingToolDrawStrategy lightning{damage,
                                       Holder(),
                                       particles,
                                       shake,
                                       Get<map::IFireService>(),
                                       Get<ecs::core::IGameUtils>(),
                                       disasterPrices,
                                       shakings,
                                       mana,
                                       bus};
};

// Units are judged by their exact position, not by the tile they stand on. At (10.8, 10.8) the
// squared distance from the strike is 7.84 + 7.84 = 15.68, within 16, so that wolf dies although
// its nearest tile does not burn.
TEST_F(LightningTool, KillsByDistanceBetweenTheDiscsTilesAndSparesBuildingsOnStruckTiles) {
    GameEntity& between = Unit(EObjectType::Wolf, {10.8f, 10.8f});  // 2.8² × 2 ≤ 16, though (11, 11) is off the disc
    // The opposite case: 4.01² is about 16.08, just over 16, so this wolf lives although its
    // nearest tile, (12, 8), is on the disc.
    GameEntity& beyond = Unit(EObjectType::Wolf, {12.01f, 8.0f});
    GameEntity& plant = Placed(EObjectType::Tree, {8, 9}, true);
    GameEntity& building = Placed(EObjectType::Volcano, {9, 8}, false);
    lightning.Use({8, 8});
    EXPECT_EQ(between.Health().Value, 0);
    EXPECT_EQ(beyond.Health().Value, 10);
    EXPECT_EQ(plant.Health().Value, 0);
    EXPECT_EQ(building.Health().Value, 10);
    // Full health alone could also mean a blow that did nothing; this shows that no blow was dealt
    // to the building at all.
    EXPECT_EQ(damage.BlowsOn(building), 0u);
    EXPECT_TRUE(Tile(8, 12).HasFire());   // dy = 4 lies on the disc
    EXPECT_FALSE(Tile(11, 11).HasFire());  // 3² + 3² > 16
    EXPECT_EQ(mana.value, 993);
    EXPECT_EQ(ManaSpends(), 1u);
    ASSERT_EQ(shake.shakes.size(), 1u);
    EXPECT_FLOAT_EQ(shake.shakes[0].amplitude, 0.1f);
    ASSERT_EQ(particles.plays.size(), 1u);
    EXPECT_EQ(particles.plays[0].type, EParticleEffectType::Lightning);
    lightning.Stop();
    EXPECT_TRUE(events.tools.empty());
}

TEST_F(LightningTool, AtTheCornerOnlyTilesOnTheMapBurnAndShortManaOpensTheWindowAtOnce) {
    lightning.Use({0, 0});
    std::int32_t burning = 0;
    for (const map::MapEntity& tile : Holder().Entities())
        burning += tile.HasFire() ? 1 : 0;
    // Counted by column: x = 0 gives 5 tiles (y from 0 to 4), x = 1 and x = 2 give 4 each, x = 3
    // gives 3 and x = 4 gives 1.
    EXPECT_EQ(burning, 17);  // the quarter of the disc x, y ≥ 0 with x² + y² ≤ 16
    // One less than the price of 7. The refused strike must leave no trace, and (8, 8) lies far
    // outside the first disc, so a fire there could only come from this second use.
    mana.value = 6;
    lightning.Use({8, 8});
    EXPECT_EQ(windows, std::vector<std::string>{"UnlockToolByMana"});
    EXPECT_FALSE(Tile(8, 8).HasFire());
    EXPECT_EQ(mana.value, 6);
    EXPECT_EQ(shake.shakes.size(), 1u);
}

class VolcanoTool : public DisasterFixture {
  protected:
    // Copies the pending building requests out of the command buffer the volcano writes to, so the
    // result stays usable after the local holder is gone.
    std::vector<ecs::core::CreateBuilding> Requests() {
        auto holder = Get<ecs::core::ICommandsBuffer>().GetCommands<ecs::core::CreateBuilding>();
        auto array = holder.Array();
        return {array.begin(), array.end()};
    }
    VolcanoToolStrategy volcano{Holder(), Get<ecs::core::ICommandsBuffer>(), disasterPrices, mana, bus};
};

// The position is rounded to the nearest tile before the bounds check, and the refused taps tell
// this from truncation: 15.6 would truncate to 15 and -0.6 to 0, both on the map. Only the two
// accepted taps are paid for, 1000 - 14 = 986, and a tap off the map opens no mana window.
TEST_F(VolcanoTool, TheLastColumnAndRowArePlacedAndOneFurtherIsRefusedFree) {
    volcano.Use({15.4f, 8.0f});
    volcano.Use({8.0f, 15.0f});
    volcano.Use({15.6f, 8.0f});    // rounds to column 16
    volcano.Use({-0.6f, 3.0f});    // column -1
    volcano.Use({8.0f, 40000.0f});  // far past the 16-bit tile range: still refused
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].TilePosition, core::Vector2Short(15, 8));
    EXPECT_EQ(requests[1].TilePosition, core::Vector2Short(8, 15));
    EXPECT_EQ(requests[0].BuildingType, EObjectType::Volcano);
    EXPECT_TRUE(requests[0].IsCompleted);
    EXPECT_EQ(requests[0].Level, 0);
    EXPECT_EQ(requests[0].SettlementUid, ecs::core::Uid::Empty);
    EXPECT_EQ(mana.value, 1000 - 2 * 7);
    EXPECT_EQ(ManaSpends(), 2u);
    EXPECT_TRUE(windows.empty());
}

// Goes through both refusals before the success, with a Stop after each, so a use wrongly
// remembered from a refused tap would show as a report. The last tap has exactly the price of 7,
// which is enough and leaves 0.
TEST_F(VolcanoTool, StopReportsAUseOnlyAfterAChargedTap) {
    volcano.Use({20.0f, 8.0f});  // off the map
    volcano.Stop();
    EXPECT_TRUE(events.tools.empty());
    mana.value = 3;
    volcano.Use({8.0f, 8.0f});  // short of mana
    volcano.Stop();
    EXPECT_TRUE(events.tools.empty());
    EXPECT_EQ(windows, std::vector<std::string>{"UnlockToolByMana"});
    mana.value = 7;
    volcano.Use({8.0f, 8.0f});
    volcano.Stop();
    ASSERT_EQ(events.tools.size(), 1u);
    EXPECT_EQ(events.tools[0].ToolType, EToolType::Volcano);
    EXPECT_EQ(mana.value, 0);
}

}  // namespace
}  // namespace terrarch::world::tools::test
