// Tile layers: cells, colours, and drawing through a camera without gaps or overlaps.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <vector>

#include "engine/render/raster.hpp"
#include "engine/render/tile_layer.hpp"
#include "stage.hpp"

namespace terrarch::engine::render {
namespace {

using scene::GameObject;
using testing::kBack;
using testing::Paint;
using testing::Stage;

// Places tiles on integer cells and compares the frames drawn from them with expected pictures,
// with single blends or with a slower reference drawing. The first two tests touch cell storage
// only, and the rest pair a layer with its renderer on one object and draw it through the stage's
// camera. World y grows upwards while frame rows grow downwards, so the expected pictures list the
// highest cells first. The letters here serve both to build tiles and to read frames back as text.
const std::map<char, Color> kTilePalette = {{'s', Color::Rgb(230, 210, 120)},
                                        {'w', Color::Rgb(30, 90, 200)},
                                        {'g', Color::Rgb(40, 140, 50)},
                                        {'W', Color::Rgb(255, 255, 255)},
                                        {'r', Color::Rgb(255, 0, 0)}};

// The side in texels is also used as texels per unit, so the tile is one unit wide whatever its
// detail: 2 texels at 2 a unit, or 16 at 16. A letter that is not in the palette throws from at().
std::shared_ptr<const Sprite> Tile(char c, int texels = 2) {
    auto texture = std::make_shared<Texture>(texels, texels, kTilePalette.at(c));
    return Sprite::Create(texture, {0.5f, 0.5f}, static_cast<float>(texels));
}

TEST(TileLayer, CellsHoldTilesAndColours) {
    scene::Scene s;
    TileLayer& layer = s.CreateObject("layer").AddComponent<TileLayer>();
    const auto sand = Tile('s'), water = Tile('w');
    layer.SetTile(3, 4, sand);
    layer.SetTile(-40, -1, water);  // blocks are made on both sides of zero
    // Setting a cell that already holds a tile replaces it, so the count stays at two.
    layer.SetTile(3, 4, sand);
    EXPECT_EQ(layer.TileCount(), 2u);
    EXPECT_EQ(layer.GetTile(3, 4), sand);
    EXPECT_EQ(layer.GetTile(-40, -1), water);
    EXPECT_FALSE(layer.HasTile(4, 4));
    // A cell far from any tile reads as empty; asking about it is not an error.
    EXPECT_FALSE(layer.HasTile(1000, 1000));

    layer.SetColor(3, 4, kTilePalette.at('r'));
    layer.SetColor(5, 5, kTilePalette.at('r'));  // no tile there: kept nowhere
    EXPECT_EQ(layer.GetColor(3, 4), kTilePalette.at('r'));
    EXPECT_EQ(layer.GetColor(5, 5), colors::White);
    // The colour refused above must not turn up once the cell gets a tile.
    layer.SetTile(5, 5, sand);
    EXPECT_EQ(layer.GetColor(5, 5), colors::White);
    layer.SetTile(3, 4, water);  // a new tile starts white
    EXPECT_EQ(layer.GetColor(3, 4), colors::White);

    layer.SetTile(3, 4, nullptr);
    // Emptying an empty cell must not lower the count again: three tiles less one leaves two.
    layer.SetTile(3, 4, nullptr);
    EXPECT_EQ(layer.TileCount(), 2u);
    // The tiles left are at (-40, -1) and (5, 5). Both limits name cells that hold tiles, so the
    // maximum is inclusive.
    const TileLayer::CellBounds b = layer.Bounds();
    EXPECT_EQ(b.minX, -40);
    EXPECT_EQ(b.maxY, 5);
    layer.ClearAllTiles();
    EXPECT_EQ(layer.TileCount(), 0u);
    EXPECT_FALSE(layer.HasTile(5, 5));
    // One palette entry remains although no tile does, so the palette's size is not the number of
    // tiles in use.
    EXPECT_EQ(layer.Palette().size(), 1u);
}

TEST(TileLayer, FarCellsGrowTheLayerUpToItsLimit) {
    scene::Scene s;
    TileLayer& layer = s.CreateObject("layer").AddComponent<TileLayer>();
    const auto sand = Tile('s'), water = Tile('w');
    layer.SetTile(0, 0, sand);
    layer.SetTile(5000, -3000, water);  // grows the layer right and down; the first block stays
    layer.SetTile(-700, 900, water);
    EXPECT_EQ(layer.GetTile(0, 0), sand);
    EXPECT_EQ(layer.GetTile(5000, -3000), water);
    EXPECT_EQ(layer.GetTile(-700, 900), water);
    EXPECT_FALSE(layer.HasTile(4999, -3000));
    // Reading outside the grown area answers "no tile" and does not hit the size limit tested
    // below.
    EXPECT_FALSE(layer.HasTile(-100000, 0));
    layer.SetTile(-100000, 0, nullptr);  // emptying a cell far outside makes nothing

    // a layer as wide as 40,000 cells both ways would need more than a million blocks: refused, kept as is
    EXPECT_THROW(layer.SetTile(40000, 40000, sand), std::length_error);
    // The refusal must come before any change: the count, the refused cell and the old far tile
    // all read as they did before the call.
    EXPECT_EQ(layer.TileCount(), 3u);
    EXPECT_FALSE(layer.HasTile(40000, 40000));
    EXPECT_EQ(layer.GetTile(5000, -3000), water);
}

TEST(TileLayerRenderer, DrawsCellsWhereTheLayerSits) {
    Stage stage(8, 4, 2);  // world x in [-2, 2], y in [-1, 1], 2 pixels a unit
    GameObject& go = stage.scene.CreateObject("ground");
    TileLayer& layer = go.AddComponent<TileLayer>();
    TileLayerRenderer& renderer = go.AddComponent<TileLayerRenderer>();
    // This puts the corner of cell (0, 0) at the bottom left of the view. At 2 pixels a unit, cell
    // (3, 1) then covers columns 6 and 7 of the top two rows.
    go.GetTransform().SetPosition({-2, -1, 0});
    layer.SetTile(0, 0, Tile('s'));
    layer.SetTile(1, 0, Tile('w'));
    layer.SetTile(3, 1, Tile('g'));
    layer.SetColor(1, 0,
                   kTilePalette.at('r'));  // white tint would keep water; red on water is dark blue-less red
    EXPECT_EQ(stage.Picture(kTilePalette), "......gg\n......gg\nss??....\nss??....\n");
    // Column 2 of the bottom row lies in cell (1, 0). The tint multiplies channel by channel, (30,
    // 90, 200) by (255, 0, 0) giving (30, 0, 0), which no palette letter stands for, hence the
    // question marks.
    EXPECT_EQ(stage.Draw().At(2, 3), Multiply(kTilePalette.at('w'), kTilePalette.at('r')));

    renderer.SetEnabled(false);
    EXPECT_EQ(stage.Picture(kTilePalette), "........\n........\n........\n........\n");
}

TEST(TileLayerRenderer, CellsMeetWithoutGapsOrOverlapAtAnyZoom) {
    for (const float ppu : {1.0f, 3.7f, 0.45f, 16.0f}) {
        Stage stage(64, 48, ppu);
        // An uneven camera position keeps cell edges off whole pixels, where rounding could open a
        // gap or paint a column twice.
        stage.camera->GetTransform().SetPosition({5.3f, 4.1f, 0});
        GameObject& go = stage.scene.CreateObject("ground");
        TileLayer& layer = go.AddComponent<TileLayer>();
        go.AddComponent<TileLayerRenderer>();
        // Half-transparent tiles expose both faults: a pixel painted twice is blended twice, and
        // one that was missed keeps the background.
        auto glass =
            Sprite::Create(std::make_shared<Texture>(3, 3, Color{255, 255, 255, 128}), {0.5f, 0.5f}, 3);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                layer.SetTile(x, y, glass);
        const Image& img = stage.Draw();
        const Color once = Blend(kBack, Color{255, 255, 255, 128});
        const DrawContext ctx = stage.camera->MakeContext(stage.frame);
        // Both ends go through the same rounding, and the range runs from the first pixel up to
        // but not including the second. At 0.45 pixels a unit the ten cells span only 4.5 pixels,
        // so some cells get no pixel at all.
        const int x0 = raster::FirstPixel(ctx.FrameX(0)), x1 = raster::FirstPixel(ctx.FrameX(10));
        // Frame y counts downwards, so the upper edge of the grid, world y = 10, gives the smaller
        // row.
        const int y0 = raster::FirstPixel(ctx.FrameY(10)), y1 = raster::FirstPixel(ctx.FrameY(0));
        int wrong = 0;
        for (int y = 0; y < img.Height(); ++y) {
            for (int x = 0; x < img.Width(); ++x) {
                const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
                wrong += img.At(x, y) != (inside ? once : kBack);
            }
        }
        EXPECT_EQ(wrong, 0) << "at " << ppu << " pixels a unit";
    }
}

TEST(TileLayerRenderer, TilesOfDifferentTexelSizesShareALayer) {
    Stage stage(8, 4, 2);  // cell (i, j) of the layer is pixels 2i, 2i + 1 of rows 3 - 2j, 2 - 2j
    GameObject& go = stage.scene.CreateObject("ground");
    TileLayer& layer = go.AddComponent<TileLayer>();
    go.AddComponent<TileLayerRenderer>();
    go.GetTransform().SetPosition({-2, -1, 0});
    // two texels a cell side shown one to a pixel; four a side shown every other one (the second and fourth)
    auto fine = Sprite::Create(Paint({"sw", "ws"}, kTilePalette), {0.5f, 0.5f}, 2);
    // Pixel centres fall at 1/4 and 3/4 of the cell, which is at texels 1 and 3 counted from zero.
    // Rows "ggrr" and "wwss" are picked, and each gives its second and fourth letter: "gr" over
    // "ws".
    auto coarse = Sprite::Create(Paint({"ggrr", "ggrr", "wwss", "wwss"}, kTilePalette), {0.5f, 0.5f}, 4);
    layer.SetTile(0, 0, fine);
    layer.SetTile(1, 0, coarse);
    layer.SetTile(2, 1, coarse);
    layer.SetTile(3, 1, fine);
    EXPECT_EQ(stage.Picture(kTilePalette), "....grsw\n....wsws\nswgr....\nwsws....\n");
}

TEST(TileLayerRenderer, LargerTilesSitOnTheirCellCentreAndLayersSort) {
    Stage stage(8, 4, 2);
    GameObject& low = stage.scene.CreateObject("low");
    TileLayer& ground = low.AddComponent<TileLayer>();
    low.AddComponent<TileLayerRenderer>().SetSortingOrder(-5);
    // a tile two units wide, centred on cell (0, 0): it reaches half a unit into both neighbours
    auto wide = Sprite::Create(std::make_shared<Texture>(4, 2, kTilePalette.at('g')), {0.5f, 0.5f}, 2);
    // Cell (0, -1) has its centre at x = 0.5, so the tile spans -0.5 to 1.5. With the view
    // starting at -2 and 2 pixels a unit, that is columns 3 to 6 of the lower two rows.
    ground.SetTile(0, -1, wide);

    GameObject& high = stage.scene.CreateObject("high");
    TileLayer& top = high.AddComponent<TileLayer>();
    auto& topRenderer = high.AddComponent<TileLayerRenderer>();
    top.SetTile(0, -1, Tile('w'));
    EXPECT_EQ(stage.Picture(kTilePalette), "........\n........\n...gwwg.\n...gwwg.\n");
    // The lower order is drawn first, so going from the default to -6, below the ground's -5, puts
    // the small tile under the wide one and hides it.
    topRenderer.SetSortingOrder(-6);
    EXPECT_EQ(stage.Picture(kTilePalette), "........\n........\n...gggg.\n...gggg.\n");
}

TEST(TileLayerRenderer, EachCellShowsWhatItsTileDrawnAloneOverTheCellWouldAtAnyZoom) {
    // textured tiles, opaque and see-through, some cells tinted: the layer's row-by-row drawing, its scaled
    // copies and its spans of neighbours must give the pixels of each cell blitted on its own
    std::mt19937 rng(7);
    // The distribution is over int because the standard does not define it for 8-bit types, hence
    // the casts below. The generator's fixed seed repeats the same texels on every run with the
    // same library.
    std::uniform_int_distribution<int> byte(0, 255);
    const auto tile = [&](bool opaque) {
        auto texture = std::make_shared<Texture>(16, 16);
        // Values inside braces are evaluated left to right, so red, green, blue and alpha are
        // drawn in that order. An opaque tile draws no alpha value.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                texture->SetPixel(x, y, {static_cast<std::uint8_t>(byte(rng)), static_cast<std::uint8_t>(byte(rng)),
                                         static_cast<std::uint8_t>(byte(rng)),
                                         static_cast<std::uint8_t>(opaque ? 255 : byte(rng))});
        return Sprite::Create(texture, {0.5f, 0.5f}, 16);
    };
    const std::vector<std::shared_ptr<const Sprite>> tiles = {tile(true), tile(true), tile(true), tile(false)};
    for (const float ppu : {12.8f, 16.0f, 9.3f, 3.7f, 23.0f}) {
        SCOPED_TRACE(::testing::Message() << ppu << " pixels a unit");
        Stage stage(200, 120, ppu);
        stage.camera->GetTransform().SetPosition({6.37f, 3.71f, 0});
        GameObject& go = stage.scene.CreateObject("ground");
        TileLayer& layer = go.AddComponent<TileLayer>();
        go.AddComponent<TileLayerRenderer>();
        for (int y = -2; y < 40; ++y) {
            for (int x = -3; x < 60; ++x) {
                // The remainder is negative for some cells left of or below zero, for example -27
                // % 11 = -5 at (-3, -2). Those fall under "less than 6" and take the first tile,
                // so the index stays in range.
                const int pick = (x * 7 + y * 3) % 11;  // runs of one tile and lone others
                layer.SetTile(x, y, tiles[pick < 6 ? 0 : pick < 8 ? 1 : pick < 10 ? 2 : 3]);
                // The colour has to follow the tile: a cell without one keeps no colour, and a
                // newly set tile starts white.
                if ((x + y) % 13 == 0) layer.SetColor(x, y, {200, 150, 255, 255});
            }
        }
        const Image drawn = stage.Draw();

        Image expected(drawn.Width(), drawn.Height(), kBack);
        const DrawContext ctx = stage.camera->MakeContext(stage.frame);
        for (int y = -2; y < 40; ++y) {
            for (int x = -3; x < 60; ++x) {
                // The right edge of one cell is computed exactly like the left edge of the next,
                // so both round to the same pixel and neighbours share no column.
                const float left = ctx.FrameX(static_cast<float>(x)), right = ctx.FrameX(static_cast<float>(x + 1));
                const float top = ctx.FrameY(static_cast<float>(y + 1)), bottom = ctx.FrameY(static_cast<float>(y));
                const TexelView texels = layer.GetTile(x, y)->Texels();
                raster::WithOp(nullptr, layer.GetColor(x, y), [&](const auto& op) {
                    // The whole-pixel range says which pixels to fill, while the unrounded
                    // rectangle says where the cell really lies. At 3.7 pixels a unit the 63
                    // columns need about 233 pixels in a frame of 200, so some ranges reach
                    // outside the image.
                    raster::BlitSpan(expected, texels, raster::FirstPixel(left), raster::FirstPixel(right),
                                     raster::FirstPixel(top), raster::FirstPixel(bottom),
                                     {left, top, right - left, bottom - top}, false, false, op);
                });
            }
        }
        int different = 0;
        for (int y = 0; y < drawn.Height(); ++y)
            for (int x = 0; x < drawn.Width(); ++x) different += drawn.At(x, y) != expected.At(x, y);
        // The match must be exact: a single pixel off by one step in one channel counts as a
        // difference.
        EXPECT_EQ(different, 0);
    }
}

}  // namespace
}  // namespace terrarch::engine::render
