// Clouds: one frame of the cloud system (one cloud in, the oldest out, every cloud moved) with 640 and
// with 5,000 clouds, beside a plain loop that moves as many x positions in a float array and replaces the
// oldest one. The clouds' renderers are filed with the draw grid, as in the game, so a frame pays what a
// move tells them; a second frame also draws through a camera beside the sky, as the next draw does: the
// grid's filing of what moved, the renderers it hands back and their test against the frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "engine/di/container.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/data/flight_settings.hpp"
#include "game/data/game_settings.hpp"
#include "game/world/map/views/world_effect_pools.hpp"
#include "game/world/map/views/world_effect_views.hpp"
#include "game/world/settlements/objects/cloud_system.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"

namespace {

using namespace terrarch;

class Map final : public data::IMapSettings {
  public:
    const data::MapSetting& MapSetting() const override { return setting; }
    data::MapSetting setting{128, 128};
};

class HalfRandom final : public ecs::core::IRandomProvider {
  public:
    float Value() const override { return 0.5f; }
    std::int32_t Range(std::int32_t min, std::int32_t max) const override { return min + (max - min) / 2; }
    std::int32_t Range(std::int32_t max) const override { return max / 2; }
    std::int16_t Range(std::int16_t max) const override { return static_cast<std::int16_t>(max / 2); }
    float Range(float min, float max) const override { return (min + max) / 2; }
    float Range(float max) const override { return max / 2; }
    engine::scene::Vector2 GetVector2() const override { return {}; }
};

const engine::scene::Template kCloud{
    "Cloud", [](engine::scene::GameObject& root) {
        auto& picture = root.AddComponent<world::map::Impls::CloudRenderer>();
        auto& shadow = root.GetScene()
                           .CreateObject("Shadow", &root.GetTransform())
                           .AddComponent<world::map::Impls::CloudRenderer>();
        root.AddComponent<world::map::Impls::CloudView>(picture, shadow);
    }};

/// 128 × 128 tiles and N = 40: a speed of 4 gives 640 clouds, 0.512 gives 5,000.
float SpeedFor(std::int64_t clouds) { return clouds == 640 ? 4.0f : 0.512f; }

/// A frame of the cloud system with its renderers filed with the draw grid, as a camera's first draw files
/// them in the game, so that every move tells the renderers whatever they need to know. With `draw` the
/// frame ends with a camera's draw beside the sky, as the next draw does: it files what moved again, and
/// every renderer the grid hands back is asked to draw and finds itself out of the frame.
void CloudFrames(benchmark::State& state, bool draw) {
    engine::scene::Scene scene;
    engine::di::Container container;
    world::map::Impls::CloudPool pool(container, scene, kCloud, "clouds", world::map::Impls::CloudPool::kSceneCapacity);
    pool.Initialize();
    const auto sprites = core::PixelSpriteCatalogue::LoadFolder(core::PixelSpriteCatalogue::DefaultFolder());
    data::Impls::CloudDatabase table({"view_cloud", {"cloud_0", "cloud_1", "cloud_2"}, SpeedFor(state.range(0)), 40.0f});
    Map map;
    HalfRandom random;
    ecs::core::test::ManualTime time;
    world::settlements::CloudSystem system(time, pool, table, map, random, sprites);
    system.Initialize();
    if (system.MaxCloud() != state.range(0)) state.SkipWithError("unexpected cloud count");
    time.delta = system.SpawnTime();
    // a view beside the sky: the grid files every renderer and hands back only those that every view
    // visits (those it cannot file by their bounds)
    auto& eye = scene.CreateObject("Camera");
    eye.GetTransform().SetPosition({-1.0e6f, -1.0e6f, -10.0f});
    auto& camera = eye.AddComponent<engine::render::OrthographicCamera>(64, 64);
    camera.SetClearsFrame(false);  // the frame's fill is no cost of the clouds
    engine::render::SoftwareRenderer target(64, 64);
    camera.Render(target);
    for (auto _ : state) {
        time.time += system.SpawnTime() * 1.01f;  // one spawn and one despawn every frame
        system.Update();
        benchmark::DoNotOptimize(system.Clouds().back());
        if (draw) {
            camera.Render(target);
            benchmark::DoNotOptimize(target.Frame().Data());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CloudSystemFrame(benchmark::State& state) {
    CloudFrames(state, false);
}

void BM_CloudSystemFrameAndDraw(benchmark::State& state) {
    CloudFrames(state, true);
}

// The plain frame on its own cache line: where the linker happened to put the loop changed its time by
// half from one build to the next, other code moving around it.
[[gnu::noinline, gnu::aligned(64)]] void PlainCloudStep(std::vector<float>& x, std::vector<float>& y,
                                                         std::size_t& oldest, float step) {
    x[oldest] = -96.0f;  // the oldest leaves, a new one enters in its slot
    y[oldest] = 64.0f;
    oldest = (oldest + 1) % x.size();
    for (float& v : x)
        v += step;
}

void BM_PlainCloudFrame(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> x(count, 0.0f);
    std::vector<float> y(count, 64.0f);
    std::size_t oldest = 0;
    const float step = 0.5f;
    for (auto _ : state) {
        PlainCloudStep(x, y, oldest, step);
        benchmark::DoNotOptimize(x.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_CloudSystemFrame)->Arg(640)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CloudSystemFrameAndDraw)->Arg(640)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainCloudFrame)->Arg(640)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return terrarch::bench::RunWithRatios(argc, argv, {{"CloudSystemFrame", "BM_CloudSystemFrame", "BM_PlainCloudFrame", 5},
                                                     // what the game pays in all: the moves and the next draw
                                                     {"CloudSystemFrame and draw", "BM_CloudSystemFrameAndDraw",
                                                      "BM_PlainCloudFrame", 0}});
}
