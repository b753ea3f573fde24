// The HUD's era bar on its own: the steps it queues from where it stands to a new count, one step
// playing at a time, the marker of a reward step opening and fading, and no reward step queued twice
// while a fill is under way or once it was received. The bonus window's bar shows the true count and
// hides only the received markers.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/canvas.hpp"
#include "engine/ui/slider.hpp"
#include "game/ui/screens/era_progress_views.hpp"
#include "tests/game/ui/screens/screens_stage.hpp"

namespace terrarch::ui::screens {
namespace {

using Step = EraProgressView::ProgressAnimationValues;
using test::ScreensStage;

std::vector<data::EraRewardRequirement> StepsAt(std::vector<int> requirements) {
    std::vector<data::EraRewardRequirement> steps;
    for (int r : requirements)
        steps.push_back({r, {{data::ERewardType::Currency, data::ECurrencyRewardType::Coin, 10 * r}}});
    return steps;
}

class EraBarTest : public ::testing::Test {
  protected:
    template <typename TView>
    TView& Make(const engine::scene::Template& layout) {
        engine::scene::GameObject& object = stage.scene.Instantiate(layout, &stage.canvas->GetTransform());
        TView& view = *object.GetComponent<TView>();
        stage.c.Inject(*view.requirementCollection);
        return view;
    }
    EraProgressView& Hud() {
        const core::PixelSpriteCatalogue& sprites = stage.Get<core::PixelSpriteCatalogue>();
        return Make<EraProgressView>(EraProgressViewTemplate(sprites));
    }
    std::vector<Step> Queue(const EraProgressView& bar) { return {bar.Queue().begin(), bar.Queue().end()}; }
    ScreensStage stage;
};

TEST_F(EraBarTest, QueuesEachRewardStepPassedThenTheCount) {
    struct Case {
        int from;
        int to;
        std::vector<Step> queued;
    };
    for (const Case& c : {Case{2, 7, {{3, 0}, {5, 1}, {7, -1}}},  // the count beyond the last step is a plain step
                          Case{2, 5, {{3, 0}, {5, 1}}},            // ending on a step needs no plain step
                          Case{7, 1, {{1, -1}}},                   // a falling count (a new era) alone
                          Case{4, 0, {}},                          // and nothing at 0
                          Case{3, 3, {}}}) {
        EraProgressView& bar = Hud();
        bar.InitializeEra(8, StepsAt({3, 5}));
        bar.progressSlider->SetValue(static_cast<float>(c.from));
        bar.AddAnimationInQueue(c.to);
        EXPECT_EQ(Queue(bar), c.queued) << c.from << " -> " << c.to;
    }
}

TEST_F(EraBarTest, APlayingFillAndAReceivedStepAreNotQueuedAgain) {
    EraProgressView& bar = Hud();
    bar.InitializeEra(8, StepsAt({3, 5}));
    bar.progressSlider->SetValue(2);
    bar.AddAnimationInQueue(3);
    ASSERT_TRUE(bar.PlayQueuedAnimations());
    EXPECT_FALSE(bar.PlayQueuedAnimations());  // one step at a time
    stage.Frames(6);                            // the fill is under way, below 3
    ASSERT_LT(bar.progressSlider->Value(), 3.0f);
    bar.AddAnimationInQueue(5);  // a counter change during the fill
    EXPECT_EQ(Queue(bar), (std::vector<Step>{{5, 1}}));

    EraProgressView& paid = Hud();
    paid.InitializeEra(8, StepsAt({3, 5}));
    paid.SetLastReceivedRewardIndex(0);
    paid.AddAnimationInQueue(5);  // from 0, the received step 0 is not queued
    EXPECT_EQ(Queue(paid), (std::vector<Step>{{5, 1}}));
}

TEST_F(EraBarTest, ARewardStepOpensItsMarkerAndReportsItsIndex) {
    EraProgressView& bar = Hud();
    bar.InitializeEra(8, StepsAt({3, 5}));
    std::vector<int> completed;
    auto watch = bar.AnimationCompleted().Subscribe([&](int index) { completed.push_back(index); });
    stage.Seconds(1.2f);  // the markers fade in
    EXPECT_FLOAT_EQ(bar.Marker(0)->view->Alpha(), 1.0f);
    EXPECT_EQ(bar.Marker(1)->GetGameObject().Name(), "[EraProgressView] Image - Reward 1");
    bar.AddAnimationInQueue(4);
    ASSERT_TRUE(bar.PlayQueuedAnimations());
    EXPECT_EQ(bar.currentProgress->GetText(), "3");
    stage.Seconds(0.5f);  // filled; the marker shakes
    EXPECT_FLOAT_EQ(bar.progressSlider->Value(), 3.0f);
    EXPECT_TRUE(completed.empty());
    EXPECT_FALSE(bar.Marker(0)->IsOpen());
    stage.Seconds(1.1f);
    EXPECT_TRUE(bar.Marker(0)->IsOpen());
    EXPECT_EQ(completed, std::vector<int>{0});
    EXPECT_FALSE(bar.IsAnimationPlaying());
    ASSERT_TRUE(bar.PlayQueuedAnimations());  // the plain step to 4
    stage.Seconds(0.5f);
    EXPECT_EQ(completed, (std::vector<int>{0, -1}));
    stage.Seconds(1.0f);
    EXPECT_LT(bar.Marker(0)->view->Alpha(), 0.05f);  // the opened marker faded out
    EXPECT_FLOAT_EQ(bar.Marker(1)->view->Alpha(), 1.0f);
}

TEST_F(EraBarTest, TheBonusWindowsBarShowsTheTrueCount) {
    const core::PixelSpriteCatalogue& sprites = stage.Get<core::PixelSpriteCatalogue>();
    engine::scene::GameObject& object = stage.scene.Instantiate(BonusViewTemplate(sprites), &stage.canvas->GetTransform());
    object.SetActive(true);
    AProgressView& bar = *object.GetComponentInChildren<EraTaskBarView>();
    stage.c.Inject(*bar.requirementCollection);
    bar.InitializeEra(10, StepsAt({2, 10}));
    bar.InitializeSlider(3, -1);
    stage.Seconds(1.2f);
    EXPECT_FLOAT_EQ(bar.progressSlider->Value(), 3.0f);
    EXPECT_FLOAT_EQ(bar.Marker(0)->view->Alpha(), 1.0f);  // none received: every marker shows
    bar.InitializeSlider(4, 0);
    stage.Seconds(1.2f);
    EXPECT_FLOAT_EQ(bar.progressSlider->Value(), 4.0f);
    EXPECT_FLOAT_EQ(bar.Marker(0)->view->Alpha(), 0.0f);  // only the first faded
    EXPECT_FLOAT_EQ(bar.Marker(1)->view->Alpha(), 1.0f);
    // a step at the era's task count sits on the slider's right end
    const engine::ui::Rect slider = bar.progressSlider->GetRectTransform().WorldRect();
    const engine::ui::Rect last = bar.Marker(1)->GetRectTransform().WorldRect();
    EXPECT_NEAR(last.Center().x, slider.x + slider.width, 0.5f);
}

}  // namespace
}  // namespace terrarch::ui::screens
