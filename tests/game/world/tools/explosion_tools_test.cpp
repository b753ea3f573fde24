// The four bombs: the ground rules of one blast tile at scripted draws, and whole blasts of landed drops.
#include <gtest/gtest.h>

#include <vector>

#include "game/ecs/core/scheduler_buffer.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/tools/disasters/explosion_tool_strategies.hpp"
#include "tests/game/world/tools/drop_tools_world.hpp"

namespace terrarch::world::tools::test {
namespace {

using data::ETileType;
using ecs::generated::GameEntity;

// Checks the four bomb tools in two ways: by calling the rule for a single tile or object with a
// given power and scripted draw, and by dropping a bomb and landing it so that the whole blast
// runs. Power is 1 at the centre of a blast and 0 on its rim. A whole blast goes from Use through
// the drop's completion to the flash, the shake and the tiles and objects of the disc. The tools
// share the fixture's draws, mana, damage double and map, so a test scripts its draws just before
// the call that uses them.
class Explosions : public DropToolWorld {
  protected:
    Explosions() {
        // One known ground everywhere, so a test changes only the tiles it needs and can tell an
        // untouched tile by its type.
        for (const map::MapEntity& tile : Holder().Entities())
            tile.ReplaceTileType(ETileType::GroundPlain);
        // Runs in the constructor body, when the four tools below are already built; the
        // destructor pairs it with Dispose.
        for (AExplosionBrushToolStrategy* tool : Tools())
            tool->Initialize();
        // Enough for any price in the fixture's table, so no bomb is refused for lack of mana.
        mana.value = 1000;
    }
    ~Explosions() override {
        for (AExplosionBrushToolStrategy* tool : Tools())
            tool->Dispose();
        // The black hole changes the ground later through the static scheduler buffer, so a test
        // may end with tasks that would otherwise leak into the next one.
        ecs::core::SchedulerTaskUtils::ClearAll();
    }
    std::vector<AExplosionBrushToolStrategy*> Tools() { return {&grenade, &napalm, &mega, &blackHole}; }

    ExplosionToolServices Blasts() {
        return {particles, Get<map::IExplosionService>(), shake, Get<data::IExplosionToolSettingsDatabase>(),
                Get<data::IToolShakingDatabase>()};
    }
    BombServices Bombs() { return {values, damage, Get<map::ITileLayersService>(), Get<map::IMapService>()}; }
    /// One tap whose one-tile brush covers the tile, its drop landed.
    void Bomb(AExplosionBrushToolStrategy& tool, core::Vector2Short tile) {
        // To hit tile (8, 8) the tap goes to (9, 9).
        tool.Use({float(tile.x + 1), float(tile.y + 1)});  // the 1 × 1 brush lies below and left of the point
        tool.Stop();
        // The drop lands after the touch has ended, so the blast must not depend on a running
        // stroke. Drops landed by an earlier call are skipped.
        LandAll();
    }

    // The services each tool takes show its effects: grenade and mega bomb get damage and tile
    // layers, napalm gets the fire service and no damage, and the black hole gets damage and the
    // map but no layers.
    GrenadeToolStrategy grenade{ToolServices(), allDrops, Holder(), Blasts(), Bombs()};
    NapalmExplosionStrategy napalm{ToolServices(), allDrops, values, Holder(), Blasts(), Get<map::IFireService>()};
    MegaExplosionStrategy mega{ToolServices(), allDrops, Holder(), Blasts(), Bombs()};
    BlackHoleExplosionToolStrategy blackHole{ToolServices(), allDrops,    values,
                                             Holder(),       Blasts(),    damage,
                                             Get<map::IMapService>()};
};

// The blast tests below count on these radii: a disc of radius 2 has 13 tiles, of radius 3 it has
// 29, and of radius 4 it has 49.
TEST_F(Explosions, TheShippedRadiiAreReadAtConstruction) {
    EXPECT_EQ(grenade.Radius(), 2);
    EXPECT_EQ(napalm.Radius(), 3);
    EXPECT_EQ(mega.Radius(), 5);
    EXPECT_EQ(blackHole.Radius(), 4);
}

TEST_F(Explosions, OnRimTilesAGrenadeNeverActsNapalmAndMegaOnlyAtVOfOneABlackHoleAlways) {
    struct Case {
        AExplosionBrushToolStrategy* tool;
        float v;
        bool acts;
    };
    const std::vector<Case> cases{{&grenade, 0.999f, false}, {&grenade, 1.0f, false}, {&napalm, 0.999f, false},
                                  {&napalm, 1.0f, true},     {&mega, 0.999f, false},   {&mega, 1.0f, true},
                                  {&blackHole, 0.0f, true},  {&blackHole, 1.0f, true}};
    std::int32_t x = 0;
    for (const Case& c : cases) {
        // The script is replaced for every case, so a draw that a tool didn't take can't reach the
        // next one.
        values.values = {c.v};
        // Each case gets its own column, equal to its index, which is how the checks after the
        // loop find napalm at v = 1 in column 3 and the mega bomb at v = 1 in column 5.
        const map::MapEntity tile = Tile(x++, 3);
        tile.ReplaceTileType(ETileType::Plain);  // grass burns
        EXPECT_EQ(c.tool->ProcessExplosionOnTile(tile, 0.0f), c.acts) << data::EnumToString(c.tool->Type()) << " " << c.v;
    }
    EXPECT_EQ(Tile(3, 3).Fire(), 100);  // the napalm at v = 1
    EXPECT_NE(Tile(5, 3).TileType(), ETileType::Plain);  // the mega bomb at v = 1
}

TEST_F(Explosions, AGrenadeOnLiquidDrawsNothingChangesNothingButStillHurtsTheObjects) {
    Tile(4, 4).ReplaceTileType(ETileType::ShallowWater);
    values.values = {0.9f};
    // At full power a grenade would act on solid ground, so the refusal comes from the water
    // alone.
    EXPECT_FALSE(grenade.ProcessExplosionOnTile(Tile(4, 4), 1.0f));
    EXPECT_EQ(values.values.size(), 1u);  // no draw
    EXPECT_EQ(Tile(4, 4).TileType(), ETileType::ShallowWater);
    EXPECT_FALSE(Tile(4, 4).HasBurnt());
    GameEntity& boat = Object(4, 4);
    boat.AddHealth(500);
    // Objects are handled apart from the tile: the boat loses 110 of its 500 although its tile was
    // refused.
    grenade.ProcessExplosionOnObject(boat, 0.5f);
    EXPECT_EQ(boat.Health().Value, 390);  // ⌊220 × 0.5⌋
}

// The burn runs from 50 to 80 with the draw, 50 + 30 × v, so v = 0.5 gives 65. A stronger burn
// already on the tile is kept: 90 stays 90 where the new one would be 80.
TEST_F(Explosions, AGrenadeBurnsFiftyToEightyNeverLowersABurnAndCutsGrassNearTheCentre) {
    struct Case {
        ETileType type;
        std::int32_t burnt;  // before; 0 for none
        float power;
        float v;
        ETileType typeAfter;
        std::int32_t burntAfter;
    };
    const std::vector<Case> cases{
        {ETileType::Rock, 0, 1.0f, 0.5f, ETileType::Rock, 65},
        {ETileType::Rock, 0, 0.4f, 0.0f, ETileType::Rock, 50},
        {ETileType::Rock, 0, 0.5f, 1.0f, ETileType::Rock, 80},
        {ETileType::Rock, 90, 1.0f, 1.0f, ETileType::Rock, 90},
        {ETileType::Plain, 0, 1.0f, 0.5f, ETileType::GroundPlain, 65},   // grass, near the centre: cut
        {ETileType::Plain, 70, 1.0f, 0.5f, ETileType::GroundPlain, 70},  // remembered before the cut
        {ETileType::Plain, 0, 0.5f, 0.0f, ETileType::Plain, 50},         // 0.5 + 0 ≤ 0.8: only burnt
    };
    std::int32_t x = 0;
    for (const Case& c : cases) {
        const map::MapEntity tile = Tile(x++, 5);
        tile.ReplaceTileType(c.type);
        // A tile that was never burnt has no burnt value at all, which isn't the same as having
        // one of 0.
        if (c.burnt > 0) tile.ReplaceBurnt(c.burnt);
        values.values = {c.v};
        EXPECT_TRUE(grenade.ProcessExplosionOnTile(tile, c.power));
        // x has already moved on, so a failure prints the tile's column plus one.
        EXPECT_EQ(tile.TileType(), c.typeAfter) << x;
        EXPECT_EQ(tile.Burnt(), c.burntAfter) << x;
    }
    // The draw counts in proportion to the power: 0.3 + 0.3 × 0.3 = 0.39 stays under the
    // threshold, while power 0.4 with a draw of 0 in the second case above just reaches it. Column
    // 10 wasn't used by the loop, so the tile has no earlier burn.
    values.values = {0.3f};  // 0.3 + 0.09 < 0.4
    EXPECT_FALSE(grenade.ProcessExplosionOnTile(Tile(10, 5), 0.3f));
    EXPECT_FALSE(Tile(10, 5).HasBurnt());
}

// One draw sets both the depth and the burn. A second draw would find the script empty and give 0,
// so three layers together with a burn of 65 can only come from the same 0.5.
TEST_F(Explosions, AMegaBombLowersGrassTwoOrThreeLayersAndOtherGroundOneOrTwo) {
    const auto& layers = Get<map::ITileLayersService>();
    struct Case {
        ETileType type;
        float v;
        std::int32_t depth;
        std::int32_t burnt;
    };
    const std::vector<Case> cases{{ETileType::Plain, 0.0f, 2, 50},
                                  {ETileType::Plain, 0.5f, 3, 65},
                                  {ETileType::Hill, 0.0f, 1, 50},
                                  {ETileType::Hill, 0.5f, 2, 65}};
    std::int32_t x = 0;
    for (const Case& c : cases) {
        const map::MapEntity tile = Tile(x++, 6);
        tile.ReplaceTileType(c.type);
        ETileType expected = c.type;
        // Turns the starting type into the type `depth` layers below; the assertion also makes
        // sure that the layers reach that far.
        ASSERT_TRUE(layers.TryGetBottomLayer(expected, c.depth));
        values.values = {c.v};
        EXPECT_TRUE(mega.ProcessExplosionOnTile(tile, 1.0f));
        EXPECT_EQ(tile.TileType(), expected) << x;
        EXPECT_EQ(tile.Burnt(), c.burnt) << x;
    }
}

TEST_F(Explosions, ALandedGrenadeFlashesShakesAndHurtsEachObjectBeforeItsTile) {
    GameEntity& sheep = Object(8, 8);
    sheep.AddHealth(300);
    std::vector<bool> tileBurntAtHit;
    // Called from within the damage double, before health is lowered, so it records whether the
    // tile was already burnt when the sheep was hit.
    damage.onHit = [this, &tileBurntAtHit](GameEntity&) { tileBurntAtHit.push_back(Tile(8, 8).HasBurnt()); };
    values.values.assign(13, 0.5f);
    Bomb(grenade, {8, 8});
    // The first play is the falling bomb, the second the flash that its landing sets off.
    ASSERT_EQ(particles.plays.size(), 2u);
    EXPECT_EQ(particles.plays[0].type, data::EParticleEffectType::Grenade);
    EXPECT_EQ(particles.plays[1].type, data::EParticleEffectType::GrenadeExplosion);
    EXPECT_EQ(particles.plays[1].position, (engine::scene::Vector2{8.0f, 8.0f}));
    const data::ToolShakingVo& shipped = Get<data::IToolShakingDatabase>().GetToolShaking(EToolType::Grenade);
    ASSERT_EQ(shake.shakes.size(), 1u);
    EXPECT_EQ(shake.shakes[0].amplitude, shipped.amplitude);
    EXPECT_EQ(shake.shakes[0].vibration, shipped.vibration);
    EXPECT_EQ(tileBurntAtHit, std::vector<bool>{false});
    // At the centre the power is 1, so the full 220 is taken from 300.
    EXPECT_EQ(sheep.Health().Value, 80);
    EXPECT_TRUE(values.values.empty());  // one draw per tile of the disc (13)
    EXPECT_EQ(grenade.ChangedTilesCounter().Value(), 9);  // the four rim tiles stay at v = 0.5
    EXPECT_FALSE(Tile(10, 8).HasBurnt());
    // (9, 9) is at squared distance 2 of 4, inside the rim, whereas (10, 8) above is exactly on
    // it.
    EXPECT_TRUE(Tile(9, 9).HasBurnt());
}

TEST_F(Explosions, ABlackHoleKillIsReportedAtOnceAndTheGroundSinksOnePointThreeSecondsLater) {
    GameEntity& wolf = Object(8, 8);
    wolf.AddHealth(50);
    wolf.AddObjectType(data::EObjectType::Wolf);
    GameEntity& rock = Object(9, 8);  // no health: never reported
    rock.AddObjectType(data::EObjectType::Tree);
    // The sinking is due 1.3 s after the blast, at 3.3. The checks at 3.29 and 3.3 enclose that
    // moment.
    time.time = 2.0f;
    Bomb(blackHole, {8, 8});
    EXPECT_EQ(wolf.Health().Value, 0);
    ASSERT_EQ(events.objects.size(), 1u);
    EXPECT_EQ(events.objects[0].ToolType, EToolType::BlackНole);
    EXPECT_EQ(events.objects[0].ObjectType, data::EObjectType::Wolf);
    // The wolf was given no race, and the report then carries None.
    EXPECT_EQ(events.objects[0].ObjectRace, data::ERaceType::None);
    // Tiles are counted at the blast, although their ground hasn't changed yet at this point.
    EXPECT_EQ(blackHole.ChangedTilesCounter().Value(), 49);  // every tile of the disc of radius 4
    ecs::core::SchedulerActionSystem scheduler{time};
    time.time = 3.29f;
    scheduler.Update();
    EXPECT_EQ(Tile(8, 8).TileType(), ETileType::GroundPlain);
    time.time = 3.3f;
    scheduler.Update();
    EXPECT_EQ(Tile(8, 8).TileType(), ETileType::GroundDeepOcean);
    EXPECT_EQ(Tile(12, 8).TileType(), ETileType::GroundDeepOcean);
    EXPECT_EQ(Tile(12, 9).TileType(), ETileType::GroundPlain);  // 16 + 1 > 16
    const auto commands = Commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().ReasonType, ecs::core::EReasonType::Player);
    EXPECT_EQ(commands.back().ToolType, EToolType::BlackНole);
}

TEST_F(Explosions, AMegaBombKillsWhatHasMaximumHealthAndIgnoresTheRest) {
    std::vector<Events::ObjectDestroyedByToolEvent> destroyed;
    // The subscription goes to a static event stream and its handler writes to a local vector, so
    // it has to be disposed before the test returns.
    auto subscription = progression::GameEventService::OnEventObservable<Events::ObjectDestroyedByToolEvent>().Subscribe(
        [&destroyed](const Events::ObjectDestroyedByToolEvent& e) { destroyed.push_back(e); });
    GameEntity& house = Object(3, 3);
    house.AddHealth(40);
    house.AddMaxHealth(40);
    house.AddObjectType(data::EObjectType::Tree);
    GameEntity& stone = Object(3, 3);
    stone.AddHealth(40);
    // Even at a power of 0.2 the house loses all its health, while the stone, which has health but
    // no maximum, keeps 40 at full power. Power plays no part in this rule.
    mega.ProcessExplosionOnObject(house, 0.2f);
    mega.ProcessExplosionOnObject(stone, 1.0f);
    EXPECT_EQ(house.Health().Value, 0);
    EXPECT_EQ(stone.Health().Value, 40);
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0].ObjectType, data::EObjectType::Tree);
    EXPECT_EQ(destroyed[0].RaceType, data::ERaceType::None);
    EXPECT_EQ(destroyed[0].ToolType, EToolType::MegaBomb);
    ASSERT_EQ(events.objects.size(), 1u);  // the house; the stone lives
    subscription.Dispose();
}

// Both halves of the rule are covered: an object that reaches 0 is reported with its type and
// race, and one that only loses health is not.
TEST_F(Explosions, AGrenadeReportsWhatItsBlastBringsToZeroHealthAsDestroyedByTheGrenade) {
    std::vector<Events::ObjectDestroyedByToolEvent> destroyed;
    auto subscription = progression::GameEventService::OnEventObservable<Events::ObjectDestroyedByToolEvent>().Subscribe(
        [&destroyed](const Events::ObjectDestroyedByToolEvent& e) { destroyed.push_back(e); });
    GameEntity& hut = Object(3, 3);
    hut.AddHealth(150);
    hut.AddObjectType(data::EObjectType::HumanHut);
    hut.AddRace(data::ERaceType::Human);
    GameEntity& barrack = Object(3, 3);
    barrack.AddHealth(400);
    GameEntity& rock = Object(3, 3);  // no health: nothing to destroy
    rock.AddObjectType(data::EObjectType::Tree);
    // 220 × 0.75 = 165, so the hut's 150 stops at 0 and the barrack keeps 400 − 165 = 235.
    for (GameEntity* object : {&hut, &barrack, &rock})
        grenade.ProcessExplosionOnObject(*object, 0.75f);  // 165 damage
    EXPECT_EQ(hut.Health().Value, 0);
    EXPECT_EQ(barrack.Health().Value, 235);
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0].ObjectType, data::EObjectType::HumanHut);
    EXPECT_EQ(destroyed[0].RaceType, data::ERaceType::Human);
    EXPECT_EQ(destroyed[0].ToolType, EToolType::Grenade);
    subscription.Dispose();
}

TEST_F(Explosions, NapalmSetsTheGroundOnFireAndHurtsNobody) {
    // Replaces the bare ground set by the constructor with forest, which can burn.
    for (const map::MapEntity& tile : Holder().Entities())
        tile.ReplaceTileType(ETileType::Forest);
    GameEntity& sheep = Object(8, 8);
    sheep.AddHealth(10);
    // One draw for each tile of the disc of radius 3. At v = 1 even the rim catches fire, so all
    // 29 tiles count as changed.
    values.values.assign(29, 1.0f);
    Bomb(napalm, {8, 8});
    EXPECT_EQ(Tile(8, 8).Fire(), 100);
    EXPECT_EQ(Tile(11, 8).Fire(), 100);  // the rim at v = 1
    // The damage double notes every call, even one of 0, so an empty list means that napalm never
    // asked for damage.
    EXPECT_TRUE(damage.hits.empty());
    EXPECT_EQ(sheep.Health().Value, 10);
    EXPECT_EQ(napalm.ChangedTilesCounter().Value(), 29);
}

}  // namespace
}  // namespace terrarch::world::tools::test
