// Vision: the window around an observer, clipped to the map and widened by the grid's cells; requests
// drained once each; placement tests of areas and tiles; object rectangles.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/general_utils.hpp"
#include "game/world/map/storage/objects_on_map_service.hpp"
#include "game/world/map/storage/placement_service.hpp"
#include "game/world/map/storage/vision_service.hpp"
#include "tests/game/world/map/map_fixture.hpp"

namespace terrarch::world::map {
namespace {

using core::RectPoints;
using core::Vector2Short;
using ecs::generated::GameEntity;

// The rectangle is written as left, top, width and height in tiles. With an odd side the observer
// stands in the middle tile; with an even side one tile more lies on the low side: side 6 at 10
// starts at 10 - 3 = 7 and ends at 12.
struct WindowCase {
    Vector2Short position;
    std::int16_t side;
    RectPoints window;  // after clipping to a 32 x 32 map
};

class VisionWindows : public ::testing::TestWithParam<WindowCase> {};

// Window only centres the square and may reach outside the map; GetExecutionRect does the
// clipping, so the two are checked as a pair.
TEST_P(VisionWindows, AreSideTilesWideAroundTheObserverAndClipped) {
    test::MapFixture world;
    world.Build(32, 32);
    const RectPoints window = world.Get<IMapMath>().GetExecutionRect(
        Impls::VisionService::Window(GetParam().position, GetParam().side));
    EXPECT_EQ(window, GetParam().window);
}

// The last two cases leave the map. Side 7 at (1, 1) spans -2..4, of which 0..4 remains, 5 tiles.
// Side 3 at (31, 31) spans 30..32, of which 30..31 remains, 2 tiles.
INSTANTIATE_TEST_SUITE_P(Sides, VisionWindows,
                         ::testing::Values(WindowCase{{10, 10}, 5, {8, 8, 5, 5}},
                                           WindowCase{{10, 10}, 6, {7, 7, 6, 6}},
                                           WindowCase{{1, 1}, 7, {0, 0, 5, 5}},
                                           WindowCase{{31, 31}, 3, {30, 30, 2, 2}}));

class VisionTest : public ::testing::Test {
  protected:
    // The object grid gets the same 32 x 32 size as the map, so each tile of the map has a place
    // in it.
    void SetUp() override {
        world.Build(32, 32);
        world.Get<IObjectsOnMapService>().Initialize(32, 32);
    }
    // The range and the vision context go on before registration, because entering the grid
    // already queues the unit's vision request.
    GameEntity& Observer(Vector2Short p, std::int16_t range) {
        GameEntity& unit =
            world.Get<ecs::core::IGameUtils>().CreateUnit(data::EObjectType::Wolf, core::Vector2(p), 0);
        unit.AddRangeView(range);
        unit.AddVision(std::make_shared<VisionContext>());
        world.Get<IObjectsOnMapService>().RegisterEntity(unit);
        return unit;
    }
    // Makes something to be seen, with no range or vision of its own. Whatever IsUnit refuses goes
    // to CreatePlant, so pass units and plants only; the hut below is created directly.
    GameEntity& Object(data::EObjectType type, Vector2Short p) {
        auto& utils = world.Get<ecs::core::IGameUtils>();
        GameEntity& e = core::ObjectUtils::IsUnit(type) ? utils.CreateUnit(type, core::Vector2(p), 0)
                                                        : utils.CreatePlant(type, p);
        world.Get<IObjectsOnMapService>().RegisterEntity(e);
        return e;
    }
    // Copies the group in its stored order, so comparing the result checks order as well as
    // membership, by entity identity. The observer must already have its vision context.
    static std::vector<GameEntity*> Seen(GameEntity& observer, EVisibleObjectGroup group) {
        std::vector<GameEntity*> seen;
        for (GameEntity* e : observer.Vision().Value->GetGroup(group))
            seen.push_back(e);
        return seen;
    }
    IVisionService& Vision() { return world.Get<IVisionService>(); }
    test::MapFixture world;
};

TEST_F(VisionTest, AWindowSeesWholeGridCellsButNeverItself) {
    GameEntity& wolf = Observer({10, 10}, 5);  // window 8..12, cells 8..15 of 4 x 4 tiles
    // Outside the window, which ends at x = 12, but inside the cell 12..15 that the window
    // touches, so it is seen.
    GameEntity& near = Object(data::EObjectType::Pig, {14, 9});
    // Shares the wolf's tile, which shows that only the wolf itself is left out, not its whole
    // tile. Although created after the other pig it is listed first: x = 10 lies in cell 8..11, x
    // = 14 in the next cell of that row.
    GameEntity& twin = Object(data::EObjectType::Pig, {10, 10});
    // The first tile past the touched cells; the pig at x = 7 below is the last tile before them.
    // Neither may show up.
    Object(data::EObjectType::Pig, {16, 10});
    Object(data::EObjectType::Pig, {7, 10});
    GameEntity& bush = Object(data::EObjectType::Bush, {12, 12});
    Vision().Update();
    // cells row by row, columns left to right within a row
    EXPECT_EQ(Seen(wolf, EVisibleObjectGroup::Units), (std::vector<GameEntity*>{&twin, &near}));
    EXPECT_EQ(Seen(wolf, EVisibleObjectGroup::Plants), std::vector<GameEntity*>{&bush});
    EXPECT_TRUE(Seen(wolf, EVisibleObjectGroup::Buildings).empty());
    // Tiles are not widened to whole cells as objects are: the list holds the bare 5 x 5 window
    // and starts at its low corner.
    EXPECT_EQ(wolf.Vision().Value->VisibleTiles.size(), 25u);
    EXPECT_EQ(wolf.Vision().Value->VisibleTiles.front().TilePosition(), (Vector2Short{8, 8}));
}

TEST_F(VisionTest, ObserversOnOneTileSeeEachOtherAndRequestsAreServedOnce) {
    GameEntity& a = Observer({3, 3}, 3);
    GameEntity& b = Observer({3, 3}, 3);
    // The cast reaches the implementation's PendingCount; being a cast to a reference, it throws
    // std::bad_cast if another type is bound.
    auto& service = dynamic_cast<Impls::VisionService&>(Vision());
    EXPECT_EQ(service.PendingCount(), 2);  // entering the grid asked for both
    Vision().RequestUpdate(a.Uid().Value);
    // Asking again for an entity that is already waiting adds no second entry.
    EXPECT_EQ(service.PendingCount(), 2);
    Vision().Update();
    EXPECT_EQ(service.PendingCount(), 0);
    EXPECT_EQ(Seen(a, EVisibleObjectGroup::Units), std::vector<GameEntity*>{&b});
    EXPECT_EQ(Seen(b, EVisibleObjectGroup::Units), std::vector<GameEntity*>{&a});

    // a request whose entity is gone ends the draining for the frame
    Vision().RequestUpdate(ecs::core::Uid(123456));
    // Queued behind the unknown id. Update drops that id and stops, so this request is still
    // waiting and the count goes from 2 to 1.
    Vision().RequestUpdate(a.Uid().Value);
    Vision().Update();
    EXPECT_EQ(service.PendingCount(), 1);
    // Withdraws the request without serving it.
    Vision().RemoveRequest(a.Uid().Value);
    EXPECT_EQ(service.PendingCount(), 0);
}

TEST_F(VisionTest, RemovedObjectsLeaveTheSightAtOnce) {
    GameEntity& wolf = Observer({5, 5}, 5);
    GameEntity& pig = Object(data::EObjectType::Pig, {6, 6});
    Vision().Update();
    GameEntity* const gone[] = {&pig};
    // No Update runs between this call and the check, and the pig is still registered, so the
    // stored result itself must have been edited.
    Vision().RemoveVisibleEntities(wolf, gone);
    EXPECT_TRUE(Seen(wolf, EVisibleObjectGroup::Units).empty());
}

TEST_F(VisionTest, PlacementChecksEveryTileOfAnAreaOnTheMap) {
    // Paints sand on x 4..6 and y 4..5, exactly the area {4, 4, 3, 2} tested below.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            world.Tile(x + 4, y + 4).ReplaceTileType(data::ETileType::Sand);
    auto& placement = world.Get<IPlacementService>();
    const auto palm = data::EObjectType::Palm;
    // These two check the premise of the test: if the layer rules for the palm change, it stops
    // here and not at a misleading placement result.
    ASSERT_TRUE(world.Get<ITileLayersService>().CanPlace(palm, data::ETileType::Sand));
    ASSERT_FALSE(world.Get<ITileLayersService>().CanPlace(palm, data::ETileType::GroundDeepOcean));
    EXPECT_TRUE(placement.IsSuitableArea(palm, {4, 4, 3, 2}));
    // The far corner of the area. Spoiling just this tile shows that the check runs through to the
    // last column and row.
    world.Tile(6, 5).ReplaceTileType(data::ETileType::GroundDeepOcean);
    EXPECT_FALSE(placement.IsSuitableArea(palm, {4, 4, 3, 2}));
    EXPECT_FALSE(placement.IsSuitableArea(palm, {30, 0, 3, 1}));  // one tile beyond the right edge
    EXPECT_TRUE(placement.IsTileSuitable(palm, Vector2Short{4, 4}));
    EXPECT_FALSE(placement.IsTileSuitable(palm, Vector2Short{-1, 0}));
}

TEST_F(VisionTest, ObjectRectanglesCoverTheirTiles) {
    const auto& rects = world.Get<IObjectRectService>();
    GameEntity& pig = Object(data::EObjectType::Pig, {6, 7});
    // A unit's rectangle is one tile centred on its position, so it starts half a tile lower: 6 -
    // 0.5 = 5.5 and 7 - 0.5 = 6.5.
    EXPECT_EQ(rects.GetEntityRect(pig), (core::Rect{5.5f, 6.5f, 1, 1}));
    GameEntity& bush = Object(data::EObjectType::Bush, {2, 2});
    // A plant gets the default rectangle, so callers can't rely on a real area for it.
    EXPECT_EQ(rects.GetEntityRect(bush), core::Rect{});
    auto& hut = world.Get<ecs::core::IGameUtils>().CreateBuilding(data::EObjectType::HumanHut, {10, 10});
    hut.ReplacePosition({10, 10});
    const RectPoints area =
        world.Get<data::IBuildingParametersDatabase>().GetPlacementArea(data::EObjectType::HumanHut);
    // The placement area is relative to the building's tile: 10 plus the area's offset, less half
    // a tile, gives area.x + 9.5.
    EXPECT_EQ(rects.GetEntityRect(hut),
              (core::Rect{area.x + 9.5f, area.y + 9.5f, float(area.width), float(area.height)}));
}

}  // namespace
}  // namespace terrarch::world::map
