// The debug installers bind nothing in a Release build; in a Debug build the game scene gets the debug
// panel under a canvas of its own and the overlay pass, the project the debug settings and the console.
// The console keeps the last log lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/core/platform_shims.hpp"
#include "game/core/update_phases.hpp"
#include "game/data/debug_settings.hpp"
#include "game/data/static_databases.hpp"
#include "game/debug/debug_installers.hpp"
#include "game/debug/debug_overlay.hpp"
#include "game/debug/debug_view.hpp"
#include "game/debug/log_console.hpp"

namespace terrarch::debug {
namespace {

struct InstallFixture : ::testing::Test {
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::scene::Scene scene{"Game", &loop};

    void Install(engine::di::Container& container, core::Impls::BuildSetting& setting) {
        container.Bind<core::IBuildSetting>().FromInstance(static_cast<core::IBuildSetting&>(setting));
        container.Install<GameDebugUiInstaller>(scene);
        container.Install<LogConsoleInstaller>(scene);
    }
};

TEST_F(InstallFixture, AReleaseBuildHasNoDebugViewNoPassAndNoConsole) {
    core::Impls::BuildSetting setting(core::EBuildType::Release, core::EStoreType::Editor);
    engine::di::Container container;
    Install(container, setting);
    auto databases = data::StaticDatabases::Load(data::DefaultDataFolder());
    container.Install<DebugProjectInstaller>(*databases);
    container.Start();
    EXPECT_EQ(container.TryResolve<DebugView>(), nullptr);
    EXPECT_EQ(container.TryResolve<DebugOverlayPass>(), nullptr);
    EXPECT_EQ(container.TryResolve<ILogConsole>(), nullptr);
    EXPECT_EQ(container.TryResolve<data::IDebugSettingsDatabase>(), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(InstallFixture, ADebugBuildHasTheViewUnderItsOwnCanvasTheSettingsAndTheConsoleAtStart) {
    core::Impls::BuildSetting setting(core::EBuildType::Debug, core::EStoreType::Editor);
    engine::di::Container container;
    Install(container, setting);
    auto databases = data::StaticDatabases::Load(data::DefaultDataFolder());
    container.Install<DebugProjectInstaller>(*databases);
    EXPECT_EQ(scene.Find("LogConsole"), nullptr);  // eager: made when the container starts
    container.Start();
    EXPECT_NE(scene.Find("LogConsole"), nullptr);

    DebugView& view = container.Resolve<DebugView>();
    const engine::ui::Canvas* canvas = engine::ui::Canvas::Of(view.GetGameObject());
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetGameObject().Name(), "DebugCanvas");
    // the panel spans the screen, so its corner readouts and buttons are on it
    engine::ui::Canvas::SetScreenSize(960, 640);
    EXPECT_EQ(engine::ui::RectTransform::Of(view.GetGameObject()).Size(), (engine::scene::Vector2{960, 640}));
    EXPECT_EQ(&container.Resolve<ILogConsole>(), scene.Find("LogConsole")->GetComponent<LogConsole>());
    EXPECT_EQ(&container.Resolve<data::IDebugSettingsDatabase>(),
              static_cast<data::IDebugSettingsDatabase*>(databases->debugSettings.get()));
}

TEST_F(InstallFixture, TheConsoleKeepsTheLastLinesAndShowsThemWhileOpen) {
    LogConsole& console = *scene.Instantiate(LogConsoleTemplate()).GetComponent<LogConsole>();
    for (std::size_t i = 0; i < LogConsole::kCapacity + 2; ++i)
        engine::app::Log::Info("line {}", i);
    const std::vector<std::string> lines = console.Lines();
    ASSERT_EQ(lines.size(), LogConsole::kCapacity);
    EXPECT_EQ(lines.front(), "[Info] line 2");  // the two oldest went
    EXPECT_EQ(lines.back(), fmt::format("[Info] line {}", LogConsole::kCapacity + 1));

    loop.RunFrame();
    EXPECT_EQ(console.text->GetText(), "");  // closed: the panel is not filled
    console.SetShowWindow(true);
    loop.RunFrame();
    const std::string& shown = console.text->GetText();
    EXPECT_EQ(shown.substr(0, 13), "[Info] line 2");
    EXPECT_EQ(shown.substr(shown.size() - lines.back().size()), lines.back());
}

}  // namespace
}  // namespace terrarch::debug
