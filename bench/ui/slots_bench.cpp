// The slot window during auto spin beside the HUD alone and plain data: one headless frame (updates, the
// reels' late updates and the tweens, no drawing) of the slot window over the HUD while auto spin keeps the
// reels rolling, against one frame of the HUD alone, against writing as many plain positions as the reels
// place (three strips of eleven symbols). The heap allocations per frame are counted after the warm-up.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "tests/game/core/allocation_counter.hpp"
#include "tests/game/ui/screens/slot_stage.hpp"

namespace {

using namespace terrarch;
using ui::screens::test::MemorySlotState;
using ui::screens::test::SlotStage;

/// Auto spin running in an era that allows it, with energy for the whole run.
SlotStage& Spinning() {
    static MemorySlotState* announced = [] {
        auto* state = new MemorySlotState();
        state->autoShown = true;
        return state;
    }();
    static SlotStage* stage = [] {
        auto* s = new SlotStage(data::EEraType::Agricultural, 1000000, announced);  // lives for the program
        s->Open();
        s->Hold(1.2f);
        return s;
    }();
    return *stage;
}

void BM_SlotsAutoSpinFrame(benchmark::State& state) {
    SlotStage& s = Spinning();
    s.stage.Frames(60);  // warm: a whole spin and its reward have run once more
    const terrarch::testing::ThreadAllocationScope allocations;
    for (auto _ : state)
        s.stage.Frames(1);
    state.counters["allocs/frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
    state.counters["spins"] = s.machine.spins;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SlotsAutoSpinFrame)->Unit(benchmark::kMicrosecond);

void BM_HudFrame(benchmark::State& state) {
    static SlotStage* hud = new SlotStage();  // the HUD's views shown, the slot window closed
    hud->stage.Frames(2);
    const terrarch::testing::ThreadAllocationScope allocations;
    for (auto _ : state)
        hud->stage.Frames(1);
    state.counters["allocs/frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainReelPositions(benchmark::State& state) {
    constexpr int kItems = 3 * 11;
    std::vector<float> positions(kItems, 0.0f);
    std::vector<float> blur(kItems, 0.0f);
    float p = 0;
    for (auto _ : state) {
        p += 0.05f;
        for (int i = 0; i < kItems; ++i) {
            positions[static_cast<std::size_t>(i)] = p * 88.0f - static_cast<float>(i % 11) * 88.0f;
            blur[static_cast<std::size_t>(i)] = 0.05f * 6.0f;
        }
        benchmark::DoNotOptimize(positions.data());
        benchmark::DoNotOptimize(blur.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainReelPositions)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return terrarch::bench::RunWithRatios(argc, argv,
                                          {{"SlotsOverHud", "BM_SlotsAutoSpinFrame", "BM_HudFrame"},
                                           {"SlotsFrame", "BM_SlotsAutoSpinFrame", "BM_PlainReelPositions"}});
}
