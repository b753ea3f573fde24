// The plant density test over 1,000, 10,000 and 50,000 plants of one spread kind, and the first frame of a
// 256 × 256 game world (generation's plants placed, configured and shown), each beside a plain loop over
// flat arrays doing the same counting or the same per-plant writes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "game/app/game_scene.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "game/data/static_databases.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/world/settlements/objects/plant_service_impl.hpp"

namespace terrarch::bench {
namespace {

using data::EObjectType;
using ecs::generated::GameEntity;

constexpr std::int32_t kSeed = 42;
// Sizes the baseline's tile arrays and must match the 256 that WideWorldData writes into the
// settings.
constexpr int kSide = 256;

/// The shipped tables with a 256 × 256 map, in a scratch folder.
std::filesystem::path WideWorldData() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "terrarch-bench-plants-data";
    // Clearing the folder first means the copy starts from the shipped values; a leftover file
    // already widened to 256 would not contain the keys searched for below.
    std::filesystem::remove_all(folder);
    std::filesystem::copy(data::DefaultDataFolder(), folder, std::filesystem::copy_options::recursive);
    const std::filesystem::path settings = folder / "game_settings.json";
    std::ifstream in(settings);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the same file is opened for writing below.
    in.close();
    for (const std::string key : {"\"width\": 128", "\"height\": 128"}) {
        const auto at = text.find(key);
        // Stops the run when the settings are worded differently, down to the spacing, instead of
        // quietly measuring a map of another size.
        if (at == std::string::npos) throw std::runtime_error("game_settings.json: no " + key + " to widen");
        // The last three characters of the key are the number, so only they are replaced: "width":
        // 128 becomes "width": 256.
        text.replace(at + key.size() - 3, 3, "256");
    }
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a scene can read it.
    std::ofstream(settings) << text;
    return folder;
}

std::filesystem::path Prefs() {
    const std::filesystem::path prefs = std::filesystem::temp_directory_path() / "terrarch-bench-plants-prefs";
    std::filesystem::remove_all(prefs);  // an earlier run's autosave would replace the seeded world
    // Has to follow the removal, which would otherwise delete what it writes.
    app::testing::WritePastTutorial(prefs);  // the world of the seed, not the tutorial's
    return prefs;
}

/// A started scene whose world holds `count` bushes of the Bush spread kind spread over the map.
struct DensityWorld {
    // Declared before the scene, which is built on it, so that members being destroyed in reverse
    // order takes the scene down first.
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    std::unique_ptr<app::testing::GameSceneFixture> scene;
    // Borrowed from the scene's container, not owned here.
    world::settlements::Impls::PlantService* service = nullptr;

    explicit DensityWorld(int count) {
        // Seeded before the scene is built, so that each plant count starts from the same random
        // state.
        engine::app::Random::InitState(kSeed);
        scene = std::make_unique<app::testing::GameSceneFixture>(loop, data::DefaultDataFolder(), Prefs());
        auto& c = scene->Container();
        // The cast to a reference throws std::bad_cast if the container resolves the interface to
        // another implementation.
        service = &dynamic_cast<world::settlements::Impls::PlantService&>(c.Resolve<world::settlements::IPlantService>());
        auto& game = c.Resolve<ecs::core::IGameUtils>();
        for (int i = 0; i < count; ++i) {
            // Both factors are odd, so x and y each run through all 128 values, and the pair
            // repeats every 128 plants: i = 1 gives (97, 61), and so does i = 129. A larger count
            // therefore puts more bushes on the same positions.
            const core::Vector2Short at(static_cast<std::int16_t>((i * 97) % 128), static_cast<std::int16_t>((i * 61) % 128));
            game.CreatePlant(EObjectType::Bush, at).IsBushSpread(true);
        }
    }
};

void BM_DensityTest(benchmark::State& state) {
    DensityWorld world(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        // The tile asked about changes with each call, (0, 0), (1, 7), (2, 14) and so on, so the
        // time covers many places on the map.
        const core::Vector2Short at(static_cast<std::int16_t>(i % 128), static_cast<std::int16_t>((i * 7) % 128));
        benchmark::DoNotOptimize(world.service->CanSpreadPlant(EObjectType::Bush, at));
        ++i;
    }
    // Counts the plants in the world, not the calls, so the rate compares directly with the
    // baseline, which visits each plant.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DensityTest)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_Baseline_DensityTest(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> xs(count), ys(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The same position formulas as in DensityWorld, so both sides count over the same layout.
        xs[i] = static_cast<float>((i * 97) % 128);
        ys[i] = static_cast<float>((i * 61) % 128);
    }
    int k = 0;
    for (auto _ : state) {
        const float x = static_cast<float>(k % 128), y = static_cast<float>((k * 7) % 128);
        int n = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const float dx = xs[i] - x, dy = ys[i] - y;
            // Squared distance up to and including 3 tiles: an offset of (3, 0) gives 9 and
            // counts, (3, 1) gives 10 and doesn't.
            n += dx * dx + dy * dy <= 9.0f ? 1 : 0;
        }
        benchmark::DoNotOptimize(n < 4);
        ++k;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Baseline_DensityTest)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

std::int64_t g_plants = 0;  // the plants of the first frame, for the baseline's count

void BM_FirstFrame256(benchmark::State& state) {
    const std::filesystem::path folder = WideWorldData();
    for (auto _ : state) {
        state.PauseTiming();
        // Seeding again for each iteration, with Prefs() clearing the saved state, lets the three
        // runs start from the same world.
        engine::app::Random::InitState(kSeed);
        engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
        auto scene = std::make_unique<app::testing::GameSceneFixture>(loop, folder, Prefs());
        state.ResumeTiming();
        // The only step that is timed; building the scene, counting its plants and tearing it down
        // happen while the clock is paused.
        loop.RunFrame();
        state.PauseTiming();
        // Read while the scene still exists, because the container goes with it.
        g_plants = static_cast<std::int64_t>(scene->Container().Resolve<ecs::core::IGameUtils>().PlantGroup()->size());
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["plants"] = static_cast<double>(g_plants);
    state.SetItemsProcessed(state.iterations() * g_plants);
}
BENCHMARK(BM_FirstFrame256)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The same plants as flat records: the tile test, the occupancy, health, level, sprite and view slot.
struct PlainPlant {
    std::int32_t type, health, level, sprite, view;
};

void BM_Baseline_FirstFrame256(benchmark::State& state) {
    // The count comes from BM_FirstFrame256, which is registered earlier; 6000 stands in when that
    // benchmark was filtered out and left it at 0.
    const std::int64_t plants = g_plants > 0 ? g_plants : 6000;
    std::vector<std::uint8_t> tiles(static_cast<std::size_t>(kSide) * kSide);
    // Gives tile types 0 to 6, with 0 on every seventh tile: i = 0, 1, 2, 7 give 0, 3, 6, 0. The
    // placing loop refuses type 0.
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i] = static_cast<std::uint8_t>((i * 31) % 7);
    std::vector<std::int32_t> occupant(tiles.size());
    std::vector<PlainPlant> made(static_cast<std::size_t>(plants));
    for (auto _ : state) {
        // Occupancy is wiped inside the timed loop, since otherwise the second iteration would
        // find its tiles taken and place nothing.
        std::fill(occupant.begin(), occupant.end(), 0);
        std::size_t n = 0;
        for (std::int64_t i = 0; i < plants; ++i) {
            // 9973 is odd and there are 65,536 tiles, so the first 65,536 plants each land on a
            // different tile, scattered across the array.
            const std::size_t tile = static_cast<std::size_t>(i * 9973) % tiles.size();
            if (tiles[tile] == 0 || occupant[tile] != 0 || n >= made.size()) continue;
            // Stored as i + 1 because 0 means a free tile.
            occupant[tile] = static_cast<std::int32_t>(i + 1);
            made[n++] = {tiles[tile], 10, 0, static_cast<std::int32_t>(i % 2), static_cast<std::int32_t>(n)};
        }
        benchmark::DoNotOptimize(made.data());
    }
    state.SetItemsProcessed(state.iterations() * plants);
}
BENCHMARK(BM_Baseline_FirstFrame256)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace terrarch::bench

int main(int argc, char** argv) {
    // Each entry gives a label, the measured benchmark and its baseline. The strings repeat the
    // registered function names, so renaming a function means changing its entry too.
    return terrarch::bench::RunWithRatios(
        argc, argv,
        {{"Density test", "BM_DensityTest", "BM_Baseline_DensityTest"},
         {"First frame 256", "BM_FirstFrame256", "BM_Baseline_FirstFrame256"}});
}
