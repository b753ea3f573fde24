// A Debug build's game scene, started as the program starts it: the debug panel, its systems and the
// overlay pass are there, frames run and draw with them, and the panel's daily-limit button fills the energy.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/input/synthetic_input.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/core/platform_shims.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/energy_tables.hpp"
#include "game/data/static_databases.hpp"
#include "game/debug/debug_overlay.hpp"
#include "game/debug/debug_systems.hpp"
#include "game/debug/debug_view.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/progression/services/daily_energy_service.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::debug {
namespace {

/// The game scene of a Debug build over the shipped tables, from an empty data folder.
struct DebugGame {
    DebugGame() {
        core::ResourceSubstitute::AddSubstitute<core::IBuildSetting>(
            std::make_shared<core::Impls::BuildSetting>(core::EBuildType::Debug, core::EStoreType::Editor));
        engine::app::Random::InitState(42);
        scene = std::make_unique<app::testing::GameSceneFixture>(loop, data::DefaultDataFolder(), folder);
        core::ResourceSubstitute::Clear();
    }
    engine::di::Container& Container() { return scene->Container(); }

    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    app::testing::TempDataFolder folder;
    std::unique_ptr<app::testing::GameSceneFixture> scene;
};

TEST(DebugGameScene, StartsWithThePanelItsSystemsAndTheOverlayPassAndRuns) {
    DebugGame game;
    engine::di::Container& c = game.Container();
    EXPECT_EQ(c.Resolve<core::IBuildSetting>().BuildType(), core::EBuildType::Debug);
    DebugView* view = c.TryResolve<DebugView>();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(c.TryResolve<DebugOverlayPass>(), nullptr);
    EXPECT_TRUE(c.HasBinding<DebugFpsSystem>());
    for (int frame = 0; frame < 30; ++frame)  // a second of game time: two FPS readouts
        game.loop.RunFrame();
    ASSERT_NE(view->fpsText, nullptr);
    EXPECT_EQ(view->fpsText->GetText().rfind("FPS: ", 0), 0u) << view->fpsText->GetText();
    engine::render::SoftwareRenderer renderer(960, 640);
    EXPECT_NO_THROW(game.scene->Render(renderer));
}

TEST(DebugGameScene, TheDailyLimitButtonFillsTheEnergyToTheErasLimit) {
    DebugGame game;
    engine::di::Container& c = game.Container();
    game.loop.RunFrame();
    auto& balance = c.Resolve<persistence::IBalanceState>();
    const auto era = c.Resolve<persistence::ITechnologiesState>().Era().Value();
    const std::int32_t limit = c.Resolve<data::IDailyEnergyDatabase>().Get(era).limit;
    auto& energy =
        dynamic_cast<progression::Impls::DailyEnergyService&>(c.Resolve<progression::IDailyEnergyService>());
    balance.Energy().Set(0);  // spent: regenerating
    ASSERT_TRUE(energy.IsTimerRunning());

    DebugView& view = c.Resolve<DebugView>();
    engine::input::SyntheticInput taps;
    taps.Click(view.openDebugButton->GetGameObject());
    ASSERT_TRUE(view.dropDailyLimitButton->GetGameObject().ActiveInHierarchy());
    taps.Click(view.dropDailyLimitButton->GetGameObject());
    game.loop.RunFrame();
    EXPECT_EQ(balance.Energy().Value(), limit);
    EXPECT_FALSE(energy.IsTimerRunning());  // at the limit nothing regenerates
}

}  // namespace
}  // namespace terrarch::debug
