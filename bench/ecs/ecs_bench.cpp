// Entity iteration and component churn through the generated accessors, each beside a plain loop over a
// std::vector of structs holding the same data; the ratios are printed after the runs. A third loop walks
// by hand the layout that the framework's objects need (entity, slot row, pooled component object), to
// show how much of the iteration's cost is that layout rather than the framework. The same loops over a
// context as wide as the game's, whose entities keep slot records, show what a record costs beside a row.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "bench/ecs/bench_context.hpp"
#include "bench/ratio_reporter.hpp"
#include "engine/ecs/context.hpp"
#include "engine/ecs/matcher.hpp"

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

// A context of the game's width: most entities hold a few of its components, each entity a slot record.
namespace wide {
using terrarch::engine::ecs::IComponent;
constexpr int kWidth = 116;
constexpr int kPosition = 70;   // in the second word of a record's bits
constexpr int kVelocity = 100;
// what else each entity holds, spread over the indices as the game's objects hold theirs
constexpr std::array<int, 18> kOthers{1, 4, 9, 13, 20, 26, 31, 38, 44, 52, 57, 63, 66, 79, 86, 93, 105, 112};

struct Value : IComponent {
    float x = 0, y = 0;
    std::string ToString() const override { return "Value"; }
};

const std::array<std::string_view, kWidth>& Names() {
    static const auto names = [] {
        static std::array<std::string, kWidth> texts;
        std::array<std::string_view, kWidth> views;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = "C" + std::to_string(i);
            views[i] = texts[i];
        }
        return views;
    }();
    return names;
}
const std::array<const std::type_info*, kWidth>& Types() {
    static const auto types = [] {
        std::array<const std::type_info*, kWidth> t;
        t.fill(&typeid(Value));
        return t;
    }();
    return types;
}

class Entity : public terrarch::engine::ecs::Entity {
  public:
    // read as the generated accessors read: the offsets fixed by the context's number of components
    const Value& At(int index) const { return *static_cast<const Value*>(ComponentAt<kWidth>(index)); }
    void Add(int index, float x, float y) {
        Value* v = CreateComponent<Value>(index);
        v->x = x;
        v->y = y;
        AddComponent(index, v);
    }
    void Replace(int index, float x, float y) {
        Value* v = CreateComponent<Value>(index);
        v->x = x;
        v->y = y;
        ReplaceComponent(index, v);
    }
};

class Context : public terrarch::engine::ecs::Context<Entity> {
  public:
    Context() : terrarch::engine::ecs::Context<Entity>(kWidth, 0, {"Wide", Names(), Types()}) {}
};

void Populate(Context& context, bool withVelocity) {
    for (int i = 0; i < kEntities; ++i) {
        Entity& e = context.CreateEntity();
        for (int other : kOthers)
            e.Add(other, 0.f, 0.f);
        e.Add(kPosition, float(i), 1.f);
        if (withVelocity && i % 3 != 0) e.Add(kVelocity, 0.5f, 2.f);
    }
}
}  // namespace wide

void BM_EcsWideGroupIterate(benchmark::State& state) {
    wide::Context context;
    wide::Populate(context, true);
    auto& group = context.GetGroup(terrarch::engine::ecs::Matcher().AllOf({wide::kPosition, wide::kVelocity}));
    for (auto _ : state) {
        float sum = 0;
        for (wide::Entity* e : group) {
            const auto& p = e->At(wide::kPosition);
            const auto& v = e->At(wide::kVelocity);
            sum += p.x + v.x + p.y + v.y;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(group.Count()));
}

// Add, replace and remove one component among the 19 each entity holds, a group over it kept current.
void BM_EcsWideAddReplaceRemove(benchmark::State& state) {
    wide::Context context;
    wide::Populate(context, false);
    std::vector<wide::Entity*> entities;
    for (wide::Entity* e : context.GetGroup(terrarch::engine::ecs::Matcher().AllOf({wide::kPosition})))
        entities.push_back(e);
    auto& group = context.GetGroup(terrarch::engine::ecs::Matcher().AllOf({wide::kVelocity}));
    for (auto _ : state) {
        for (wide::Entity* e : entities)
            e->Add(wide::kVelocity, 1.f, 2.f);
        for (wide::Entity* e : entities)
            e->Replace(wide::kVelocity, 3.f, 4.f);
        for (wide::Entity* e : entities)
            e->RemoveComponent(wide::kVelocity);
        benchmark::DoNotOptimize(group.Count());
    }
    state.SetItemsProcessed(state.iterations() * kEntities * 3);
}

BENCHMARK(BM_EcsGroupIterate);
BENCHMARK(BM_PlainGroupIterate);
BENCHMARK(BM_EcsWideGroupIterate);
BENCHMARK(BM_PlainObjectsIterate);
BENCHMARK(BM_EcsAddReplaceRemove);
BENCHMARK(BM_PlainAddReplaceRemove);
BENCHMARK(BM_EcsWideAddReplaceRemove);

}  // namespace

int main(int argc, char** argv) {
    using terrarch::bench::Goal;
    return terrarch::bench::RunWithGoals(
        argc, argv,
        {{"GroupIterate", "BM_EcsGroupIterate", "BM_PlainGroupIterate", 2.2},
         {"ObjectsIterate", "BM_EcsGroupIterate", "BM_PlainObjectsIterate"},
         {"AddReplaceRemove", "BM_EcsAddReplaceRemove", "BM_PlainAddReplaceRemove"},
         {"WideGroupIterate (slot records)", "BM_EcsWideGroupIterate", "BM_PlainGroupIterate"},
         {"WideAddReplaceRemove (slot records)", "BM_EcsWideAddReplaceRemove", "BM_PlainAddReplaceRemove"}},
        {Goal::AtMost("add, replace and remove, per operation", "BM_EcsAddReplaceRemove", "ns_per_item", 34, "ns")});
}
