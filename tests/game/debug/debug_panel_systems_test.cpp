// The debug panel's systems: the open and hide buttons, the time scale, the readouts, the H key, the wheel
// zoom and the console button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/core/camera_components.hpp"
#include "game/core/canvas_holders.hpp"
#include "game/data/render_settings.hpp"
#include "game/data/technology_tables.hpp"
#include "game/debug/debug_draw.hpp"
#include "game/debug/debug_panel_systems.hpp"
#include "game/debug/debug_view.hpp"
#include "game/debug/log_console.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/ui/screens/slot_energy.hpp"
#include "tests/game/persistence/fixed_technologies.hpp"

namespace terrarch::debug {
namespace {

namespace eui = engine::ui;
using engine::input::KeyCode;

// The members depend on their order. The loop comes first because input and scene take its
// address, and the scene comes before the objects created in it. The references point to objects
// and components that belong to the scene.
struct PanelFixture : ::testing::Test {
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    // The systems under test get no Input through their constructors, yet DebugUiHider reacts to
    // keys fed in here. The object therefore has to exist while they update.
    engine::input::Input input{960, 640, &loop};
    engine::scene::Scene scene{"Game", &loop};
    engine::scene::GameObject& debugCanvas = scene.Instantiate(DebugCanvasTemplate());
    // The view hangs below the debug canvas, as in the game scene. The hide button relies on this
    // to tell its own canvas from the others.
    DebugView& view =
        *scene.Instantiate(DebugViewTemplate(), &debugCanvas.GetTransform()).GetComponent<DebugView>();
    engine::scene::GameObject& gameCanvasObject = eui::CreateUiObject(scene, "GameCanvas");
    eui::Canvas& gameCanvas = gameCanvasObject.AddComponent<eui::Canvas>();
    // a canvas switched off below an inactive object still counts as one of the scene's
    engine::scene::GameObject& hiddenParent = scene.CreateObject("Closed");
    // The canvas component itself stays enabled here; only its parent will be inactive. A search
    // that visits active objects alone would miss it, and the expectations on nestedCanvas would
    // fail.
    eui::Canvas& nestedCanvas =
        eui::CreateUiObject(scene, "NestedCanvas", &hiddenParent.GetTransform()).AddComponent<eui::Canvas>();

    // Runs after all members are built, so the parent is switched off when its child already
    // exists.
    PanelFixture() { hiddenParent.SetActive(false); }
    // The hide clicks change a static flag that would otherwise leak into later tests. The
    // four-click test ends with it set.
    ~PanelFixture() override { DebugDraw::IsHidden = false; }

    eui::Canvas& DebugCanvas() { return *debugCanvas.GetComponent<eui::Canvas>(); }
};

TEST_F(PanelFixture, TheOpenButtonTogglesThePanel) {
    DebugButtonSystem system(view);
    system.Initialize();
    // The toggle is relative, so the test is meaningful only if the template starts closed. If it
    // started open, both expectations below would be reversed.
    ASSERT_FALSE(view.rootGo->ActiveSelf());
    view.openDebugButton->Press();
    EXPECT_TRUE(view.rootGo->ActiveSelf());
    view.openDebugButton->Press();
    EXPECT_FALSE(view.rootGo->ActiveSelf());
}

TEST_F(PanelFixture, ThreeHideClicksRestoreEverythingAndAFourthHidesAgain) {
    DebugButtonSystem system(view);
    system.Initialize();
    struct Step {
        bool panelShown;
        bool canvasesOn;
        int clicks;
    };
    // Each row is the state expected after one more press, not before it. The third press brings
    // the counter back to 0 instead of 3, so the fourth row equals the first.
    const std::vector<Step> steps = {
        {false, true, 1},   // the panel and the overlays go
        {false, false, 2},  // then every other canvas
        {true, true, 0},    // then everything comes back
        {false, true, 1},   // and the cycle starts again
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        view.hideUiButton->Press();
        const Step& step = steps[i];
        // Two groups take part. The view group only becomes transparent, while the panel group
        // stops taking input. The hide button still has to work while invisible, as the next round
        // of this loop presses it.
        EXPECT_FLOAT_EQ(view.debugViewGroup->Alpha(), step.panelShown ? 1.0f : 0.0f) << i;
        EXPECT_EQ(view.debugPanelGroup->Interactable(), step.panelShown) << i;
        EXPECT_EQ(view.debugPanelGroup->BlocksRaycasts(), step.panelShown) << i;
        // The overlays follow the panel and not the canvases: they go at the first click, stay
        // hidden at the second and return at the third.
        EXPECT_EQ(DebugDraw::IsHidden, !step.panelShown) << i;
        EXPECT_EQ(gameCanvas.Enabled(), step.canvasesOn) << i;
        EXPECT_EQ(nestedCanvas.Enabled(), step.canvasesOn) << i;
        EXPECT_TRUE(DebugCanvas().Enabled()) << i;  // the hide button's own canvas is never switched off
        EXPECT_EQ(system.HideClicks(), step.clicks) << i;
    }
}

TEST_F(PanelFixture, TheSliderSetsTheTimeScaleFromOneToTenAndAWorldStartResetsIt) {
    DebugTimeScaleSystem system(view);
    // Starts from a scale other than 1, so that the check below can tell an applied value from an
    // untouched one.
    loop.GetClock().SetTimeScale(4.0f);
    system.Initialize();  // the stream's first value applies the slider's 1 at once
    EXPECT_FLOAT_EQ(loop.GetClock().TimeScale(), 1.0f);
    EXPECT_EQ(view.timeScaleText->GetText(), "TimeScale: X1");

    eui::Slider& slider = *view.timeScaleSlider;
    // The range is read from the template's slider, so the expected 10 also pins its upper end.
    slider.SetValue(slider.MaxValue());
    EXPECT_FLOAT_EQ(loop.GetClock().TimeScale(), 10.0f);
    EXPECT_EQ(view.timeScaleText->GetText(), "TimeScale: X10");
    // The value is rounded before it reaches the clock: 3.4 gives a time scale of 3.
    slider.SetValue(3.4f);  // whole numbers only
    EXPECT_FLOAT_EQ(loop.GetClock().TimeScale(), 3.0f);

    // a world reset disposes the system and initializes it again
    system.Dispose();
    // The slider itself moves to 7 while the clock stays at 3. This leaves the two apart, so the
    // next Initialize has to reset both.
    slider.SetValue(7.0f);  // no longer heard
    EXPECT_FLOAT_EQ(loop.GetClock().TimeScale(), 3.0f);
    // Initializing again must put the slider back to 1 as well as the clock. Resetting only the
    // clock would leave the handle at 7 and the panel showing a wrong speed.
    system.Initialize();
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
    EXPECT_FLOAT_EQ(loop.GetClock().TimeScale(), 1.0f);
    EXPECT_EQ(view.timeScaleText->GetText(), "TimeScale: X1");
    system.Dispose();
}

// Scaled and unscaled frame lengths are set independently, so a system that reads the wrong one
// gives a visibly different number.
class StepTime final : public ecs::core::ITimeProvider {
  public:
    float delta = 0, unscaledDelta = 0;
    float Time() const override { return 0; }
    float UnscaledTime() const override { return 0; }
    float DeltaTime() const override { return delta; }
    float UnscaledDeltaTime() const override { return unscaledDelta; }
    float FixedDeltaTime() const override { return 0.02f; }
};

TEST_F(PanelFixture, TheFpsShowsEveryHalfSecondOfGameTimeFromTheUnscaledFrame) {
    StepTime time;
    DebugFpsSystem system(view, time);
    system.Initialize();
    // a time scale of 10: 0.25 s of game time per frame of 1/40 s
    time.delta = 0.25f;
    time.unscaledDelta = 0.025f;
    // The first update adds up to only 0.25 s, below the half second, so the text stays empty.
    system.Update();
    EXPECT_EQ(view.fpsText->GetText(), "");
    // Now 0.25 + 0.25 = 0.5 s have passed and the text is written. The rate is 1 / 0.025 = 40;
    // taken from the scaled delta it would be 4.
    system.Update();
    EXPECT_EQ(view.fpsText->GetText(), "FPS: 40");
    // Game time still advances by 0.25 s per update, so two more updates reach the next refresh.
    // There 1 / 0 has to be caught and shown as 0.
    time.unscaledDelta = 0.0f;  // a frame of no length shows no infinity
    system.Update();
    system.Update();
    EXPECT_EQ(view.fpsText->GetText(), "FPS: 0");
}

TEST_F(PanelFixture, TheMemoryReadoutsShowTheProcessSizesWithTheirSuffix) {
    DebugMemorySystem system(view);
    system.Update();
    // The sizes depend on the running process, so only the form is checked. MatchesRegex compares
    // the whole text: the prefix, then a digit directly before a unit letter and "b". A plain byte
    // count would not match.
    EXPECT_THAT(view.totalAllocatedMemoryText->GetText(), ::testing::MatchesRegex("TAM: .*[0-9][KMGTP]b"));
    EXPECT_THAT(view.totalReservedMemoryText->GetText(), ::testing::MatchesRegex("TRM: .*[0-9][KMGTP]b"));
}

TEST_F(PanelFixture, TheHKeyHidesEveryCanvasTheDebugPanelsIncludedAndShowsThemAgain) {
    core::Impls::GameCanvasHolder holder(gameCanvas, eui::RectTransform::Of(gameCanvasObject));
    DebugUiHider system(holder);
    // Guards against a system that applies its state on the first update without a press.
    system.Update();  // no key: nothing changes
    EXPECT_TRUE(gameCanvas.Enabled());
    input.KeyDown(static_cast<KeyCode>('h'));
    system.Update();
    EXPECT_TRUE(system.IsHidden());
    EXPECT_FALSE(gameCanvas.Enabled());
    // Unlike the hide button, the key spares no canvas. The debug canvas goes too, so the key is
    // the way back.
    EXPECT_FALSE(DebugCanvas().Enabled());
    EXPECT_FALSE(nestedCanvas.Enabled());
    // Moves on to a new frame, in which the key is still down but no longer counts as just
    // pressed. Reacting to the held state would show the canvases again here.
    loop.RunFrame();
    system.Update();  // held, not pressed again
    EXPECT_FALSE(gameCanvas.Enabled());
    // Without the release, the second KeyDown would not be a fresh press.
    input.KeyUp(static_cast<KeyCode>('h'));
    input.KeyDown(static_cast<KeyCode>('h'));
    system.Update();
    EXPECT_FALSE(system.IsHidden());
    EXPECT_TRUE(gameCanvas.Enabled() && DebugCanvas().Enabled() && nestedCanvas.Enabled());
}

// A fixed range of 3 to 20, which the zoom cases below are built around.
class CameraSettings final : public data::ICameraSettingDatabase {
  public:
    float MinCameraSize() const override { return 3.0f; }
    float MaxCameraSize() const override { return 20.0f; }
    float CameraScalingSpeed() const override { return 0.01f; }
    float GetScrollSensitivity(float) const override { return 1.0f; }
};

TEST_F(PanelFixture, TheZoomClampsASizeOutsideTheRangeAndLeavesTheWheelToTheCameraInput) {
    engine::scene::GameObject& cameraObject = scene.CreateObject("SceneCamera");
    auto& eye = cameraObject.AddComponent<engine::render::OrthographicCamera>();
    auto& camera = cameraObject.AddComponent<core::Impls::SceneCamera>(&eye, nullptr);
    CameraSettings settings;
    DebugCameraZoomSystem system(camera, settings);
    struct Case {
        float size;
        float wheel;
        float expected;
    };
    // Covers both ends of the range at rest, a size inside it with the wheel turned, and a size
    // outside it with the wheel turned. In the third case 10 must stay 10, since zooming here too
    // would apply one notch twice. In the last, 40 is still clamped to 20.
    const std::vector<Case> cases = {
        {40.0f, 0.0f, 20.0f},  // at rest, too far out
        {1.5f, 0.0f, 3.0f},    // at rest, too close
        {10.0f, 1.0f, 10.0f},  // a notch: the desktop's camera input zooms, once
        {40.0f, -2.0f, 20.0f},
    };
    for (const Case& c : cases) {
        loop.RunFrame();  // the wheel of the previous case is gone
        // Set directly on the camera, so the system meets a size that it did not produce itself.
        camera.SetSize(c.size);
        if (c.wheel != 0.0f) input.Scroll({0.0f, c.wheel});
        system.Update();
        EXPECT_FLOAT_EQ(camera.Size(), c.expected) << c.size << " " << c.wheel;
    }
}

TEST_F(PanelFixture, TheConsoleButtonTogglesTheLogConsole) {
    LogConsole& console = *scene.Instantiate(LogConsoleTemplate()).GetComponent<LogConsole>();
    LogConsoleDebugButton system(view, console);
    system.Initialize();
    // The system is already initialized, so the press is ignored because the button lies below an
    // inactive object, not because nobody listens.
    view.consoleButton->Press();  // in the closed panel: out of reach
    EXPECT_FALSE(console.IsShowWindow());
    // The panel is opened by hand, since no DebugButtonSystem runs in this test.
    view.rootGo->SetActive(true);
    view.consoleButton->Press();
    EXPECT_TRUE(console.IsShowWindow());
    // The flag and the window object are checked separately, because the console has to keep them
    // in step in both directions.
    EXPECT_TRUE(console.window->ActiveSelf());
    view.consoleButton->Press();
    EXPECT_FALSE(console.IsShowWindow());
    EXPECT_FALSE(console.window->ActiveSelf());
    system.Dispose();
}

// A table of two rows that can be read only as a whole. The lookups by id or type throw, so the
// system has to take the ids from Settings.
class TwoTechnologies final : public data::ITechnologyDatabase {
  public:
    TwoTechnologies() {
        rows.resize(2);
        rows[0].id = data::TechnologyId(11);
        rows[1].id = data::TechnologyId(12);
    }
    const std::vector<data::TechnologySettings>& Settings() const override { return rows; }
    data::TechnologySettings Get(data::TechnologyId) const override { throw std::logic_error("not used"); }
    data::TechnologySettings Get(data::ETechnologyType) const override { throw std::logic_error("not used"); }
    void GetEraTechnologies(data::EEraType, std::vector<data::TechnologyId>&) const override {}
    data::TechnologyId GetTechnologyIdByType(data::ETechnologyType) const override { return {}; }
    std::int32_t GetBuildingLevelByEra(data::EObjectType, data::EEraType) const override { return 0; }
    std::vector<data::TechnologySettings> rows;
};

TEST_F(PanelFixture, OpenAllTechnologiesLearnsEveryRowOnceAWorldStartResubscribing) {
    TwoTechnologies table;
    persistence::testing::FixedTechnologies state;
    DebugTechnologiesSystem system(view, table, state);
    system.Initialize();
    // No Dispose comes between the two calls, so Initialize itself has to drop the earlier
    // subscription. With both alive, one press would learn 11, 12, 11, 12.
    system.Initialize();  // a world reset: still one subscription
    // A button in the closed panel ignores presses, so the root must be active first.
    view.rootGo->SetActive(true);
    view.openAllTechnologiesButton->Press();
    EXPECT_EQ(state.learned,
              (std::vector<data::TechnologyId>{data::TechnologyId(11), data::TechnologyId(12)}));
}

/// Counts the cool-downs ended.
struct CoolingButton final : ui::screens::IRestoreEnergyButtonHandler {
    ui::screens::IRestoreEnergyButtonView& View() const override { throw std::logic_error("not used"); }
    void Initialize(ui::screens::IRestoreEnergyButtonView&, ui::framework::EWindowLayer) override {}
    // Clears the remaining time and counts the call, so a test sees both the effect and how often
    // it was asked for.
    void NullifyRestoreEnergyTimer() override {
        ++nullified;
        left = 0;
    }
    double LeftSeconds() const override { return left; }
    // Starts in the middle of a cool-down; with 0 the test could not see it end.
    double left = 900;
    int nullified = 0;
};

TEST_F(PanelFixture, NullifyRestoreEnergyEndsTheButtonsCoolDownOncePerPress) {
    CoolingButton button;
    DebugRestoreEnergySystem system(view, button);
    system.Initialize();
    system.Initialize();  // a world reset: still one subscription
    view.rootGo->SetActive(true);
    view.nullifyRestoreEnergyButton->Press();
    // A subscription left over from the first Initialize would make this 2. The remaining time
    // alone would not reveal it, as a second call leaves it at 0.
    EXPECT_EQ(button.nullified, 1);
    EXPECT_EQ(button.LeftSeconds(), 0);
}

}  // namespace
}  // namespace terrarch::debug
