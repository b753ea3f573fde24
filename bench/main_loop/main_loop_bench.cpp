// The main loop beside plain loops on the same data: one runner tick over a full table of systems, a
// frame's tile-change commands written, read and cleared, and a scheduler pass over pending tasks.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/ecs/core/bootstrap.hpp"
#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/scheduler_buffer.hpp"

namespace {

using namespace terrarch::ecs::core;
using terrarch::core::Vector2Short;

constexpr int kSystems = 174;    // rows of the registration table
constexpr int kCommands = 1000;  // tile changes of a busy frame
constexpr int kTasks = 1000;     // pending scheduled actions

// The body is a single increment, so the time of a tick is almost all dispatch, and the public
// count gives each call an effect that can be read afterwards.
class Counter final : public terrarch::engine::ecs::IUpdateSystem {
  public:
    void Update() override { ++count; }
    long count = 0;
};

// Each system is its own heap object, and the callers keep only raw pointers to them, so the
// returned vector must outlive whatever runs them.
std::vector<std::unique_ptr<Counter>> MakeSystems() {
    std::vector<std::unique_ptr<Counter>> systems;
    for (int i = 0; i < kSystems; ++i)
        systems.push_back(std::make_unique<Counter>());
    return systems;
}

void BM_RunnerTick(benchmark::State& state) {
    auto owned = MakeSystems();
    std::vector<terrarch::engine::ecs::ISystem*> systems;
    for (auto& s : owned)
        systems.push_back(s.get());
    // The runner is built once, outside the timed loop, from pointers into owned; owned is
    // declared first and so is destroyed after it.
    Bootstrap runner({}, systems, {}, {});
    for (auto _ : state)
        runner.Tick();
    benchmark::DoNotOptimize(owned.front()->count);
}
BENCHMARK(BM_RunnerTick);

void BM_Baseline_VirtualCallLoop(benchmark::State& state) {
    auto owned = MakeSystems();
    std::vector<terrarch::engine::ecs::IUpdateSystem*> systems;
    for (auto& s : owned)
        systems.push_back(s.get());
    // The calls go through the interface pointer, as the cost to compare is one indirect call per
    // system and nothing else.
    for (auto _ : state)
        for (auto* s : systems)
            s->Update();
    benchmark::DoNotOptimize(owned.front()->count);
}
BENCHMARK(BM_Baseline_VirtualCallLoop);

void BM_CommandsWriteReadClear(benchmark::State& state) {
    Impls::CommandsesBuffer buffer;
    for (auto _ : state) {
        for (int i = 0; i < kCommands; ++i)
            buffer.New<ChangeTile>().Set(Vector2Short(i, i), {}, {}, EReasonType::World, std::nullopt);
        // Reading one field of each command makes the read pass real work: positions 0 to 999 add
        // up to 499500 in each iteration.
        long sum = 0;
        auto holder = buffer.GetCommands<ChangeTile>();
        for (const ChangeTile& c : holder.Array())
            sum += c.TilePosition.x;
        holder.Dispose();
        buffer.Clear<ChangeTile>();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CommandsWriteReadClear);

void BM_Baseline_VectorWriteReadClear(benchmark::State& state) {
    // Declared outside the loop because clear() keeps the capacity: only the first iteration pays
    // for growth, and later ones write into memory already held.
    std::vector<ChangeTile> commands;
    for (auto _ : state) {
        for (int i = 0; i < kCommands; ++i)
            commands.emplace_back().Set(Vector2Short(i, i), {}, {}, EReasonType::World, std::nullopt);
        long sum = 0;
        for (const ChangeTile& c : commands)
            sum += c.TilePosition.x;
        commands.clear();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Baseline_VectorWriteReadClear);

// Nothing is due: the cost every frame pays while tasks wait.
void BM_SchedulerPassNoneDue(benchmark::State& state) {
    // The tasks are reached through static calls and outlive this function, which the library may
    // run several times while it settles on an iteration count. Without clearing at both ends,
    // each run would add another 1000 tasks to the pass.
    SchedulerTaskUtils::ClearAll();
    for (int i = 0; i < kTasks; ++i)
        SchedulerTask<ScheduledAction>::New().Set(1e9f, [] {});
    long ran = 0;
    for (auto _ : state)
        SchedulerTask<ScheduledAction>::RunDue(1.0f, [&](ScheduledAction&) { ++ran; });
    benchmark::DoNotOptimize(ran);
    SchedulerTaskUtils::ClearAll();
}
BENCHMARK(BM_SchedulerPassNoneDue);

void BM_Baseline_DueTimeScan(benchmark::State& state) {
    // With 1.0f as the current time the test 1.0f >= 1e9f fails for each entry, so ran stays 0 and
    // the loop is a pure scan over adjacent floats.
    std::vector<float> due(kTasks, 1e9f);
    long ran = 0;
    for (auto _ : state) {
        for (float d : due)
            if (1.0f >= d) ++ran;
        benchmark::DoNotOptimize(ran);
    }
}
BENCHMARK(BM_Baseline_DueTimeScan);

}  // namespace
