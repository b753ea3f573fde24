// The framework's callback list: order, changes while invoking, stale connections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/event.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace terrarch::engine::ecs {
namespace {

TEST(Event, ChangesWhileInvokingTakeEffectFromTheNextInvocation) {
    Event<int> event;
    std::vector<std::string> calls;
    // Both connections are declared before the first callback, which captures them by reference
    // and uses them once invoked.
    Connection second;
    Connection added;
    Connection first = event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.Dispose();  // a later callback removed: does not run
        // Keeps the second invocation from subscribing again, since by then added is connected.
        if (!added.Connected())
            added = event.Add([&](int w) { calls.push_back("added " + std::to_string(w)); });
    });
    second = event.Add([&](int) { calls.push_back("second"); });
    // Only first runs: second is removed before its turn, and the callback added meanwhile waits
    // for the next invocation.
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "added 2"}));
    // The two left are first and added.
    EXPECT_EQ(event.Count(), 2u);
}

TEST(Event, ACallbackMayRemoveItself) {
    Event<> event;
    int runs = 0;
    // Declared apart from its assignment because the callback names it, and it is filled by the
    // time the event is invoked.
    Connection self;
    self = event.Add([&] {
        ++runs;
        self.Dispose();
    });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(event.Empty());
}

TEST(Event, ConnectionsOfClearedCallbacksAreInert) {
    Event<> event;
    int a = 0, b = 0;
    Connection old = event.Add([&] { ++a; });
    event.Clear();
    Connection fresh = event.Add([&] { ++b; });
    // Comes after fresh was added, so a connection that went by place alone would remove the wrong
    // callback.
    old.Dispose();
    event.Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    {
        auto gone = std::make_unique<Event<>>();
        Connection outlives = gone->Add([] {});
        // Destroys the event while its connection lives on, so Dispose must notice that instead of
        // reaching into it.
        gone.reset();
        outlives.Dispose();  // the list is gone: nothing to do
    }
}

TEST(Event, AnEntryGivenBackServesTheNextSubscriptionAndItsOldConnectionStaysInert) {
    Event<int> event;
    std::vector<std::string> calls;
    auto held = std::make_shared<int>(7);
    const std::weak_ptr<int> watch = held;
    // The callback gets its own copy of the pointer. After held.reset() it is the sole owner, so
    // watch shows exactly when the callback is destroyed.
    Connection old = event.Add([&calls, held](int) { calls.push_back("old"); });
    held.reset();
    event.Clear();  // as when the entity it watched is destroyed: the connection is left stale
    EXPECT_TRUE(watch.expired()) << "a removed callback lets go of what it held at once";
    Connection fresh;
    {
        // Covers the Add alone, so nothing allocated by the invocations counts.
        const terrarch::testing::AllocationScope scope;
        fresh = event.Add([&calls](int v) { calls.push_back("fresh " + std::to_string(v)); });
        EXPECT_EQ(scope.Count(), 0) << "the removed entry and a connection by id: nothing allocated";
    }
    old.Dispose();  // names the entry's former subscription only
    EXPECT_FALSE(old.Connected());
    EXPECT_TRUE(fresh.Connected());
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"fresh 1"}));
    // The move hands the subscription over and leaves fresh without one, so just one connection
    // can remove it.
    Connection moved = std::move(fresh);
    EXPECT_FALSE(fresh.Connected());
    // After this no connection refers to the callback, but it stays subscribed: the count is still
    // 1 and the next invocation reaches it.
    moved.Release();  // forgotten, not removed
    event.Invoke(2);
    EXPECT_EQ(event.Count(), 1u);
    EXPECT_EQ(calls.back(), "fresh 2");
}

}  // namespace
}  // namespace terrarch::engine::ecs
