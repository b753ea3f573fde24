// Lifetimes: one update of the lifetime system over 10,000 pending lifetimes of which none is due, and
// 10,000 lifetimes created and all completed in one update, each beside a plain loop over a struct array
// that makes the same test.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/ratio_reporter.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/settlements/rules/lifetime_system.hpp"
#include "tests/game/ecs/core/runner_fixture.hpp"

namespace {

using terrarch::world::settlements::LifeTimeSystem;
using FixedTime = terrarch::ecs::core::test::ManualTime;

constexpr int kLifeTimes = 10000;

struct PlainLifeTime {
    // Points at a counter that belongs to the benchmark, so entries can be copied and dropped
    // without any cleanup.
    int* completions;
    float completeTime;
};

/// The plain form of the update: completes what is due by moving the last entry in.
void PlainUpdate(std::vector<PlainLifeTime>& pending, float now) {
    // The size is read again on each turn because entries leave during the pass. The order of the
    // survivors is not kept.
    for (std::size_t i = 0; i < pending.size();) {
        // A time equal to now counts as due; the create-and-complete run below relies on this,
        // with both at 0.
        if (pending[i].completeTime > now) {
            ++i;
            continue;
        }
        ++*pending[i].completions;
        // The index stays put after a removal so that the entry moved in is tested too: with only
        // A due in [A, B, C], C lands in slot 0 and is looked at next. A due entry in the last
        // slot is copied onto itself and then dropped.
        pending[i] = pending.back();
        pending.pop_back();
    }
}

void BM_LifeTimeScan(benchmark::State& state) {
    FixedTime time;
    LifeTimeSystem system(time);
    int completed = 0;
    // The arguments run from 100 to 10,099 and the clock is not touched in the timed loop.
    // Creating and subscribing stay outside the measurement.
    for (int i = 0; i < kLifeTimes; ++i)
        system.Create(100.0f + static_cast<float>(i)).Subscribe([&completed] { ++completed; });
    for (auto _ : state) {
        system.Update();
        benchmark::DoNotOptimize(completed);
    }
    state.SetItemsProcessed(state.iterations() * kLifeTimes);
}

void BM_PlainLifeTimeScan(benchmark::State& state) {
    int completed = 0;
    std::vector<PlainLifeTime> pending;
    for (int i = 0; i < kLifeTimes; ++i)
        pending.push_back({&completed, 100.0f + static_cast<float>(i)});
    float now = 0.0f;
    for (auto _ : state) {
        // Makes the compiler treat now as unknown, so the comparison can't be folded away. At 0
        // nothing is due, and each iteration tests the same 10,000 entries.
        benchmark::DoNotOptimize(now);
        PlainUpdate(pending, now);
        benchmark::DoNotOptimize(completed);
    }
    state.SetItemsProcessed(state.iterations() * kLifeTimes);
}

void BM_LifeTimeCreateAndComplete(benchmark::State& state) {
    FixedTime time;
    LifeTimeSystem system(time);
    int completed = 0;
    for (auto _ : state) {
        for (int i = 0; i < kLifeTimes; ++i)
            system.Create(0.0f).Subscribe([&completed] { ++completed; });
        system.Update();
        benchmark::DoNotOptimize(completed);
    }
    state.SetItemsProcessed(state.iterations() * kLifeTimes);
}

void BM_PlainLifeTimeCreateAndComplete(benchmark::State& state) {
    int completed = 0;
    std::vector<PlainLifeTime> pending;
    // Room for a full batch up front keeps reallocation out of the timing; pop_back leaves the
    // capacity in place for later iterations.
    pending.reserve(kLifeTimes);
    const float now = 0.0f;
    for (auto _ : state) {
        for (int i = 0; i < kLifeTimes; ++i)
            pending.push_back({&completed, now});
        // Empties the vector, since each entry's time equals now, so the next iteration starts
        // from nothing again.
        PlainUpdate(pending, now);
        benchmark::DoNotOptimize(completed);
    }
    state.SetItemsProcessed(state.iterations() * kLifeTimes);
}

BENCHMARK(BM_LifeTimeScan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainLifeTimeScan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LifeTimeCreateAndComplete)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainLifeTimeCreateAndComplete)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return terrarch::bench::RunWithRatios(
        argc, argv,
        {{"LifeTimeScan", "BM_LifeTimeScan", "BM_PlainLifeTimeScan"},
         {"LifeTimeCreateAndComplete", "BM_LifeTimeCreateAndComplete", "BM_PlainLifeTimeCreateAndComplete"}});
}
