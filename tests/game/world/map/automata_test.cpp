// The spill and sleep automata, lava timeouts and cooling, the acid reactions, and a fixed-seed world run
// through every automaton in frame order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/render/software_renderer.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/map/automata/fire_systems.hpp"
#include "game/world/map/automata/spill_systems.hpp"
#include "game/world/map/automata/tile_change_systems.hpp"
#include "game/world/map/storage/grid_random.hpp"
#include "tests/game/world/map/environment_fixture.hpp"

namespace terrarch::world::map::test {
namespace {

using Types = std::map<ETileType, int>;

/// Every automaton and tile-change system of the map, run in the frame order of the game's table.
class Automata : public EnvironmentFixture, public ::testing::Test {
  protected:
    // The body runs after the members below are constructed, so it can initialize them here. The
    // map is square, and the default side of 16 can be replaced by a derived fixture that needs a
    // larger world.
    explicit Automata(std::int32_t side = 16) : EnvironmentFixture(side, side) {
        for (engine::ecs::IInitializeSystem* s : std::initializer_list<engine::ecs::IInitializeSystem*>{
                 &acidSpills, &waterSpills, &lavaSpills, &waterSleep, &acidSleep, &grass, &grassSleep, &fire,
                 &restore, &awakening})
            s->Initialize();
    }

    /// One frame of `delta` seconds: the update phase in binding order, then the cleanup phase.
    void Frame(float delta = 0.5f) {
        // Time moves before any system runs, so the whole frame reads the same clock. The first
        // Frame(0.5f) therefore runs at 0.5, not at 0.
        Step(delta);
        // The order is part of what is tested. The fire automaton and timeoutClear run before the
        // systems that react to a fire or a timeout being gone, and lavaTimeouts comes last, so
        // lava that cools in this frame gets its next timeout in the same frame.
        for (engine::ecs::IUpdateSystem* s : std::initializer_list<engine::ecs::IUpdateSystem*>{
                 &acidSpills, &waterSpills, &lavaSpills, &waterSleep, &acidSleep, &grass, &grassSleep, &fire,
                 &restore, &tileChange, &timeoutClear, &lavaCooling, &onPlacedObject, &awakening, &acidReaction,
                 &acidFireReaction, &lavaTimeouts})
            s->Update();
        // Clearing comes after every update has read the frame's commands and change sets; without
        // it the next frame would react to the same changes again.
        collector.Cleanup();
    }
    // Tallies the types over the whole map. A type with no tile has no entry, so callers look it
    // up with find and take a missing entry as 0.
    Types Count() {
        Types counts;
        for (const ETileType t : Map().TileTypes().ValueArray())
            ++counts[t];
        return counts;
    }

    // Members are built in the order they are declared. These three references must stay above the
    // systems, whose initializers use them; moving one below would pass on an unbound reference.
    ecs::core::ICommandsBuffer& commands = Get<ecs::core::ICommandsBuffer>();
    IMapService& mapService = Get<IMapService>();
    const data::ITileLayersDatabase& layers = Get<data::ITileLayersDatabase>();
    AcidSpillsSystem acidSpills{time, mapService, Holder()};
    WaterSpillsSystem waterSpills{time, Holder(), Get<IWaterService>(), mapService, layers};
    LavaSpillsSystem lavaSpills{time, Holder(), mapService, random, Get<ITileLayersService>()};
    WaterTileSleepSystem waterSleep{time, Holder(), layers};
    AcidSleepSystem acidSleep{time, Holder()};
    GrassDistributionSystem grass{time, Holder(), Get<IGrassService>(), layers};
    GrassTileSleepSystem grassSleep{time, Holder(), layers};
    FireDistributionSystem fire{time,      Holder(),  Get<ITileLayersService>(),
                                Get<data::ITileFireDistributionSettingsDatabase>(),
                                Get<data::ITileFireDistributionDatabase>(),
                                mapService, particles, Get<ecs::core::IGameUtils>(), effects};
    RestoreAfterBurntSystem restore{time, Holder(), Get<data::ITileFireDistributionDatabase>(), mapService,
                                    particles};
    TileChangeSystem tileChange{commands, particles};
    TimeoutClearSystem timeoutClear{Holder(), time};
    LavaCoolingSystem lavaCooling{Holder(), mapService};
    FireDistributeOnPlacedObjectSystem onPlacedObject{Holder(), Get<ecs::core::IGameUtils>(), effects};
    TileAwakeningSystem awakening{commands, Holder(), layers};
    AcidReactionSystem acidReaction{commands, Holder(), mapService, Get<ITileLayersService>()};
    AcidFireReactionSystem acidFireReaction{Holder(), mapService};
    LavaTimeoutSetSystem lavaTimeouts{commands, Holder(), time};
    MapEntityTileChangeCollectorSystem collector{Map()};
};

// 21 is 1 + 4 + 16: three bits set, for the three listed bed types.
TEST_F(Automata, TheSpillMasksAreRebuiltFromTheListedTypes) {
    EXPECT_EQ(acidSpills.SpillOnTiles, 21);  // GroundDeepOcean, GroundOcean, GroundShallowWater
    EXPECT_EQ(acidSleep.SpillOnTiles, 21);
    // Zeroing the mask first shows that Initialize rebuilds it, and that the value checked above
    // is not just left over from construction.
    acidSpills.SpillOnTiles = 0;
    acidSpills.Initialize();
    EXPECT_EQ(acidSpills.SpillOnTiles, 21);
}

// One awake acid tile between two beds shows the scan order, up before down, and the limit of one
// flooded bed a visit. The later steps walk through a cycle of four slices until the first tile,
// at index 0, is visited again.
TEST_F(Automata, AcidTakesTheBedAboveFirstThenTheOneBelow) {
    Set(5, 5, ETileType::Acid);
    Set(5, 6, ETileType::GroundShallowWater);
    Set(5, 4, ETileType::GroundOcean);
    Wake(5, 5);
    acidSpills.Update();  // nothing before a whole interval
    EXPECT_EQ(TypeAt(5, 6), ETileType::GroundShallowWater);
    Step(0.5f);
    acidSpills.Update();
    EXPECT_EQ(TypeAt(5, 6), ETileType::Acid);
    EXPECT_EQ(TypeAt(5, 4), ETileType::GroundOcean);  // one change a visit
    // The flooded tile must be awake, or the acid could not spread on from it.
    EXPECT_FALSE(Tile(5, 6).IsSleep());
    Step(0.5f);
    acidSpills.Update();  // slice 1 visits index 1 only: the new acid, which has no bed beside it
    Step(0.5f);
    acidSpills.Update();  // slice 2 from index 2: nothing
    Step(0.5f);
    acidSpills.Update();
    Step(0.5f);
    acidSpills.Update();  // slice 0 again
    EXPECT_EQ(TypeAt(5, 4), ETileType::Acid);
    // The three Set calls above left no command; the two spills wrote one each. Nothing clears the
    // buffer in this test, so both are still there.
    EXPECT_EQ(Commands().size(), 2u);
}

// Two awake acid tiles are judged in one pass: the one with a GroundOcean bed above stays awake,
// the one without a bed goes to sleep.
TEST_F(Automata, AcidSleepsWhenNoBedIsLeftBesideIt) {
    Set(5, 5, ETileType::Acid);
    Set(5, 6, ETileType::GroundOcean);
    Set(9, 9, ETileType::Acid);
    Wake(5, 5);
    Wake(9, 9);
    // One interval gives slice 0, which with so few tiles visits both of them.
    Step(0.5f);
    acidSleep.Update();
    EXPECT_FALSE(Tile(5, 5).IsSleep());
    EXPECT_TRUE(Tile(9, 9).IsSleep());
}

// The spill changes the acid tile itself, not a bed: water at (5, 5) turns the acid on its right
// into shallow water.
TEST_F(Automata, WaterBesideLoneAcidNeutralisesIt) {
    Set(5, 5, ETileType::ShallowWater);
    Set(6, 5, ETileType::Acid);
    Wake(5, 5);
    Step(0.5f);
    waterSpills.Update();
    EXPECT_EQ(TypeAt(6, 5), ETileType::ShallowWater);
    EXPECT_FALSE(Tile(6, 5).IsSleep());  // woken; its own sleep rule decides at its next visit
}

// The flooded tile takes the water that belongs to its bed, not the type of the water beside it:
// Ocean next to GroundDeepOcean makes DeepOcean. One bed is filled a visit, so the right-hand bed
// is still dry after the first pass.
TEST_F(Automata, WaterFloodsItsFirstBedAndSleepsWhenNoneIsLeft) {
    Set(5, 5, ETileType::Ocean);
    Set(4, 5, ETileType::GroundDeepOcean);
    Set(6, 5, ETileType::GroundShallowWater);
    Wake(5, 5);
    Step(0.5f);
    waterSpills.Update();
    EXPECT_EQ(TypeAt(4, 5), ETileType::DeepOcean);  // (-1, 0) comes before (1, 0)
    EXPECT_EQ(TypeAt(6, 5), ETileType::GroundShallowWater);
    EXPECT_FALSE(Tile(4, 5).IsSleep());
    // The sleep system keeps its own interval and slices, so this is its first pass although the
    // spill system has already had one.
    waterSleep.Update();
    EXPECT_FALSE(Tile(5, 5).IsSleep());  // a bed is left
    Set(6, 5, ETileType::Hill);
    Step(0.5f);
    waterSleep.Update();  // slice 1 from index 1: the deep ocean made above, with nothing to flood
    EXPECT_TRUE(Tile(4, 5).IsSleep());
}

// Lava draws one direction a visit and does not search for a target, so the scripted draws decide
// where it goes. In both cases the source turns orange; water in its way becomes Hill, while an
// orange neighbour becomes the new yellow front.
TEST_F(Automata, YellowLavaFlowsIntoWaterAsHillAndIntoOrangeLavaAsTheFront) {
    Set(5, 5, ETileType::YellowLava);
    Set(5, 6, ETileType::ShallowWater);  // direction 0
    Wake(5, 5);
    // The draw 0 points up, to the water at (5, 6).
    random.draws = {0};
    Step(0.5f);
    lavaSpills.Update();
    EXPECT_EQ(TypeAt(5, 5), ETileType::OrangeLava);
    EXPECT_EQ(TypeAt(5, 6), ETileType::Hill);

    Set(8, 8, ETileType::YellowLava);
    Set(9, 8, ETileType::OrangeLava);  // direction 3
    // Putting the first tile to sleep leaves (8, 8) at index 0, which the slice counting below
    // relies on.
    Tile(5, 5).SetSleep(true);
    Wake(8, 8);
    random.draws = {3};
    // One Update runs as many passes as whole intervals have gone by, here three.
    Step(3 * 0.5f);  // slices 1 to 3 skip index 0; the next cycle's slice 0 visits it
    lavaSpills.Update();
    Step(0.5f);
    lavaSpills.Update();
    EXPECT_EQ(TypeAt(8, 8), ETileType::OrangeLava);
    EXPECT_EQ(TypeAt(9, 8), ETileType::YellowLava);
}

// A blocked draw costs the visit: there is no second draw for another direction, no tile changes
// and no command is written.
TEST_F(Automata, YellowLavaFacingTheEdgeOrRockWaitsForItsNextVisit) {
    Set(0, 5, ETileType::YellowLava);
    Set(1, 5, ETileType::Rock);
    Wake(0, 5);
    random.draws = {2, 3};  // left: off the map; right: rock
    Step(0.5f);
    lavaSpills.Update();
    // Four intervals run slices 1, 2, 3 and 0. The lone tile at index 0 is reached only by the
    // last of them, so this adds one visit and one draw.
    Step(4 * 0.5f);
    lavaSpills.Update();
    EXPECT_EQ(TypeAt(0, 5), ETileType::YellowLava);
    EXPECT_TRUE(Commands().empty());
    // Two visits made two draws, each asking for a number below 4, the number of directions.
    EXPECT_EQ(random.bounds, (std::vector<std::int32_t>{4, 4}));
}

TEST_F(Automata, LavaCoolsFromOrangeToRedToHillTenSecondsApart) {
    // The change goes through the map service because lavaTimeouts works from the commands it
    // writes. Set writes none, so lava placed that way would get no timeout here.
    mapService.UpdateTileType(Tile(5, 5), ETileType::OrangeLava, EReasonType::Player, data::EToolType::Up);
    Frame(0.5f);  // t = 0.5: the timeout is set to 10.5
    // The counter runs on through both loops and caps them at 100 frames, so lava that failed to
    // cool would fail the checks below instead of hanging the test. Cooling right through takes 43
    // frames of 0.5 s.
    int frames = 1;
    while (TypeAt(5, 5) == ETileType::OrangeLava && frames < 100) {
        Frame(0.5f);
        ++frames;
    }
    EXPECT_EQ(TypeAt(5, 5), ETileType::RedLava);
    // At 10.5 the time equals the timeout and the tile stays orange; it turns at 11.0. Steps of
    // 0.5 are exact in a float, so comparing for equality works.
    EXPECT_EQ(time.time, 11.0f);  // the first frame past 10.5
    while (TypeAt(5, 5) == ETileType::RedLava && frames < 100) {
        Frame(0.5f);
        ++frames;
    }
    EXPECT_EQ(TypeAt(5, 5), ETileType::Hill);
    // The red lava got its timeout at 11.0, for 21.0. That frame again only equals it, so the hill
    // appears one frame later.
    EXPECT_EQ(time.time, 21.5f);
    EXPECT_FALSE(Tile(5, 5).HasTimeout());
}

// Yellow lava carries no timeout, so painting it over orange must remove the old one; otherwise
// the yellow tile would still be on the orange tile's cooling clock.
TEST_F(Automata, YellowLavaPaintedOverOrangeLosesTheTimeout) {
    mapService.UpdateTileType(Tile(5, 5), ETileType::OrangeLava, EReasonType::World, std::nullopt);
    lavaTimeouts.Update();
    // Drops the orange command, so that the second Update sees the yellow one alone.
    ClearFrame();
    // An assertion that stops the test: without a timeout here the final check would pass without
    // proving anything.
    ASSERT_TRUE(Tile(5, 5).HasTimeout());
    mapService.UpdateTileType(Tile(5, 5), ETileType::YellowLava, EReasonType::Player, data::EToolType::Up);
    lavaTimeouts.Update();
    EXPECT_FALSE(Tile(5, 5).HasTimeout());
}

// The four neighbours cover the cases: sand and plain are lowered to their ground types, while
// shallow water and acid stay as they are. Only the sand is reported as an event.
TEST_F(Automata, NewAcidLowersTheLandBesideItAndCountsSand) {
    std::vector<progression::Events::ForceTilesByInstrumentEvent> events;
    // The subscription is declared after the vector its callback writes to, so it is destroyed
    // first.
    auto subscription =
        progression::GameEventService::OnEventObservable<progression::Events::ForceTilesByInstrumentEvent>()
            .Subscribe([&events](const progression::Events::ForceTilesByInstrumentEvent& e) { events.push_back(e); });
    Set(5, 6, ETileType::Sand);
    Set(5, 4, ETileType::ShallowWater);
    Set(4, 5, ETileType::Plain);
    Set(6, 5, ETileType::Acid);
    mapService.UpdateTileType(Tile(5, 5), ETileType::Acid, EReasonType::Player, data::EToolType::AcidRain);
    acidReaction.Update();
    EXPECT_EQ(TypeAt(5, 6), ETileType::GroundShallowWater);
    EXPECT_EQ(TypeAt(5, 4), ETileType::ShallowWater);
    EXPECT_EQ(TypeAt(4, 5), ETileType::GroundPlain);
    EXPECT_EQ(TypeAt(6, 5), ETileType::Acid);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].TileType, ETileType::Sand);
    // The event names the tool that made the acid, while the lowering commands checked below carry
    // Down and World.
    EXPECT_EQ(events[0].ToolType, data::EToolType::AcidRain);
    EXPECT_EQ(events[0].Amount, 1);
    const auto written = Commands();
    // Entry 0 is the acid itself, followed by one command for the sand and one for the plain. The
    // two unchanged neighbours write nothing.
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[1].ToolType, data::EToolType::Down);
    EXPECT_EQ(written[1].ReasonType, EReasonType::World);
}

// The reaction needs both acid and a fire that has just gone out. The forest, also set on fire, is
// the control and keeps its type.
TEST_F(Automata, AcidWhereAFireWentOutTurnsToRock) {
    Set(5, 5, ETileType::Acid);
    Tile(5, 5).ReplaceFire(30);
    Set(6, 6, ETileType::Forest);
    Tile(6, 6).ReplaceFire(30);
    // Forgets the changes made by the setup, so the reaction sees only the fire removed within the
    // frame.
    ClearFrame();
    Frame(0.25f);  // the fire automaton puts out the fire on the fire-resistant acid
    EXPECT_EQ(TypeAt(5, 5), ETileType::Rock);
    EXPECT_EQ(TypeAt(6, 6), ETileType::Forest);
}

// A burnt tile is passed over for growing but still counts as a reason to stay awake, since grass
// may grow there later. GroundForest becomes Forest even though the grass beside it is Plain: the
// ground decides the result.
TEST_F(Automata, GrassGrowsOntoUnburntGroundAndSleepsOnlyWithNothingToGrowOn) {
    Set(5, 5, ETileType::Plain);
    Set(5, 6, ETileType::GroundPlain);
    Tile(5, 6).ReplaceBurnt(30);
    Set(5, 4, ETileType::GroundForest);
    Wake(5, 5);
    Step(0.5f);
    grass.Update();
    EXPECT_EQ(TypeAt(5, 6), ETileType::GroundPlain);  // burnt: skipped
    EXPECT_EQ(TypeAt(5, 4), ETileType::Forest);
    EXPECT_FALSE(Tile(5, 4).IsSleep());
    grassSleep.Update();
    EXPECT_FALSE(Tile(5, 5).IsSleep());  // beside burnt land it stays awake

    Set(10, 10, ETileType::Plain);
    Set(10, 11, ETileType::ShallowWater);
    Wake(10, 10);
    // Four intervals pass through the remaining slices and back to slice 0, which visits every
    // awake grass tile in a world this small.
    for (int i = 0; i < 4; ++i) {
        Step(0.5f);
        grassSleep.Update();
    }
    EXPECT_TRUE(Tile(10, 10).IsSleep());
}

// A world of 32 by 32, or 1024 tiles, for long runs whose outcome is pinned by hash and by counts.
class AutomataWorld : public Automata {
  protected:
    AutomataWorld() : Automata(32) {}
    /// A fixed world: sea beds, water, acid, lava, sand, bare and grassy ground, hills; every tile awake.
    void Generate(std::uint32_t seed) {
        // The 16 entries match the modulus below. GroundPlain, Sand and Hill are listed twice, so
        // each is drawn twice as often as the other types.
        static constexpr ETileType kPalette[] = {
            ETileType::GroundOcean, ETileType::GroundShallowWater, ETileType::ShallowWater, ETileType::Ocean,
            ETileType::Acid,        ETileType::YellowLava,         ETileType::OrangeLava,   ETileType::Sand,
            ETileType::GroundPlain, ETileType::Plain,              ETileType::GroundForest, ETileType::Forest,
            ETileType::Hill,        ETileType::GroundPlain,        ETileType::Sand,         ETileType::Hill};
        // One generator supplies the tiles first and the lava directions after them. Changing the
        // seed, the palette order or the order of the two loops changes the pinned results.
        XorShift32 rng(seed);
        for (const MapEntity& tile : Holder().Entities()) {
            tile.ReplaceTileType(kPalette[rng.NextUInt() % 16]);
            tile.SetSleep(false);
            mapService.ConfigureTile(tile);
        }
        for (int i = 0; i < 4000; ++i)
            random.draws.push_back(static_cast<std::int32_t>(rng.NextUInt() % 4));
    }
    // Saves a picture of the map for a person to look at; the pixels are not compared, and only a
    // failed save is reported.
    void Shoot(const std::string& name) {
        eye->SetOrthographicSize(16.0f);
        // Tile centres run from 0 to 31, so 15.5 is the middle of the map on both axes.
        camera->SetPosition({15.5f, 15.5f});
        engine::render::SoftwareRenderer renderer(256, 256);
        eye->Render(renderer);
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "terrarch-environment";
        std::filesystem::create_directories(folder);
        std::string error;
        EXPECT_TRUE(renderer.SavePng(folder / name, &error)) << error;
    }
};

TEST_F(AutomataWorld, AFixedSeedWorldSettlesToPinnedTypes) {
    Generate(42);
    const std::uint64_t before = TypesHash();
    Shoot("automata-before.png");
    for (int frame = 0; frame < 120; ++frame)
        Frame(1.0f / 6.0f);  // 20 s
    Shoot("automata-after.png");
    const Types counts = Count();
    // Types that have died out, such as YellowLava here, have no entry and must read as 0.
    auto at = [&counts](ETileType t) {
        const auto it = counts.find(t);
        return it == counts.end() ? 0 : it->second;
    };
    // Checked apart from the result, so a changed generator can be told from a changed automaton.
    EXPECT_EQ(before, 7063751166762316480ull);  // the generated world itself
    EXPECT_EQ(TypesHash(), 10755472412013083930ull);
    EXPECT_EQ(AwakeCount(), 516u);
    // The listed counts add up to 787 of the 1024 tiles; the other 237 are of types not listed,
    // such as Sand.
    EXPECT_EQ((std::vector<int>{at(ETileType::Acid), at(ETileType::ShallowWater), at(ETileType::Ocean),
                                at(ETileType::DeepOcean), at(ETileType::YellowLava), at(ETileType::OrangeLava),
                                at(ETileType::RedLava), at(ETileType::Hill), at(ETileType::Plain),
                                at(ETileType::Forest)}),
              (std::vector<int>{25, 166, 102, 0, 0, 54, 98, 128, 125, 89}));
}

TEST_F(AutomataWorld, LavaRunningIntoALakeBuildsHillsAndCools) {
    for (const MapEntity& tile : Holder().Entities()) {
        const core::Vector2Short p = tile.TilePosition();
        // The tests run from left to right: 10 columns of ocean (320 tiles), 6 of shallow water
        // (192), then two lava columns over rows 5 to 27 (46). The remaining 466 tiles are bare
        // ground.
        tile.ReplaceTileType(p.x < 10 ? ETileType::Ocean : p.x < 16 ? ETileType::ShallowWater
                             : (p.x == 16 || p.x == 17) && p.y > 4 && p.y < 28 ? ETileType::YellowLava
                                                                                : ETileType::GroundPlain);
        tile.SetSleep(false);
        mapService.ConfigureTile(tile);
    }
    XorShift32 rng(7);
    // The layout uses no random numbers; this list only steers the lava.
    for (int i = 0; i < 20000; ++i)
        random.draws.push_back(static_cast<std::int32_t>(rng.NextUInt() % 4));
    Shoot("lava-water-before.png");
    // Thirty seconds leave room for both cooling stages of about ten seconds, so some of the lava
    // has become hill by the end while the rest is still on its way.
    for (int frame = 0; frame < 180; ++frame)
        Frame(1.0f / 6.0f);  // 30 s
    Shoot("lava-water-after.png");
    const Types counts = Count();
    auto at = [&counts](ETileType t) {
        const auto it = counts.find(t);
        return it == counts.end() ? 0 : it->second;
    };
    // thirteen shallow-water tiles became hill where the lava met the lake; the rest cools through red
    EXPECT_EQ((std::vector<int>{at(ETileType::YellowLava), at(ETileType::OrangeLava), at(ETileType::RedLava),
                                at(ETileType::Hill), at(ETileType::ShallowWater), at(ETileType::Ocean),
                                at(ETileType::GroundPlain)}),
              (std::vector<int>{1, 22, 26, 36, 179, 320, 440}));
    EXPECT_EQ(TypesHash(), 10085157913804424966ull);
}

}  // namespace
}  // namespace terrarch::world::map::test
