// The tile effect services: the explosion disc and its requests, fire, grass, snow, water and lava burning.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/world/map/automata/tile_effect_services_impl.hpp"
#include "tests/game/world/map/environment_fixture.hpp"

namespace terrarch::world::map::test {
namespace {

using data::EToolType;
using ecs::core::ChangeTile;

// Drives the tile effect services on a prepared environment and checks both the state they leave
// and the ChangeTile commands they record. A test fetches its service from the inherited fixture,
// sets up tiles or units, calls the service and reads the outcome back from the same environment.
// Explosion tests can hand in Recorder, whose notes pile up in the fixture's fields for the whole
// test. The ground tests compare the recorded commands, in order, with ones built by Command, so
// the order of the calls inside a test matters.
class TileEffects : public EnvironmentFixture, public ::testing::Test {
  protected:
    IExplosionService& Explosions() { return Get<IExplosionService>(); }
    // Floats serve as exact keys here because the powers of a radius 2 disc (0, 0.5, 0.75 and 1)
    // have exact binary forms.
    std::map<float, int> processedPowers;  // power -> tiles
    std::vector<core::Vector2Short> processed;
    // The processor notes the tile before it answers, so a visit is recorded even when `changes`
    // is false. It captures the fixture's pointer and must not outlive the test.
    ExplosionTileProcessor Recorder(bool changes = true) {
        return [this, changes](const MapEntity& tile, float power) {
            processed.push_back(tile.TilePosition());
            ++processedPowers[power];
            return changes;
        };
    }
    static ChangeTile Command(core::Vector2Short p, ETileType from, ETileType to, ecs::core::EReasonType reason,
                              std::optional<EToolType> tool) {
        ChangeTile c;
        c.Set(p, from, to, reason, tool);
        return c;
    }
    // Commands are matched by position in the list. The size assertion leaves this helper at once,
    // so the loop cannot index past a shorter list, but the calling test carries on.
    static void ExpectCommands(const std::vector<ChangeTile>& actual, const std::vector<ChangeTile>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].TilePosition, expected[i].TilePosition) << i;
            EXPECT_EQ(actual[i].PreviousTile, expected[i].PreviousTile) << i;
            EXPECT_EQ(actual[i].NewTile, expected[i].NewTile) << i;
            EXPECT_EQ(actual[i].ReasonType, expected[i].ReasonType) << i;
            EXPECT_EQ(actual[i].ToolType, expected[i].ToolType) << i;
        }
    }
};

TEST_F(TileEffects, AnExplosionOfRadiusTwoProcessesThirteenTilesColumnByColumn) {
    const std::int32_t count = Explosions().Explode({5, 5}, 2, Recorder(), nullptr);
    EXPECT_EQ(count, 13);
    // The power falls with the squared distance, 1 - d²/r². With r = 2, the centre gets 1, d² = 1
    // gives 0.75, d² = 2 gives 0.5, and the rim at d² = 4 gives 0 yet is still processed.
    EXPECT_EQ(processedPowers, (std::map<float, int>{{0.0f, 4}, {0.5f, 4}, {0.75f, 4}, {1.0f, 1}}));
    // x rises in the outer order and y within it. Column 4 is one off the centre, so it holds y
    // from 4 to 6, while column 5 reaches y from 3 to 7.
    const std::vector<core::Vector2Short> order{{3, 5}, {4, 4}, {4, 5}, {4, 6}, {5, 3}, {5, 4}, {5, 5},
                                                {5, 6}, {5, 7}, {6, 4}, {6, 5}, {6, 6}, {7, 5}};
    EXPECT_EQ(processed, order);
}

TEST_F(TileEffects, TheCountIsOfTheTilesTheProcessorChanged) {
    EXPECT_EQ(Explosions().Explode({5, 5}, 2, Recorder(false), nullptr), 0);
    // A processor that answers false lowers the count but does not cut the walk short.
    EXPECT_EQ(processed.size(), 13u);
}

TEST_F(TileEffects, AnExplosionAtACornerProcessesOnlyTilesOnTheMap) {
    EXPECT_EQ(Explosions().Explode({0, 0}, 2, Recorder(), nullptr), 6);
    // Of the thirteen tiles only those with both offsets at zero or above remain, and they keep
    // the column order.
    EXPECT_EQ(processed, (std::vector<core::Vector2Short>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}}));
}

TEST_F(TileEffects, ARadiusBelowOneIsRefusedAndChangesNothing) {
    int objects = 0;
    // The unit stands on the centre, so the object callback would have something to hit if a
    // refused radius were processed after all.
    Unit({5, 5});
    // Zero is the boundary. -3 squares to 9, so a check on the squared radius alone would let it
    // through.
    for (const std::int32_t radius : {0, -3}) {
        EXPECT_EQ(Explosions().Explode({5, 5}, radius, Recorder(), [&objects](GameEntity&, float) { ++objects; }),
                  0);
    }
    EXPECT_TRUE(processed.empty());
    EXPECT_EQ(objects, 0);
}

TEST_F(TileEffects, TheObjectsOfATileAreHitBeforeTheTile) {
    GameEntity& unit = Unit({5, 6});
    std::vector<std::string> journal;
    Explosions().Explode(
        {5, 5}, 1,
        [&journal](const MapEntity& tile, float) {
            journal.push_back("tile " + tile.TilePosition().ToString());
            return true;
        },
        [&journal, &unit](GameEntity& hit, float power) {
            EXPECT_EQ(&hit, &unit);
            // The unit is one tile from the centre of a radius 1 blast: 1 - 1/1 = 0. Objects on
            // the rim are hit even at zero power.
            EXPECT_EQ(power, 0.0f);
            journal.push_back("object");
        });
    const std::string above = "tile " + core::Vector2Short(5, 6).ToString();
    const auto at = std::find(journal.begin(), journal.end(), above);
    ASSERT_NE(at, journal.end());
    // The entry before `at` is read next, which is valid only when `at` is not the first one.
    ASSERT_NE(at, journal.begin());
    EXPECT_EQ(*(at - 1), "object");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "object"), 1);
}

TEST_F(TileEffects, RequestsAddedDuringThePassExplodeInItAndTheListEmpties) {
    auto& service = static_cast<Impls::ExplosionService&>(Explosions());
    std::vector<std::string> journal;
    // Declared before `first`, whose callback captures it by reference and copies it into the
    // service's list during the pass.
    ExplosionData second{{8, 8}, 1, Recorder(), nullptr, [&journal] { journal.push_back("second"); }};
    ExplosionData first{{2, 2}, 1, Recorder(), nullptr, [&] {
                            journal.push_back("first");
                            service.AddRequest(second);  // grows the list while the pass runs
                        }};
    service.AddRequest(first);
    service.ExecuteRequests();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
    // A radius 1 disc has five tiles, and both requests ran in the single pass: 5 + 5.
    EXPECT_EQ(processed.size(), 10u);
    EXPECT_EQ(service.RequestCount(), 0u);

    service.AddRequest(first);
    service.Reset();  // a world reset drops what waits
    service.ExecuteRequests();
    // Had the dropped request run, its callback would have written to the journal and queued
    // `second` again.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TileEffects, BurnLightsMeltsOrRefuses) {
    IFireService& fire = Get<IFireService>();
    Set(1, 1, ETileType::Rock);  // fire-resistant
    EXPECT_FALSE(fire.Burn(Tile(1, 1)));
    EXPECT_FALSE(Tile(1, 1).HasFire());

    Set(2, 2, ETileType::SnowHill);
    // False means that no fire was lit, not that nothing happened: the snow is melted and a
    // command is recorded.
    EXPECT_FALSE(fire.Burn(Tile(2, 2)));
    EXPECT_EQ(TypeAt(2, 2), ETileType::Hill);
    ExpectCommands(Commands(), {Command({2, 2}, ETileType::SnowHill, ETileType::Hill, EReasonType::World,
                                        EToolType::Down)});

    Set(3, 3, ETileType::Forest);
    // A fire already at 100 has nothing to gain and is refused, while one at 40 is raised back to
    // 100 and counts as a burn.
    Tile(3, 3).ReplaceFire(100);
    EXPECT_FALSE(fire.Burn(Tile(3, 3)));
    Tile(3, 3).ReplaceFire(40);
    ClearFrame();
    EXPECT_TRUE(fire.Burn(Tile(3, 3)));
    EXPECT_EQ(Tile(3, 3).Fire(), 100);

    Set(4, 4, ETileType::Plain);
    EXPECT_TRUE(fire.Burn(Tile(4, 4)));
    EXPECT_TRUE(Map().Fires().GetAddedCollection().Contains({4, 4}));
}

TEST_F(TileEffects, GrassGrowsOnGrassGroundAndWakesAndGoesDownALayer) {
    IGrassService& grass = Get<IGrassService>();
    // The type is both input and output: it is replaced on success and left as it was on refusal.
    ETileType type = ETileType::GroundForest;
    EXPECT_TRUE(grass.TryGetGrassTileType(type));
    EXPECT_EQ(type, ETileType::Forest);
    type = ETileType::Sand;
    EXPECT_FALSE(grass.TryGetGrassTileType(type));
    EXPECT_EQ(type, ETileType::Sand);

    Set(1, 1, ETileType::GroundPlain);
    EXPECT_TRUE(grass.TryPlaceGrass(Tile(1, 1), EReasonType::Player, EToolType::GroundPlain));
    EXPECT_EQ(TypeAt(1, 1), ETileType::Plain);
    // Placing grass wakes the tile, whereas the refused sand tile below stays asleep.
    EXPECT_FALSE(Tile(1, 1).IsSleep());
    Set(2, 2, ETileType::Sand);
    EXPECT_FALSE(grass.TryPlaceGrass(Tile(2, 2), EReasonType::World, std::nullopt));
    EXPECT_TRUE(Tile(2, 2).IsSleep());

    EXPECT_TRUE(grass.TryPlaceUnderGrassTile(Tile(1, 1)));
    EXPECT_EQ(TypeAt(1, 1), ETileType::GroundPlain);
    EXPECT_FALSE(grass.TryPlaceUnderGrassTile(Tile(2, 2)));
    // The refused calls record nothing. Growing passes on the caller's reason and tool, while
    // going down a layer writes World and Down itself.
    ExpectCommands(Commands(),
                   {Command({1, 1}, ETileType::GroundPlain, ETileType::Plain, EReasonType::Player,
                            EToolType::GroundPlain),
                    Command({1, 1}, ETileType::Plain, ETileType::GroundPlain, EReasonType::World, EToolType::Down)});
}

TEST_F(TileEffects, SnowKillsGrassCoversOtherGroundAndMelts) {
    ISnowService& snow = Get<ISnowService>();
    // An empty second value means the type is refused and must come back unchanged. Plain only
    // loses its grass at first, and SnowSand is already covered.
    const std::pair<ETileType, std::optional<ETileType>> cases[] = {
        {ETileType::Plain, ETileType::GroundPlain},
        {ETileType::Sand, ETileType::SnowSand},
        {ETileType::Rock, ETileType::SnowRock},
        {ETileType::Acid, std::nullopt},
        {ETileType::SnowSand, std::nullopt},
    };
    for (const auto& [from, to] : cases) {
        ETileType type = from;
        EXPECT_EQ(snow.TryGetSnowTileType(type), to.has_value()) << core::EnumName(from);
        EXPECT_EQ(type, to.value_or(from)) << core::EnumName(from);
    }

    Set(1, 1, ETileType::Ice);
    Set(2, 2, ETileType::SnowHill);
    Set(3, 3, ETileType::Hill);
    // The caller's reason and tool survive only for ice. The snow hill goes down a layer and is
    // recorded as World and Down, although the call passes Player and Heat.
    EXPECT_TRUE(snow.TryPlaceUnderSnowTile(Tile(1, 1), EReasonType::Player, EToolType::Heat));
    EXPECT_TRUE(snow.TryPlaceUnderSnowTile(Tile(2, 2), EReasonType::Player, EToolType::Heat));
    EXPECT_FALSE(snow.TryPlaceUnderSnowTile(Tile(3, 3), EReasonType::Player, EToolType::Heat));
    EXPECT_TRUE(snow.TryPlaceSnow(Tile(3, 3), EReasonType::Player, EToolType::Freezing));
    ExpectCommands(Commands(),
                   {Command({1, 1}, ETileType::Ice, ETileType::ShallowWater, EReasonType::Player, EToolType::Heat),
                    Command({2, 2}, ETileType::SnowHill, ETileType::Hill, EReasonType::World, EToolType::Down),
                    Command({3, 3}, ETileType::Hill, ETileType::SnowHill, EReasonType::Player,
                            EToolType::Freezing)});
}

TEST_F(TileEffects, WaterFloodsWaterGroundWithoutWakingIt) {
    IWaterService& water = Get<IWaterService>();
    EXPECT_EQ(water.GetWaterTileTypeUnsafe(ETileType::GroundShallowWater), ETileType::ShallowWater);
    Set(1, 1, ETileType::GroundOcean);
    Set(2, 2, ETileType::Sand);
    EXPECT_TRUE(water.TryPlaceWater(Tile(1, 1), EReasonType::Player, EToolType::Rain));
    EXPECT_EQ(TypeAt(1, 1), ETileType::Ocean);
    // Unlike grass, flooding leaves the tile asleep, so a caller cannot count on it being woken.
    EXPECT_TRUE(Tile(1, 1).IsSleep());
    EXPECT_FALSE(water.TryPlaceWater(Tile(2, 2), EReasonType::World, std::nullopt));
    EXPECT_EQ(TypeAt(2, 2), ETileType::Sand);
    ExpectCommands(Commands(),
                   {Command({1, 1}, ETileType::GroundOcean, ETileType::Ocean, EReasonType::Player, EToolType::Rain)});
}

TEST_F(TileEffects, LavaBurnsUnitsThatAreNotImmune) {
    ILavaBurningService& lava = Get<ILavaBurningService>();
    GameEntity& plain = Unit({1, 1});
    GameEntity& immune = Unit({2, 2});
    // The immunity is planted in the fake's set of present effects under the unit's id; otherwise
    // the two units are set up alike.
    effects.present.insert({static_cast<std::int32_t>(immune.Uid().Value), data::EEffectType::LavaImmune});
    lava.Burn(plain);
    lava.Burn(immune);
    ASSERT_EQ(effects.added.size(), 1u);
    EXPECT_EQ(effects.added[0].first, plain.Uid().Value);
    EXPECT_EQ(effects.added[0].second, data::EEffectType::LavaBurning);
}

}  // namespace
}  // namespace terrarch::world::map::test
