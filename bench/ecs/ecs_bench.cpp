// Entity iteration and component churn through the generated accessors, each beside a plain loop over a
// std::vector of structs holding the same data; the ratios are printed after the runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/ecs/bench_context.hpp"

namespace {

using namespace terrarch::bench;

constexpr int kEntities = 100000;

struct Plain {
    float px, py, vx, vy;
};

// Two-component group over 100 000 entities (every third one also lacks Velocity, so the group is a
// real subset): sum the positions advanced by the velocities.
void BM_EcsGroupIterate(benchmark::State& state) {
    BenchContext context;
    for (int i = 0; i < kEntities; ++i) {
        BenchEntity& e = context.CreateEntity();
        e.AddPosition(float(i), 1.f);
        if (i % 3 != 0) e.AddVelocity(0.5f, 2.f);
    }
    auto& group = context.GetGroup(BenchMatcher::AllOf({BenchMatcher::Position(), BenchMatcher::Velocity()}));
    for (auto _ : state) {
        float sum = 0;
        for (BenchEntity* e : group) {
            const auto& p = e->Position();
            const auto& v = e->Velocity();
            sum += p.X + v.X + p.Y + v.Y;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(group.Count()));
}

void BM_PlainGroupIterate(benchmark::State& state) {
    std::vector<Plain> data;
    for (int i = 0; i < kEntities; ++i) {
        if (i % 3 != 0) data.push_back({float(i), 1.f, 0.5f, 2.f});
    }
    for (auto _ : state) {
        float sum = 0;
        for (const Plain& d : data)
            sum += d.px + d.vx + d.py + d.vy;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(data.size()));
}

// Add, replace and remove one component on each of 100 000 entities, with a group over it kept current.
void BM_EcsAddReplaceRemove(benchmark::State& state) {
    BenchContext context;
    std::vector<BenchEntity*> entities;
    for (int i = 0; i < kEntities; ++i)
        entities.push_back(&context.CreateEntity());
    auto& group = context.GetGroup(BenchMatcher::Position());
    for (auto _ : state) {
        for (BenchEntity* e : entities)
            e->AddPosition(1.f, 2.f);
        for (BenchEntity* e : entities)
            e->ReplacePosition(3.f, 4.f);
        for (BenchEntity* e : entities)
            e->RemovePosition();
        benchmark::DoNotOptimize(group.Count());
    }
    state.SetItemsProcessed(state.iterations() * kEntities * 3);
}

void BM_PlainAddReplaceRemove(benchmark::State& state) {
    struct Position {
        float x, y;
    };
    std::vector<std::optional<Position>> slots(kEntities);
    for (auto _ : state) {
        for (auto& s : slots)
            s.emplace(Position{1.f, 2.f});
        for (auto& s : slots)
            s = Position{3.f, 4.f};
        for (auto& s : slots)
            s.reset();
        benchmark::DoNotOptimize(slots.data());
    }
    state.SetItemsProcessed(state.iterations() * kEntities * 3);
}

BENCHMARK(BM_EcsGroupIterate);
BENCHMARK(BM_PlainGroupIterate);
BENCHMARK(BM_EcsAddReplaceRemove);
BENCHMARK(BM_PlainAddReplaceRemove);

// Prints each run as usual and remembers its time, so that the ECS-to-plain ratios come last.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* name : {"GroupIterate", "AddReplaceRemove"}) {
        const auto ecs = reporter.times.find(std::string("BM_Ecs") + name);
        const auto plain = reporter.times.find(std::string("BM_Plain") + name);
        if (ecs != reporter.times.end() && plain != reporter.times.end() && plain->second > 0) {
            std::printf("%-18s ecs / plain = %.1f\n", name, ecs->second / plain->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
