// The real game scene's frame, headless with seed 42 as `terrarch --headless --seed 42` runs it: the time of
// a steady frame split into the systems (the frame loop's phases) and the drawing, and the heap allocations
// of each, counted by the tests' allocation counter, which replaces the global operator new of this program.
// Systems and drawing count the main thread's allocations only: the autosave writes its bytes on a work
// thread while the main thread goes on, and those show apart as `worker_allocs`.
// Frames in which the world makes things (a building placed, a unit born) allocate for the new entities and
// their views; `systems_alloc_frames` is the share of frames that allocated at all, so that a steady frame
// that allocates shows apart from those bursts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/render/software_renderer.hpp"
#include "game/app/game_scene.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "game/data/database_set.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace {

using namespace terrarch;
using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 960, kScreenHeight = 640;  // the program's screen
constexpr std::int32_t kSeed = 42;
constexpr int kWarmUpFrames = 60;  // past the start-up frames: what follows is a steady frame

void BM_GameFrame(benchmark::State& state) {
    engine::app::Random::InitState(kSeed);
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    // the player preferences go to a scratch folder, not the player's own
    const std::filesystem::path prefs = std::filesystem::temp_directory_path() / "terrarch-bench-game-frame";
    std::filesystem::remove_all(prefs);  // an earlier run's autosave would replace the seeded world
    std::filesystem::create_directories(prefs);
    app::testing::GameSceneFixture game(loop, data::DefaultDataFolder(), prefs);
    engine::render::SoftwareRenderer screen(kScreenWidth, kScreenHeight);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        loop.RunFrame();
        game.Render(screen);
    }
    double systemsSeconds = 0, drawSeconds = 0;
    long systemsAllocations = 0, drawAllocations = 0, allocatingFrames = 0;
    const terrarch::testing::AllocationScope everyThread;
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        {
            const terrarch::testing::ThreadAllocationScope systems;
            loop.RunFrame();
            systemsAllocations += systems.Count();
            allocatingFrames += systems.Count() > 0 ? 1 : 0;
        }
        const Clock::time_point t1 = Clock::now();
        {
            const terrarch::testing::ThreadAllocationScope drawing;
            game.Render(screen);
            drawAllocations += drawing.Count();
        }
        const Clock::time_point t2 = Clock::now();
        systemsSeconds += std::chrono::duration<double>(t1 - t0).count();
        drawSeconds += std::chrono::duration<double>(t2 - t1).count();
        benchmark::DoNotOptimize(screen.Frame().Data());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["systems_ms"] = systemsSeconds * 1e3 / frames;
    state.counters["draw_ms"] = drawSeconds * 1e3 / frames;
    state.counters["systems_allocs"] = static_cast<double>(systemsAllocations) / frames;
    state.counters["draw_allocs"] = static_cast<double>(drawAllocations) / frames;
    state.counters["worker_allocs"] =
        static_cast<double>(everyThread.Count() - systemsAllocations - drawAllocations) / frames;
    state.counters["systems_alloc_frames"] = static_cast<double>(allocatingFrames) / frames;
}

BENCHMARK(BM_GameFrame)->Unit(benchmark::kMillisecond);

}  // namespace
