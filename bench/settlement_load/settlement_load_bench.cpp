// The frame of the load world the development scenarios play (a 128 × 128 forest where five groups of 20
// humans found their settlements by themselves, after 30 s at time scale 10, the floods and the rain),
// played on at time scale 10 for the 900 frames of another 30 s of real time, as the scenario does; beside
// it the same world, the same steps, without a human. Each frame is timed from its first phase to its last
// (the runner's pacing of saving frames left out). A second run of the same world (the seed is the same, so
// are the frames) is sampled every kSampleMicros on the main thread to split the frame into the settlement
// bot, path finding and the automata, by the source file of the innermost frame of the stack that lies in
// one of them (a path search the bot asks for counts as paths); its times are not used.
//
// One benchmark iteration is a whole scenario run (about 2,500 frames); its reported time is the median
// frame, so the closing ratio is the loaded frame's median over the empty world's. The cost per unit-frame
// is the mean frame over the mean of the units on the map; the extra one is that less the empty world's
// mean frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/frame_shares.hpp"
#include "bench/ratio_reporter.hpp"
#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/scenario/scenario_runner.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/scenarios/harness/driver.hpp"
#include "game/scenarios/harness/world.hpp"
#include "game/scenarios/world/settlements_development.hpp"

namespace {

using namespace terrarch;
using Clock = std::chrono::steady_clock;
using engine::scenario::Routine;

constexpr float kMeasuredRealSeconds = 30;  // the scenario's last stretch, 900 frames
constexpr long kSampleMicros = 100;
constexpr std::size_t kSampleCapacity = 60000;

const std::vector<bench::CodeArea> kAreas{
    {"paths", {"game/world/units/movement/path_"}},
    {"bot", {"game/world/settlements/bot/"}},
    {"automata", {"game/world/map/automata/"}},
};

struct Measured {
    std::vector<double> frameUs;
    std::int64_t unitsBefore = 0, unitsAfter = 0, settlements = 0;
    std::int64_t unitFrames = 0;  // the units on the map summed over the measured frames
    bool sample = false;          // asked for: the run is sampled
    bool sampling = false;        // the sampler ran
    bench::FrameShareSampler::Shares shares;
};

std::int64_t UnitsOnMap() {
    auto list = scenarios::harness::TestUtils::Get<ecs::core::IGameUtils>().UnitsOnMapGroup();
    return static_cast<std::int64_t>(list.List().size());
}

class LoadWorldFrames final : public scenarios::settlements::ALoadWorldTest {
  public:
    LoadWorldFrames(int humansPerSite, Measured& out) : humansPerSite_(humansPerSite), out_(out) {}

    Routine Body() {
        co_yield SettleAndFlood(humansPerSite_);
        scenarios::harness::TestUtils::SetTimeScale(10);
        out_.unitsBefore = UnitsOnMap();
        bench::FrameShareSampler sampler(kSampleMicros, kSampleCapacity);
        out_.frameUs.reserve(1024);
        Clock::time_point begun;
        auto begin = Loop()->On(engine::app::Phase::BeginFrame, [&] {
            sampler.InFrame(true);
            begun = Clock::now();
        });
        auto end = Loop()->On(engine::app::Phase::EndOfFrame, [&] {
            out_.frameUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begun).count());
            sampler.InFrame(false);
            out_.unitFrames += UnitsOnMap();  // after the frame's time is taken
        });
        if (out_.sample) out_.sampling = sampler.Start();
        co_yield engine::scenario::WaitForSecondsRealtime{kMeasuredRealSeconds};
        sampler.Stop();
        begin.Dispose();
        end.Dispose();
        out_.unitsAfter = UnitsOnMap();
        out_.settlements = static_cast<std::int64_t>(scenarios::harness::TestUtils::GetSettlements().size());
        if (out_.sampling) out_.shares = sampler.Resolve(kAreas);
    }

  private:
    int humansPerSite_;
    Measured& out_;
};

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

double gEmptyMeanUs = 0;  // the world without units, when it ran first

/// One run of the load world; false with `error` when it fails or measures no frame.
bool Play(int humansPerSite, Measured& measured, std::string& error) {
    engine::scenario::ScenarioInfo info;
    info.className = "LoadWorldFrames";
    info.methodName = "Body";
    info.limitMs = 300000;
    info.make = [&] { return std::make_unique<LoadWorldFrames>(humansPerSite, measured); };
    info.run = [](engine::scenario::ScenarioFixture& f) { return static_cast<LoadWorldFrames&>(f).Body(); };
    const auto result = engine::scenario::RunScenario(info, {});
    if (!result.passed)
        error = result.message;
    else if (measured.frameUs.empty())
        error = "no frame measured";
    return error.empty();
}

void RunLoadWorld(benchmark::State& state, int humansPerSite) {
    auto quiet = engine::app::Log::AddSink([](engine::app::LogLevel, std::string_view) {});
    for (auto _ : state) {
        Measured measured, sampled;
        sampled.sample = true;
        std::string error;
        if (!Play(humansPerSite, measured, error) || !Play(humansPerSite, sampled, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const double p50 = Percentile(measured.frameUs, 0.5);
        const double p99 = Percentile(measured.frameUs, 0.99);
        double sum = 0;
        for (const double us : measured.frameUs)
            sum += us;
        const double mean = sum / static_cast<double>(measured.frameUs.size());
        state.SetIterationTime(p50 * 1e-6);
        state.counters["frames"] = static_cast<double>(measured.frameUs.size());
        state.counters["p50_us"] = p50;
        state.counters["p99_us"] = p99;
        state.counters["mean_us"] = mean;
        state.counters["units_start"] = static_cast<double>(measured.unitsBefore);
        state.counters["units_end"] = static_cast<double>(measured.unitsAfter);
        state.counters["settlements_end"] = static_cast<double>(measured.settlements);
        if (measured.unitFrames > 0) {
            // the humans reach the end of their lives in the stretch's last seconds, so the frame is
            // divided by the units on the map frame by frame: the measured time over the unit-frames
            const double units =
                static_cast<double>(measured.unitFrames) / static_cast<double>(measured.frameUs.size());
            state.counters["units_mean"] = units;
            state.counters["us_per_unit_frame"] = mean / units;
            if (gEmptyMeanUs > 0) state.counters["extra_us_per_unit_frame"] = (mean - gEmptyMeanUs) / units;
        } else {
            gEmptyMeanUs = mean;
        }
        if (sampled.sampling && sampled.shares.samples > 0) {
            const auto samples = static_cast<double>(sampled.shares.samples);
            state.counters["samples"] = samples;
            for (const auto& [area, n] : sampled.shares.byArea)
                state.counters[area + "_pct"] = 100.0 * static_cast<double>(n) / samples;
            // where the rest goes, for the reader: the source folders of at least 3 % of the samples
            std::printf("%s, the rest by source folder:", humansPerSite > 0 ? "with units" : "without units");
            for (const auto& [folder, n] : sampled.shares.otherByFolder)
                if (static_cast<double>(n) >= 0.03 * samples)
                    std::printf(" %s %.1f %%", folder.c_str(), 100.0 * static_cast<double>(n) / samples);
            std::printf("\n");
        }
    }
}

void BM_LoadWorldFrameNoUnits(benchmark::State& state) {
    RunLoadWorld(state, 0);
}
void BM_LoadWorldFrame(benchmark::State& state) {
    RunLoadWorld(state, 20);
}

// the empty world first, for the loaded one's cost per unit above it; one iteration is a whole run
BENCHMARK(BM_LoadWorldFrameNoUnits)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWorldFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return terrarch::bench::RunWithRatios(
        argc, argv, {{"the load world's median frame", "BM_LoadWorldFrame", "BM_LoadWorldFrameNoUnits", 0}});
}
