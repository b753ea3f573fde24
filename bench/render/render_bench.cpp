// Offscreen drawing of tile-sized images across a screen, beside a plain pixel-copy loop.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/ratio_reporter.hpp"
#include "engine/render/software_renderer.hpp"

namespace {

using namespace terrarch::engine::render;

// Times filling a 960 x 640 frame with one 16 x 16 image through the renderer and, as the
// baseline, through a copy between flat arrays, both counting pixels as items so that their rates
// compare.
constexpr int kW = 960, kH = 640, kTile = 16;

Image MakeTile() {
    Image tile(kTile, kTile);
    // The largest channel value is 15 * 16 = 240, which fits a byte.
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) tile.At(x, y) = Color::Rgb(x * 16, y * 16, 128);
    return tile;
}

void BM_DrawTileScreen(benchmark::State& state) {
    SoftwareRenderer r(kW, kH);
    const Image tile = MakeTile();
    for (auto _ : state) {
        // Both sizes are multiples of kTile, so 60 x 40 = 2400 draws cover the frame exactly and
        // no tile crosses its edge.
        for (int y = 0; y < kH; y += kTile)
            for (int x = 0; x < kW; x += kTile)
                r.DrawImage(tile, {0, 0, kTile, kTile}, {float(x), float(y), float(kTile), float(kTile)});
        benchmark::DoNotOptimize(r.Frame().Data());
    }
    state.SetItemsProcessed(state.iterations() * kW * kH);
}

// Baseline: copy the same pixels with a hand-written loop over plain arrays.
void BM_PlainCopyScreen(benchmark::State& state) {
    std::vector<std::uint32_t> frame(kW * kH), tile(kTile * kTile, 0x80ff00ffu);
    for (auto _ : state) {
        // The remainders repeat the tile: pixel (17, 33) reads tile[1 * 16 + 1], entry 17.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) frame[y * kW + x] = tile[(y % kTile) * kTile + (x % kTile)];
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetItemsProcessed(state.iterations() * kW * kH);
}

BENCHMARK(BM_DrawTileScreen);
BENCHMARK(BM_PlainCopyScreen);

}  // namespace

int main(int argc, char** argv) {
    return terrarch::bench::RunWithRatios(argc, argv, {
        {"DrawTileScreen", "BM_DrawTileScreen", "BM_PlainCopyScreen"},
    });
}
