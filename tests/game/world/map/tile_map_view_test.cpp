// The tile-map view: one layer per tile type in ETileType order, the shadow after its type, buildings on
// top, and a reset that empties them all.
#include <gtest/gtest.h>

#include "engine/render/texture.hpp"
#include "engine/scene/scene.hpp"
#include "game/world/map/storage/tile_map_view.hpp"

namespace terrarch::world::map {
namespace {

using data::ETileType;

// Builds a tile-map view inside a scene and checks where tiles land and in which order the layers
// are drawn. MakeView attaches the view with a chosen shadow position, and the tests then write
// tiles, shadows and buildings through the view and read them back from its layers. The scene owns
// the view, so it has to outlive the returned reference.
Impls::TileMapView& MakeView(engine::scene::Scene& scene, const std::string& shadowAfter) {
    return scene.CreateObject("View").AddComponent<Impls::TileMapView>(
        Impls::TileMapViewSettings{shadowAfter, {0.0f, -0.5f, 0.0f}});
}

// Every call makes a new sprite, so comparing references tells which of two otherwise equal tiles
// a cell holds.
SpriteRef Tile() {
    return engine::render::Sprite::Create(std::make_shared<engine::render::Texture>(2, 2), {0.5f, 0.5f}, 2);
}

TEST(TileMapView, AChangeEmptiesTheOldLayersCellAndFillsTheNewOne) {
    engine::scene::Scene scene;
    Impls::TileMapView& view = MakeView(scene, "Acid");
    const SpriteRef sand = Tile();
    const SpriteRef plain = Tile();
    // The cell is still empty, so the old and the new type are the same; this call only fills it.
    view.SetTile(ETileType::Sand, ETileType::Sand, {3, 4}, sand);
    view.SetTile(ETileType::Sand, ETileType::Plain, {3, 4}, plain);
    EXPECT_FALSE(view.Layer(ETileType::Sand).HasTile(3, 4));
    EXPECT_EQ(view.Layer(ETileType::Plain).GetTile(3, 4), plain);

    // within one layer the tile is replaced in place, and a replaced tile starts white as a new one does
    engine::render::TileLayer& plains = view.Layer(ETileType::Plain);
    plains.SetColor(3, 4, engine::render::Color::Rgb(255, 0, 0));
    view.SetTile(ETileType::Plain, ETileType::Plain, {3, 4}, plain);
    EXPECT_EQ(plains.GetTile(3, 4), plain);
    EXPECT_EQ(plains.GetColor(3, 4), engine::render::colors::White);
    // Setting a tile over an existing one must not count it twice.
    EXPECT_EQ(plains.TileCount(), 1u);

    view.SetShadow({3, 4}, sand);
    view.SetBuilding({1, 1}, plain);
    view.Reset();
    EXPECT_EQ(view.Layer(ETileType::Plain).TileCount(), 0u);
    EXPECT_EQ(view.ShadowLayer().TileCount(), 0u);
    EXPECT_EQ(view.BuildingLayer().TileCount(), 0u);
}

TEST(TileMapView, AnEmptyShadowClearsTheCellAndMakesNoBlock) {
    engine::scene::Scene scene;
    Impls::TileMapView& view = MakeView(scene, "Acid");
    const SpriteRef shadow = Tile();
    engine::render::TileLayer& shadows = view.ShadowLayer();
    view.SetShadow({100, 100}, nullptr);  // far from any tile: nothing to clear, no block to make
    // Shifting the cell coordinates right by the block bits gives the block's coordinates. A null
    // result shows that clearing an untouched area allocated nothing.
    EXPECT_EQ(shadows.FindBlock(100 >> engine::render::TileLayer::kBlockBits,
                                100 >> engine::render::TileLayer::kBlockBits),
              nullptr);
    view.SetShadow({3, 4}, shadow);
    view.SetShadow({4, 4}, shadow);
    EXPECT_EQ(shadows.GetTile(3, 4), shadow);
    view.SetShadow({3, 4}, nullptr);
    EXPECT_FALSE(shadows.HasTile(3, 4));
    // The neighbour must survive, since clearing works on one cell and not on the block both
    // share.
    EXPECT_EQ(shadows.GetTile(4, 4), shadow);
    EXPECT_EQ(shadows.TileCount(), 1u);
    view.SetShadow({3, 4}, nullptr);  // an empty cell stays empty
    EXPECT_EQ(shadows.TileCount(), 1u);
}

struct OrderCase {
    std::string shadowAfter;
    int shadowOrder;
    ETileType probe;
    int probeOrder;
};

class LayerOrders : public ::testing::TestWithParam<OrderCase> {};

TEST_P(LayerOrders, RunFromMinusTwentySixToZeroWithoutGaps) {
    engine::scene::Scene scene;
    const Impls::TileMapView& view = MakeView(scene, GetParam().shadowAfter);
    EXPECT_EQ(view.ShadowRenderer().SortingOrder(), GetParam().shadowOrder);
    EXPECT_EQ(view.Renderer(GetParam().probe).SortingOrder(), GetParam().probeOrder);
    EXPECT_EQ(view.BuildingRenderer().SortingOrder(), 0);
    EXPECT_EQ(view.ShadowLayer().GetTransform().LocalPosition().y, -0.5f);
}

// Types are numbered upwards from -26, and those after the shadow move up by one to make room.
// With the shadow after GroundDeepOcean, that type keeps -26, the shadow takes -25 and DeepOcean
// gets -24. With it after SnowRock, the last type, no type moves and the shadow ends at -1, just
// below the buildings at 0.
INSTANTIATE_TEST_SUITE_P(Shadow, LayerOrders,
                         ::testing::Values(OrderCase{"SnowRock", -1, ETileType::SnowRock, -2},
                                           OrderCase{"GroundDeepOcean", -25, ETileType::DeepOcean, -24},
                                           OrderCase{"GroundDeepOcean", -25, ETileType::GroundDeepOcean, -26},
                                           OrderCase{"Acid", -18, ETileType::Road, -17}));

TEST(TileMapView, AShadowTypeThatIsNoTileTypeIsRefused) {
    engine::scene::Scene scene;
    // The name is resolved while the component is being added, so a wrong setting fails at
    // creation, not at the first shadow drawn.
    EXPECT_THROW(MakeView(scene, "Lagoon"), std::invalid_argument);
    EXPECT_THROW(MakeView(scene, ""), std::invalid_argument);
}

}  // namespace
}  // namespace terrarch::world::map
