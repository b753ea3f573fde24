// The start of the game scene, headless with seed 42 as `terrarch --headless --seed 42` starts it: the
// scene's objects, every installer's bindings and the container's start, in which every pool makes its
// stock and the world is generated. The baseline makes in a bare scene as many objects as the started
// game scene holds, each with nothing on it: what is left is the cost of the bindings, the injection,
// the views' components and the world.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <memory>

#include "bench/baseline_ratios.hpp"
#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/scene/scene.hpp"
#include "game/app/game_scene.hpp"
#include "game/data/static_databases.hpp"
#include "game/world/settlements/plant_factory.hpp"
#include "game/ecs/core/world_object_views.hpp"

namespace {

using namespace terrarch;

constexpr std::uint32_t kSeed = 42;

std::filesystem::path ScratchFolder() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "terrarch-bench-scene-start";
    std::filesystem::remove_all(folder);  // an earlier run's autosave would replace the seeded world
    std::filesystem::create_directories(folder);
    return folder;
}

/// How many objects a started game scene holds, counted once, through the scene of a plant view.
std::size_t GameSceneObjects() {
    static const std::size_t count = [] {
        engine::app::Random::InitState(kSeed);
        engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
        const std::filesystem::path folder = ScratchFolder();
        app::GameScene game(loop, data::DefaultDataFolder(), folder);
        auto& plants = game.Container().Resolve<world::settlements::IPlantViewPool>();
        world::settlements::PlantView* view = plants.Spawn();
        const std::size_t objects = view->GetGameObject().GetScene().ObjectCount();
        plants.Despawn(view);
        return objects;
    }();
    return count;
}

void BM_GameSceneStart(benchmark::State& state) {
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    const std::filesystem::path folder = ScratchFolder();
    for (auto _ : state) {
        engine::app::Random::InitState(kSeed);
        auto game = std::make_unique<app::GameScene>(loop, data::DefaultDataFolder(), folder);
        benchmark::DoNotOptimize(game.get());
        state.PauseTiming();
        game.reset();  // the scene's end is not its start
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_BareSceneObjects(benchmark::State& state) {
    const std::size_t objects = GameSceneObjects();
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    for (auto _ : state) {
        auto scene = std::make_unique<engine::scene::Scene>("Bare", &loop);
        for (std::size_t i = 0; i < objects; ++i) benchmark::DoNotOptimize(&scene->CreateObject("Object"));
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["objects"] = static_cast<double>(objects);
}

BENCHMARK(BM_GameSceneStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSceneObjects)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return terrarch::bench::RunWithBaselines(argc, argv, {{"BM_GameSceneStart", "BM_BareSceneObjects"}});
}
