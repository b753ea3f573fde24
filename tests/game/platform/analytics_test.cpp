// The analytics facade: every registered wrapper gets each event in order, a failing one is skipped.
#include "game/platform/analytics.hpp"

#include <gtest/gtest.h>

#include "tests/game/platform/recording_wrapper.hpp"

namespace terrarch::platform {
namespace {

using test::RecordedEvent;
using test::RecordingWrapper;
using test::ThrowingWrapper;

TEST(Analytics, EventsWithoutFacadeReachNobody) {
    // The wrapper list is static and outlives a single test, so a facade still alive here would
    // make the rest of this test meaningless.
    ASSERT_TRUE(Analytics::AnalyticWrappers().empty());
    Analytics::Event("game.tool");  // dropped silently
    RecordingWrapper late;
    {
        Analytics facade({&late});
        EXPECT_EQ(Analytics::AnalyticWrappers().size(), 1u);
    }
    // The event was sent before this facade was constructed. It is not kept and replayed to
    // wrappers that register later.
    EXPECT_TRUE(late.events.empty());
    EXPECT_TRUE(Analytics::AnalyticWrappers().empty());
}

TEST(Analytics, ThreeFormsReachEveryWrapperInOrderWithInsertionOrderedMaps) {
    RecordingWrapper first;
    RecordingWrapper second;
    Analytics facade({&first, &second});
    Analytics::Event("tutorial");
    Analytics::Event("daily.bonus", std::string("3"));
    const AnalyticsParameters nested{{"z", std::string("1")},
                                     {"brush", AnalyticsMap{{"exit", "null"}, {"a", "b"}}},
                                     {"a", std::string("2")}};
    Analytics::Event("game.tool.mode", nested);

    // An event with a plain string arrives as one parameter whose key is that string and whose
    // value is empty: "3" becomes {"3", ""}. The last field is false only for the form sent
    // without parameters.
    const std::vector<RecordedEvent> expected{
        {"tutorial", {}, false},
        {"daily.bonus", {{"3", std::string()}}, true},
        {"game.tool.mode", nested, true},
    };
    EXPECT_EQ(first.events, expected);
    EXPECT_EQ(second.events, expected);
    // insertion order is kept, not sorted by key
    EXPECT_EQ(first.events[2].parameters[0].first, "z");
    EXPECT_EQ(std::get<AnalyticsMap>(first.events[2].parameters[1].second)[0].first, "exit");
}

TEST(Analytics, AThrowingWrapperBetweenTwoRecordingOnesIsLoggedAndSkipped) {
    RecordingWrapper before;
    ThrowingWrapper failing;
    RecordingWrapper after;
    Analytics facade({&before, &failing, &after});
    EXPECT_NO_THROW(Analytics::Event("mana.spend", AnalyticsParameters{{"Tools", std::string("Rain")}}));
    EXPECT_NO_THROW(Analytics::Event("rateus"));
    // Two calls show that a wrapper stays registered after it throws: the second event is offered
    // to it again.
    EXPECT_EQ(failing.calls, 2);
    // Stops the test here if the events are missing, because events[0] is read below.
    ASSERT_EQ(before.events.size(), 2u);
    EXPECT_EQ(after.events, before.events);
    EXPECT_EQ(after.events[0].key, "mana.spend");
}

TEST(Analytics, TwoFacadesAppendInConstructionOrder) {
    RecordingWrapper a;
    RecordingWrapper b;
    Analytics first({&a});
    {
        Analytics second({&b});
        ASSERT_EQ(Analytics::AnalyticWrappers().size(), 2u);
        EXPECT_EQ(Analytics::AnalyticWrappers()[1], &b);
    }
    // The inner facade took its wrapper out of the list when its scope ended, so this event
    // reaches the outer facade's wrapper alone.
    Analytics::Event("spin");
    EXPECT_EQ(a.events.size(), 1u);
    EXPECT_TRUE(b.events.empty());
}

}  // namespace
}  // namespace terrarch::platform
