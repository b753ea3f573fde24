// Entity iteration and component churn through the generated accessors, each beside a plain loop over a
// std::vector of structs holding the same data; the ratios are printed after the runs. A third loop walks
// by hand the layout that the framework's objects need (entity, slot row, pooled component object), to
// show how much of the iteration's cost is that layout rather than the framework.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "bench/ecs/bench_context.hpp"
#include "bench/ratio_reporter.hpp"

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

// The same sums over the framework's layout written by hand: a member list of entity records (32 bytes,
// two to a cache line), each pointing at its row of component slots, each slot at a component object with
// a virtual table; records, rows and objects each side by side in creation order.
void BM_PlainObjectsIterate(benchmark::State& state) {
    struct Object {
        virtual ~Object() = default;
        float x = 0, y = 0;
    };
    struct Record {
        Object** slots;
        int id, creation, retain, flags;
        void* home;
    };
    static_assert(sizeof(Record) == 32);
    std::vector<Object> positions(kEntities);
    std::vector<Object> velocities(kEntities);
    std::vector<Object*> slots(2 * kEntities, nullptr);
    std::vector<Record> records(kEntities);
    std::vector<Record*> members;
    for (int i = 0; i < kEntities; ++i) {
        const auto u = static_cast<std::size_t>(i);
        records[u].slots = &slots[2 * u];
        positions[u].x = float(i);
        positions[u].y = 1.f;
        slots[2 * u] = &positions[u];
        if (i % 3 != 0) {
            velocities[u].x = 0.5f;
            velocities[u].y = 2.f;
            slots[2 * u + 1] = &velocities[u];
            members.push_back(&records[u]);
        }
    }
    for (auto _ : state) {
        float sum = 0;
        for (const Record* r : members) {
            const Object* p = r->slots[0];
            const Object* v = r->slots[1];
            sum += p->x + v->x + p->y + v->y;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(members.size()));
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
BENCHMARK(BM_PlainObjectsIterate);
BENCHMARK(BM_EcsAddReplaceRemove);
BENCHMARK(BM_PlainAddReplaceRemove);

}  // namespace

int main(int argc, char** argv) {
    using terrarch::bench::Goal;
    return terrarch::bench::RunWithGoals(
        argc, argv,
        {{"GroupIterate", "BM_EcsGroupIterate", "BM_PlainGroupIterate", 2.2},
         {"ObjectsIterate", "BM_EcsGroupIterate", "BM_PlainObjectsIterate"},
         {"AddReplaceRemove", "BM_EcsAddReplaceRemove", "BM_PlainAddReplaceRemove"}},
        {Goal::AtMost("add, replace and remove, per operation", "BM_EcsAddReplaceRemove", "ns_per_item", 34, "ns")});
}
