// The tool panel beside plain data: the Unit and Landscape categories listed in turn (23 and 16 tools in
// pages of 2 x 11 cells, every cell named, priced, locked or not, its toggle and cover wired) from the
// pool's warm cells, against filling plain structs with the same tools, prices and locks; and one frame of
// the HUD (its late updates and drawing), against drawing as many plain images of the same sizes. The
// heap allocations per listing are counted after the warm-up.
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "engine/render/image.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/ui/canvas_renderer.hpp"
#include "engine/ui/graphic.hpp"
#include "game/data/tools_database.hpp"
#include "tests/game/core/allocation_counter.hpp"
#include "tests/game/ui/screens/screens_stage.hpp"

namespace {

using namespace terrarch;
using data::EToolCategory;
using ui::screens::test::ScreensStage;

ScreensStage& Stage() {
    static ScreensStage* stage = [] {
        auto* s = new ScreensStage();  // lives for the program: its container outlives the benchmarks
        s->Start();
        return s;
    }();
    return *stage;
}

void BM_ListUnitAndLandscape(benchmark::State& state) {
    ScreensStage& stage = Stage();
    auto& panel = stage.Get<ui::screens::ToolPanelController>();
    panel.ShowToolsFromCategory(EToolCategory::Landscape);  // warm: the pool holds its cells
    panel.ShowToolsFromCategory(EToolCategory::Unit);
    const terrarch::testing::ThreadAllocationScope allocations;
    bool unit = false;
    for (auto _ : state) {
        panel.ShowToolsFromCategory(unit ? EToolCategory::Unit : EToolCategory::Landscape);
        unit = !unit;
    }
    state.counters["allocs/listing"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ListUnitAndLandscape)->Unit(benchmark::kMicrosecond);

/// One cell as plain data.
struct PlainCell {
    std::optional<data::EToolType> type;
    std::int32_t price = 0;
    bool locked = false;
};

void BM_PlainListing(benchmark::State& state) {
    ScreensStage& stage = Stage();
    const auto& tools = stage.Get<data::IToolsDatabase>();
    auto& prices = stage.Get<ui::screens::IGetManaPriceStrategy>();
    auto& locks = stage.Get<world::tools::IToolLockService>();
    const int perPage = 2 * stage.Get<ui::screens::ToolPanelController>().CurrentPageContent().ElementsOnPage;
    std::vector<PlainCell> cells;
    bool unit = false;
    for (auto _ : state) {
        const auto& list = tools.GetCategory(unit ? EToolCategory::Unit : EToolCategory::Landscape).tools;
        const int count = static_cast<int>(list.size());
        cells.assign(static_cast<std::size_t>((count + perPage - 1) / perPage * perPage), PlainCell{});
        for (int k = 0; k < count; ++k) {
            const data::EToolType type = list[static_cast<std::size_t>(k)].Type();
            cells[static_cast<std::size_t>(k)] = {type, prices.Get(type, 1),
                                                  locks.GetLockType(type) != data::ELockType::None};
        }
        benchmark::DoNotOptimize(cells.data());
        unit = !unit;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainListing)->Unit(benchmark::kMicrosecond);

void BM_HudFrame(benchmark::State& state) {
    ScreensStage& stage = Stage();
    stage.Get<ui::screens::ToolPanelController>().ShowToolsFromCategory(EToolCategory::Landscape);
    stage.Frames(2);
    engine::render::SoftwareRenderer frame(ScreensStage::kWidth, ScreensStage::kHeight);
    for (auto _ : state) {
        stage.Frames(1);
        engine::ui::DrawCanvases(frame);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

/// As many plain images as the HUD draws quads, each blitted at the size of its quad.
void BM_PlainHudImages(benchmark::State& state) {
    ScreensStage& stage = Stage();
    std::vector<engine::render::RectF> quads;
    stage.canvas->ForEachComponentInChildren<engine::ui::Graphic>(false, [&](engine::ui::Graphic& g) {
        if (!g.IsActiveAndEnabled()) return;
        const engine::ui::Rect r = g.GetRectTransform().WorldRect();
        for (std::size_t q = 0; q < g.Mesh().QuadCount(); ++q)
            quads.push_back({r.x, ScreensStage::kHeight - r.yMax(), r.width, r.height});
    });
    const engine::render::Image picture(16, 16, engine::render::Color::Hex(0x5b7699));
    engine::render::SoftwareRenderer frame(ScreensStage::kWidth, ScreensStage::kHeight);
    for (auto _ : state) {
        for (const engine::render::RectF& q : quads)
            frame.DrawImage(picture, {0, 0, 16, 16}, q);
        benchmark::DoNotOptimize(frame.Frame().Data());
    }
    state.counters["quads"] = static_cast<double>(quads.size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainHudImages)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return terrarch::bench::RunWithRatios(
        argc, argv,
        {{"ListUnitAndLandscape", "BM_ListUnitAndLandscape", "BM_PlainListing"},
         {"HudFrame", "BM_HudFrame", "BM_PlainHudImages"}});
}
