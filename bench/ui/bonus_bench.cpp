// The bonus window beside plain data: its first show in the running Classic scene (the week's seven days,
// the era's tasks and the 21 achievements listed, their heights measured, and the frame of the list's
// reorder) against filling as many plain item structs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.hpp"
#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/ui/toggle.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/data/static_databases.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/persistence/states/timed_states.hpp"
#include "game/progression/services/daily_bonus_service.hpp"
#include "game/ui/screens/bonus_window.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace {

using namespace terrarch;
namespace screens = ui::screens;

struct Scene {
    // the daily bonus turned off: the window does not open by itself, the benchmark opens it
    Scene() : fixture(loop, data::DefaultDataFolder(), folder) {
        Frames(3);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame();
    }
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    app::testing::TempDataFolder folder;
    app::testing::GameSceneFixture fixture;
};

void BM_BonusFirstShow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        engine::app::Random::InitState(42);
        auto scene = std::make_unique<Scene>();
        engine::di::Container& c = scene->fixture.Container();
        screens::TabsToggleView& tabs = *c.Resolve<screens::BonusView>().tabsToggleView;
        state.ResumeTiming();
        c.Signals()->Fire(core::SignalOpenBonusWindow{screens::EBonusType::DailyBonus});
        scene->Frames(1);
        tabs.eraTaskToggle->Toggle().SetIsOn(true);
        scene->Frames(1);
        tabs.achievementToggle->Toggle().SetIsOn(true);
        scene->Frames(2);  // the reorder, then its measuring pass
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BonusFirstShow)->Unit(benchmark::kMicrosecond)->Iterations(5);

/// One list item as plain data: its texts, numbers and rewards.
struct PlainItem {
    std::string name, description;
    int current = 0, total = 0, state = 0;
    std::vector<data::Reward> rewards;
    float height = 0;
};

void BM_PlainBonusFill(benchmark::State& state) {
    Scene scene;
    engine::di::Container& c = scene.fixture.Container();
    const auto days = c.Resolve<progression::IDailyBonusService>().GetItemsForWeek();
    const auto& tasks = c.Resolve<persistence::IEraTaskState>().EraTasks();
    const auto& achievements = c.Resolve<persistence::IAchievementState>().Achievements();
    std::vector<PlainItem> items;
    for (auto _ : state) {
        items.clear();
        for (const auto& d : days)
            items.push_back({std::to_string(d->DayNumber() % 7 + 1), "", 0, 0, static_cast<int>(d->State().Value()),
                             {d->Rewards().begin(), d->Rewards().end()}, 54});
        for (const auto& t : tasks)
            items.push_back({"", std::string(data::EnumName(t->Type())), t->CurrentProgress(), t->TotalProgress(),
                             static_cast<int>(t->State()), {}, 58});
        for (const auto& a : achievements)
            items.push_back({std::string(data::EnumName(a->Type())), "", a->CurrentProgress(), a->Level(),
                             a->IsCompleted() ? 2 : 0, {}, a->IsCompleted() ? 66.0f : 98.0f});
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainBonusFill)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return terrarch::bench::RunWithRatios(argc, argv, {{"BonusFirstShow", "BM_BonusFirstShow", "BM_PlainBonusFill"}});
}
