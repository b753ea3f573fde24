// Horizontal tabs: the sizes of the selected and other tabs, the start tab, clicks and re-layouts.
#include "game/ui/framework/tabs.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"

namespace terrarch::ui::framework {
namespace {

/// Counts the jumps to the selected state, as the HUD's tab re-raises its click there.
struct CountingTab final : AHorizontalTabElement {
    int setSelected = 0;
    int animatedIn = 0;
    int animatedOut = 0;
    void SetSelected() override {
        ++setSelected;
        AHorizontalTabElement::SetSelected();
    }
    void OnSelected() override {
        ++animatedIn;
        AHorizontalTabElement::OnSelected();
    }
    void OnUnselected() override {
        ++animatedOut;
        AHorizontalTabElement::OnUnselected();
    }
};

class TabsTest : public ::testing::Test {
  protected:
    void Build(int startSelectButton) {
        engine::ui::RectTransform::Of(contentObject).SetSizeDelta({300, 40});
        tabs.content = &engine::ui::RectTransform::Of(contentObject);
        tabs.selectionImage = &engine::ui::RectTransform::Of(engine::ui::CreateUiObject(scene, "Selection", &contentObject.GetTransform()));
        tabs.startSelectButton = startSelectButton;
        for (int i = 0; i < 3; ++i) {
            auto& o = engine::ui::CreateUiObject(scene, "Tab", &contentObject.GetTransform());
            o.AddComponent<engine::ui::Image>();
            auto& tab = o.AddComponent<CountingTab>();
            tab.button = &o.AddComponent<engine::ui::Button>();
            tabs.elements.push_back(&tab);
            counting.push_back(&tab);
        }
        loop.RunFrame();  // starts
    }
    float Width(int i) const { return engine::ui::RectTransform::Of(counting[static_cast<std::size_t>(i)]->GetGameObject()).SizeDelta().x; }

    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::scene::Scene scene{"UI", &loop};
    engine::scene::GameObject& contentObject = engine::ui::CreateUiObject(scene, "Content");
    HorizontalTabs& tabs = contentObject.AddComponent<HorizontalTabs>();
    std::vector<CountingTab*> counting;
};

TEST_F(TabsTest, ThreeTabsOverThreeHundredWithScaleOneAndAHalf) {
    Build(2);
    EXPECT_EQ(tabs.SelectedIndex(), 1);
    EXPECT_NEAR(tabs.SelectedElementSize(), 133.333f, 1e-3f);
    EXPECT_NEAR(tabs.UnselectedElementSize(), 83.333f, 1e-3f);
    EXPECT_NEAR(Width(0), 83.333f, 1e-3f);
    EXPECT_NEAR(Width(1), 133.333f, 1e-3f);
    EXPECT_NEAR(Width(0) + Width(1) + Width(2), 300.0f, 1e-3f);
    // the selection image starts under the selected tab: -150 + 83.33 + 66.67
    EXPECT_NEAR(tabs.selectionImage->GetTransform().LocalPosition().x, 0.0f, 1e-3f);
}

TEST_F(TabsTest, AStartTabOutOfRangeIsClamped) {
    Build(0);
    EXPECT_EQ(tabs.SelectedIndex(), 0);
    tabs.startSelectButton = 9;
    tabs.Initialize();
    EXPECT_EQ(tabs.SelectedIndex(), 2);
}

TEST_F(TabsTest, ClickingTheSelectedTabDoesNothingAnotherAnimatesBoth) {
    Build(1);
    counting[0]->button->Press();
    EXPECT_EQ(counting[0]->animatedIn, 0);
    counting[2]->button->Press();
    EXPECT_EQ(counting[0]->animatedOut, 1);
    EXPECT_EQ(counting[2]->animatedIn, 1);
    EXPECT_EQ(tabs.SelectedIndex(), 2);
}

TEST_F(TabsTest, EverySizeRecomputationSetsTheSelectedTabAgain) {
    Build(1);
    const int afterStart = counting[0]->setSelected;
    EXPECT_GE(afterStart, 1);
    tabs.SetDirty();
    loop.RunFrame();
    EXPECT_EQ(counting[0]->setSelected, afterStart + 1);
    loop.RunFrame();  // nothing changed: no recomputation
    EXPECT_EQ(counting[0]->setSelected, afterStart + 1);
    engine::ui::RectTransform::Of(contentObject).SetSizeDelta({360, 40});
    loop.RunFrame();
    EXPECT_EQ(counting[0]->setSelected, afterStart + 2);
    EXPECT_NEAR(Width(0), 160.0f, 1e-3f);  // 120 + 20 x 2
}

}  // namespace
}  // namespace terrarch::ui::framework
