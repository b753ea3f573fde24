// A Debug build's game scene, started as the program starts it: the debug panel, its systems and the
// overlay pass are there, and frames run and draw with them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/frame_loop.hpp"
#include "engine/app/random.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/ui/text.hpp"
#include "game/core/platform_shims.hpp"
#include "game/core/substitution_registry.hpp"
#include "game/data/static_databases.hpp"
#include "game/debug/debug_overlay.hpp"
#include "game/debug/debug_systems.hpp"
#include "game/debug/debug_view.hpp"
#include "tests/game/app/game_scene_fixture.hpp"
#include "tests/game/app/temp_data_folder.hpp"

namespace terrarch::debug {
namespace {

TEST(DebugGameScene, StartsWithThePanelItsSystemsAndTheOverlayPassAndRuns) {
    core::ResourceSubstitute::AddSubstitute<core::IBuildSetting>(
        std::make_shared<core::Impls::BuildSetting>(core::EBuildType::Debug, core::EStoreType::Editor));
    engine::app::Random::InitState(42);
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    app::testing::TempDataFolder folder;
    app::testing::GameSceneFixture scene(loop, data::DefaultDataFolder(), folder);
    core::ResourceSubstitute::Clear();

    engine::di::Container& c = scene.Container();
    EXPECT_EQ(c.Resolve<core::IBuildSetting>().BuildType(), core::EBuildType::Debug);
    DebugView* view = c.TryResolve<DebugView>();
    ASSERT_NE(view, nullptr);
    EXPECT_NE(c.TryResolve<DebugOverlayPass>(), nullptr);
    EXPECT_TRUE(c.HasBinding<DebugFpsSystem>());
    for (int frame = 0; frame < 30; ++frame)  // a second of game time: two FPS readouts
        loop.RunFrame();
    ASSERT_NE(view->fpsText, nullptr);
    EXPECT_EQ(view->fpsText->GetText().rfind("FPS: ", 0), 0u) << view->fpsText->GetText();
    engine::render::SoftwareRenderer renderer(960, 640);
    EXPECT_NO_THROW(scene.Render(renderer));
}

}  // namespace
}  // namespace terrarch::debug
