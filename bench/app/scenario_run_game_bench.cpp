// One scenario's start as the scenario program runs it: the harness's RunGame (Splash, the menu, a press
// on "Classic_Button", until the tool panel shows and the loading cover is hidden) on the runner's virtual
// clock, set-up and tear-down included; then 150 undrawn frames of the started world, which are most of
// a scenario's frames (only a failure draws): the frame's own work, and the runner's whole frame with its
// checks and the wall-time pacing of saving frames. The seed is 42, the world the frame budget names.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "bench/ratio_reporter.hpp"
#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/scenario/scenario_runner.hpp"
#include "game/persistence/world/progress_interfaces.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/game_test.hpp"

namespace {

using namespace terrarch;
using Clock = std::chrono::steady_clock;
using engine::scenario::Routine;

constexpr int kSteadyFrames = 150;

struct Seen {
    double startMs = 0;
    std::int64_t startFrames = 0;
    double frameMs = 0;
    double wallFrameMs = 0;
    int savingFrames = 0;
};
Seen gSeen;

class RunGameOnce final : public scenarios::harness::AGameTest {
  public:
    Routine Body() {
        const Clock::time_point t0 = Clock::now();
        const std::int64_t f0 = Loop()->GetClock().FrameCount();
        co_yield scenarios::harness::TestUtils::RunGame();
        gSeen.startMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        gSeen.startFrames = Loop()->GetClock().FrameCount() - f0;
        // the frame's own work, from its first phase to its last: not the runner's pacing to wall time
        // while a save is in flight
        Clock::time_point begun;
        double workSeconds = 0;
        auto& progress = scenarios::harness::TestUtils::Get<persistence::IProgressService>();
        auto begin = Loop()->On(engine::app::Phase::BeginFrame, [&begun] { begun = Clock::now(); });
        auto end = Loop()->On(engine::app::Phase::EndOfFrame, [&] {
            workSeconds += std::chrono::duration<double>(Clock::now() - begun).count();
            if (progress.IsSaveInProgress()) ++gSeen.savingFrames;
        });
        const Clock::time_point t1 = Clock::now();
        co_yield scenarios::harness::TestUtils::SkipFrames(kSteadyFrames);
        gSeen.wallFrameMs =
            std::chrono::duration<double, std::milli>(Clock::now() - t1).count() / kSteadyFrames;
        begin.Dispose();
        end.Dispose();
        gSeen.frameMs = workSeconds * 1e3 / kSteadyFrames;
    }
};

void BM_HarnessRunGame(benchmark::State& state) {
    ::setenv("TERRARCH_SCENARIO_SEED", "42", 1);
    engine::scenario::ScenarioInfo info;
    info.className = "RunGameOnce";
    info.methodName = "Body";
    info.make = [] { return std::make_unique<RunGameOnce>(); };
    info.run = [](engine::scenario::ScenarioFixture& f) { return static_cast<RunGameOnce&>(f).Body(); };
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    double runMs = 0, startMs = 0, frameMs = 0, startFrames = 0, savingFrames = 0, wallFrameMs = 0;
    for (auto _ : state) {
        gSeen = {};
        const auto result = engine::scenario::RunScenario(info, {});
        if (!result.passed) {
            state.SkipWithError(result.message.c_str());
            return;
        }
        runMs += static_cast<double>(result.wallMs);
        startMs += gSeen.startMs;
        startFrames += static_cast<double>(gSeen.startFrames);
        frameMs += gSeen.frameMs;
        savingFrames += gSeen.savingFrames;
        wallFrameMs += gSeen.wallFrameMs;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["run_ms"] = runMs / runs;  // set-up, the start, the steady frames, tear-down
    state.counters["start_ms"] = startMs / runs;
    state.counters["start_frames"] = startFrames / runs;
    state.counters["undrawn_frame_ms"] = frameMs / runs;
    // the runner's whole frame: its checks, the frame, the routine's step and the pacing of saving frames
    state.counters["scenario_frame_ms"] = wallFrameMs / runs;
    state.counters["saving_frames"] = savingFrames / runs;  // of the steady ones: paced to wall time
}
// fixed iterations: each one starts the whole game
BENCHMARK(BM_HarnessRunGame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    using terrarch::bench::Goal;
    // the goals are the scenario budget's figures for the ci build (other builds stay well inside): a
    // start 2.5 s and an undrawn frame 1.1 ms; 215 starts and 150,000 frames in 15 min of CPU leave a
    // runner's frame 2.4 ms
    return terrarch::bench::RunWithGoals(
        argc, argv, {},
        {Goal::AtMost("a scenario's start (RunGame)", "BM_HarnessRunGame", "start_ms", 2500, "ms"),
         Goal::AtMost("an undrawn frame of the started world", "BM_HarnessRunGame", "undrawn_frame_ms", 1.1,
                      "ms"),
         Goal::AtMost("a frame as the runner runs it", "BM_HarnessRunGame", "scenario_frame_ms", 2.4, "ms")});
}
