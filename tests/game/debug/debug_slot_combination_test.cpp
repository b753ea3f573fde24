// The debug panel's combination buttons over the slot window: a button credits its combination's win at
// once, closes the panel and rolls the reels to it; the counters hear the win when they stop.
#include <gtest/gtest.h>

#include "engine/ui/selectable.hpp"
#include "game/debug/debug_panel_systems.hpp"
#include "game/debug/debug_view.hpp"
#include "tests/game/ui/screens/slot_stage.hpp"

namespace terrarch::debug {
namespace {

using ui::screens::test::SlotStage;

TEST(DebugSlotCombination, AButtonCreditsItsWinClosesThePanelAndSpinsTheReelsToIt) {
    SlotStage s;
    s.Open();
    auto& canvas = s.stage.scene.Instantiate(DebugCanvasTemplate());
    DebugView& view = *s.stage.scene.Instantiate(DebugViewTemplate(), &canvas.GetTransform()).GetComponent<DebugView>();
    DebugSlotCombinationSystem system(view, s.Controller(), *s.stage.balance, s.machine);
    system.Initialize();
    view.rootGo->SetActive(true);
    s.stage.Frames(1);  // the buttons are made as the view starts
    const auto& items = view.slotsCombinationButtonsView->Items();
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[2]->text->GetText(), "CoinsBig");
    int coinSignals = 0;
    auto coins = s.stage.Bus().Subscribe<core::SignalCoinChange>([&](const core::SignalCoinChange&) { ++coinSignals; });
    items[2]->button->Press();
    EXPECT_FALSE(view.rootGo->ActiveSelf()) << "the panel closes to show the spin";
    EXPECT_EQ(s.stage.balance->coins.Value(), 130) << "three big coins pay 30 at once";
    EXPECT_EQ(s.machine.spins, 0) << "no energy spent";
    for (int frame = 0; frame < 150 && coinSignals == 0; ++frame)
        s.stage.Frames(1);
    EXPECT_EQ(coinSignals, 1) << "when the reels stop";
    for (auto* reel : s.View().reelSpinnerViews)
        EXPECT_EQ(reel->CurrentSymbolIndex(), 2);
}

}  // namespace
}  // namespace terrarch::debug
