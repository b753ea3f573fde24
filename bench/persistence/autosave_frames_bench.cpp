// The cost of one autosave to the frames around it: 300 frames of the real game scene (seed 42, headless,
// drawn as the program draws them), once with the autosave falling among them and once with none, and
// the median, p99 and longest frame of each, and the allocations of the 300 frames on the main thread and
// on the others: the two runs' difference is what the autosave allocates on each. The capture runs on the
// main thread in the frame it falls in; the conversion runs on its worker and the write on the file-work
// thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/app/random.hpp"
#include "engine/render/software_renderer.hpp"
#include "game/app/game_scene.hpp"
#include "game/data/static_databases.hpp"
#include "game/persistence/world/progress_interfaces.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace {

using namespace terrarch;
using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 960, kScreenHeight = 640;
constexpr std::int32_t kSeed = 42;
constexpr int kWarmUpFrames = 60;
constexpr int kMeasuredFrames = 300;
// 60 frames a second: the autosave comes every 300 frames, so frames 61 to 360 hold exactly one, at 300
constexpr double kFrameSeconds = 1.0 / 60.0;

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

void RunFrames(benchmark::State& state, bool withAutosave) {
    for (auto _ : state) {
        engine::app::Random::InitState(kSeed);
        engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
        loop.SetVirtualFrameSeconds(kFrameSeconds);
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / "terrarch-bench-autosave";
        std::filesystem::remove_all(folder);
        app::testing::WritePastTutorial(folder);
        {
            app::testing::GameSceneFixture game(loop, data::DefaultDataFolder(), folder);
            // the crash flag refuses every autosave: the run without one
            if (!withAutosave)
                engine::app::Log::Exception(std::runtime_error("bench: no autosave in this run"));
            engine::render::SoftwareRenderer screen(kScreenWidth, kScreenHeight);
            for (int i = 0; i < kWarmUpFrames; ++i) {
                loop.RunFrame();
                game.Render(screen);
            }
            auto& progress = game.Container().Resolve<persistence::IProgressService>();
            std::vector<double> frameMs;
            frameMs.reserve(kMeasuredFrames);
            int savingFrames = 0;
            long mainAllocations = 0;
            const terrarch::testing::AllocationScope everyThread;
            for (int i = 0; i < kMeasuredFrames; ++i) {
                const Clock::time_point start = Clock::now();
                const terrarch::testing::ThreadAllocationScope frame;
                loop.RunFrame();
                game.Render(screen);
                mainAllocations += frame.Count();
                frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                savingFrames += progress.IsSaveInProgress() ? 1 : 0;
                benchmark::DoNotOptimize(screen.Frame().Data());
            }
            state.counters["p50_ms"] = Percentile(frameMs, 0.50);
            state.counters["p99_ms"] = Percentile(frameMs, 0.99);
            state.counters["max_ms"] = *std::max_element(frameMs.begin(), frameMs.end());
            // frames after which the save was still in flight
            state.counters["saving_frames"] = savingFrames;
            // the frames on the main thread, drawing included, and what the other threads did meanwhile: the
            // conversion and the write
            state.counters["main_allocs"] = static_cast<double>(mainAllocations);
            state.counters["other_allocs"] = static_cast<double>(everyThread.Count() - mainAllocations);
        }
        // only once the scene has ended: until then an autosave in flight writes and renames files there
        std::filesystem::remove_all(folder);
    }
}

void BM_FramesWithOneAutosave(benchmark::State& state) {
    RunFrames(state, true);
}
void BM_FramesWithoutAutosave(benchmark::State& state) {
    RunFrames(state, false);
}

BENCHMARK(BM_FramesWithOneAutosave)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_FramesWithoutAutosave)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
