// The start of a game: the game scene's build and container start (every pool made up front), and the
// whole menu-to-game chain from the Classic button to the closed loading window, in ms, each beside a
// baseline that makes as many bare scene objects as the game scene holds once started.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/di/container.hpp"
#include "engine/di/scene_context.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/app/game_scene.hpp"
#include "game/app/project_context.hpp"
#include "game/app/scene_service.hpp"
#include "game/app/start_up.hpp"
#include "game/core/scene_service.hpp"
#include "game/data/static_databases.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/platform/shell_services.hpp"
#include "game/ui/shell/loading_window.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace {

using namespace terrarch;
using Clock = std::chrono::steady_clock;
constexpr std::int32_t kSeed = 42;
constexpr int kChainFrameLimit = 120;

std::filesystem::path ScratchFolder() {
    const auto folder = std::filesystem::temp_directory_path() / "terrarch-bench-start-up";
    std::filesystem::remove_all(folder);  // an autosave would load a world instead of generating one
    app::testing::WritePastTutorial(folder);  // the world of the seed, not the tutorial's
    return folder;
}

/// The menu's links, headless: only logged.
void BindUrlOpener(engine::di::Container& c) {
    c.Bind<platform::IUrlOpener>()
        .FromMethod([](engine::di::Container&) { return std::make_unique<platform::SystemUrlOpener>(true); })
        .AsSingle();
}

std::size_t& GameObjects() {
    static std::size_t count = 0;  // objects of a started game scene, for the baselines
    return count;
}

void BM_GameSceneStart(benchmark::State& state) {
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    engine::scene::SceneManager scenes(loop);
    app::ProjectContext project(loop, scenes, data::DefaultDataFolder(), ScratchFolder(), BindUrlOpener);
    for (auto _ : state) {
        state.PauseTiming();
        engine::app::Random::InitState(kSeed);
        std::filesystem::remove_all(ScratchFolder());
        auto scene = std::make_unique<engine::scene::Scene>("Game", &loop);
        state.ResumeTiming();
        auto game = std::make_unique<app::GameScene>(*scene, project.Container());
        game->Context().Run();
        state.PauseTiming();
        GameObjects() = scene->ObjectCount();
        game.reset();
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(GameObjects());
}
BENCHMARK(BM_GameSceneStart)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MenuToGameChain(benchmark::State& state) {
    double seconds = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        engine::app::Random::InitState(kSeed);
        engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
        auto scenes = std::make_unique<engine::scene::SceneManager>(loop);
        app::ProjectContext project(loop, *scenes, data::DefaultDataFolder(), ScratchFolder(), BindUrlOpener);
        app::RegisterScenes(*scenes, project.Container());
        scenes->LoadSceneAsync(app::SceneService::kSplash, engine::scene::LoadSceneMode::Single);
        auto& loading = project.Container().Resolve<ui::framework::FullScreenView>().GetGameObject();
        for (int i = 0; i < kChainFrameLimit && (loading.ActiveSelf() || !scenes->GetSceneByName("Menu")); ++i)
            loop.RunFrame();
        // what the Classic button does, timed from the press to the closed loading window
        const Clock::time_point t0 = Clock::now();
        project.Container().Resolve<persistence::IGameModeService>().SetGameMode(persistence::EGameMode::Classic);
        project.Container().Resolve<core::ISceneService>().LoadGameFromMenu();
        int chainFrames = 0;
        while (chainFrames < kChainFrameLimit && loading.ActiveSelf()) {
            loop.RunFrame();
            ++chainFrames;
        }
        seconds += std::chrono::duration<double>(Clock::now() - t0).count();
        frames += chainFrames;
        if (loading.ActiveSelf()) state.SkipWithError("the chain did not end");
        scenes.reset();
        state.PauseTiming();
        std::filesystem::remove_all(ScratchFolder());
        state.ResumeTiming();
    }
    state.counters["chain_ms"] = benchmark::Counter(seconds * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["chain_frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MenuToGameChain)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The baseline: as many bare objects as the started game scene holds, made and destroyed.
void BM_BareSceneObjects(benchmark::State& state) {
    const std::size_t count = GameObjects() > 0 ? GameObjects() : 1;
    for (auto _ : state) {
        engine::scene::Scene scene("Bare");
        for (std::size_t i = 0; i < count; ++i) scene.CreateObject("Object");
        benchmark::DoNotOptimize(scene.ObjectCount());
    }
    state.counters["objects"] = static_cast<double>(count);
}
BENCHMARK(BM_BareSceneObjects)->Unit(benchmark::kMillisecond);

}  // namespace
