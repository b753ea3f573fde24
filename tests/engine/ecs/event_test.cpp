// The framework's callback list: order, changes while invoking, stale connections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ecs/event.hpp"

namespace terrarch::engine::ecs {
namespace {

TEST(Event, ChangesWhileInvokingTakeEffectFromTheNextInvocation) {
    Event<int> event;
    std::vector<std::string> calls;
    Connection second;
    Connection added;
    Connection first = event.Add([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.Dispose();  // a later callback removed: does not run
        if (!added.Connected())
            added = event.Add([&](int w) { calls.push_back("added " + std::to_string(w)); });
    });
    second = event.Add([&](int) { calls.push_back("second"); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "added 2"}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST(Event, ACallbackMayRemoveItself) {
    Event<> event;
    int runs = 0;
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
    old.Dispose();
    event.Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    {
        auto gone = std::make_unique<Event<>>();
        Connection outlives = gone->Add([] {});
        gone.reset();
        outlives.Dispose();  // the list is gone: nothing to do
    }
}

}  // namespace
}  // namespace terrarch::engine::ecs
