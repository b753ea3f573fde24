// The tool panel as a player meets it, through the synthetic input over the shipped tables: whole pages of
// two rows with blank cells after the last tool, a tab pressed again, locked tools and their unlock, prices
// that follow the brush size, a world reset, the grid that stays put at the first start, the wheel, the
// pages off the viewport and the hover tint. The picture is kept as hud_tools.png.
#include <gtest/gtest.h>

#include <set>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/data/tools_database.hpp"
#include "game/ui/framework/scroll_pages.hpp"
#include "game/ui/framework/tabs.hpp"
#include "game/ui/framework/windows_controller.hpp"
#include "tests/game/ui/screens/screens_stage.hpp"

namespace terrarch::ui::screens::test {
namespace {

using data::EToolCategory;
using data::EToolType;

// Each test builds and starts its own ScreensStage, acts on it through pointer input or service
// calls, then reads the panel's views and the tool services back. Cells are reached in two ways:
// Item gives a name for Press and Find, while Items and ItemOf go through the pool the panel
// currently holds. The result depends on which tab is listed, so a test that needs another
// category presses its tab before looking for cells. These strings are lookup keys and must stay
// equal to the scene objects' names.
constexpr const char* kUnitTab = "[ToolPanelView] Button - UnitTabItemView";
constexpr const char* kLandscapeTab = "[ToolPanelView] Button - LandscapeTabItemView";
constexpr const char* kNatureTab = "[ToolPanelView] Button - NaturePhenomenaTabItemView";
constexpr const char* kDestroyTab = "[ToolPanelView] Button - DestroyTabItemView";
constexpr const char* kInfoTab = "[ToolPanelView] Button - InfoTabItemView";

// k counts from 0 in the order of the listed category's tools, so Item(0) is the prefix followed
// by "0". It need not be the cell's place in the pool.
std::string Item(int k) { return std::string(ToolItemView::kNamePrefix) + std::to_string(k); }

// Copies the pool's pointers in pool order into a separate vector. Two such vectors compare equal
// when the same cells stand in the same order, which is how the tests below tell an update in
// place from a new listing. The pointers do not own the cells.
std::vector<ToolItemView*> Items(ScreensStage& stage) {
    const auto& pool = *stage.Get<ToolPanelView>().toolPooledCollection;
    return {pool.begin(), pool.end()};
}

// A blank cell has an empty ToolType, which compares unequal to every EToolType, so blanks are
// passed over. The result is null when the current tab does not list the type, so the tab has to
// be pressed first.
ToolItemView* ItemOf(ScreensStage& stage, EToolType type) {
    for (ToolItemView* item : Items(stage))
        if (item->ToolType == type) return item;
    return nullptr;
}

// World coordinates, the same space the tests hand to the synthetic pointer and to the pixel
// lookup.
engine::scene::Vector2 Centre(const engine::scene::Component& c) {
    return engine::ui::RectTransform::Of(c.GetGameObject()).WorldRect().Center();
}

world::tools::IToolService& Tools(ScreensStage& stage) { return stage.Get<world::tools::IToolService>(); }

/// The shipped tool table with the Destroy category cut to its first nine tools.
class NineDestroyTools {
  public:
    // Must be constructed before the ScreensStage, so that the substitute is already registered
    // when the stage is built. The cut is made on a local table, which is then moved into a
    // database of its own.
    NineDestroyTools() {
        auto shipped = data::StaticDatabases::Load(data::DefaultDataFolder());
        data::Impls::ToolDatabase::Data rows = shipped->tools->GetData();
        for (data::ToolCategoryVo& category : rows.toolCategories)
            if (category.Category() == EToolCategory::Destroy) category.tools.resize(9);
        core::ResourceSubstitute::AddSubstitute<data::IToolsDatabase>(
            std::make_shared<data::Impls::ToolDatabase>(std::move(rows)));
    }
    // Runs even when a failed ASSERT leaves the test early, so the short table does not reach the
    // next test. Locals are destroyed in reverse order, so the stage declared after this object
    // goes first.
    ~NineDestroyTools() { core::ResourceSubstitute::Clear(); }
};

// Two rows of four make a page of 8 cells. Nine tools need a second page, so 2 x 8 = 16 cells are
// made and 16 - 9 = 7 of them stay blank.
TEST(ToolPanel, NineToolsAtFourCellsARowFillTwoPagesOfEightWithSevenBlanks) {
    NineDestroyTools nine;
    ScreensStage stage;
    stage.Start();
    ToolPanelView& panel = stage.Get<ToolPanelView>();
    // a viewport that holds four cells along the grid (4 x 60 + 3 x 8 <= 300 < 5 x 60 + 4 x 8)
    panel.toolScrollPages->scrollRect->viewport->SetSizeDelta({300, 128});
    // Lets the grid take up the new viewport size before the tab press lists the tools.
    stage.Frames(2);
    // ElementsOnPage counts the cells of one row, not of the whole page: a page holds twice as
    // many.
    EXPECT_EQ(stage.Get<ToolPanelController>().CurrentPageContent().ElementsOnPage, 4);
    stage.Press(kDestroyTab);
    const std::vector<ToolItemView*> items = Items(stage);
    // Asserted rather than expected because the loop below indexes all 16 entries.
    ASSERT_EQ(items.size(), 16u);
    const auto& destroy = stage.Get<data::IToolsDatabase>().GetCategory(EToolCategory::Destroy).tools;
    for (int k = 0; k < 16; ++k) {
        const ToolItemView& item = *items[static_cast<std::size_t>(k)];
        if (k < 9) {
            EXPECT_EQ(item.ToolType, destroy[static_cast<std::size_t>(k)].Type()) << k;
            EXPECT_EQ(item.GetGameObject().Name(), Item(k));
            EXPECT_TRUE(item.icon->Enabled());
            EXPECT_TRUE(item.toggle->Interactable());
        } else {
            // A blank keeps its place in the grid but carries no tool, and its toggle must refuse
            // input.
            EXPECT_FALSE(item.ToolType.has_value()) << k;
            EXPECT_FALSE(item.icon->Enabled()) << k;
            EXPECT_FALSE(item.toggle->Interactable()) << k;
            EXPECT_EQ(item.manaPriceText->GetText(), "") << k;
        }
    }
}

TEST(ToolPanel, BackFromAnotherTabEachCellAnswersToItsOwnNameOnly) {
    ScreensStage stage;
    stage.Start();
    // the Unit tab lists more tools than the Landscape tab: cells come back from the pool in another order
    stage.Press(kLandscapeTab);
    stage.Press(kUnitTab);
    const auto& units = stage.Get<data::IToolsDatabase>().GetCategory(EToolCategory::Unit).tools;
    std::set<std::string> names;
    // insert reports false in second for a name already in the set, so two cells sharing a name
    // fail here.
    for (ToolItemView* item : Items(stage))
        EXPECT_TRUE(names.insert(item->GetGameObject().Name()).second) << item->GetGameObject().Name();
    for (std::size_t k = 0; k < units.size(); ++k) {
        SCOPED_TRACE(k);
        // Looked up by name instead of by index in Items, since the pool's order no longer follows
        // the table's after the two tab changes. A name left over from the earlier listing would
        // lead to the wrong tool.
        const ToolItemView* item = stage.Find(Item(static_cast<int>(k))).GetComponent<ToolItemView>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ToolType, units[k].Type());
    }
}

TEST(ToolPanel, ThePressedItemBecomesTheToolAndTheListedTabPressedAgainLeavesNone) {
    ScreensStage stage;
    stage.Start();
    EXPECT_EQ(stage.Get<ToolPanelController>().CurrentCategory(), EToolCategory::Unit);  // the start tab
    // Relies on the order of the shipped Unit table: Human first, then Pig.
    stage.Press(Item(0));
    EXPECT_EQ(Tools(stage).CurrentTool(), EToolType::Human);
    EXPECT_TRUE(stage.Find(Item(0)).GetComponent<engine::ui::Toggle>()->IsOn());
    stage.Press(Item(1));  // the group puts the first down
    EXPECT_EQ(Tools(stage).CurrentTool(), EToolType::Pig);
    // The Unit tab is already listed, so this press drops the tool and leaves the category as it
    // was.
    stage.Press(kUnitTab);
    EXPECT_EQ(Tools(stage).CurrentTool(), std::nullopt);
    EXPECT_EQ(stage.Get<ToolPanelController>().CurrentCategory(), EToolCategory::Unit);
    // The toggles must go off together with the tool, or a cell would still look chosen while no
    // tool is current.
    for (ToolItemView* item : Items(stage))
        EXPECT_FALSE(item->toggle->IsOn());
}

TEST(ToolPanel, ALockedToolShowsNoPriceNorSelectionAndItsCoverAsksForItsTechnology) {
    ScreensStage stage;
    stage.Start();
    stage.Press(kNatureTab);
    ToolItemView* acidRain = ItemOf(stage, EToolType::AcidRain);
    ASSERT_NE(acidRain, nullptr);
    // Here the text component itself is disabled. This differs from blanks and sandbox cells,
    // whose text is empty.
    EXPECT_FALSE(acidRain->manaPriceText->Enabled());
    EXPECT_FALSE(acidRain->toggle->Enabled());
    EXPECT_TRUE(acidRain->unlockButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(acidRain->technologyIcon->Enabled());
    ToolItemView* rain = ItemOf(stage, EToolType::Rain);
    EXPECT_EQ(rain->manaPriceText->GetText(), "4");  // entry 1: the default brush is the circle of size 1
    EXPECT_FALSE(rain->unlockButton->GetGameObject().ActiveSelf());

    // Tapped by position, so the press goes through hit testing and has to land on the cover
    // rather than on the toggle of the same cell.
    stage.synthetic.Tap(Centre(*acidRain->unlockButton));
    stage.Frames(1);
    EXPECT_EQ(Tools(stage).CurrentTool(), std::nullopt);
    const auto windows = stage.Get<framework::IWindowsController>().Windows();
    // Guards the front() below, which is undefined on an empty container.
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows.front()->Name(), "UnlockToolBytechnology");
}

TEST(ToolPanel, AnUnlockTakesTheCoverAwayWithoutChoosingTheTool) {
    ScreensStage stage;
    stage.Start();
    stage.Press(kNatureTab);
    const std::vector<ToolItemView*> before = Items(stage);
    // No frame is run between this call and the checks, so the panel has to react within the call
    // itself.
    stage.Get<world::tools::IToolLockService>().UnlockByTechnology(EToolType::AcidRain);
    ToolItemView* acidRain = ItemOf(stage, EToolType::AcidRain);
    EXPECT_FALSE(acidRain->unlockButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(acidRain->toggle->Enabled());
    EXPECT_TRUE(acidRain->manaPriceText->Enabled());
    EXPECT_FALSE(acidRain->toggle->IsOn());
    EXPECT_EQ(Tools(stage).CurrentTool(), std::nullopt);
    // Same pointers in the same order: the unlock refreshed the cell without listing the category
    // again.
    EXPECT_EQ(Items(stage), before);
    // an unlock of a tool the panel does not list changes nothing
    stage.Get<world::tools::IToolLockService>().UnlockByTechnology(EToolType::LaserRay);
    EXPECT_EQ(Items(stage), before);
}

TEST(ToolPanel, ABrushSizeChangeRewritesThePricesOfTheSameCells) {
    ScreensStage stage;
    stage.Start();
    stage.Press(kLandscapeTab);
    const std::vector<ToolItemView*> before = Items(stage);
    // Held across the brush change on purpose: reading the new price through this pointer shows
    // that the existing cell was rewritten.
    ToolItemView* down = ItemOf(stage, EToolType::Down);
    EXPECT_EQ(down->manaPriceText->GetText(), "2");
    stage.Get<world::tools::IBrushService>().ReplaceBrush("rect", 3);
    // The new prices are read after one frame, unlike an unlock, whose effect is checked at once.
    stage.Frames(1);
    EXPECT_EQ(down->manaPriceText->GetText(), "7");
    EXPECT_EQ(ItemOf(stage, EToolType::Sand)->manaPriceText->GetText(), "7");
    EXPECT_EQ(Items(stage), before);
}

TEST(ToolPanel, SandboxPricesNothing) {
    ScreensStage stage(persistence::EGameMode::Sandbox);
    stage.Start();
    stage.Press(kLandscapeTab);
    for (ToolItemView* item : Items(stage))
        EXPECT_EQ(item->manaPriceText->GetText(), "");
}

TEST(ToolPanel, AfterAWorldResetNoToolIsCurrentAndTheUnitTabIsListedAgain) {
    ScreensStage stage;
    stage.Start();
    stage.Press(kDestroyTab);
    stage.Press(Item(2));
    // Makes sure a tool was really chosen; otherwise the check after the reset would pass without
    // the reset having cleared anything.
    ASSERT_TRUE(Tools(stage).CurrentTool().has_value());
    stage.Reset();
    EXPECT_EQ(Tools(stage).CurrentTool(), std::nullopt);
    // The cells go with the reset itself, before another frame or the next world start. WorldStart
    // then lists the Unit tab afresh.
    EXPECT_TRUE(Items(stage).empty());
    stage.Frames(1);
    stage.WorldStart();
    EXPECT_EQ(stage.Get<ToolPanelController>().CurrentCategory(), EToolCategory::Unit);
    // The Unit tab stands at index 1 of the tab bar, not 0.
    EXPECT_EQ(stage.Get<ToolPanelView>().horizontalTabs->SelectedIndex(), 1);
    EXPECT_EQ(ItemOf(stage, EToolType::Human)->GetGameObject().Name(), Item(0));
}

TEST(ToolPanel, TheInformationTabShowsTheWorldInPlaceOfTheGrid) {
    ScreensStage stage;
    stage.Start();
    stage.Press(Item(0));
    stage.Press(kInfoTab);
    ToolPanelView& panel = stage.Get<ToolPanelView>();
    EXPECT_FALSE(panel.toolsContainer->ActiveSelf());
    EXPECT_TRUE(panel.mainInfoView->GetGameObject().ActiveSelf());
    EXPECT_EQ(Tools(stage).CurrentTool(), std::nullopt);
    // The information tab has no tool category of its own, so the controller still reports the
    // last one listed.
    EXPECT_EQ(stage.Get<ToolPanelController>().CurrentCategory(), EToolCategory::Unit);  // kept
    stage.Press("Discord_Button");
    EXPECT_EQ(stage.urls.opened, std::vector<std::string>{framework::SocialPanelMainMenuController::DISCORD_URL});
}

/// The grid's content, and a fast swipe and a wheel turn over the grid.
struct GridMoves {
    engine::scene::Vector2 start, afterSwipe, afterWheel;
};
// Measures both moves from the same first page: swipe, settle, return, then wheel. Turning to the
// next page makes the content's x smaller.
GridMoves SwipeAndWheel(ScreensStage& stage) {
    stage.Seconds(1);  // the listing's scroll back to the first page, and the tab bar's settling, are done
    ToolPanelView& panel = stage.Get<ToolPanelView>();
    engine::ui::RectTransform& content = *panel.toolScrollPages->scrollRect->content;
    const engine::scene::Vector2 at = Centre(*panel.toolScrollPages);
    GridMoves moves{content.AnchoredPosition(), {}, {}};
    stage.synthetic.Drag(at, at - engine::scene::Vector2{300, 0}, 3);
    stage.Seconds(1);
    moves.afterSwipe = content.AnchoredPosition();
    // Without this return the wheel would start from the page the swipe reached, and afterWheel
    // could not be compared with start.
    stage.Get<ToolPanelView>().toolScrollPages->ResetScroll();
    stage.Seconds(1);
    // The drag ended 300 units to the left, so the pointer is put back over the grid's centre
    // before the wheel turns.
    stage.synthetic.Hover(at);
    stage.synthetic.Wheel({0, -1});
    stage.Seconds(1);
    moves.afterWheel = content.AnchoredPosition();
    return moves;
}

TEST(ToolPanel, AtTheFirstStartNeitherASwipeNorTheWheelMovesTheGrid) {
    ScreensStage stage(persistence::EGameMode::Classic, true);
    stage.Start();
    const GridMoves moves = SwipeAndWheel(stage);
    // Compared exactly, because the content must not move at all; the test below allows half a
    // unit for a scroll that has settled.
    EXPECT_EQ(moves.afterSwipe, moves.start);
    EXPECT_EQ(moves.afterWheel, moves.start);
    EXPECT_EQ(stage.Get<ToolPanelView>().toolScrollPages->CurrentPageIndex(), 0);
}

TEST(ToolPanel, OtherwiseASwipeAndAWheelTurnEachTurnsOnePage) {
    ScreensStage stage;
    stage.Start();
    const GridMoves moves = SwipeAndWheel(stage);
    // One page step is the 760 width plus the gap between pages. The swipe covers just 300 units,
    // so the grid has to finish the turn by itself.
    const float page = 760 + stage.Get<ToolPanelController>().CurrentPageContent().Spacing;
    EXPECT_NEAR(moves.afterSwipe.x, moves.start.x - page, 0.5f);
    EXPECT_NEAR(moves.afterWheel.x, moves.start.x - page, 0.5f);
}

TEST(ToolPanel, ACellOnAPageOffTheViewportIsNeitherDrawnNorHit) {
    ScreensStage stage;
    stage.Start();
    const std::vector<ToolItemView*> items = Items(stage);
    ASSERT_EQ(items.size(), 44u);  // 32 unit tools: two pages of 2 x 11
    // 2 x 11 = 22, and index 22 is below the 32 tools, so the cell taken holds a tool and is not a
    // blank.
    const int perPage = 2 * stage.Get<ToolPanelController>().CurrentPageContent().ElementsOnPage;
    ToolItemView& offPage = *items[static_cast<std::size_t>(perPage)];  // the first cell of page 2
    const engine::scene::Vector2 at = Centre(offPage);
    // These bounds make sure the sampled point lies outside the panel; if the layout shifts, the
    // test stops here instead of checking the wrong pixel.
    ASSERT_GT(at.x, 870.0f);  // right of the panel, over the sea
    ASSERT_LT(at.x, 960.0f);
    const auto frame = stage.Draw();
    EXPECT_EQ(ScreensStage::At(frame, at), engine::render::Color::Hex(0x3d6fd0));
    stage.synthetic.Tap(at);
    stage.Frames(1);
    EXPECT_EQ(Tools(stage).CurrentTool(), std::nullopt);
}

TEST(ToolPanel, HoverTintsATool) {
    ScreensStage stage;
    stage.Start();
    stage.Press(kLandscapeTab);
    const std::vector<ToolItemView*> items = Items(stage);
    ASSERT_EQ(items.size(), 22u);  // 20 tools and 2 blanks
    engine::ui::Graphic* first = items[0]->toggle->TargetGraphic();
    // With 20 tools at indices 0 to 19, index 20 is the first blank.
    engine::ui::Graphic* blank = items[20]->toggle->TargetGraphic();
    stage.synthetic.Hover(Centre(*items[0]));
    EXPECT_EQ(first->StateTint(), engine::ui::Selectable::kDefaultHoverTint);
    stage.synthetic.Hover(Centre(*items[20]));
    // Moving on to the blank must clear the first cell's tint, and the blank stays white because
    // its toggle is not interactable.
    EXPECT_EQ(first->StateTint(), engine::render::colors::White);
    EXPECT_EQ(blank->StateTint(), engine::render::colors::White);
}

TEST(ToolPanelPicture, WritesTheLandscapeToolsWithPricesToHudToolsPng) {
    ScreensStage stage;
    stage.Start();
    stage.Press(kLandscapeTab);
    stage.Press(Item(5));  // sand: the brush control shows
    stage.Seconds(1);
    // Hovers a different cell from the chosen one, so the picture shows the tint and the selection
    // frame side by side.
    stage.synthetic.Hover(Centre(*Items(stage)[2]));
    stage.Frames(1);
    const auto frame = stage.Draw();
    EXPECT_EQ(stage.Save(frame, "hud_tools.png"), "");
    // the chosen cell shows its selection frame round its inner square
    const engine::ui::Rect chosen = engine::ui::RectTransform::Of(stage.Find(Item(5))).WorldRect();
    // One unit in from the left edge and 30 up a cell 60 high: the middle of the frame's side,
    // away from its corners.
    EXPECT_EQ(ScreensStage::At(frame, {chosen.x + 1, chosen.y + 30}), engine::render::Color::Hex(0xf2d16b));
}

}  // namespace
}  // namespace terrarch::ui::screens::test
