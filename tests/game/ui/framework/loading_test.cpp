// The loading window: its slider follows the scene service's chain (0 without one) and its version line.
#include "game/ui/shell/loading_window.hpp"

#include <gtest/gtest.h>

#include "engine/app/frame_loop.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/core/scene_service.hpp"
#include "game/persistence/states/app_version_service.hpp"

namespace terrarch::ui::framework {
namespace {

// Drives the loading screen by hand on a virtual frame loop: a fake scene service hands out the
// progress object, a fake app info supplies the version, and the real handler and controller bring
// both into a view built in code. Progress is polled, so a test changes the fake first and runs a
// frame before it reads the slider. The view's text and slider must be wired before Initialize,
// which already writes the version line.
struct FixedProgress final : core::IProgressable {
    float value = 0.0f;
    float Progress() const override { return value; }
};

// Answers with whatever pointer the test has set; null means that no load is running. The pointer
// is not owned.
struct FakeScenes final : core::ISceneService {
    core::IProgressable* current = nullptr;
    core::IProgressable* LoadMenuFromSplash() override { return current; }
    core::IProgressable* LoadGameFromMenu() override { return current; }
    core::IProgressable* LoadMenuFromGame() override { return current; }
    core::IProgressable* Current() const override { return current; }
};

struct FixedAppInfo final : persistence::IAppInfo {
    std::string VersionText() const override { return "1.7.0"; }
};

class LoadingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        view.version = &engine::ui::CreateUiObject(scene, "Version", &view.GetTransform()).AddComponent<engine::ui::Text>();
        view.slider = &engine::ui::CreateUiObject(scene, "Slider", &view.GetTransform()).AddComponent<engine::ui::Slider>();
        // A value other than zero, so that the zero read later must have been written by the code
        // under test.
        view.slider->SetValue(0.7f);  // whatever the template left
        controller.Initialize();
    }
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::scene::Scene scene{"UI", &loop};
    FullScreenView& view = engine::ui::CreateUiObject(scene, "Loading").AddComponent<FullScreenView>();
    FakeScenes scenes;
    LoadingHandler handler{scenes};
    FixedAppInfo appInfo;
    FullScreenController controller{handler, view, appInfo};
};

TEST_F(LoadingTest, TheSliderShowsZeroWithoutAChainAndFollowsOneEveryFrame) {
    loop.RunFrame();
    EXPECT_EQ(view.slider->Value(), 0.0f);
    FixedProgress chain;
    chain.value = 0.25f;
    scenes.current = &chain;
    // The new chain shows only after this frame, because nothing pushes the value to the slider.
    loop.RunFrame();
    EXPECT_EQ(view.slider->Value(), 0.25f);
    chain.value = 0.75f;
    loop.RunFrame();
    EXPECT_EQ(view.slider->Value(), 0.75f);
}

TEST_F(LoadingTest, TheVersionLineIsVSpaceAndTheVersion) {
    // No frame has run yet: Initialize alone has set the text.
    EXPECT_EQ(view.version->GetText(), "v 1.7.0");
    LoadingWindow window;
    EXPECT_EQ(window.Name(), "Loading");
}

}  // namespace
}  // namespace terrarch::ui::framework
