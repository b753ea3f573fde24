// Horizontal tabs: the sizes of the selected and other tabs, the start tab, clicks and re-layouts; the HUD
// tab's animations.
#include "game/ui/framework/tabs.hpp"

#include <gtest/gtest.h>

#include "engine/tween/tween_manager.hpp"
#include "game/ui/framework/hud_tab_element.hpp"

#include <algorithm>
#include <cmath>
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
    // Counts jumps made by a layout, while the two counters below count animated changes made by a
    // selection. Keeping them apart shows which of the two paths a tab took.
    int setSelected = 0;
    int animatedIn = 0;
    int animatedOut = 0;
    // Counts and then forwards to the base, so the tab still behaves as usual; the other two
    // overrides do the same.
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
    // Wires the content, the selection image and three tabs, then runs the first frame, in which
    // the tabs start. The start number counts from one: 2 selects index 1.
    void Build(int startSelectButton) {
        engine::ui::RectTransform::Of(contentObject).SetSizeDelta({300, 40});
        tabs.content = &engine::ui::RectTransform::Of(contentObject);
        // A child of the content like the tabs, but not listed in the elements, so it takes no
        // share of the width.
        tabs.selectionImage = &engine::ui::RectTransform::Of(engine::ui::CreateUiObject(scene, "Selection", &contentObject.GetTransform()));
        tabs.startSelectButton = startSelectButton;
        for (int i = 0; i < 3; ++i) {
            auto& o = engine::ui::CreateUiObject(scene, "Tab", &contentObject.GetTransform());
            o.AddComponent<engine::ui::Image>();
            auto& tab = o.AddComponent<CountingTab>();
            tab.button = &o.AddComponent<engine::ui::Button>();
            tabs.elements.push_back(&tab);
            // The same tabs as in the elements list, kept under their concrete type so that the
            // counters can be read.
            counting.push_back(&tab);
        }
        loop.RunFrame();  // starts
    }
    float Width(int i) const { return engine::ui::RectTransform::Of(counting[static_cast<std::size_t>(i)]->GetGameObject()).SizeDelta().x; }

    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::scene::Scene scene{"UI", &loop};
    engine::scene::GameObject& contentObject = engine::ui::CreateUiObject(scene, "Content");
    // Attached when the fixture is constructed, with its fields still unset. No frame may run
    // until Build has filled them.
    HorizontalTabs& tabs = contentObject.AddComponent<HorizontalTabs>();
    std::vector<CountingTab*> counting;
};

// An equal share is 300 / 3 = 100. Half a share, 50, is split by the number of tabs: each
// unselected tab gives up 16.667 and keeps 83.333, and the selected one gains two such parts for
// 133.333. The scale of one and a half is therefore not the ratio between the final widths.
TEST_F(TabsTest, ThreeTabsOverThreeHundredWithScaleOneAndAHalf) {
    Build(2);
    EXPECT_EQ(tabs.SelectedIndex(), 1);
    EXPECT_NEAR(tabs.SelectedElementSize(), 133.333f, 1e-3f);
    EXPECT_NEAR(tabs.UnselectedElementSize(), 83.333f, 1e-3f);
    EXPECT_NEAR(Width(0), 83.333f, 1e-3f);
    EXPECT_NEAR(Width(1), 133.333f, 1e-3f);
    // Whatever the selected tab gains the others lose, so the row still fills the content exactly.
    EXPECT_NEAR(Width(0) + Width(1) + Width(2), 300.0f, 1e-3f);
    // the selection image starts under the selected tab: -150 + 83.33 + 66.67
    EXPECT_NEAR(tabs.selectionImage->GetTransform().LocalPosition().x, 0.0f, 1e-3f);
}

// The number counts from one, so 0 lies below the range and goes to the first tab, while 9 with
// three tabs goes to the last, index 2.
TEST_F(TabsTest, AStartTabOutOfRangeIsClamped) {
    Build(0);
    EXPECT_EQ(tabs.SelectedIndex(), 0);
    tabs.startSelectButton = 9;
    // Called directly, because the start frame has already passed; it reads the changed start
    // number again.
    tabs.Initialize();
    EXPECT_EQ(tabs.SelectedIndex(), 2);
}

// A press on the selected tab must not replay its animation. A press on another one animates
// exactly two tabs, the old one out and the new one in, and the index changes within the press,
// with no frame in between.
TEST_F(TabsTest, ClickingTheSelectedTabDoesNothingAnotherAnimatesBoth) {
    Build(1);
    counting[0]->button->Press();
    EXPECT_EQ(counting[0]->animatedIn, 0);
    counting[2]->button->Press();
    EXPECT_EQ(counting[0]->animatedOut, 1);
    EXPECT_EQ(counting[2]->animatedIn, 1);
    EXPECT_EQ(tabs.SelectedIndex(), 2);
}

// The number of jumps during the start is left open, at least one, and the later checks count from
// there. Two things trigger a recomputation: SetDirty and a changed content size.
TEST_F(TabsTest, EverySizeRecomputationSetsTheSelectedTabAgain) {
    Build(1);
    const int afterStart = counting[0]->setSelected;
    EXPECT_GE(afterStart, 1);
    tabs.SetDirty();
    // SetDirty only marks the layout; the work is done in the next frame, and once for that mark.
    loop.RunFrame();
    EXPECT_EQ(counting[0]->setSelected, afterStart + 1);
    loop.RunFrame();  // nothing changed: no recomputation
    EXPECT_EQ(counting[0]->setSelected, afterStart + 1);
    // No SetDirty here: the tabs notice the new width by themselves. The share is now 360 / 3 =
    // 120, half of it split by three is 20, and the selected tab gains two such parts.
    engine::ui::RectTransform::Of(contentObject).SetSizeDelta({360, 40});
    loop.RunFrame();
    EXPECT_EQ(counting[0]->setSelected, afterStart + 2);
    EXPECT_NEAR(Width(0), 160.0f, 1e-3f);  // 120 + 20 x 2
}

/// Three HUD tabs over 300 units, the second selected at start; frames of 1/30 s.
class HudTabsTest : public ::testing::Test {
  protected:
    struct Tab {
        HudTabElement* element;
        engine::scene::GameObject* left;
        engine::scene::GameObject* right;
        // Raised by the subscription made in SetUp, which holds a reference to this struct.
        int clicks = 0;
    };

    void SetUp() override {
        engine::ui::RectTransform::Of(contentObject).SetSizeDelta({300, 40});
        tabs.content = &engine::ui::RectTransform::Of(contentObject);
        tabs.startSelectButton = 2;
        for (int i = 0; i < 3; ++i) {
            auto& o = engine::ui::CreateUiObject(scene, "Tab", &contentObject.GetTransform());
            o.SetActive(false);  // its parts are wired before it wakes, as a template's are
            // Starts at an equal share; the layout then replaces the width and keeps the height of
            // 40.
            engine::ui::RectTransform::Of(o).SetSizeDelta({100, 40});
            auto& tab = o.AddComponent<HudTabElement>();
            tab.button = &o.AddComponent<engine::ui::Button>();
            auto& icon = engine::ui::CreateUiObject(scene, "Icon", &o.GetTransform());
            // The resting height of the icon. The selected offset of 6 below is added to it, so a
            // selected icon stands at 10.
            icon.GetTransform().SetLocalPosition({0, 4, 0});
            auto& high = engine::ui::CreateUiObject(scene, "Highlight", &o.GetTransform());
            high.GetTransform().SetLocalPosition({0, 4, 0});
            tab.icon = &engine::ui::RectTransform::Of(icon);
            tab.iconHighlighted = &engine::ui::RectTransform::Of(high);
            // The group's alpha is what fades the highlight in and out, from 0 to 1.
            tab.iconHighlightedGroup = &high.AddComponent<engine::ui::CanvasGroup>();
            tab.leftArrow = &engine::ui::CreateUiObject(scene, "Left", &o.GetTransform());
            tab.rightArrow = &engine::ui::CreateUiObject(scene, "Right", &o.GetTransform());
            tab.iconSelectedPosition = 6;
            tab.iconSelectedScale = 1.5f;
            // Nine frames of 1/30 s, the measure for the frame counts in the tests.
            tab.changeSizeDuration = 0.3f;
            tab.arrowPunchDuration = 0.2f;
            tab.arrowPunchStrength = 10;
            tabs.elements.push_back(&tab);
            hud.push_back({&tab, tab.leftArrow, tab.rightArrow});
            o.SetActive(true);
        }
        // A loop of its own, after all tabs are in the vector: the callbacks keep references to
        // its elements, and a later push_back could move them. It must also come before the first
        // frame, or the click raised at the start would be missed.
        for (Tab& t : hud)
            clicks_.Add(t.element->OnClick().Subscribe([&t](engine::rx::Unit) { ++t.clicks; }));
        loop.RunFrame();  // starts
    }
    float Width(int i) const { return hud[static_cast<std::size_t>(i)].element->GetRectTransform().SizeDelta().x; }
    float IconY(int i) const { return hud[static_cast<std::size_t>(i)].element->icon->GetTransform().LocalPosition().y; }
    float IconScale(int i) const { return hud[static_cast<std::size_t>(i)].element->icon->GetTransform().LocalScale().x; }
    float Highlight(int i) const { return hud[static_cast<std::size_t>(i)].element->iconHighlightedGroup->Alpha(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame();
    }

    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    // Takes the loop, so it has to be declared after it. The tests do not name it, yet the
    // animations they step through need it alive.
    engine::tween::TweenManager tweens{&loop};
    engine::scene::Scene scene{"UI", &loop};
    engine::scene::GameObject& contentObject = engine::ui::CreateUiObject(scene, "Content");
    HorizontalTabs& tabs = contentObject.AddComponent<HorizontalTabs>();
    std::vector<Tab> hud;
    // Declared after the vector, so it is destroyed first, while the counters its callbacks refer
    // to still exist.
    engine::rx::CompositeDisposable clicks_;
};

// One frame has passed, far less than the 0.3 s of an animation, so full end values here mean that
// the start layout does not animate.
TEST_F(HudTabsTest, TheStartLayoutJumpsToTheEndStatesAndRaisesTheSelectedTabsClick) {
    // sizes keep the height; the selected tab is lifted by 6 and grown, the others rest at y 4
    EXPECT_NEAR(Width(1), 133.333f, 1e-3f);
    EXPECT_NEAR(Width(0), 83.333f, 1e-3f);
    EXPECT_EQ(hud[1].element->GetRectTransform().SizeDelta().y, 40.0f);
    // Resting height 4 plus the selected offset 6.
    EXPECT_FLOAT_EQ(IconY(1), 10.0f);
    EXPECT_FLOAT_EQ(IconScale(1), 1.5f);
    EXPECT_FLOAT_EQ(Highlight(1), 1.0f);
    EXPECT_FLOAT_EQ(IconY(0), 4.0f);
    EXPECT_FLOAT_EQ(IconScale(0), 1.0f);
    EXPECT_FLOAT_EQ(Highlight(0), 0.0f);
    // the middle tab shows both arrows, the others none
    EXPECT_TRUE(hud[1].left->ActiveSelf());
    EXPECT_TRUE(hud[1].right->ActiveSelf());
    // An arrow appears only on a selected tab; these two outer ones would stay hidden even then,
    // as there is no neighbour on that side.
    EXPECT_FALSE(hud[0].left->ActiveSelf());
    EXPECT_FALSE(hud[2].right->ActiveSelf());
    EXPECT_EQ(hud[1].clicks, 1);
    EXPECT_EQ(hud[0].clicks + hud[2].clicks, 0);
    // every recomputation raises it again
    tabs.SetDirty();
    loop.RunFrame();
    EXPECT_EQ(hud[1].clicks, 2);
}

// Checks the switch from the second to the first tab at three moments: right after the call, in
// the middle, and after the end, when the arrow punch begins.
TEST_F(HudTabsTest, SelectingAnimatesBothTabsAndPunchesTheArrowsAfterTheFrame) {
    // Taken before the switch, because the punch moves the arrow and has to bring it back to this
    // place.
    const float rest = hud[0].right->GetTransform().LocalPosition().x;
    // Slows the punch down to a single swing, so that sampling it once per frame can catch the
    // arrow away from its rest.
    hud[0].element->arrowVibrato = 1;  // out and back once over half a second
    hud[0].element->arrowPunchDuration = 0.5f;
    tabs.OnElementSelect(0);
    // the old tab's arrows go at once; the new tab's come only when its frame is done
    EXPECT_FALSE(hud[1].left->ActiveSelf());
    EXPECT_FALSE(hud[0].right->ActiveSelf());
    Frames(4);  // 0.13 of 0.3 s
    // Strictly between the two end widths, with a small margin: the tab has left its old size and
    // has not jumped to the new one.
    EXPECT_GT(Width(0), 83.34f);
    EXPECT_LT(Width(0), 133.33f);
    EXPECT_LT(Width(1), 133.33f);
    EXPECT_GT(IconY(0), 4.0f);
    EXPECT_LT(IconY(0), 10.0f);
    EXPECT_GT(Highlight(0), 0.0f);
    EXPECT_LT(Highlight(1), 1.0f);
    EXPECT_FALSE(hud[0].right->ActiveSelf());
    // Eleven frames in all, about 0.37 s, so the change of size is over and the arrow has been
    // shown.
    Frames(7);  // past 0.3 s
    EXPECT_NEAR(Width(0), 133.333f, 1e-3f);
    EXPECT_NEAR(Width(1), 83.333f, 1e-3f);
    EXPECT_FLOAT_EQ(IconY(0), 10.0f);
    EXPECT_FLOAT_EQ(IconScale(0), 1.5f);
    EXPECT_FLOAT_EQ(IconScale(1), 1.0f);
    EXPECT_FLOAT_EQ(Highlight(1), 0.0f);
    // the first tab shows only its right arrow, and punches it outwards
    EXPECT_TRUE(hud[0].right->ActiveSelf());
    EXPECT_FALSE(hud[0].left->ActiveSelf());
    float furthest = rest;
    // Sixteen frames are 0.53 s, longer than the half second of the punch, so the swing is
    // complete when the loop ends.
    for (int i = 0; i < 16; ++i) {
        loop.RunFrame();
        furthest = std::max(furthest, hud[0].right->GetTransform().LocalPosition().x);
    }
    // Asks for only one unit out of a strength of 10, since the frames need not hit the peak of
    // the swing.
    EXPECT_GT(furthest, rest + 1.0f);
    EXPECT_FLOAT_EQ(hud[0].right->GetTransform().LocalPosition().x, rest);
}

// Selects the first tab, goes back to the second after 0.1 s, and measures how many frames the
// first needs to shrink again. An interrupted change must neither jump nor take the full duration.
TEST_F(HudTabsTest, ASwitchBackMidwayTakesOnlyTheShareStillToGo) {
    HudTabElement& first = *hud[0].element;
    tabs.OnElementSelect(0);
    Frames(3);
    const float halfway = Width(0);
    tabs.OnElementSelect(1);  // stops the first tab's growth where it is and shrinks it back
    EXPECT_FLOAT_EQ(Width(0), halfway);
    // the way back takes 1 - (distance still to grow / whole change)^2 of the 0.3 s
    const float toGo = (133.333f - halfway) / 50.0f;
    // The whole change is 133.333 - 83.333 = 50. If the tab had reached 108.333, half of it would
    // be left, giving (1 - 0.25) x 0.3 = 0.225 s, or 7 frames when rounded up.
    const float seconds = (1 - toGo * toGo) * 0.3f;
    // The two limits keep the test meaningful: the way back must last about a frame at least and
    // stay clearly below the full 0.3 s.
    ASSERT_GT(seconds, 0.03f);
    ASSERT_LT(seconds, 0.27f);
    int frames = 0;
    // The cap of 20 frames ends the loop even if the width never returns; the frame count then
    // fails the check below.
    while (Width(0) > 83.334f && frames < 20) {
        loop.RunFrame();
        ++frames;
    }
    // One frame of tolerance, because the end of the animation may fall on either side of a frame
    // step.
    EXPECT_NEAR(frames, std::ceil(seconds * 30), 1.0);
    EXPECT_FALSE(hud[0].right->ActiveSelf());
    // The target stays at 4 + 6, so it was not computed anew from the height at which the icon was
    // interrupted.
    EXPECT_FLOAT_EQ(first.AnimationConfig().IconSelectedPosition, 10.0f);
}

// With no width left to cover, the animation has zero length, and the icon, highlight and arrow
// must still reach their selected state.
TEST_F(HudTabsTest, ATabAlreadyAtItsSelectedSizeShowsItsArrowsRightAfterTheFrameStep) {
    HudTabElement& third = *hud[2].element;
    third.GetRectTransform().SetSizeDelta({133.333f, 40});  // as if it had never shrunk
    third.SetUnselected();
    // Set again after SetUnselected, which puts the tab into its resting state and with it the
    // resting width.
    third.GetRectTransform().SetSizeDelta(third.AnimationConfig().SelectedSize);
    tabs.OnElementSelect(2);
    loop.RunFrame();  // the zero-length icon and frame steps run in the first frame
    EXPECT_FLOAT_EQ(IconY(2), 10.0f);
    EXPECT_FLOAT_EQ(Highlight(2), 1.0f);
    EXPECT_TRUE(hud[2].left->ActiveSelf());
    EXPECT_FALSE(hud[2].right->ActiveSelf());  // the last tab has no right arrow
}

// No button, icon, highlight or arrows are attached, so the tab has to cope with those pointers
// unset. The selection image and the start number are left out too, and the first tab is the one
// selected.
TEST(HudTab, WithoutItsIconPartsItOnlyChangesItsWidth) {
    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::tween::TweenManager tweens{&loop};
    engine::scene::Scene scene{"UI", &loop};
    auto& contentObject = engine::ui::CreateUiObject(scene, "Content");
    engine::ui::RectTransform::Of(contentObject).SetSizeDelta({200, 40});
    auto& tabs = contentObject.AddComponent<HorizontalTabs>();
    tabs.content = &engine::ui::RectTransform::Of(contentObject);
    std::vector<HudTabElement*> bare;
    for (int i = 0; i < 2; ++i) {
        auto& tab = engine::ui::CreateUiObject(scene, "Tab", &contentObject.GetTransform()).AddComponent<HudTabElement>();
        tabs.elements.push_back(&tab);
        bare.push_back(&tab);
    }
    loop.RunFrame();
    EXPECT_NEAR(bare[0]->GetRectTransform().SizeDelta().x, 125.0f, 1e-3f);  // 100 + 25
    tabs.OnElementSelect(1);
    // Checked without a frame after the selection, so a bare tab changes its width at once. The
    // share is 200 / 2 = 100, half of it split by two tabs is 25, which gives 75 and 125.
    EXPECT_NEAR(bare[0]->GetRectTransform().SizeDelta().x, 75.0f, 1e-3f);
    EXPECT_NEAR(bare[1]->GetRectTransform().SizeDelta().x, 125.0f, 1e-3f);
}

}  // namespace
}  // namespace terrarch::ui::framework
