// The in-game event bus: the stored record, delivery in subscription order, separation of types, depth-first
// delivery of pushes made by subscribers, and its two failures.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/rx/disposable.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace terrarch::progression {
namespace {

using Events::ForceTilesByInstrumentEvent;
using Events::UnitKillTargetEvent;

// The bus keeps one stored record per type, and it can carry values from one test into the next,
// so each test writes the fields it later checks.
struct ToolEvent {
    int Tool = 0;
    int Amount = 0;
};
// Has the same Tool field as ToolEvent but is a separate type, and the bus tells events apart by
// type alone.
struct OtherToolEvent {
    int Tool = 0;
};

// The caller names TEvent and the handler's type is deduced, so even a generic lambda gets the
// right record. The returned handle is what ends the subscription.
template <typename TEvent, typename F>
engine::rx::Disposable Observe(F&& onEvent) {
    return GameEventService::OnEventObservable<TEvent>().Subscribe(std::forward<F>(onEvent));
}

// The push comes first and the subscription second: the record remains readable in the store, but
// a new subscriber is not given it.
TEST(GameEventService, APushWithoutSubscribersOnlyStoresTheRecord) {
    GameEventService::Push<ForceTilesByInstrumentEvent>([](ForceTilesByInstrumentEvent& e) {
        e.Set(data::ETileType::Sand, data::EToolType::AcidRain, 1);
    });
    std::vector<ForceTilesByInstrumentEvent> heard;
    auto subscription = Observe<ForceTilesByInstrumentEvent>([&heard](const auto& e) { heard.push_back(e); });
    EXPECT_TRUE(heard.empty());  // nothing replayed
    const ForceTilesByInstrumentEvent& stored = GameEventType<ForceTilesByInstrumentEvent>::Instance().Event;
    EXPECT_EQ(stored.TileType, data::ETileType::Sand);
    EXPECT_EQ(stored.ToolType, data::EToolType::AcidRain);
    EXPECT_EQ(stored.Amount, 1);
}

// Each push reaches a before b, and the OtherToolEvent subscriber hears nothing. Once a is
// disposed, the third push adds only "b3", making 4 + 1 = 5 entries.
TEST(GameEventService, SubscribersHearEveryPushOfTheirTypeOnlyInSubscriptionOrder) {
    std::vector<std::string> heard;
    auto a = Observe<ToolEvent>([&heard](const ToolEvent& e) { heard.push_back("a" + std::to_string(e.Tool)); });
    auto b = Observe<ToolEvent>([&heard](const ToolEvent& e) { heard.push_back("b" + std::to_string(e.Tool)); });
    auto other = Observe<OtherToolEvent>([&heard](const OtherToolEvent&) { heard.push_back("other"); });
    GameEventService::Push<ToolEvent>([](ToolEvent& e) { e.Tool = 1; });
    GameEventService::Push<ToolEvent>([](ToolEvent& e) { e.Tool = 2; });
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));

    a.Dispose();
    GameEventService::Push<ToolEvent>([](ToolEvent& e) { e.Tool = 3; });
    EXPECT_EQ(heard.back(), "b3");
    EXPECT_EQ(heard.size(), 5u);
}

// The setter works on the stored record itself, not on a fresh one: the second push writes only
// Tool, so Amount is still 9. A producer that skips a field sends out whatever the previous push
// left there.
TEST(GameEventService, ASetterThatWritesSomeFieldsLeavesTheOthersAsTheLastPushLeftThem) {
    GameEventService::Push<ToolEvent>([](ToolEvent& e) {
        e.Tool = 4;
        e.Amount = 9;
    });
    int tool = 5;
    GameEventService::Push<ToolEvent>([tool](ToolEvent& e) { e.Tool = tool; });  // a capturing setter
    EXPECT_EQ(GameEventType<ToolEvent>::Instance().Event.Tool, 5);
    EXPECT_EQ(GameEventType<ToolEvent>::Instance().Event.Amount, 9);
}

// Pushes are not queued. The nested push runs to its end inside the first handler, so both "other"
// entries land between "kill 1" and "kill 2". A handler that pushes must therefore expect the
// effects to have happened by the time Push returns.
TEST(GameEventService, APushFromADeliveryReachesAllItsSubscribersBeforeTheOuterDeliveryGoesOn) {
    std::vector<std::string> heard;
    auto first = Observe<UnitKillTargetEvent>([&heard](const UnitKillTargetEvent&) {
        heard.push_back("kill 1");
        GameEventService::Push<OtherToolEvent>([](OtherToolEvent& e) { e.Tool = 7; });
    });
    auto second = Observe<UnitKillTargetEvent>([&heard](const UnitKillTargetEvent&) { heard.push_back("kill 2"); });
    auto x = Observe<OtherToolEvent>([&heard](const OtherToolEvent&) { heard.push_back("other x"); });
    auto y = Observe<OtherToolEvent>([&heard](const OtherToolEvent&) { heard.push_back("other y"); });
    GameEventService::Push<UnitKillTargetEvent>(
        [](UnitKillTargetEvent& e) { e.Set(data::EObjectType::Wolf, data::EObjectType::Sheep); });
    EXPECT_EQ(heard, (std::vector<std::string>{"kill 1", "other x", "other y", "kill 2"}));
}

// The first subscriber hears 1 and pushes 2, which both subscribers hear as 2 and 20; then the
// outer delivery resumes and the second hears 1 as 10. That works only because the outer delivery
// does not read the stored record again, which the inner push has overwritten. The test for Tool
// == 1 keeps the nesting to one level.
TEST(GameEventService, AReentrantPushOfTheSameTypeLeavesEachSubscriberItsOwnCopy) {
    std::vector<int> heard;
    auto first = Observe<ToolEvent>([&heard](const ToolEvent& e) {
        heard.push_back(e.Tool);
        if (e.Tool == 1) GameEventService::Push<ToolEvent>([](ToolEvent& inner) { inner.Tool = 2; });
    });
    auto second = Observe<ToolEvent>([&heard](const ToolEvent& e) { heard.push_back(e.Tool * 10); });
    GameEventService::Push<ToolEvent>([](ToolEvent& e) { e.Tool = 1; });
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 20, 10}));  // the outer second subscriber still sees 1
    // The store keeps the inner value, as the outer push does not write its own back when it
    // finishes.
    EXPECT_EQ(GameEventType<ToolEvent>::Instance().Event.Tool, 2);
}

// A subscriber added in the middle of a delivery is not part of it, so late stays empty after the
// first push and hears only 2.
TEST(GameEventService, ASubscriberAddedDuringADeliveryFirstHearsTheNextPush) {
    std::vector<int> late;
    engine::rx::Disposable lateSubscription;
    bool subscribed = false;
    auto first = Observe<OtherToolEvent>([&](const OtherToolEvent&) {
        // The exchange returns the old flag, so only the first delivery subscribes. The handle is
        // kept outside the handler so that it outlasts the call.
        if (!std::exchange(subscribed, true))
            lateSubscription = Observe<OtherToolEvent>([&late](const OtherToolEvent& e) { late.push_back(e.Tool); });
    });
    GameEventService::Push<OtherToolEvent>([](OtherToolEvent& e) { e.Tool = 1; });
    EXPECT_TRUE(late.empty());
    GameEventService::Push<OtherToolEvent>([](OtherToolEvent& e) { e.Tool = 2; });
    EXPECT_EQ(late, (std::vector<int>{2}));
}

// The subscription and the first push come before the counting scope, so that their one-time
// allocations are left out. The handler only adds to a number, since growing a vector would itself
// allocate.
TEST(GameEventService, AWarmPushAllocatesNothingEvenWithACapturingSetter) {
    long total = 0;
    auto subscription = Observe<ToolEvent>([&total](const ToolEvent& e) { total += e.Amount; });
    GameEventService::Push<ToolEvent>([](ToolEvent& e) { e.Amount = 1; });  // warm: the type is registered
    int amount = 2;
    const terrarch::testing::AllocationScope scope;
    for (int i = 0; i < 100; ++i)
        GameEventService::Push<ToolEvent>([amount, i](ToolEvent& e) {
            e.Tool = i;
            e.Amount = amount;
        });
    EXPECT_EQ(scope.Count(), 0);
    // 1 from the warming push plus 100 pushes of 2 makes 201, which shows that every push in the
    // loop was delivered.
    EXPECT_EQ(total, 201);
}

// Both a literal nullptr and a null function pointer, which is only known to be null at run time,
// are refused before anything is stored or delivered: the record and the heard list still hold the
// 3 from the good push.
TEST(GameEventService, AMissingSetterIsAnErrorAndPushesNothing) {
    std::vector<int> heard;
    auto subscription = Observe<ToolEvent>([&heard](const ToolEvent& e) { heard.push_back(e.Tool); });
    GameEventService::Push<ToolEvent>([](ToolEvent& e) { e.Tool = 3; });
    void (*none)(ToolEvent&) = nullptr;
    EXPECT_THROW(GameEventService::Push<ToolEvent>(nullptr), std::invalid_argument);
    EXPECT_THROW(GameEventService::Push<ToolEvent>(none), std::invalid_argument);
    EXPECT_EQ(heard, (std::vector<int>{3}));
    EXPECT_EQ(GameEventType<ToolEvent>::Instance().Event.Tool, 3);
}

// The exception leaves through Push and cuts the delivery short, so the second subscriber never
// adds 10 for the first push. Neither subscription is dropped: the next push gives 2 and 20.
TEST(GameEventService, ASubscribersExceptionReachesTheProducerAndTheLaterSubscribersMissThatPush) {
    std::vector<int> heard;
    auto failing = Observe<OtherToolEvent>([&heard](const OtherToolEvent& e) {
        heard.push_back(e.Tool);
        if (e.Tool == 1) throw std::runtime_error("observer failed");
    });
    auto after = Observe<OtherToolEvent>([&heard](const OtherToolEvent& e) { heard.push_back(e.Tool * 10); });
    EXPECT_THROW(GameEventService::Push<OtherToolEvent>([](OtherToolEvent& e) { e.Tool = 1; }),
                 std::runtime_error);
    EXPECT_EQ(heard, (std::vector<int>{1}));
    GameEventService::Push<OtherToolEvent>([](OtherToolEvent& e) { e.Tool = 2; });  // both still subscribed
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 20}));
}

}  // namespace
}  // namespace terrarch::progression
