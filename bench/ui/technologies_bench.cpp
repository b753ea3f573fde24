// The technology tree beside plain data: the window's first show (seven era pages, the page in view made,
// drawn from the era service's data and its connectors routed) against filling as many plain node
// structs, and one frame of a drag between pages against moving as many plain page offsets.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "game/data/technology_tables.hpp"
#include "tests/game/ui/screens/technology_stage.hpp"

namespace {

using namespace terrarch;
using ui::screens::test::TechnologyStage;

void BM_TreeFirstShow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto tech = std::make_unique<TechnologyStage>();
        tech->stage.Start();
        state.ResumeTiming();
        tech->OpenTree();
        state.PauseTiming();
        tech.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TreeFirstShow)->Unit(benchmark::kMicrosecond);

/// One node as plain data: its cell, state, price and the cells of its children.
struct PlainNode {
    int x = 0, y = 0, state = 0, price = 0;
    std::vector<std::pair<int, int>> targets;
};

void BM_PlainTreeFill(benchmark::State& state) {
    TechnologyStage tech;
    tech.stage.Start();  // the tree tables answer once initialized
    std::vector<std::vector<progression::PreviewData>> eras;
    for (data::EEraType era : tech.stage.Get<data::ITechnologyTreeDatabase>().EraToLearn())
        eras.push_back(tech.stage.Get<progression::IEraService>().GetData(era));
    std::vector<std::vector<PlainNode>> pages;
    for (auto _ : state) {
        pages.assign(eras.size(), {});
        for (std::size_t e = 0; e < eras.size(); ++e)
            for (const progression::PreviewData& d : eras[e]) {
                PlainNode node{d.Position.x, d.Position.y, static_cast<int>(d.State), d.Price, {}};
                for (const core::Vector2Short t : d.Targets)
                    node.targets.emplace_back(t.x, t.y);
                pages[e].push_back(std::move(node));
            }
        benchmark::DoNotOptimize(pages.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainTreeFill)->Unit(benchmark::kMicrosecond);

void BM_DragFrame(benchmark::State& state) {
    TechnologyStage tech;
    tech.stage.Start();
    tech.OpenTree();
    const engine::ui::Rect viewport = tech.Scroll().ViewportRect();
    const int pointer = engine::input::Input::kMousePointerId;
    engine::scene::Vector2 at = viewport.Center();
    tech.stage.input.PointerDown(pointer, at);
    float step = 12;
    for (auto _ : state) {
        at.y += step;
        if (at.y > viewport.yMax() - 10 || at.y < viewport.y + 10) step = -step;
        tech.stage.input.PointerMove(pointer, at);
        tech.stage.Frames(1);
    }
    tech.stage.input.PointerUp(pointer, at);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainDragFrame(benchmark::State& state) {
    std::vector<float> offsets(7, 0.0f);
    float step = 12;
    float position = 0;
    for (auto _ : state) {
        position += step;
        if (position > 400 || position < 0) step = -step;
        for (std::size_t i = 0; i < offsets.size(); ++i)
            offsets[i] = static_cast<float>(i) * 470.0f - position;
        benchmark::DoNotOptimize(offsets.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return terrarch::bench::RunWithRatios(argc, argv,
                                          {{"TreeFirstShow", "BM_TreeFirstShow", "BM_PlainTreeFill"},
                                           {"DragFrame", "BM_DragFrame", "BM_PlainDragFrame"}});
}
