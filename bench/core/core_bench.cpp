// Core utilities beside plain loops on the same data: pooled lists, heap sort, tile walks, the stack, the
// flat hash map's removal from a run of consecutive identities.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/app/flat_hash_map.hpp"
#include "game/core/heap_sort.hpp"
#include "game/core/list_pool.hpp"
#include "game/core/quicker_stack.hpp"
#include "game/core/rect_points.hpp"

namespace {

using namespace terrarch::core;

// Both list benchmarks fill this many items; sharing the constant keeps their work equal.
constexpr int kListItems = 64;

void BM_ListPoolObtainFillDispose(benchmark::State& state) {
    for (auto _ : state) {
        // The handle lives inside the loop body, so its destructor runs in every iteration and is
        // timed with the fill.
        auto handle = ListPool<int>::Instance().Obtain();
        for (int i = 0; i < kListItems; ++i)
            handle->push_back(i);
        benchmark::DoNotOptimize(handle->data());
    }
}
BENCHMARK(BM_ListPoolObtainFillDispose);

void BM_Baseline_FreshVectorFill(benchmark::State& state) {
    for (auto _ : state) {
        // A new vector without a reserve makes each iteration pay for the growing reallocations
        // and the final free.
        std::vector<int> list;
        for (int i = 0; i < kListItems; ++i)
            list.push_back(i);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_Baseline_FreshVectorFill);

std::vector<int> RandomValues(std::size_t n) {
    // The fixed seed gives both sorts the same input for the same length. Draws are 32-bit
    // unsigned, so those above the int range turn negative in the cast and the data holds both
    // signs.
    std::mt19937 random(42);
    std::vector<int> values(n);
    for (int& v : values)
        v = static_cast<int>(random());
    return values;
}

void BM_MinHeapSort(benchmark::State& state) {
    const auto source = RandomValues(static_cast<std::size_t>(state.range(0)));
    std::vector<int> values;
    for (auto _ : state) {
        // Restores the unsorted order; without it every iteration after the first would sort
        // sorted data. The copy is timed, here and in the baseline alike.
        values = source;
        HeapSortExtensions::MinHeapSort(values);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_MinHeapSort)->Arg(64)->Arg(4096);

void BM_Baseline_StdSort(benchmark::State& state) {
    const auto source = RandomValues(static_cast<std::size_t>(state.range(0)));
    std::vector<int> values;
    for (auto _ : state) {
        values = source;
        std::sort(values.begin(), values.end());
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_Baseline_StdSort)->Arg(64)->Arg(4096);

void BM_RectIndexerWalk(benchmark::State& state) {
    const RectPoints rect(10, 20, 128, 128);
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < rect.Points(); ++i) {
            const Vector2Short p = rect[i];
            sum += p.x ^ p.y;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RectIndexerWalk);

void BM_Baseline_NestedLoopWalk(benchmark::State& state) {
    for (auto _ : state) {
        int sum = 0;
        // The bounds repeat the origin and size of the rect above, 128 * 128 = 16384 points, and
        // must change with it. Each term is below 256, so the sum stays under 4.2 million and fits
        // an int.
        for (int y = 20; y < 20 + 128; ++y) {
            for (int x = 10; x < 10 + 128; ++x)
                sum += x ^ y;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Baseline_NestedLoopWalk);

void BM_QuickerStackPushPop(benchmark::State& state) {
    QuickerStack<int*> stack(256);
    int value = 0;
    for (auto _ : state) {
        // As many pops as pushes leave the stack empty for the next iteration.
        for (int i = 0; i < 256; ++i)
            stack.Push(&value);
        for (int i = 0; i < 256; ++i)
            benchmark::DoNotOptimize(stack.Pop());
    }
}
BENCHMARK(BM_QuickerStackPushPop);

void BM_Baseline_VectorPushPop(benchmark::State& state) {
    std::vector<int*> stack;
    // Reserved before the timed loop, so 256 pushes never reallocate.
    stack.reserve(256);
    int value = 0;
    for (auto _ : state) {
        for (int i = 0; i < 256; ++i)
            stack.push_back(&value);
        for (int i = 0; i < 256; ++i) {
            benchmark::DoNotOptimize(stack.back());
            stack.pop_back();
        }
    }
}
BENCHMARK(BM_Baseline_VectorPushPop);

// Identities handed out one after another sit at their homes in one long run; removing them all, as a world
// reset does, must not walk the rest of the run for each.
void BM_FlatHashMapEraseConsecutive(benchmark::State& state) {
    const auto count = static_cast<std::int32_t>(state.range(0));
    terrarch::engine::app::FlatHashMap<std::int32_t, std::int32_t> map;
    for (auto _ : state) {
        // The last iteration erased every key, so the map is refilled here, off the clock.
        state.PauseTiming();
        map.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i)
            map.try_emplace(i, i);
        state.ResumeTiming();
        // Ascending order takes each key from the front of what remains. Walking the rest every
        // time would cost 4096 * 4095 / 2, about 8.4 million steps, for 4096 keys.
        for (std::int32_t i = 0; i < count; ++i)
            benchmark::DoNotOptimize(map.erase(i));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
// The sizes are 16 times apart: erases that walked the run would show as a much lower item rate at
// the larger one.
BENCHMARK(BM_FlatHashMapEraseConsecutive)->Arg(1 << 12)->Arg(1 << 16);

}  // namespace
