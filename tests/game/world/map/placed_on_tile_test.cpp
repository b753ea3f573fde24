// Static objects on their tiles: taking, giving back and querying rectangles, and taking entities off
// the map.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/world/map/storage/objects_on_map_service.hpp"
#include "game/world/map/storage/placed_on_tile_service.hpp"
#include "game/world/map/storage/remove_from_map_service.hpp"
#include "game/world/map/storage/vision_service.hpp"
#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::map {
namespace {

using core::RectPoints;
using core::Vector2Short;
using ecs::core::Uid;
using ecs::generated::GameEntity;
using Tiles = std::vector<Vector2Short>;

class PlacedOnTileTest : public ::testing::Test {
  protected:
    // The object service is sized like the map and only after the build, which makes it available.
    void SetUp() override {
        world.Build(10, 10);
        world.Get<IObjectsOnMapService>().Initialize(10, 10);
    }
    IPlacedOnTileService& Placed() { return world.Get<IPlacedOnTileService>(); }
    // Copies the tiles held by uid, in the map's order, so the result can be compared and does not
    // change when tiles are released later.
    Tiles TilesOf(Uid uid) {
        const auto tiles = world.Map().PlacedOnTile().GetByValue(uid);
        return Tiles(tiles.begin(), tiles.end());
    }
    test::MapFixture world;
};

TEST_F(PlacedOnTileTest, RetainedTilesAreGivenBackOnceAndOnlyOnTheMap) {
    const Uid seven(7);
    EXPECT_TRUE(Placed().TryRetainTiles({0, 0, 2, 2}, seven));
    EXPECT_EQ(TilesOf(seven), (Tiles{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));  // column by column
    // The rectangle reaches from (9, 9) to (10, 10) on a map whose last tile is (9, 9). It is
    // refused as a whole, so even the one tile on the map stays free.
    EXPECT_FALSE(Placed().TryRetainTiles({9, 9, 2, 2}, Uid(8)));
    EXPECT_FALSE(world.Tile(9, 9).HasPlacedOnTile());

    std::vector<Uid> placed;
    // The part off the map is skipped. The uid comes once for each tile it holds, so four times
    // and not once.
    Placed().GetPlacedObjects({-1, -1, 4, 4}, placed);
    EXPECT_EQ(placed, std::vector<Uid>(4, seven));
    // Columns 1 to 3 and rows 0 to 2 meet the object at (1, 0) and (1, 1).
    EXPECT_EQ(Placed().TryGetFirstStaticObject({1, 0, 3, 3}), seven);
    EXPECT_EQ(Placed().TryGetFirstStaticObject({5, 5, 3, 3}), std::nullopt);
    EXPECT_FALSE(Placed().IsMapPlaceFree(world.Tile(1, 1)));

    Placed().ReleaseTilesSafe(RectPoints{0, 0, 2, 2});
    EXPECT_TRUE(TilesOf(seven).empty());
    // An object without tiles leaves no empty entry behind.
    EXPECT_EQ(world.Map().PlacedOnTile().ValueCount(), 0u);
    // A second release of the same tiles must be harmless.
    Placed().ReleaseTilesSafe(RectPoints{0, 0, 2, 2});
    EXPECT_TRUE(Placed().IsMapPlaceFree(world.Tile(1, 1)));
}

TEST_F(PlacedOnTileTest, ACorrectPlaceLiesOnTheMapAndPassesTheFilterEverywhere) {
    int asked = 0;
    // Accepts every tile and counts the calls, so the test can tell whether and how often the
    // filter was asked.
    const auto all = [&](const MapEntity&) { return ++asked > 0; };
    EXPECT_TRUE(Placed().IsCorrectPlace({2, 2, 3, 2}, all));
    EXPECT_EQ(asked, 6);
    asked = 0;
    // Columns 8 to 10 run past the last column, 9; the place is refused before any tile goes to
    // the filter.
    EXPECT_FALSE(Placed().IsCorrectPlace({8, 2, 3, 2}, all));
    EXPECT_EQ(asked, 0);
    // (4, 3) is the far corner of columns 2 to 4 and rows 2 to 3, so the filter has to reach the
    // last tile, and one refusal is enough.
    const auto notFourThree = [](const MapEntity& t) { return t.TilePosition() != Vector2Short{4, 3}; };
    EXPECT_FALSE(Placed().IsCorrectPlace({2, 2, 3, 2}, notFourThree));
}

TEST_F(PlacedOnTileTest, ABuildingReleasesItsFootprintAndAPlantItsTile) {
    auto& utils = world.Get<ecs::core::IGameUtils>();
    GameEntity& hut = utils.CreateBuilding(data::EObjectType::HumanHut, {5, 5});
    const RectPoints area =
        world.Get<data::IBuildingParametersDatabase>().GetPlacementArea(data::EObjectType::HumanHut);
    // The placement area is relative to the building, so its corner is moved by the building's
    // position and its size is kept.
    const RectPoints footprint(area.min() + Vector2Short{5, 5}, area.size());
    ASSERT_TRUE(Placed().TryRetainTiles(footprint, hut.Uid().Value));
    GameEntity& bush = utils.CreatePlant(data::EObjectType::Bush, {1, 8});
    // Put on its single tile directly, without TryRetainTiles.
    world.Tile(1, 8).ReplacePlacedOnTile(bush.Uid().Value);

    // Given an entity, the service finds the tiles itself: the whole footprint for a building, one
    // tile for a plant.
    Placed().ReleaseTilesSafe(hut);
    Placed().ReleaseTilesSafe(bush);
    EXPECT_TRUE(TilesOf(hut.Uid().Value).empty());
    EXPECT_FALSE(world.Tile(1, 8).HasPlacedOnTile());
}

TEST_F(PlacedOnTileTest, RemovingAPlantFreesItsTileAndTakesItOutOfEverySight) {
    auto& utils = world.Get<ecs::core::IGameUtils>();
    GameEntity& wolf = utils.CreateUnit(data::EObjectType::Wolf, {2, 2}, 0);
    // A range of 9 easily covers the bush, one tile away in each direction.
    wolf.AddRangeView(9);
    wolf.AddVision(std::make_shared<VisionContext>());
    world.Get<IObjectsOnMapService>().RegisterEntity(wolf);
    GameEntity& bush = utils.CreatePlant(data::EObjectType::Bush, {3, 3});
    bush.ReplacePosition({3, 3});
    world.Tile(3, 3).ReplacePlacedOnTile(bush.Uid().Value);
    world.Get<IObjectsOnMapService>().RegisterEntity(bush);
    // Lets the wolf see the bush first; without the check below, a count of zero at the end would
    // prove nothing.
    world.Get<IVisionService>().Update();
    ASSERT_EQ(wolf.Vision().Value->GetGroup(EVisibleObjectGroup::Plants).Count(), 1u);

    GameEntity& stranger = world.contexts.Game().CreateEntity();  // off the map: ignored
    // The stranger comes first, so skipping it must not end the batch before the bush.
    GameEntity* const batch[] = {&stranger, &bush};
    world.Get<IRemoveFromMapService>().RemoveFromMap(batch);
    EXPECT_FALSE(world.Tile(3, 3).HasPlacedOnTile());
    EXPECT_FALSE(bush.HasMapPosition());
    EXPECT_FALSE(bush.HasPosition());
    // No vision update runs in between, so the removal itself must have taken the bush out of the
    // wolf's sight.
    EXPECT_EQ(wolf.Vision().Value->GetGroup(EVisibleObjectGroup::Plants).Count(), 0u);
    std::vector<GameEntity*> onTile;
    world.Get<IMapGridReadOnly>().Get({3, 3}, onTile);
    EXPECT_TRUE(onTile.empty());
}

TEST_F(PlacedOnTileTest, RemovingOneUnitStopsItAndCancelsItsSight) {
    auto& utils = world.Get<ecs::core::IGameUtils>();
    GameEntity& wolf = utils.CreateUnit(data::EObjectType::Wolf, {2, 2}, 0);
    wolf.AddRangeView(3);
    wolf.AddVision(std::make_shared<VisionContext>());
    wolf.IsMovingToTile(true);
    wolf.AddMoveEndPoint({4, 4});
    world.Get<IObjectsOnMapService>().RegisterEntity(wolf);
    // PendingCount is read from the implementation. The cast to a reference throws std::bad_cast
    // if another class provides the service.
    auto& vision = dynamic_cast<Impls::VisionService&>(world.Get<IVisionService>());
    // Registering the wolf queued one sight update, which is never run here, so the zero below
    // comes from the removal.
    ASSERT_EQ(vision.PendingCount(), 1);

    world.Get<IRemoveFromMapService>().RemoveFromMap(wolf);
    EXPECT_EQ(vision.PendingCount(), 0);
    EXPECT_FALSE(wolf.IsMovingToTile());
    EXPECT_FALSE(wolf.HasMoveEndPoint());
    EXPECT_FALSE(wolf.HasMapPosition());
    world.Get<IRemoveFromMapService>().RemoveFromMap(wolf);  // off the map now: nothing happens
}

}  // namespace
}  // namespace terrarch::world::map
