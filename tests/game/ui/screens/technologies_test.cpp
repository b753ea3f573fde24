// The technology tree window over the shipped trees, as a player uses it: the pages, their nodes and
// connectors, the title, paging by wheel and drag, taps that open the purchase pop-up, buying, and the era
// button. technologies.png, technologies_buy.png and technologies_era.png keep what it shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/color_effect.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/polyline.hpp"
#include "engine/ui/shine_effect.hpp"
#include "engine/ui/text.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/meta_events.hpp"
#include "game/ui/framework/layout_widgets.hpp"
#include "game/ui/framework/windows_controller.hpp"
#include "tests/game/platform/recording_wrapper.hpp"
#include "tests/game/ui/screens/technology_stage.hpp"

namespace terrarch::ui::screens::test {
namespace {

using data::EEraType;
using progression::ETechnologyState;

std::vector<std::string> OpenWindows(ScreensStage& stage) {
    std::vector<std::string> names;
    for (framework::IWindow* window : stage.Get<framework::IWindowsController>().Windows())
        names.push_back(window->Name());
    return names;
}

float RotationOf(const engine::ui::Image& image) {
    float z = image.GetTransform().LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

TEST(TechnologyTreePage, CellsLooksAndTheThreeConnectorShapes) {
    TechnologyStage tech;
    tech.stage.Start();
    tech.technologies.SetLearned(data::TechnologyId(101));  // Architecture1: its children open
    tech.OpenTree();
    TechnologyTreeView* page = tech.Page(EEraType::Prehistoric);
    ASSERT_NE(page, nullptr);
    // a 6-column grid of the tree table: cell (2, 1) is node 8
    EXPECT_EQ(&page->GetTechnologyView({2, 1}), page->TechnologyItemViewList()[8]);
    EXPECT_EQ(page->TechnologyItemViewList().size(), 18u);
    EXPECT_THROW(page->GetTechnologyView({6, 0}), std::out_of_range);
    // Architecture1 sits in cell (2, 0), learned; Storage1 at (3, 0) opened with its price; Sawmill1 closed
    TechnologyItemView& root = page->GetTechnologyView({2, 0});
    EXPECT_EQ(root.technologyButton->GetGameObject().Name(), TechnologyStage::NodeName(101));
    EXPECT_TRUE(root.completedImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(root.openedOutline->GetGameObject().ActiveSelf());
    TechnologyItemView& storage = page->GetTechnologyView({3, 0});
    EXPECT_EQ(storage.Data().State, ETechnologyState::Opened);
    EXPECT_TRUE(storage.coinPanel->ActiveSelf());
    EXPECT_EQ(storage.coinText->GetText(), "80");
    EXPECT_EQ(storage.backgroundImage->GetColor(), TechnologyItemView::OpenedBackgroundColor);
    TechnologyItemView& sawmill = page->GetTechnologyView({4, 0});
    EXPECT_TRUE(sawmill.lockImage->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(sawmill.iconEffect->EffectFactor(), 1);
    EXPECT_FALSE(sawmill.coinPanel->ActiveSelf());
    // connectors: root -> Storage1 across, root -> Warrior1 (3, 1) an L, Storage1 -> Sawmill1 dotted
    ASSERT_EQ(page->ActiveConnections().size(), 7u);
    const auto& lines = page->ActiveConnections();
    TechnologyConnectionItemView& across = *lines[0];
    EXPECT_EQ(across.lineRenderer->Points().size(), 2u);
    EXPECT_FLOAT_EQ(RotationOf(*across.tailImage), 90);
    EXPECT_FLOAT_EQ(RotationOf(*across.arrowImage), 90);
    EXPECT_FALSE(across.lineGradient->Vertical());
    EXPECT_TRUE(across.lineGradient->Inverted());
    EXPECT_FALSE(across.lineRenderer->Dotted());
    EXPECT_TRUE(across.tailImage->GetGameObject().ActiveSelf());
    TechnologyConnectionItemView& corner = *lines[1];
    ASSERT_EQ(corner.lineRenderer->Points().size(), 3u);
    EXPECT_FLOAT_EQ(RotationOf(*corner.tailImage), 0);    // out of the bottom
    EXPECT_FLOAT_EQ(RotationOf(*corner.arrowImage), 90);  // into the left side
    EXPECT_FLOAT_EQ(corner.lineRenderer->Points()[1].x, corner.lineRenderer->Points()[0].x);  // down, then across
    EXPECT_FLOAT_EQ(corner.lineRenderer->Points()[1].y, corner.lineRenderer->Points()[2].y);
    TechnologyConnectionItemView& dotted = *lines[3];  // Storage1 -> Sawmill1, in list order after the root's
    EXPECT_TRUE(dotted.lineRenderer->Dotted());
    EXPECT_FALSE(dotted.tailImage->GetGameObject().ActiveSelf());
    EXPECT_EQ(dotted.lineRenderer->GetColor(), dotted.closedColor);
    EXPECT_EQ(tech.stage.Save(tech.stage.Draw(), "technologies.png"), "");
    // learning Storage1 redraws the page on screen: its line into Sawmill1 turns solid a frame later
    tech.technologies.SetLearned(data::TechnologyId(108));
    tech.stage.Frames(1);
    EXPECT_EQ(page->GetTechnologyView({4, 0}).Data().State, ETechnologyState::Opened);
    EXPECT_FALSE(page->ActiveConnections()[3]->lineRenderer->Dotted());
    // an empty tree hides every node and draws no connector
    page->ShowTree({});
    for (TechnologyItemView* item : page->TechnologyItemViewList()) EXPECT_FALSE(item->IsVisible());
    EXPECT_TRUE(page->ActiveConnections().empty());
}

TEST(TechnologyTreePage, AStraightDownConnectorAndASpacingChangeReRoutesAFrameLater) {
    TechnologyStage tech;
    tech.stage.Start();
    tech.OpenTree();
    TechnologyTreeView* page = tech.Page(EEraType::Prehistoric);
    ASSERT_NE(page, nullptr);
    progression::PreviewData parent;
    parent.Position = {1, 0};
    parent.State = ETechnologyState::Opened;
    parent.Type = data::TechnologyId(101);
    parent.Targets = {{1, 1}};
    progression::PreviewData child;
    child.Position = {1, 1};
    child.Type = data::TechnologyId(108);
    page->ShowTree({parent, child});
    tech.stage.Frames(1);
    ASSERT_EQ(page->ActiveConnections().size(), 1u);
    TechnologyConnectionItemView& line = *page->ActiveConnections()[0];
    EXPECT_EQ(line.lineRenderer->Points().size(), 2u);
    EXPECT_FLOAT_EQ(RotationOf(*line.tailImage), 0);
    EXPECT_FLOAT_EQ(RotationOf(*line.arrowImage), 0);
    EXPECT_TRUE(line.lineGradient->Vertical());
    // the opened parent's line starts below its price plate
    const float start = line.lineRenderer->Points()[0].y + line.lineRenderer->GetRectTransform().WorldPivot().y;
    EXPECT_FLOAT_EQ(start, page->GetTechnologyView({1, 0}).Connections().BottomOutputOpened->WorldPivot().y);
    const auto before = line.lineRenderer->Points();
    page->adaptiveGridSpacingLayout->ChangeSpacing({600, 300});
    page->gridLayoutGroup->Apply();  // as this frame's layout does
    EXPECT_EQ(line.lineRenderer->Points(), before);  // not yet
    tech.stage.Frames(1);
    EXPECT_NE(line.lineRenderer->Points(), before);
}

TEST(TechnologiesWindow, OpensOnTheCurrentErasPageAndPagingMovesTheVisibleEraNotTheTitle) {
    TechnologyStage tech;
    tech.technologies.era.Set(EEraType::Agricultural);
    tech.stage.Start();
    tech.OpenTree();
    EXPECT_EQ(tech.View().titleText->GetText(), "#era.name.Agricultural#");
    EXPECT_EQ(tech.Scroll().VisibleEraObservable().Value(), EEraType::Agricultural);
    EXPECT_FALSE(tech.Scroll().IsSmoothScrolling());
    EXPECT_NE(tech.Page(EEraType::Agricultural), nullptr);
    EXPECT_EQ(tech.Scroll().ResizeCount(), 1);  // the pages made in one frame resized once
    const engine::ui::Rect viewport = tech.Scroll().ViewportRect();
    EXPECT_FLOAT_EQ(tech.Scroll().ItemSize(2), viewport.height);
    // a wheel notch down over the pages: the next era's page
    tech.stage.input.PointerMove(engine::input::Input::kMousePointerId, viewport.Center());
    tech.stage.synthetic.Wheel({0, -1});
    tech.stage.Seconds(1);
    EXPECT_EQ(tech.Scroll().VisibleEraObservable().Value(), EEraType::EMedieval);
    EXPECT_EQ(tech.View().titleText->GetText(), "#era.name.Agricultural#");
    // a drag down by most of a page: back to the page above, snapped
    tech.stage.synthetic.Drag({viewport.Center().x, viewport.yMax() - 20}, {viewport.Center().x, viewport.y + 60}, 8);
    tech.stage.Seconds(1);
    EXPECT_EQ(tech.Scroll().VisibleEraObservable().Value(), EEraType::Agricultural);
    EXPECT_FLOAT_EQ(tech.Scroll().ScrollPosition(), tech.Scroll().ItemStart(2));
}

TEST(TechnologiesWindow, ATapOnAPageSendsItsEraAndBuyingSpendsAndLearns) {
    platform::test::RecordingWrapper analytics;
    platform::Analytics facade({&analytics});
    TechnologyStage tech(500);
    tech.stage.Start();
    tech.OpenTree();
    tech.stage.Press(TechnologyStage::NodeName(101));
    EXPECT_EQ(OpenWindows(tech.stage).front(), "BuyTechnology");
    auto& buy = tech.stage.Get<BuyTechnologyView>();
    EXPECT_EQ(buy.title->GetText(), "#technology.name.Architecture1#");
    EXPECT_EQ(buy.buyButtonText->GetText(), "60");
    tech.stage.Press("[BuyTechnologyView] Button - Buy");
    EXPECT_EQ(tech.stage.balance->coins.Value(), 440);
    EXPECT_TRUE(tech.technologies.IsLearned(data::TechnologyId(101)));
    EXPECT_EQ(OpenWindows(tech.stage).front(), "Technologies");
    ASSERT_FALSE(analytics.events.empty());
    EXPECT_EQ(analytics.events[analytics.events.size() - 2].key, "technologies");
    EXPECT_EQ(analytics.events.back().key, "coin.spend");
    // a learned one shows no buy button; a closed one neither
    tech.stage.Press(TechnologyStage::NodeName(101));
    EXPECT_FALSE(tech.stage.Has("[BuyTechnologyView] Button - Buy"));
    tech.stage.PressEscape();
    tech.stage.Press(TechnologyStage::NodeName(125));  // Sawmill1 under the unlearned Storage1
    EXPECT_FALSE(tech.stage.Has("[BuyTechnologyView] Button - Buy"));
    EXPECT_EQ(tech.stage.Save(tech.stage.Draw(), "technologies_buy.png"), "");
    // Escape closes the pop-up, then the tree
    tech.stage.PressEscape();
    EXPECT_EQ(OpenWindows(tech.stage).front(), "Technologies");
    tech.stage.PressEscape();
    EXPECT_FALSE(tech.View().IsShow());
}

TEST(TechnologiesWindow, TooFewCoinsChangeNothing) {
    TechnologyStage tech(59);
    tech.stage.Start();
    tech.OpenTree();
    tech.stage.Press(TechnologyStage::NodeName(101));
    tech.stage.Press("[BuyTechnologyView] Button - Buy");
    EXPECT_EQ(tech.stage.balance->coins.Value(), 59);
    EXPECT_FALSE(tech.technologies.IsLearned(data::TechnologyId(101)));
    EXPECT_EQ(OpenWindows(tech.stage).front(), "BuyTechnology");
}

TEST(TechnologiesWindow, TheEraButtonHintsUntilTheEraIsDoneThenAdvances) {
    TechnologyStage tech;
    tech.stage.Start();
    tech.OpenTree();
    EraHintPopUpView& era = *tech.View().eraHintPopUpView;
    EXPECT_FALSE(era.EraButtonActive());
    EXPECT_EQ(era.eraButtonText->GetText(), "#era.button.current_age#");
    tech.stage.Press("[TechnologiesView] Button - Era");
    tech.stage.Seconds(0.5f);
    EXPECT_FLOAT_EQ(era.hintPanel->canvasGroup->Alpha(), 1);
    tech.stage.Press("[TechnologiesView] Button - Era");  // not restarted: it fades out on time
    tech.stage.Seconds(5.2f);
    EXPECT_FLOAT_EQ(era.hintPanel->canvasGroup->Alpha(), 0);
    EXPECT_EQ(tech.technologies.era.Value(), EEraType::Prehistoric);
    // every Prehistoric technology learned: the button turns active and advances
    std::vector<EEraType> left;
    auto next = tech.stage.Bus().Subscribe<core::SignalNextEra>([&](const core::SignalNextEra& s) { left.push_back(s.EraType); });
    std::vector<EEraType> entered;
    auto pushed = progression::GameEventService::OnEventObservable<progression::Events::NewEraDevelopmentEvent>().Subscribe(
        [&](const progression::Events::NewEraDevelopmentEvent& e) { entered.push_back(e.EraType); });
    tech.technologies.newEra.Set(true);
    EXPECT_TRUE(era.EraButtonActive());
    EXPECT_TRUE(era.uiShiny->Enabled());
    EXPECT_EQ(era.eraButtonText->GetText(), "#era.button.next_age#");
    tech.stage.Press("[TechnologiesView] Button - Era");
    EXPECT_EQ(left, std::vector<EEraType>{EEraType::Prehistoric});
    EXPECT_EQ(entered, std::vector<EEraType>{EEraType::Primal});
    EXPECT_EQ(tech.technologies.era.Value(), EEraType::Primal);
    EXPECT_FALSE(era.EraButtonActive());
    EXPECT_EQ(tech.View().titleText->GetText(), "#era.name.Primal#");
    tech.stage.Seconds(1);
    EXPECT_FLOAT_EQ(tech.Scroll().ScrollPosition(), tech.Scroll().ItemStart(1));
    EXPECT_EQ(tech.stage.Save(tech.stage.Draw(), "technologies_era.png"), "");
    // the last era: no button, the coming-soon text
    tech.technologies.SetEra(EEraType::MagicEpoch);
    EXPECT_FALSE(era.eraButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(era.comingSoonText->GetGameObject().ActiveSelf());
    EXPECT_EQ(EraHintPopUpHandler::GetNext(EEraType::MagicEpoch), EEraType::MagicEpoch);
}

}  // namespace
}  // namespace terrarch::ui::screens::test
