// The coin and mana counters, which count to each new balance from the last target, the Set shown at once;
// the opening through a notification reported at every return to the foreground; the floating "+amount".
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/app/app_focus.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/platform/analytics.hpp"
#include "game/ui/screens/value_types.hpp"
#include "tests/game/ui/screens/screens_stage.hpp"

namespace terrarch::ui::screens::test {
namespace {

// Compares the shown text by value and not as a string. A text that does not begin with a number
// makes stoi throw, which fails the test.
int Shown(const engine::ui::Text& text) { return std::stoi(text.GetText()); }

TEST(Counters, AnAddCountsUpAndASubRightAfterCountsDownFromItsTarget) {
    ScreensStage stage;
    stage.Start();
    engine::ui::Text& coins = *stage.Get<CoinIndicatorView>().coinText;
    EXPECT_EQ(coins.GetText(), "100");
    stage.balance->coins.Add(50)();
    // Two frames leave the count part way, so the text lies strictly between the old balance 100
    // and the new target 150.
    stage.Frames(2);
    EXPECT_GT(Shown(coins), 100);
    EXPECT_LT(Shown(coins), 150);
    stage.balance->coins.UseForce(30);  // at once: the new count runs from 150
    stage.Frames(1);
    EXPECT_LE(Shown(coins), 150);
    EXPECT_GT(Shown(coins), 120);
    // Two seconds are enough for the count to end. The target is 100 + 50 - 30 = 120, whatever
    // number was on show when the second change came.
    stage.Seconds(2);
    EXPECT_EQ(coins.GetText(), "120");
    EXPECT_EQ(stage.Get<CoinIndicatorController>().LastCoins(), 120);
    stage.balance->coins.Set(500);
    EXPECT_EQ(coins.GetText(), "500");  // no count
}

TEST(Counters, TheManaCounterFollowsTheManaAndNothingFromNothingChangesNothing) {
    ScreensStage stage;
    stage.Start();
    engine::ui::Text& mana = *stage.Get<ManaIndicatorView>().manaText;
    EXPECT_EQ(mana.GetText(), "0");
    // Adding 0 to a balance of 0 leaves the target equal to the shown number, so the text must
    // still read "0" a second later.
    stage.balance->mana.Add(0)();
    stage.Seconds(1);
    EXPECT_EQ(mana.GetText(), "0");
    stage.balance->mana.Add(40)();
    stage.Seconds(2);
    EXPECT_EQ(mana.GetText(), "40");
}

/// Every "notification" the analytics facade sends, as its one parameter and that parameter's map.
struct Recorded final : platform::IAnalyticWrapper {
    std::vector<std::string> events;
    // Events sent without parameters are dropped, so they never count as a recorded notification.
    void Event(const std::string&) override {}
    void Event(const std::string& key, const platform::AnalyticsParameters& parameters) override {
        // The size check also guards the front() calls below, which need at least one parameter.
        if (key != "notification" || parameters.size() != 1) return;
        // get_if gives null when the value is not a map. The loop then runs over an empty map and
        // only the name and its colon are recorded, which no expectation here matches.
        const auto* map = std::get_if<platform::AnalyticsMap>(&parameters.front().second);
        std::string text = parameters.front().first + ":";
        for (const auto& [name, value] : map ? *map : platform::AnalyticsMap{})
            text += " " + name + "=" + value;
        events.push_back(text);
    }
};

TEST(Counters, OpenedIsReportedAtEveryReturnOfTheFocusOnlyWithIntentData) {
    Recorded recorded;
    // The facade is handed the recorder's address, so the recorder is declared first and destroyed
    // after it.
    platform::Analytics analytics({&recorded});
    ScreensStage stage;
    stage.Start();
    // One loss of focus and one return, so each call stands for a single trip to the background.
    const auto away = [] {
        engine::app::ApplicationFocus::Set(false);
        engine::app::ApplicationFocus::Set(true);
    };
    away();
    EXPECT_TRUE(recorded.events.empty());
    // The intent stays set across both trips below, and each return reports it again: two equal
    // entries, not one.
    stage.notifications.intent = platform::NotificationIntentData{3, "energy"};
    away();
    away();
    EXPECT_EQ(recorded.events, (std::vector<std::string>(2, "Local: EnergyRestored=Opened")));
}

TEST(FloatingText, ShowsPlusTheAmountOverItsPlace) {
    ScreensStage stage;
    stage.Start();
    stage.Bus().Fire(core::SignalShowPopUpValueText{EValueTypes::Energy, 7, {300, 200, 0}});
    auto& items = *stage.Get<PopUpValueTextView>().collection;
    // An assertion that stops the test, because the next line dereferences the first item and an
    // empty collection has none.
    ASSERT_EQ(items.Count(), 1);
    const ecs::core::Impls::PopUpValueTextItemView& item = **items.begin();
    EXPECT_EQ(item.GetGameObject().GetComponent<engine::ui::Text>()->GetText(), "+7");
    // Long enough for the text to finish and leave the collection by itself; nothing here removes
    // it.
    stage.Seconds(3.5f);
    EXPECT_EQ(items.Count(), 0);  // back in its pool
}

}  // namespace
}  // namespace terrarch::ui::screens::test
