// The tool-unlock pop-ups: a locked tool's cover opens the technology window titled with the tool and
// telling its era, which OK, the close button, the background and Escape each close; the tools' own
// "UnlockToolByMana" opens the mana window, which OK and the background close. hud_unlock.png keeps it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/framework/windows_controller.hpp"
#include "tests/game/ui/screens/screens_stage.hpp"

namespace terrarch::ui::screens::test {
namespace {

using data::EToolType;

std::vector<std::string> Open(ScreensStage& stage) {
    std::vector<std::string> names;
    for (framework::IWindow* window : stage.Get<framework::IWindowsController>().Windows())
        names.push_back(window->Name());
    return names;
}

/// The cover of the listed Plague, locked until the Primal era, tapped.
void TapPlaguesCover(ScreensStage& stage) {
    stage.Press("[ToolPanelView] Button - DestroyTabItemView");
    for (ToolItemView* item : *stage.Get<ToolPanelView>().toolPooledCollection)
        if (item->ToolType == EToolType::Plague)
            stage.synthetic.Tap(engine::ui::RectTransform::Of(item->unlockButton->GetGameObject()).WorldRect().Center());
    stage.Frames(1);
}

TEST(UnlockByTechnology, TheCoverOpensTheWindowWithTheToolsNameAndItsEra) {
    ScreensStage stage;
    stage.Start();
    TapPlaguesCover(stage);
    EXPECT_EQ(Open(stage), std::vector<std::string>{"UnlockToolBytechnology"});
    UnlockToolByTechnologyView& view = stage.Get<UnlockToolByTechnologyView>();
    EXPECT_EQ(view.titleText->GetText(), "#tool.name.Plague#");
    EXPECT_EQ(view.unlockMessageText->GetText(), "#era.name.Primal#");
    ASSERT_NE(view.toolIcon->GetSprite(), nullptr);
    EXPECT_EQ(view.toolIcon->GetSprite()->Name(), "icon_tool_plague");
    EXPECT_EQ(stage.Get<UnlockToolByTechnologyController>().ToolType(), EToolType::Plague);
}

struct CloseCase {
    const char* name;
    std::function<void(ScreensStage&)> close;
};

class UnlockByTechnologyClosing : public ::testing::TestWithParam<CloseCase> {};

TEST_P(UnlockByTechnologyClosing, ClosesItAndNothingElse) {
    ScreensStage stage;
    stage.Start();
    TapPlaguesCover(stage);
    ASSERT_EQ(Open(stage), std::vector<std::string>{"UnlockToolBytechnology"});
    GetParam().close(stage);
    stage.Frames(1);
    EXPECT_TRUE(Open(stage).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, UnlockByTechnologyClosing,
    ::testing::Values(
        CloseCase{"Ok", [](ScreensStage& s) { s.Press("[UnlockToolByTechnologyView] Button - Ok"); }},
        CloseCase{"Close", [](ScreensStage& s) { s.Press("[UnlockToolByTechnologyView] Button - Close"); }},
        CloseCase{"Background", [](ScreensStage& s) { s.synthetic.Tap({20, 620}); }},
        CloseCase{"Escape", [](ScreensStage& s) { s.PressEscape(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UnlockByMana, TheToolsRequestOpensItAndOkAndTheBackgroundCloseIt) {
    ScreensStage stage;
    stage.Start();
    framework::OpenWindow(stage.Bus(), std::string("UnlockToolByMana"), framework::EWindowLayer::Local);
    EXPECT_EQ(Open(stage), std::vector<std::string>{"UnlockToolByMana"});
    stage.Press("[UnlockToolByManaView] Button - Ok");
    EXPECT_TRUE(Open(stage).empty());
    framework::OpenWindow(stage.Bus(), std::string("UnlockToolByMana"), framework::EWindowLayer::Local);
    stage.Frames(1);
    stage.synthetic.Tap({20, 620});
    EXPECT_TRUE(Open(stage).empty());
    // Escape closes it through its background, the only way out it has
    framework::OpenWindow(stage.Bus(), std::string("UnlockToolByMana"), framework::EWindowLayer::Local);
    stage.Frames(1);
    stage.PressEscape();
    EXPECT_TRUE(Open(stage).empty());
}

TEST(UnlockPicture, WritesTheTechnologyWindowToHudUnlockPng) {
    ScreensStage stage;
    stage.Start();
    TapPlaguesCover(stage);
    stage.Frames(2);
    const auto frame = stage.Draw();
    EXPECT_EQ(stage.Save(frame, "hud_unlock.png"), "");
    // the OK button, left of its caption
    EXPECT_EQ(ScreensStage::At(frame, {480 - 70, 320 - 150 + 40}), engine::render::Color::Hex(0x4fb04a));
}

}  // namespace
}  // namespace terrarch::ui::screens::test
