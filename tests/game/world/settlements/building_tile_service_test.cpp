// The building tile service: the per-cell types and layer masks, the connection tile of each floor and
// wall cell, and the clean-up when a tile building goes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/texture.hpp"
#include "game/data/building_views.hpp"
#include "game/ecs/core/contexts.hpp"
#include "game/ecs/fields/linkable.hpp"
#include "game/world/map/storage/tile_map_view.hpp"
#include "game/world/settlements/buildings/building_sprite_source.hpp"
#include "game/world/settlements/buildings/building_tile_service_impl.hpp"
#include "tests/game/world/settlements/settlements_fakes.hpp"

namespace terrarch::world::settlements {
namespace {

using core::Vector2Short;
using data::EObjectType;

constexpr auto kPier = EObjectType::WoodenPier;
constexpr auto kWall = EObjectType::WoodenWall;
constexpr auto kOtherWall = static_cast<EObjectType>(1001);  // a wall type without tiles

/// Every connection tile is named by its field, prefixed with the kind ("pier.up", "wall.cross").
data::BuildingTilesVo Tiles(EObjectType type, const std::string& kind) {
    data::BuildingTilesVo vo;
    vo.objectType = type;
    const auto n = [&kind](const char* field) { return kind + "." + field; };
    vo.upConnect = n("up"), vo.downConnect = n("down"), vo.rightConnect = n("right"), vo.leftConnect = n("left");
    vo.upDownConnect = n("upDown"), vo.rightLeftConnect = n("rightLeft"), vo.upRightConnect = n("upRight");
    vo.upLeftConnect = n("upLeft"), vo.downRightConnect = n("downRight"), vo.downLeftConnect = n("downLeft");
    vo.upRightDownConnect = n("upRightDown"), vo.upLeftDownConnect = n("upLeftDown");
    vo.rightUpLeftConnect = n("rightUpLeft"), vo.rightDownLeftConnect = n("rightDownLeft"), vo.crossConnect = n("cross");
    vo.Configure();
    return vo;
}

class FakeTiles final : public data::IBuildingTilesDatabase {
  public:
    std::map<EObjectType, data::BuildingTilesVo> rows{{kPier, Tiles(kPier, "pier")}, {kWall, Tiles(kWall, "wall")}};
    void Initialize() override {}
    const data::BuildingTilesVo* Get(EObjectType type) const override {
        const auto it = rows.find(type);
        return it == rows.end() ? nullptr : &it->second;
    }
};

/// Records the building tiles drawn, "" for a cleared cell.
class RecordingTileMap final : public map::ITileMapView {
  public:
    void SetTile(data::ETileType, data::ETileType, Vector2Short, const SpriteRef&) override {}
    void SetShadow(Vector2Short, const SpriteRef&) override {}
    void SetBuilding(Vector2Short position, const SpriteRef& tile) override {
        drawn.emplace_back(position, tile ? tile->Name() : "");
    }
    std::vector<std::pair<Vector2Short, std::string>> drawn;
};

struct TileFixture : ::testing::Test {
    ecs::core::Contexts contexts;
    FakeTiles tiles;
    test::FakeBuildingParameters parameters;
    test::NamedSprites sprites;
    RecordingTileMap view;
    Impls::BuildingTileService service{view, tiles, parameters, sprites};

    TileFixture() {
        parameters.Row(kPier).buildingLayerMask = 1;
        parameters.Row(kWall).buildingLayerMask = 2;
        service.Initialize(10, 8);
    }
    ecs::generated::GameEntity& Place(EObjectType type, Vector2Short at) {
        auto& entity = contexts.Game().CreateEntity();
        entity.AddObjectType(type);
        entity.AddMapPosition(at);
        ecs::core::ILinkable& link = service.Create(entity);
        entity.AddLink(&link);
        return entity;
    }
    std::string Drawn(Vector2Short at) {
        view.drawn.clear();
        service.UpdateTileSprite(at);
        return view.drawn.empty() ? "nothing" : view.drawn.back().second;
    }
};

TEST_F(TileFixture, CreateRegistersTypeAndWidenedMaskWithoutDrawing) {
    EXPECT_EQ(service.BuildingTiles().size(), 80u);
    EXPECT_EQ(service.BuildingLayerMasks(), std::vector<std::int64_t>(80, 0));
    Place(kWall, {3, 2});
    EXPECT_TRUE(view.drawn.empty());
    EXPECT_EQ(service.BuildingTiles()[3 + 2 * 10], kWall);
    EXPECT_EQ(service.GetBuildingLayerMask({3, 2}), 2);
    EXPECT_EQ(service.GetBuildingLayerMask({-1, 2}), 0);
    EXPECT_EQ(service.GetBuildingLayerMask({10, 0}), 0);

    // bit 31 stays a bit of its own: no sign extension into the upper 32 layers
    parameters.Row(kOtherWall).buildingLayerMask = static_cast<std::int32_t>(0x80000001u);
    Place(kOtherWall, {0, 0});
    EXPECT_EQ(service.GetBuildingLayerMask({0, 0}), std::int64_t{0x80000001});
}

TEST_F(TileFixture, ALoadedWallWithoutAMapPositionYetDrawsNothingAndDoesNotThrow) {
    Place(kWall, {3, 2});
    auto& loaded = contexts.Game().CreateEntity();
    loaded.AddObjectType(kWall);
    loaded.AddPosition(core::Vector2{4.0f, 2.0f});
    view.drawn.clear();
    EXPECT_NO_THROW(service.UpdateTileSprite(loaded));
    EXPECT_TRUE(view.drawn.empty());
}

TEST_F(TileFixture, EachNeighbourMaskDrawsItsConnectionTile) {
    struct Row {
        std::int32_t mask;
        const char* field;
    };
    const std::vector<Row> rows = {
        {0, "up"},           {1, "up"},           {2, "down"},          {3, "upDown"},
        {4, "left"},         {5, "upLeft"},       {6, "downLeft"},      {7, "upLeftDown"},
        {8, "right"},        {9, "upRight"},      {10, "downRight"},    {11, "upRightDown"},
        {12, "rightLeft"},   {13, "rightUpLeft"}, {14, "rightDownLeft"}, {15, "cross"},
    };
    for (const Row& row : rows) {
        view.drawn.clear();
        service.UpdateTile({1, 1}, kPier, row.mask);
        ASSERT_EQ(view.drawn.size(), 1u);
        EXPECT_EQ(view.drawn[0].second, std::string("pier.") + row.field) << row.mask;
    }
}

TEST_F(TileFixture, FloorsJoinFloorsAndWallsJoinWalls) {
    Place(kPier, {5, 5});
    EXPECT_EQ(Drawn({5, 5}), "pier.up");  // a lone floor: the mask-0 tile
    Place(kPier, {5, 6});
    EXPECT_EQ(Drawn({5, 5}), "pier.up");    // connected upwards
    EXPECT_EQ(Drawn({5, 6}), "pier.down");  // connected downwards
    Place(kWall, {6, 5});
    Place(kWall, {7, 5});
    EXPECT_EQ(Drawn({5, 5}), "pier.up");     // the wall beside it does not count
    EXPECT_EQ(Drawn({6, 5}), "wall.right");  // nor the floor beside the wall
    EXPECT_EQ(Drawn({7, 5}), "wall.left");
    // the cross of floors around (2, 2), reaching the map's edge at (2, 0) side
    for (const Vector2Short at : {Vector2Short(2, 2), Vector2Short(2, 3), Vector2Short(2, 1), Vector2Short(1, 2),
                                  Vector2Short(3, 2)})
        Place(kPier, at);
    EXPECT_EQ(Drawn({2, 2}), "pier.cross");
    EXPECT_EQ(Drawn({2, 1}), "pier.up");
    Place(kPier, {0, 0});
    EXPECT_EQ(Drawn({0, 0}), "pier.up");  // neighbours off the map count as none
    EXPECT_EQ(Drawn({4, 4}), "nothing");  // no building there
}

TEST_F(TileFixture, RemovingTheMiddleFloorClearsItAndRedrawsItsNeighbours) {
    Place(kPier, {4, 5});
    auto& middle = Place(kPier, {5, 5});
    Place(kPier, {6, 5});
    view.drawn.clear();
    middle.Link().Value->Unlink();
    EXPECT_EQ(service.BuildingTiles()[5 + 5 * 10], EObjectType::None);
    EXPECT_EQ(service.GetBuildingLayerMask({5, 5}), 0);
    // its own picture goes; then (0, 1), (0, -1) hold nothing, (-1, 0) and (1, 0) are lone floors now
    const std::vector<std::pair<Vector2Short, std::string>> expected = {
        {{5, 5}, ""}, {{4, 5}, "pier.up"}, {{6, 5}, "pier.up"}};
    EXPECT_EQ(view.drawn, expected);
}

TEST_F(TileFixture, RemovalAtTheBorderAndOfAReplacedBuilding) {
    auto& corner = Place(kWall, {0, 0});
    Place(kWall, {1, 0});
    view.drawn.clear();
    corner.Link().Value->Unlink();
    const std::vector<std::pair<Vector2Short, std::string>> expected = {
        {{0, 0}, ""}, {{0, 1}, ""}, {{1, 0}, "wall.up"}};
    EXPECT_EQ(view.drawn.size(), 2u);  // (0, 1) holds nothing and draws nothing; off-map cells are skipped
    EXPECT_EQ(view.drawn[1], expected[2]);

    // a building replaced on its cell leaves the cell to the newer one when it goes
    auto& old = Place(kPier, {3, 3});
    Place(kWall, {3, 3});
    view.drawn.clear();
    old.Link().Value->Unlink();
    EXPECT_TRUE(view.drawn.empty());
    EXPECT_EQ(service.BuildingTiles()[3 + 3 * 10], kWall);
}

TEST_F(TileFixture, AResetForgetsEveryCellUntilTheNextMap) {
    auto& wall = Place(kWall, {2, 2});
    service.Reset();
    EXPECT_TRUE(service.BuildingLayerMasks().empty());
    wall.Link().Value->Unlink();  // the old world's building goes after the reset
    EXPECT_TRUE(view.drawn.empty());
    service.Initialize(4, 4);
    EXPECT_EQ(service.BuildingLayerMasks(), std::vector<std::int64_t>(16, 0));
}

}  // namespace
}  // namespace terrarch::world::settlements
