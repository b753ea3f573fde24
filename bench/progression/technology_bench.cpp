// The technology hint's question and the achievements' hot path. GetTechnologyToLearn (asked on every coin
// change by the learn-technology hint) on the shipped Prehistoric tree with nothing learned and on a tree of
// 30 nodes (a binary tree under one root) with the root and its left half learned, so that the walk passes
// the learned half first, beside a loop over parent bitmasks doing the same search. Push<UseToolEvent> with
// the eighteen achievement strategies subscribed and the shipped table's 21 achievements tracked (the tool
// is one no level counts, so nothing completes), beside a loop over 21 plain counters. The heap
// allocations per call are counted after a warm-up call.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/services/technology_service.hpp"
#include "tests/game/core/allocation_counter.hpp"
#include "tests/game/persistence/fixed_technologies.hpp"
#include "tests/game/progression/achievement_test_support.hpp"
#include "tests/game/progression/technology_test_support.hpp"

namespace {

namespace data = terrarch::data;
namespace progression = terrarch::progression;
namespace testing = terrarch::progression::testing;
using data::EEraType;
using data::TechnologyId;

constexpr int kTreeNodes = 30;

/// Node k leads to 2k + 1 and 2k + 2 (ids are k + 1).
std::unique_ptr<data::Impls::TechnologyTreeDatabase> BinaryTree() {
    std::vector<testing::NodeOf> nodes;
    for (int k = 0; k < kTreeNodes; ++k) {
        std::vector<std::int32_t> children;
        for (const int child : {2 * k + 1, 2 * k + 2})
            if (child < kTreeNodes) children.push_back(child + 1);
        nodes.push_back({k + 1, {512.0f * static_cast<float>(k), 0.0f}, children});
    }
    return testing::Trees({testing::HumanGraph(EEraType::Prehistoric, nodes)});
}

/// Whether node k lies under node 1 (the root's left child), or is node 1.
bool InLeftHalf(int k) {
    while (k > 1)
        k = (k - 1) / 2;
    return k == 1;
}

void MeasureSuggestion(benchmark::State& state, const data::ITechnologyTreeDatabase& trees,
                       terrarch::persistence::ITechnologiesState& learned) {
    const data::Impls::TechnologyDatabase technologies({});
    const progression::Impls::TechnologyService service(learned, trees, technologies, {});
    benchmark::DoNotOptimize(service.GetTechnologyToLearn());  // warm-up
    const terrarch::testing::ThreadAllocationScope allocations;
    for (auto _ : state)
        benchmark::DoNotOptimize(service.GetTechnologyToLearn());
    state.counters["allocs/call"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}

void BM_SuggestShippedTree(benchmark::State& state) {
    const auto trees = testing::Shipped<data::Impls::TechnologyTreeDatabase>();
    terrarch::persistence::testing::FixedTechnologies nothingLearned;
    MeasureSuggestion(state, *trees, nothingLearned);
}

void BM_SuggestHalfLearnedTree(benchmark::State& state) {
    const auto trees = BinaryTree();
    terrarch::persistence::testing::FixedTechnologies halfLearned;
    for (int k = 0; k < kTreeNodes; ++k)
        if (k == 0 || InLeftHalf(k)) halfLearned.learned.push_back(TechnologyId(k + 1));
    MeasureSuggestion(state, *trees, halfLearned);
}

/// The same search on plain data: nodes in the tree's order, each with the bitmask of its parents.
void BM_ParentBitmasks(benchmark::State& state) {
    std::vector<int> order;  // post-order, as the tree lists its nodes
    const auto visit = [&](auto&& self, int k) -> void {
        if (k >= kTreeNodes) return;
        self(self, 2 * k + 1);
        self(self, 2 * k + 2);
        order.push_back(k);
    };
    visit(visit, 0);
    std::vector<std::uint32_t> parents;
    for (const int k : order)
        parents.push_back(k == 0 ? 0u : 1u << ((k - 1) / 2));
    std::uint32_t learned = 1u;
    for (int k = 1; k < kTreeNodes; ++k)
        if (InLeftHalf(k)) learned |= 1u << k;
    for (auto _ : state) {
        benchmark::DoNotOptimize(learned);
        int found = -1;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (learned & (1u << order[i])) continue;
            if ((parents[i] & ~learned) != 0) continue;
            found = order[i];
            break;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations());
}

void SetHumanUse(progression::Events::UseToolEvent& e) {
    e.Set(data::EToolType::Human);
}

void BM_PushUseToolToAchievements(benchmark::State& state) {
    auto table = testing::Shipped<data::Impls::AchievementDatabase>();
    auto objects = testing::Shipped<data::Impls::ObjectParametersDatabase>();
    terrarch::engine::di::SignalBus bus;
    bus.DeclareSignal<terrarch::core::SignalCoinChange>();
    testing::AllAchievementStrategies all(*table, bus, *objects);
    std::vector<std::shared_ptr<progression::Achievement>> tracked;
    for (const data::AchievementVariablesVo& row : table->Achievements()) {
        tracked.push_back(testing::NewAchievement(row.type));
        all.Of(row.levels.front().strategyType).Initialize(tracked.back());
    }
    all.Start();
    progression::GameEventService::Push<progression::Events::UseToolEvent>(SetHumanUse);  // warm-up
    const terrarch::testing::ThreadAllocationScope allocations;
    for (auto _ : state)
        progression::GameEventService::Push<progression::Events::UseToolEvent>(SetHumanUse);
    state.counters["allocs/push"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}

struct PlainAchievementCounter {
    std::int32_t kind;  // the strategy type
    std::int32_t tool;
    std::int32_t progress;
    std::int32_t target;
    bool done;
};

/// The same work on plain data: the counters of the tool kind whose tool matches add one and are tested.
void BM_PlainAchievementCounters(benchmark::State& state) {
    std::vector<PlainAchievementCounter> counters;
    for (int i = 0; i < 21; ++i)
        counters.push_back({i % 18, static_cast<std::int32_t>(data::EToolType::PlantSeeds), 0, 10, false});
    std::int32_t kind = 12;  // UseTool
    std::int32_t tool = static_cast<std::int32_t>(data::EToolType::Human);
    for (auto _ : state) {
        benchmark::DoNotOptimize(kind);
        benchmark::DoNotOptimize(tool);
        for (PlainAchievementCounter& c : counters) {
            if (c.kind != kind || c.tool != tool) continue;
            ++c.progress;
            c.done = c.progress >= c.target;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_SuggestShippedTree);
BENCHMARK(BM_SuggestHalfLearnedTree);
BENCHMARK(BM_ParentBitmasks);
BENCHMARK(BM_PushUseToolToAchievements);
BENCHMARK(BM_PlainAchievementCounters);

}  // namespace

int main(int argc, char** argv) {
    return terrarch::bench::RunWithRatios(
        argc, argv,
        {{"SuggestShippedTree", "BM_SuggestShippedTree", "BM_ParentBitmasks"},
         {"SuggestHalfLearnedTree", "BM_SuggestHalfLearnedTree", "BM_ParentBitmasks"},
         {"PushUseToolToAchievements", "BM_PushUseToolToAchievements", "BM_PlainAchievementCounters"}});
}
