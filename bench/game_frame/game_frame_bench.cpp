// The program's own frame, as `terrarch --headless --mode classic --seed 42` runs it: the splash, the menu,
// the Classic button pressed by the start-up watch, the game scene; then steady frames of the frame loop
// with the program's drawing (DrawFrame over every loaded scene, as main.cpp hooks it) on a 960 × 640
// screen, at 16 (the scenarios' map), 128 and 512 tiles a side (the shipped tables with the map's size
// changed). Reported: the
// frame split into the systems (the loop's phases) and the drawing, the main thread's heap allocations per
// frame and the share of frames that allocated at all, the work thread's (the autosave writes its bytes
// there), the start-up to the first game frame and the memory the started world holds. The menu at rest
// (no mode pressed) is measured the same way: its frame times 30 is the share of a core a resting window
// spends. A run that does not reach its scene fails, never reports the frames of another.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "bench/game_frame/program_run.hpp"
#include "bench/ratio_reporter.hpp"
#include "engine/app/random.hpp"
#include "game/app/options.hpp"
#include "game/app/scene_service.hpp"
#include "game/data/static_databases.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace {

using namespace terrarch;
using bench::Clock;
using bench::Program;

constexpr int kWarmUpFrames = 60;  // past the start-up frames: what follows is a steady frame

void BM_ProgramFrame(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::filesystem::path tables = bench::TablesOfSide(side);
    engine::app::Random::InitState(bench::kSeed);
    const double heapBefore = bench::HeapBytes();
    const Clock::time_point t0 = Clock::now();
    Program program(tables, app::PlayMode::Classic);
    if (!program.RunUntil(app::SceneService::kGame)) {
        state.SkipWithError("the game scene was not reached");
        return;
    }
    state.counters["startup_ms"] = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    const double tiles = static_cast<double>(side) * side;
    state.counters["heap_MB"] = (bench::HeapBytes() - heapBefore) / 1e6;
    state.counters["heap_B_per_tile"] = (bench::HeapBytes() - heapBefore) / tiles;
    state.counters["rss_MB"] = bench::ResidentBytes() / 1e6;
    bench::MeasureFrames(state, program, kWarmUpFrames);
}
// fixed iterations: the program starts once per run, and its start and memory are reported from that start
BENCHMARK(BM_ProgramFrame)->Arg(16)->Arg(128)->Arg(512)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_MenuAtRest(benchmark::State& state) {
    engine::app::Random::InitState(bench::kSeed);
    Program program(data::DefaultDataFolder(), std::nullopt);
    if (!program.RunUntil(app::SceneService::kMenu)) {
        state.SkipWithError("the menu was not reached");
        return;
    }
    bench::MeasureFrames(state, program, kWarmUpFrames);
}
BENCHMARK(BM_MenuAtRest)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

int main(int argc, char** argv) {
    using terrarch::bench::Goal;
    return terrarch::bench::RunWithGoals(
        argc, argv, {},
        {Goal::AtMost("program frame, 16²", "BM_ProgramFrame/16", "frame_ms", 2.0, "ms"),
         Goal::AtMost("program frame, 128²", "BM_ProgramFrame/128", "frame_ms", 2.0, "ms"),
         Goal::AtMost("program frame, 512²", "BM_ProgramFrame/512", "frame_ms", 2.5, "ms"),
         Goal::AtMost("allocations per frame, 128²", "BM_ProgramFrame/128", "allocs", 0, ""),
         Goal::AtMost("allocations per frame, 512²", "BM_ProgramFrame/512", "allocs", 0, ""),
         Goal::AtMost("start-up to the first game frame, 512²", "BM_ProgramFrame/512", "startup_ms", 300, "ms"),
         Goal::AtMost("heap per tile, 512²", "BM_ProgramFrame/512", "heap_B_per_tile", 300, "B"),
         Goal::AtMost("menu at rest, share of a core", "BM_MenuAtRest", "core_share_at_30fps", 0.05, "")});
}
