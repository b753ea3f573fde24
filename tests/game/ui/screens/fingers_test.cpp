// The fingers: a shown finger follows its button every frame (a scrolling list), shows one frame after the
// call, runs one follow however often it is shown, goes far off screen when its button is destroyed, and
// hides without harm when never shown. hud_fingers.png keeps two fingers over the tool panel.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/ui_spatial_extensions.hpp"
#include "tests/game/ui/screens/screens_stage.hpp"

namespace terrarch::ui::screens::test {
namespace {

using engine::scene::Vector3;
namespace rte = core::RectTransformExtensions;

/// A stage with a button to point at.
class FingerStage : public ScreensStage {
  public:
    FingerStage() {
        Start();
        button = &engine::ui::CreateUiObject(scene, "Target", &canvas->GetTransform());
        engine::ui::RectTransform::Of(*button).Place({0, 0}, {200, 300}, {80, 40});
    }
    FingerHintView& Down() { return *Get<FingersHintView>().downFinger; }
    Vector3 Where(const engine::scene::Component& c) { return c.GetTransform().Position(); }
    engine::scene::GameObject* button = nullptr;
};

TEST(Fingers, AShownFingerFadesInOnTheNextFrameAndFollowsAMovingButton) {
    FingerStage stage;
    FingerHintView& finger = stage.Down();
    EXPECT_EQ(finger.CanvasGroup().Alpha(), 0.0f);  // hidden at creation
    finger.Show(rte::GetRectCenterPositionAsMonoGetter(engine::ui::RectTransform::Of(*stage.button)));
    EXPECT_EQ(stage.Where(finger), (Vector3{200, 300, 0}));
    EXPECT_EQ(finger.CanvasGroup().Alpha(), 0.0f);
    stage.Frames(1);
    EXPECT_EQ(finger.CanvasGroup().Alpha(), 1.0f);
    for (float x : {230.0f, 260.0f, 290.0f}) {
        engine::ui::RectTransform::Of(*stage.button).SetAnchoredPosition({x, 300});
        stage.Frames(1);
        EXPECT_EQ(stage.Where(finger), (Vector3{x, 300, 0}));
    }
    finger.Hide();
    EXPECT_EQ(finger.CanvasGroup().Alpha(), 0.0f);
    EXPECT_FALSE(finger.animator->Enabled());
    engine::ui::RectTransform::Of(*stage.button).SetAnchoredPosition({400, 300});
    stage.Frames(1);
    EXPECT_EQ(stage.Where(finger), (Vector3{290, 300, 0}));  // no follow after the hide
}

TEST(Fingers, TwoShowsLeaveOneFollowOnTheSecondGetter) {
    FingerStage stage;
    FingerView& finger = *stage.Get<FingersView>().downFinger;
    int first = 0, second = 0;
    finger.Show(stage.canvas->GetTransform(), [&] {
        ++first;
        return Vector3{10, 10, 0};
    });
    finger.Show(stage.canvas->GetTransform(), [&] {
        ++second;
        return Vector3{20, 20, 0};
    });
    const int firstAfterShows = first;
    stage.Frames(3);
    EXPECT_EQ(first, firstAfterShows);
    EXPECT_EQ(second, 1 + 3);  // at the show, then once each late update
    EXPECT_EQ(stage.Where(finger), (Vector3{20, 20, 0}));
}

TEST(Fingers, AHintFingerWhoseButtonIsDestroyedGoesOffScreen) {
    FingerStage stage;
    FingerHintView& finger = stage.Down();
    finger.Hide();  // never shown: nothing happens
    finger.Show(rte::GetRectCenterPositionAsMonoGetter(engine::ui::RectTransform::Of(*stage.button)));
    stage.Frames(1);
    stage.scene.DestroyImmediate(*stage.button);
    stage.Frames(1);
    EXPECT_EQ(stage.Where(finger), core::Vector3MonoGetter::Empty);
}

TEST(FingersPicture, WritesTwoFingersOverTheToolPanelToHudFingersPng) {
    FingerStage stage;
    const auto& first = engine::ui::RectTransform::Of(stage.Find("[ToolPanelView] Button - ToolItemView0"));
    const auto& tab = engine::ui::RectTransform::Of(stage.Find("[ToolPanelView] Button - DestroyTabItemView"));
    stage.Down().Show(rte::GetRectCenterPositionAsMonoGetter(first));
    stage.Get<FingersHintView>().upRightFinger->Show(rte::GetRectCenterPositionAsMonoGetter(tab));
    stage.Frames(2);
    const auto frame = stage.Draw();
    EXPECT_EQ(stage.Save(frame, "hud_fingers.png"), "");
    // the finger hangs below the cell's centre, its tip there: hidden, that square is drawn otherwise
    stage.Down().Hide();
    const auto without = stage.Draw();
    const Vector3 c = rte::GetRectCenterPosition(first);
    int changed = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = -24; x < 24; ++x)
            changed += ScreensStage::At(frame, {c.x + x, c.y - y}) == ScreensStage::At(without, {c.x + x, c.y - y}) ? 0 : 1;
    EXPECT_GT(changed, 200);
}

}  // namespace
}  // namespace terrarch::ui::screens::test
