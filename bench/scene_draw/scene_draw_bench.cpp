// A frame of a 512 x 512 world through the camera (tile layers, then a sprite batch), each beside a plain
// loop over plain arrays drawing the same pixels.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/tile_layer.hpp"
#include "engine/scene/scene.hpp"

namespace {

using namespace terrarch::engine;
using render::Color;

// Renders a 512 x 512 tile world through an orthographic camera into a 960 x 640 software frame,
// once as 25 tile layers and once as 3,000 sprites, and times flat-array loops beside them. World
// holds the scene, the target frame and the camera; a benchmark fills it first and then times only
// repeated Render calls. The layers and the plain tile loop both take their types from TypeAt, so
// a cell has the same type in each.
constexpr int kW = 960, kH = 640, kMap = 512, kTypes = 25, kTexels = 16, kSprites = 3000;

// Regions of 16 x 16 tiles share a type, the way terrain comes in patches.
int TypeAt(int x, int y) {
    // Unsigned arithmetic makes the overflow of these products wrap in a defined way. Tile (17, 5)
    // lies in region (1, 0), so h is 73856093 and the type is h % 25 = 18, as for every tile with
    // x from 16 to 31 and y from 0 to 15.
    std::uint32_t h =
        static_cast<std::uint32_t>(x / 16) * 73856093u ^ static_cast<std::uint32_t>(y / 16) * 19349663u;
    return static_cast<int>(h % kTypes);
}

// The red channel tells types apart and the other two vary by texel; the largest values, 24 * 10
// and 15 * 16, are both 240 and fit a byte. With ppu equal to kTexels the sprite is one world unit
// wide, exactly one cell.
std::shared_ptr<const render::Sprite> MakeTile(int type, float ppu) {
    auto t = std::make_shared<render::Texture>(kTexels, kTexels);
    for (int y = 0; y < kTexels; ++y)
        for (int x = 0; x < kTexels; ++x)
            t->SetPixel(x, y,
                        Color::Rgb(static_cast<std::uint8_t>(type * 10), static_cast<std::uint8_t>(x * 16),
                                   static_cast<std::uint8_t>(y * 16)));
    return render::Sprite::Create(t, {0.5f, 0.5f}, ppu);
}

struct World {
    scene::Scene scene;
    render::SoftwareRenderer frame{kW, kH};
    render::OrthographicCamera* camera;

    explicit World(float size) {
        camera = &scene.CreateObject("camera").AddComponent<render::OrthographicCamera>(kW, kH);
        // Centres the view on the map at (256, 256) and sets the camera back from the plane z = 0,
        // where the sprites are placed.
        camera->GetTransform().SetPosition({kMap / 2.0f, kMap / 2.0f, -10});
        // The size is half the visible height in units: 25 shows 50 units over 640 pixels, 12.8
        // pixels per unit, and so 75 units across.
        camera->SetOrthographicSize(size);
    }
    void AddTileLayers() {
        std::vector<render::TileLayer*> layers;
        for (int type = 0; type < kTypes; ++type) {
            scene::GameObject& go = scene.CreateObject("layer");
            layers.push_back(&go.AddComponent<render::TileLayer>());
            // Orders run from -25 to -1, so each layer has its own place and all stay below order
            // 0.
            go.AddComponent<render::TileLayerRenderer>().SetSortingOrder(type - kTypes);
        }
        std::vector<std::shared_ptr<const render::Sprite>> tiles;
        // One sprite per type is shared by all its cells, instead of one for each of the 262,144
        // cells.
        for (int type = 0; type < kTypes; ++type)
            tiles.push_back(MakeTile(type, kTexels));
        // Each cell is set in exactly one layer, so the layers never overlap.
        for (int y = 0; y < kMap; ++y)
            for (int x = 0; x < kMap; ++x)
                layers[TypeAt(x, y)]->SetTile(x, y, tiles[TypeAt(x, y)]);
    }
};

// A full screen of ground at a camera size of state.range(0) units (25 is play, 256 shows the whole map).
void BM_TileLayersFullScreen(benchmark::State& state) {
    World world(static_cast<float>(state.range(0)));
    world.AddTileLayers();
    for (auto _ : state) {
        world.camera->Render(world.frame);
        benchmark::DoNotOptimize(world.frame.Frame().Data());
    }
    state.SetItemsProcessed(state.iterations() * kW * kH);
}

// Baseline: for each screen pixel, the tile under it from a plain type array and its texel from plain arrays.
void BM_PlainTileLoop(benchmark::State& state) {
    const float size = static_cast<float>(state.range(0));
    std::vector<std::uint8_t> types(kMap * kMap);
    for (int y = 0; y < kMap; ++y)
        for (int x = 0; x < kMap; ++x)
            types[y * kMap + x] = static_cast<std::uint8_t>(TypeAt(x, y));
    std::vector<std::uint32_t> texels(kTypes * kTexels * kTexels, 0xff336699u), frame(kW * kH);
    // k is pixels per world unit, and left and top are the view's edges. At size 25, k = 640 / 50
    // = 12.8, left = 256 - 37.5 = 218.5 and top = 281.
    const float k = kH / (2 * size), left = kMap / 2.0f - kW / (2 * k), top = kMap / 2.0f + size;
    for (auto _ : state) {
        for (int py = 0; py < kH; ++py) {
            // Screen rows go down while world y goes up, hence the subtraction; the half samples
            // the pixel's centre. At size 25, row 0 gives wy = 280.96, so cell 280 and texel row
            // 15.
            const float wy = top - (py + 0.5f) / k;
            const int cy = static_cast<int>(wy), v = static_cast<int>((wy - cy) * kTexels);
            for (int px = 0; px < kW; ++px) {
                const float wx = left + (px + 0.5f) / k;
                const int cx = static_cast<int>(wx), u = static_cast<int>((wx - cx) * kTexels);
                if (cx < 0 || cy < 0 || cx >= kMap || cy >= kMap) continue;
                const int type = types[cy * kMap + cx];
                // Tiles lie one after another in texels, row by row: type 18, v 15, u 8 is entry
                // (18 * 16 + 15) * 16 + 8 = 4856.
                frame[py * kW + px] = texels[(type * kTexels + v) * kTexels + u];
            }
        }
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetItemsProcessed(state.iterations() * kW * kH);
}

// 3000 sixteen-texel sprites with transparent corners, scattered over the view at play zoom.
void BM_SpriteBatch(benchmark::State& state) {
    World world(25);
    auto texture = std::make_shared<render::Texture>(kTexels, kTexels, Color::Rgb(200, 80, 40));
    // Clears one diagonal, 16 of the 256 texels, so that drawing has transparent texels to deal
    // with.
    for (int i = 0; i < kTexels; ++i)
        texture->SetPixel(i, i, render::colors::Transparent);
    auto sprite = render::Sprite::Create(texture, {0.5f, 0}, kTexels);
    for (int i = 0; i < kSprites; ++i) {
        auto& r = world.scene.CreateObject("unit").AddComponent<render::SpriteRenderer>(sprite);
        // Multiplying by a prime and taking the remainder scatters the sprites identically on
        // every run. x falls in 219 to 292.99 and y in 231 to 280.99, inside the view; the largest
        // product, 2999 * 104729, still fits an int.
        const float x = kMap / 2.0f - 37 + static_cast<float>((i * 7919) % 7400) / 100.0f;
        const float y = kMap / 2.0f - 25 + static_cast<float>((i * 104729) % 5000) / 100.0f;
        r.GetTransform().SetPosition({x, y, 0});
        // The lower a sprite stands, the greater its order: -8240 at y = 231 against -10200 at y =
        // 280.
        r.SetSortingOrder(static_cast<int>(1000 - 40 * y));
        r.SetFlipX(i % 2 == 0);
    }
    for (auto _ : state) {
        world.camera->Render(world.frame);
        benchmark::DoNotOptimize(world.frame.Frame().Data());
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}

// Baseline: the same squares (13 x 13 pixels at this zoom) copied from a plain array, skipping clear texels.
void BM_PlainSpriteLoop(benchmark::State& state) {
    // Sixteen texels cover one unit, which is 12.8 pixels at size 25, rounded up to 13.
    constexpr int kSide = 13;
    std::vector<std::uint32_t> frame(kW * kH), sprite(kSide * kSide, 0xff2850c8u);
    for (int i = 0; i < kSide; ++i)
        sprite[i * kSide + i] = 0;
    std::vector<std::pair<int, int>> at;
    // The remainders keep each corner below 947 and 627, so a whole square fits in the frame and
    // the copy needs no bounds check.
    for (int i = 0; i < kSprites; ++i)
        at.emplace_back((i * 7919) % (kW - kSide), (i * 104729) % (kH - kSide));
    for (auto _ : state) {
        // Repainting all 614,400 background pixels is part of the timed pass.
        std::fill(frame.begin(), frame.end(), 0xff000000u);
        for (const auto& [x0, y0] : at) {
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) {
                    const std::uint32_t c = sprite[y * kSide + x];
                    // A zero top byte marks a clear texel, as on the diagonal set to 0 above;
                    // other texels are copied without blending.
                    if (c >> 24) frame[(y0 + y) * kW + x0 + x] = c;
                }
            }
        }
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}

// Sizes 25, 100 and 256 draw a tile at 12.8, 3.2 and 1.25 pixels, so the work shifts from many
// pixels per tile to many tiles per screen.
BENCHMARK(BM_TileLayersFullScreen)->Arg(25)->Arg(100)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainTileLoop)->Arg(25)->Arg(100)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpriteBatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSpriteLoop)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return terrarch::bench::RunWithRatios(argc, argv, {
        {"TileLayersFullScreen", "BM_TileLayersFullScreen", "BM_PlainTileLoop"},
        {"SpriteBatch", "BM_SpriteBatch", "BM_PlainSpriteLoop"},
    });
}
