// Tile changes through the map service: commands with previous and new type, reason and tool; fire and
// burn put out; level changes; burning without a command; the shadows of shores.
#include <gtest/gtest.h>

#include <optional>

#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::map {
namespace {

using data::ETileType;
using data::EToolType;
using ecs::core::EReasonType;

// Runs tile changes through the map service on a painted 4 x 4 map and compares the tile's own
// state, the drawn layers and the queued ChangeTile commands. SetUp builds the world, paints types
// directly and then configures each tile, so layers and shadows match the picture while the
// command buffer is still empty. Tests that call ReplaceTileType themselves change only the type,
// which keeps their setup out of the commands they count. The parameterised level cases reuse the
// same world.
class MapServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.Build(4, 4);
        // rows top first; the bottom two rows are water under a sand shore
        world.Paint({"PPPP", "SSPP", "WWWS", "OOWS"});
        // Runs after the whole picture is painted, because a tile's shadow depends on the type of
        // the tile below it.
        for (const MapEntity& tile : world.Holder().Entities())
            Service().ConfigureTile(tile);
    }
    IMapService& Service() { return world.Get<IMapService>(); }
    engine::render::TileLayer& Layer(ETileType type) { return world.view->Layer(type); }
    bool Shadowed(int x, int y) { return world.view->ShadowLayer().HasTile(x, y); }
    test::MapFixture world;
};

TEST_F(MapServiceTest, AChangeWritesItsCommandAndMovesTheTileToItsNewLayer) {
    const MapEntity tile = world.Tile(0, 2);
    ASSERT_EQ(tile.TileType(), ETileType::Sand);
    tile.ReplaceFire(40);
    // the draw that lands on the third variant: the running weight of the first two
    auto& provider = dynamic_cast<Impls::TileDatabaseProvider&>(world.Get<ITileDatabaseProvider>());
    // Weights are running sums, so a draw equal to the second variant's maxWeight is no longer
    // below it and falls to the third, index 2. The script is set after SetUp, so drawing the
    // painted map cannot use it up.
    world.random.draws = {provider.Variants(ETileType::Plain)[1].maxWeight};
    EXPECT_TRUE(Service().UpdateTileType(tile, ETileType::Plain, EReasonType::Player, EToolType::Up));
    EXPECT_EQ(tile.TileType(), ETileType::Plain);
    EXPECT_EQ(tile.SpriteIndex(), 2);
    EXPECT_FALSE(tile.HasFire());
    // The old layer's cell has to be emptied as well, or the tile would show in two layers at
    // once.
    EXPECT_FALSE(Layer(ETileType::Sand).HasTile(0, 2));
    EXPECT_EQ(Layer(ETileType::Plain).GetTile(0, 2),
              world.Get<ITileDatabaseProvider>().GetTile(ETileType::Plain, 2));
    const auto commands = world.Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].TilePosition, (core::Vector2Short{0, 2}));
    EXPECT_EQ(commands[0].PreviousTile, ETileType::Sand);
    EXPECT_EQ(commands[0].NewTile, ETileType::Plain);
    EXPECT_EQ(commands[0].ReasonType, EReasonType::Player);
    EXPECT_EQ(commands[0].ToolType, EToolType::Up);
}

TEST_F(MapServiceTest, TheSameTypeWritesNothingButPutsOutFireAndBurn) {
    const MapEntity tile = world.Tile(3, 3);
    tile.ReplaceFire(100);
    tile.ReplaceBurnt(5);
    // Remembers the drawn variant, to show that an update to the same type does not pick a new
    // one.
    const auto before = Layer(ETileType::Plain).GetTile(3, 3);
    // The result tells whether the type changed; fire and burn go out even when it is false.
    EXPECT_FALSE(Service().UpdateTileType(tile, ETileType::Plain, EReasonType::World, std::nullopt));
    EXPECT_FALSE(tile.HasFire());
    EXPECT_FALSE(tile.HasBurnt());
    EXPECT_TRUE(world.Commands().empty());
    EXPECT_EQ(Layer(ETileType::Plain).GetTile(3, 3), before);
}

// The forced call still returns whether the type changed, but queues a command in both cases.
// Plain to Plain gives false and a command with equal previous and new types; Plain to Forest
// gives true. Commands keep the order of the calls.
TEST_F(MapServiceTest, AForcedWriteAnnouncesEvenTheSameType) {
    EXPECT_FALSE(
        Service().UpdateTileTypeForce({3, 3}, ETileType::Plain, EReasonType::Player, EToolType::Finger));
    EXPECT_TRUE(Service().UpdateTileTypeForce({3, 2}, ETileType::Forest, EReasonType::World, std::nullopt));
    const auto commands = world.Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].PreviousTile, ETileType::Plain);
    EXPECT_EQ(commands[0].NewTile, ETileType::Plain);
    EXPECT_EQ(commands[0].ToolType, EToolType::Finger);
    EXPECT_EQ(commands[1].NewTile, ETileType::Forest);
    EXPECT_FALSE(commands[1].ToolType.has_value());
    EXPECT_TRUE(Layer(ETileType::Forest).HasTile(3, 2));
}

// A starting type, the signed number of levels to move, the expected return value and the type
// reached. Moves stop at the ends of the ladder: Hill plus 2 ends on Rock, one step up, and still
// counts as a change, while GroundDeepOcean minus 1 stays put and does not. Sand minus 2 passes
// GroundShallowWater and lands on GroundOcean.
struct LevelCase {
    ETileType from;
    int depth;
    bool changed;
    ETileType to;
};

// The base already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class LevelChanges : public MapServiceTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelChanges, WalkTheLadderAndCarryTheirReasonAndTool) {
    const LevelCase& c = GetParam();
    const MapEntity tile = world.Tile(1, 1);
    // Sets the starting type without a command, so whatever is counted below comes from
    // ChangeTileLevel.
    tile.ReplaceTileType(c.from);
    EXPECT_EQ(Service().ChangeTileLevel(tile, c.depth, EReasonType::World, EToolType::Down), c.changed);
    EXPECT_EQ(tile.TileType(), c.to);
    const auto commands = world.Commands();
    // A move that leaves the type as it was must not queue a command.
    ASSERT_EQ(commands.size(), c.changed ? 1u : 0u);
    if (c.changed) {
        EXPECT_EQ(commands[0].ReasonType, EReasonType::World);
        EXPECT_EQ(commands[0].ToolType, EToolType::Down);
    }
}

// The shipped ladder: GroundDeepOcean, GroundOcean, GroundShallowWater, Sand, GroundPlain, GroundForest,
// Hill, Rock.
INSTANTIATE_TEST_SUITE_P(Ladder, LevelChanges,
                         ::testing::Values(LevelCase{ETileType::Sand, 0, false, ETileType::Sand},
                                           LevelCase{ETileType::GroundDeepOcean, -1, false,
                                                     ETileType::GroundDeepOcean},
                                           LevelCase{ETileType::Sand, 1, true, ETileType::GroundPlain},
                                           LevelCase{ETileType::Hill, 2, true, ETileType::Rock},
                                           LevelCase{ETileType::Sand, -2, true, ETileType::GroundOcean}));

// Unlike UpdateTileType, BurnTile leaves fire and burn values in place, so a burning tile goes on
// burning after its type drops from Forest to GroundForest. The layer is redrawn all the same.
TEST_F(MapServiceTest, BurningLowersTheTileKeepingFireAndBurnWithoutACommand) {
    const MapEntity tile = world.Tile(2, 3);
    tile.ReplaceTileType(ETileType::Forest);
    tile.ReplaceFire(100);
    tile.ReplaceBurnt(8);
    Service().BurnTile(tile);
    EXPECT_EQ(tile.TileType(), ETileType::GroundForest);
    EXPECT_TRUE(tile.HasFire());
    EXPECT_EQ(tile.Burnt(), 8);
    EXPECT_TRUE(world.Commands().empty());
    EXPECT_TRUE(Layer(ETileType::GroundForest).HasTile(2, 3));
}

// A cell is shadowed when it is not water itself and the tile directly below it is. A type change
// can therefore alter two cells: its own and the one above.
TEST_F(MapServiceTest, ShoresCastShadowsOnTheWaterSouthOfThem) {
    // sand at (0, 2) and (1, 2) stands above water; plain (2, 2) stands above water (2, 1)
    EXPECT_TRUE(Shadowed(0, 2));
    EXPECT_TRUE(Shadowed(2, 2));
    EXPECT_FALSE(Shadowed(3, 2));  // above sand
    EXPECT_FALSE(Shadowed(0, 1));  // water itself
    EXPECT_FALSE(Shadowed(3, 1));  // sand above sand

    // flooding (3, 1) shadows the sand above it and clears its own cell
    EXPECT_TRUE(Service().UpdateTileType({3, 1}, ETileType::ShallowWater, EReasonType::World, std::nullopt));
    EXPECT_TRUE(Shadowed(3, 2));
    EXPECT_FALSE(Shadowed(3, 1));
    // raising the water at (0, 1) to sand takes the shadow from the shore above: it no longer stands over
    // water, and (0, 1) itself stands above ocean
    EXPECT_TRUE(Service().UpdateTileType({0, 1}, ETileType::Sand, EReasonType::World, std::nullopt));
    EXPECT_TRUE(Shadowed(0, 1));
    // the top row has no tile above it
    EXPECT_TRUE(Service().UpdateTileType({1, 3}, ETileType::Ocean, EReasonType::World, std::nullopt));
    EXPECT_FALSE(Shadowed(1, 3));
}

TEST_F(MapServiceTest, EatingATileChangesItByTheEatingTable) {
    const MapEntity tile = world.Tile(3, 3);
    tile.ReplaceTileType(ETileType::Plain);
    // Gives the tile an id, since the eating call finds its tile by uid and not by position.
    world.Map().Uids().Set({3, 3}, ecs::core::Uid(501));
    // The expected type is read from the table, so the test follows the shipped data and also
    // holds if eating leaves Plain unchanged.
    const ETileType eaten = world.Get<data::ITileEatingTransformationDatabase>().GetTileAfterEating(
        ETileType::Plain, data::EConsumeFoodStrategy::Grass);
    EXPECT_EQ(Service().UpdateTileTypeByConsumingFood(ecs::core::Uid(501), data::EConsumeFoodStrategy::Grass),
              eaten != ETileType::Plain);
    EXPECT_EQ(tile.TileType(), eaten);
    // No tile was given the id 999, so nothing is found and the call reports no change.
    EXPECT_FALSE(
        Service().UpdateTileTypeByConsumingFood(ecs::core::Uid(999), data::EConsumeFoodStrategy::Grass));
}

TEST_F(MapServiceTest, ClearingAnOccupiedTileHandsItsObjectToTheDestruction) {
    auto& plant = world.Get<ecs::core::IGameUtils>().CreatePlant(data::EObjectType::Bush, {1, 3});
    // The tile stores only the object's uid; the service must turn it back into the entity it
    // passes to Destroy.
    world.Tile(1, 3).AddPlacedOnTile(plant.Uid().Value);
    Service().ClearPlacedOnTile(world.Tile(1, 3));
    // Nothing stands on (0, 3), so this call must not reach Destroy; the single recorded entity
    // below proves it.
    Service().ClearPlacedOnTile(world.Tile(0, 3));
    ASSERT_EQ(world.destroying.destroyed.size(), 1u);
    EXPECT_EQ(world.destroying.destroyed[0], &plant);
    // Clearing only requests the destruction. The recorder removes nothing, so the tile still
    // holds its object's uid.
    EXPECT_TRUE(world.Tile(1, 3).HasPlacedOnTile());
}

}  // namespace
}  // namespace terrarch::world::map
