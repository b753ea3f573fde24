// Entity event delivery: every entity's component replaced, then one update of the event feature tells
// each entity's listener; beside it a plain loop that writes the same values into an array and makes the
// same virtual calls; the ratio is printed after the runs. Allocations per iteration are counted: a steady
// delivery should make none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bench/entity_events/entity_events.hpp"
#include "bench/ratio_reporter.hpp"

namespace {
std::atomic<std::int64_t> allocations{0};
}  // namespace

// The replacements pair malloc with free; the compiler, seeing new paired with free, would warn.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace terrarch::bench::events;

constexpr int kEntities = 10000;

class Sum final : public IHealthAddedListener, public INameAddedListener {
  public:
    std::int64_t total = 0;
    void OnHealthAdded(TownEntity&, std::int32_t value) override { total += value; }
    void OnNameAdded(TownEntity&, const std::string& value) override {
        total += static_cast<std::int64_t>(value.size());
    }
};

/// Counts the allocations of the timed part and reports them per iteration.
class AllocationCounter {
  public:
    explicit AllocationCounter(benchmark::State& state) : state_(state), start_(allocations.load()) {}
    ~AllocationCounter() {
        state_.counters["allocs/iter"] =
            static_cast<double>(allocations.load() - start_) / static_cast<double>(state_.iterations());
    }

  private:
    benchmark::State& state_;
    std::int64_t start_;
};

void Warm(TownContext& context, TownEventSystems& events, const std::vector<TownEntity*>& entities) {
    for (int round = 0; round < 2; ++round) {
        for (TownEntity* e : entities) {
            e->ReplaceHealth(round);
            e->ReplaceName("a settlement with a long name");
        }
        events.Update();
    }
    benchmark::DoNotOptimize(context.Count());
}

void BM_EventsDeliverReplacedValues(benchmark::State& state) {
    TownContext context;
    TownEventSystems events(context);
    Sum sum;
    std::vector<TownEntity*> entities;
    for (int i = 0; i < kEntities; ++i) {
        TownEntity& e = context.CreateEntity();
        e.AddHealthAddedListener(&sum);
        e.AddNameAddedListener(&sum);
        entities.push_back(&e);
    }
    Warm(context, events, entities);
    const std::string name = "a settlement with a long name";
    {
        AllocationCounter counter(state);
        std::int32_t value = 0;
        for (auto _ : state) {
            ++value;
            for (TownEntity* e : entities) {
                e->ReplaceHealth(value);
                e->ReplaceName(name);
            }
            events.Update();
        }
    }
    benchmark::DoNotOptimize(sum.total);
    state.SetItemsProcessed(state.iterations() * kEntities * 2);
}

void BM_PlainVirtualCalls(benchmark::State& state) {
    struct Row {
        std::int32_t health;
        std::string name;
    };
    const std::string name = "a settlement with a long name";
    std::vector<Row> rows(kEntities, Row{0, name});  // as warm as the entities' pooled components
    Sum sum;
    std::vector<IHealthAddedListener*> healthListeners(kEntities, &sum);
    std::vector<INameAddedListener*> nameListeners(kEntities, &sum);
    TownContext context;
    TownEntity& stand = context.CreateEntity();  // the callbacks' first argument
    {
        AllocationCounter counter(state);
        std::int32_t value = 0;
        for (auto _ : state) {
            ++value;
            for (Row& row : rows) {
                row.health = value;
                row.name = name;
            }
            for (std::size_t i = 0; i < rows.size(); ++i) {
                healthListeners[i]->OnHealthAdded(stand, rows[i].health);
                nameListeners[i]->OnNameAdded(stand, rows[i].name);
            }
        }
    }
    benchmark::DoNotOptimize(sum.total);
    state.SetItemsProcessed(state.iterations() * kEntities * 2);
}

BENCHMARK(BM_EventsDeliverReplacedValues);
BENCHMARK(BM_PlainVirtualCalls);

}  // namespace

int main(int argc, char** argv) {
    return terrarch::bench::RunWithRatios(argc, argv,
                                          {{"EventDelivery", "BM_EventsDeliverReplacedValues", "BM_PlainVirtualCalls", 15}});
}
