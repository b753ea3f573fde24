// The era tasks as a tool's strokes reach them: one Push<UseToolEvent> or Push<UseToolOnSquareEvent> with
// the eighteen strategies subscribed and 0, 5 or 50 open tasks of the matching kind (none of which
// completes), beside a plain loop over an array of counters doing the same matching and adding. The heap
// allocations per push are counted after a warm-up push.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "tests/game/core/allocation_counter.hpp"
#include "tests/game/progression/era_task_test_support.hpp"

namespace {

namespace progression = terrarch::progression;
namespace testing = terrarch::progression::testing;
using terrarch::data::EEraTaskStrategy;
using terrarch::data::EEraTaskType;
using terrarch::data::EEraType;
using terrarch::data::EToolType;

constexpr int kMostTasks = 50;
constexpr std::int32_t kTarget = 2000000000;  // never reached: every task stays open

/// Prehistoric: 50 Human-tool tasks; Primal: 50 Fire-tile tasks.
std::unique_ptr<terrarch::data::Impls::EraTaskDatabase> Table() {
    std::vector<testing::TaskRow> uses;
    std::vector<testing::TaskRow> squares;
    const std::string count = std::to_string(kTarget);
    for (int i = 0; i < kMostTasks; ++i) {
        const auto type = static_cast<EEraTaskType>(i);
        uses.push_back({type, EEraTaskStrategy::UseTool, R"({"toolType":"Human","count":)" + count + "}"});
        squares.push_back(
            {type, EEraTaskStrategy::UseToolOnSquare, R"({"toolType":"Fire","count":)" + count + "}"});
    }
    return testing::MakeTable({uses, squares});
}

/// The strategies started with `open` tasks of `era` handed to the strategy of `kind`.
class OpenTasks {
  public:
    OpenTasks(EEraType era, EEraTaskStrategy kind, int open) : library_(all_.List()) {
        for (int i = 0; i < open; ++i) {
            tasks_.push_back(testing::NewTask(era, static_cast<EEraTaskType>(i)));
            library_.Get(kind)->Subscribe(tasks_.back());
        }
        all_.Start();
    }

  private:
    std::unique_ptr<terrarch::data::Impls::EraTaskDatabase> table_ = Table();
    testing::StrategyWorld world_;
    testing::AllStrategies all_{*table_, world_};
    progression::Impls::EraTaskStrategyLibrary library_;
    std::vector<std::shared_ptr<progression::EraTask>> tasks_;
};

void SetHumanUse(progression::Events::UseToolEvent& e) {
    e.Set(EToolType::Human);
}
void SetFireTiles(progression::Events::UseToolOnSquareEvent& e) {
    e.Set(EToolType::Fire, 1);
}

template <typename TEvent>
void MeasurePushes(benchmark::State& state, EEraType era, EEraTaskStrategy kind, void (*set)(TEvent&)) {
    OpenTasks open(era, kind, static_cast<int>(state.range(0)));
    progression::GameEventService::Push<TEvent>(set);  // warm-up
    const terrarch::testing::ThreadAllocationScope allocations;
    for (auto _ : state)
        progression::GameEventService::Push<TEvent>(set);
    state.counters["allocs/push"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}

void BM_PushUseTool(benchmark::State& state) {
    MeasurePushes<progression::Events::UseToolEvent>(state, EEraType::Prehistoric, EEraTaskStrategy::UseTool,
                                                     SetHumanUse);
}

void BM_PushUseToolOnSquare(benchmark::State& state) {
    MeasurePushes<progression::Events::UseToolOnSquareEvent>(state, EEraType::Primal,
                                                             EEraTaskStrategy::UseToolOnSquare, SetFireTiles);
}

struct PlainCounter {
    std::int32_t tool;
    std::int32_t progress;
    std::int32_t total;
    bool completed;
};

/// The same work on plain data: every counter of the tool adds the amount and is tested against its target.
void BM_PlainCounters(benchmark::State& state) {
    std::vector<PlainCounter> counters(static_cast<std::size_t>(state.range(0)),
                                       {static_cast<std::int32_t>(EToolType::Human), 0, kTarget, false});
    std::int32_t tool = static_cast<std::int32_t>(EToolType::Human);
    std::int32_t amount = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tool);
        benchmark::DoNotOptimize(amount);
        for (PlainCounter& c : counters) {
            if (c.tool == tool) c.progress += amount;
            if (c.progress >= c.total) c.completed = true;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_PushUseTool)->Arg(0)->Arg(5)->Arg(kMostTasks);
BENCHMARK(BM_PushUseToolOnSquare)->Arg(0)->Arg(5)->Arg(kMostTasks);
BENCHMARK(BM_PlainCounters)->Arg(0)->Arg(5)->Arg(kMostTasks);

}  // namespace

int main(int argc, char** argv) {
    return terrarch::bench::RunWithRatios(
        argc, argv, {{"PushUseTool", "BM_PushUseTool", "BM_PlainCounters"}, {"PushUseToolOnSquare", "BM_PushUseToolOnSquare", "BM_PlainCounters"}});
}
