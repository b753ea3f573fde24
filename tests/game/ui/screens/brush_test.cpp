// The brush control as a player meets it: shown only for a tool that paints with a brush, the panel that a
// tap elsewhere closes, a chosen brush (or the current one) closing it, the tool's text for 2.6 s, draw
// mode and its leave button, and the default brush at every world start. The picture is hud_brush.png.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/data/tools_database.hpp"
#include "tests/game/ui/screens/screens_stage.hpp"

namespace terrarch::ui::screens::test {
namespace {

using data::EToolType;

constexpr const char* kBrushButton = "[BrushButtonView] Button - Brush";
constexpr const char* kDrawMode = "[BrushButtonView] Toggle - DrawMode";

/// A stage with the Landscape tab listed and its Sand chosen.
class BrushStage : public ScreensStage {
  public:
    BrushStage() {
        Start();
        Choose(EToolType::Sand);
    }
    void Choose(EToolType tool) {
        auto& tools = Get<world::tools::IToolService>();
        tools.SelectToolCategory(Get<data::IToolsDatabase>().GetToolCategory(tool));
        tools.SetTool(tool);
        Frames(1);
    }
    BrushSelectView& Select() { return *Get<BrushButtonView>().brushSelectView; }
    IBrushPanelAnimationHandler& Panel() { return Get<IBrushPanelAnimationHandler>(); }
    world::tools::IBrushService& Brushes() { return Get<world::tools::IBrushService>(); }
    void Open() {
        Press(kBrushButton);
        Seconds(1);
    }
};

TEST(Brush, AToolWithoutABrushHidesTheWholeControl) {
    BrushStage stage;
    EXPECT_TRUE(stage.Has(kDrawMode));
    EXPECT_TRUE(stage.Has(kBrushButton));
    stage.Open();
    stage.Choose(EToolType::Human);
    EXPECT_FALSE(stage.Has(kDrawMode));
    EXPECT_FALSE(stage.Select().brushPanelRect->GetGameObject().ActiveSelf());
    EXPECT_FALSE(stage.Panel().Enable());  // closed at once, without its animation
    EXPECT_FALSE(stage.Select().brushPanel->ActiveSelf());
    stage.Choose(EToolType::Sand);
    EXPECT_TRUE(stage.Has(kBrushButton));
    EXPECT_EQ(stage.Select().selectedBrushIconGroup->Alpha(), 1.0f);
}

TEST(Brush, OpeningShowsThePanelAndATapElsewhereClosesIt) {
    BrushStage stage;
    stage.Open();
    EXPECT_TRUE(stage.Panel().Enable());
    EXPECT_TRUE(stage.Select().brushPanel->ActiveSelf());
    EXPECT_EQ(stage.Select().brushPanelGroup->Alpha(), 1.0f);
    EXPECT_TRUE(stage.Select().brushPanelGroup->Interactable());
    // the background took the open panel's size
    EXPECT_EQ(stage.Select().brushPanelBackground->Size(), stage.Select().brushPanelRect->Size());
    stage.synthetic.Tap({700, 450});  // the sea, where nothing of the interface lies
    stage.Seconds(1);
    EXPECT_FALSE(stage.Panel().Enable());
    EXPECT_FALSE(stage.Select().brushPanel->ActiveSelf());
    EXPECT_TRUE(stage.Select().selectedBrushButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(stage.Select().brushPanelBackground->Size(), stage.Select().brushPanelRect->Size());
}

TEST(Brush, ChoosingABrushClosesThePanelAndShowsItCollapsed) {
    BrushStage stage;
    stage.Open();
    stage.Press("[BrushSelectView] BrushItemView - rect_2");
    EXPECT_TRUE(stage.Brushes().IsCurrentBrush("rect", 2));
    EXPECT_FALSE(stage.Panel().Enable());
    EXPECT_EQ(stage.Select().selectedBrushIcon->GetSprite()->Name(), "brush_rect_2");
    stage.Seconds(1);
    EXPECT_FALSE(stage.Select().brushPanel->ActiveSelf());
}

TEST(Brush, TheCurrentBrushOnlyClosesThePanel) {
    BrushStage stage;
    ASSERT_TRUE(stage.Brushes().IsCurrentBrush("circle", 1));  // the default
    stage.Open();
    auto& toggle = *stage.Find("[BrushSelectView] BrushItemView - circle_1").GetComponent<engine::ui::Toggle>();
    stage.Press("[BrushSelectView] BrushItemView - circle_1");
    EXPECT_FALSE(stage.Panel().Enable());
    EXPECT_TRUE(stage.Brushes().IsCurrentBrush("circle", 1));
    EXPECT_TRUE(toggle.IsOn());
}

TEST(Brush, ANewToolsTextShowsForTwoAndAHalfSecondsAndAnotherToolRestartsIt) {
    BrushStage stage;
    engine::ui::Text& text = *stage.Select().toolNameText;
    EXPECT_TRUE(text.Enabled());
    EXPECT_EQ(text.GetText(), "#tool.name.Sand|tool.description.Sand#");
    stage.Seconds(0.4f);
    EXPECT_EQ(text.GetColor().a, 255);
    stage.Seconds(1.8f);  // 2.2 s: still held
    EXPECT_EQ(text.GetColor().a, 255);
    stage.Seconds(0.5f);  // 2.7 s: gone
    EXPECT_EQ(text.GetColor().a, 0);

    stage.Choose(EToolType::Rock);
    stage.Seconds(1.0f);
    stage.Choose(EToolType::Sand);  // a second tool restarts the text
    stage.Seconds(2.2f);
    EXPECT_EQ(text.GetColor().a, 255);
    stage.Choose(EToolType::Human);  // no brush; the text of Human shows too
    EXPECT_EQ(text.GetText(), "#tool.name.Human|tool.description.Human#");
    stage.Get<world::tools::IToolService>().RemoveCurrentTool();
    stage.Frames(1);
    EXPECT_FALSE(text.Enabled());  // no tool: hidden at once
}

TEST(Brush, TheToggleSwitchesDrawModeAndTheLeaveButtonEndsIt) {
    BrushStage stage;
    stage.Press(kDrawMode);
    EXPECT_TRUE(stage.Brushes().IsDrawModeActive());
    EXPECT_TRUE(stage.Select().disableDrawModeButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(stage.Select().outlineImage->GetGameObject().ActiveSelf());
    stage.Press("[BrushSelectView] Button - DisableDrawMode");
    EXPECT_FALSE(stage.Brushes().IsDrawModeActive());
    EXPECT_FALSE(stage.Get<BrushButtonView>().brushToggle->IsOn());
    EXPECT_FALSE(stage.Select().disableDrawModeButton->GetGameObject().ActiveSelf());
}

TEST(Brush, EveryWorldStartChoosesTheDefaultBrushAgain) {
    BrushStage stage;
    stage.Open();
    stage.Press("[BrushSelectView] BrushItemView - spray_3");
    ASSERT_TRUE(stage.Brushes().IsCurrentBrush("spray", 3));
    stage.Reset();
    stage.WorldStart();
    EXPECT_TRUE(stage.Brushes().IsCurrentBrush("circle", 1));
    int on = 0;
    for (auto* toggle : stage.Select().toggleGroup->Toggles())
        on += toggle->IsOn() ? 1 : 0;
    EXPECT_EQ(on, 1);
}

TEST(BrushPicture, WritesTheOpenPanelInDrawModeToHudBrushPng) {
    BrushStage stage;
    stage.Press(kDrawMode);
    stage.Open();
    const auto frame = stage.Draw();
    EXPECT_EQ(stage.Save(frame, "hud_brush.png"), "");
    // the draw-mode frame runs round the screen
    EXPECT_EQ(ScreensStage::At(frame, {480, 638}), engine::render::Color::Hex(0xf2d16b));
    EXPECT_EQ(ScreensStage::At(frame, {1, 320}), engine::render::Color::Hex(0xf2d16b));
}

}  // namespace
}  // namespace terrarch::ui::screens::test
