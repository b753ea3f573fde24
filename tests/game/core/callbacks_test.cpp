// Completables, event holders and linked registration chains.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "game/core/callbacks.hpp"
#include "game/core/linked_action.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace terrarch::core {
namespace {

// Covers three ways of registering callbacks. A Completable runs its list once and empties it, an
// EventHolder calls its listeners on every Invoke until their connections are disposed, and a
// LinkedAction is a node that links itself into a chain and tells the owner when the head changes.
// Most of the cases change the registrations while they are in use, from inside a callback, from
// several threads or by destroying a node.
TEST(Completable, RunsEachCallbackOnceInOrder) {
    Completable completable;
    std::string order;
    for (const char c : {'a', 'b', 'c'})
        completable.Subscribe([&order, c] { order += c; });
    completable.Invoke();
    EXPECT_EQ(order, "abc");
    // The first pass emptied the list, so this one finds nothing to run.
    completable.Invoke();
    EXPECT_EQ(order, "abc");
    completable.Subscribe([&order] { order += 'd'; });  // waits for the next completion
    completable.Invoke();
    EXPECT_EQ(order, "abcd");
}

TEST(Completable, CallbackSubscribedDuringInvokeRunsInTheSamePass) {
    Completable completable;
    std::vector<int> ran;
    completable.Subscribe([&] {
        ran.push_back(1);
        completable.Subscribe([&] { ran.push_back(3); });
        completable.Subscribe([&] { ran.push_back(4); });  // grows the slots while the first one runs
    });
    // Takes slot 1 before the pass starts, so it runs ahead of the two callbacks that the first
    // one adds.
    completable.Subscribe([&] { ran.push_back(2); });
    // The pass has to look at the count again after each callback; a count taken at the start
    // would be 2 and leave 3 and 4 unrun.
    completable.Invoke();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(completable.Count(), 0);
}

TEST(Completable, ClearDropsCallbacksAndReuseAllocatesNothing) {
    Completable completable;
    int calls = 0;
    for (int i = 0; i < 3; ++i)
        completable.Subscribe([&calls] { ++calls; });
    completable.Clear();
    completable.Invoke();
    EXPECT_EQ(calls, 0);
    // Opened after three callbacks have been stored and cleared, so the slots already exist. The
    // ten rounds of three then make 30 calls in the memory that Clear and Invoke left in place.
    testing::AllocationScope scope;
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < 3; ++i)
            completable.Subscribe([&calls] { ++calls; });
        completable.Invoke();
    }
    EXPECT_EQ(calls, 30);
    EXPECT_EQ(scope.Count(), 0);
}

TEST(Completable, ThrowingCallbackStopsThePassAndKeepsTheList) {
    Completable completable;
    int first = 0, last = 0;
    bool fail = true;
    completable.Subscribe([&] { ++first; });
    completable.Subscribe([&] {
        if (fail) throw std::runtime_error("boom");
    });
    completable.Subscribe([&] { ++last; });
    EXPECT_THROW(completable.Invoke(), std::runtime_error);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 0);
    // A failed pass removes nothing, not even the callback that had already run. The retry starts
    // again from the front, so first reaches 2 while last reaches 1.
    EXPECT_EQ(completable.Count(), 3);
    fail = false;
    completable.Invoke();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 1);
}

TEST(Completable, ClearFromACallbackEndsThePass) {
    Completable completable;
    int later = 0;
    // This callback clears the list that holds it and then goes on using its captures, so Clear
    // must not destroy a callable that is still running.
    completable.Subscribe([&] {
        completable.Clear();
        completable.Subscribe([&] { ++later; });
    });
    completable.Subscribe([&] { ++later; });
    completable.Invoke();
    // The pass ends: what the callback subscribed after clearing took slot 0, which the pass has already
    // visited, and the clear at the end of the pass drops it.
    EXPECT_EQ(later, 0);
    EXPECT_EQ(completable.Count(), 0);
}

TEST(Completable, EmptyNeverCompletes) {
    int calls = 0;
    Completable::Empty().Subscribe([&calls] { ++calls; });
    // Shows that subscribing to the empty completable does not run the callback on the spot, as an
    // already completed one might.
    EXPECT_EQ(calls, 0);
}

TEST(EventHolder, ListenersComeAndGo) {
    EventHolder<int> holder;
    EXPECT_FALSE(holder.HasListeners());
    holder.Invoke(1);  // nobody listens: nothing happens
    int sum = 0;
    auto connection = holder.Add([&sum](int v) { sum += v; });
    EXPECT_TRUE(holder.HasListeners());
    holder.Invoke(5);
    EXPECT_EQ(sum, 5);
    // Disposing the connection is what unsubscribes, so the next Invoke leaves the sum at 5.
    connection.Dispose();
    EXPECT_FALSE(holder.HasListeners());
    holder.Invoke(5);
    EXPECT_EQ(sum, 5);
}

TEST(EventHolder, TwoArgumentsAndASnapshotPerInvoke) {
    EventHolder<std::string, bool> holder;
    std::vector<std::string> seen;
    engine::app::Connection late;
    auto first = holder.Add([&](const std::string& name, bool added) {
        seen.push_back(name + (added ? "+" : "-"));
        // Adds the second listener once; without this check the second Invoke would add another
        // and overwrite the connection of the first.
        if (!late.Connected())
            late = holder.Add([&](const std::string& n, bool) { seen.push_back("late " + n); });
    });
    holder.Invoke("hut", true);
    EXPECT_EQ(seen, (std::vector<std::string>{"hut+"}));  // added during the call: heard next time
    holder.Invoke("hut", false);
    EXPECT_EQ(seen, (std::vector<std::string>{"hut+", "hut-", "late hut"}));
}

TEST(EventHolder, AddAndRemoveFromManyThreads) {
    // Four threads add and remove 200 listeners each on one holder. An update lost between them
    // could leave a listener behind, which the last check would see.
    EventHolder<int> holder;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&holder] {
            for (int i = 0; i < 200; ++i) {
                auto c = holder.Add([](int) {});
                c.Dispose();
            }
        });
    }
    // The threads use the holder by reference, so they must all have ended before it is checked
    // and destroyed.
    for (auto& t : threads)
        t.join();
    EXPECT_FALSE(holder.HasListeners());
}

// Passes itself to its base as the parameter, so the links come back as Node pointers and the
// chain can be walked without casts.
struct Node : LinkedAction<Node> {
    Node(std::string name, SetRoot setRoot) : LinkedAction(std::move(setRoot)), name(std::move(name)) {}
    std::string name;
};

class LinkedActionTest : public ::testing::Test {
protected:
    Node* root = nullptr;
    std::vector<Node*> roots;  // every root the owner was handed
    // Plays the owner of the chain: nodes call it when the head changes, with null once the chain
    // is empty. It captures the fixture, so nodes must not outlive it.
    LinkedAction<Node>::SetRoot setRoot = [this](Node* r) {
        root = r;
        roots.push_back(r);
    };
    std::string Chain() const {
        std::string names;
        for (Node* n = root; n != nullptr; n = n->NextAction()) {
            // Checks the back link of each neighbour on the way forward, so a half-finished unlink
            // shows up as "broken" and not as a plausible list of names.
            if (n->NextAction() != nullptr && n->NextAction()->PreviousAction() != n) return "broken";
            names += n->name;
        }
        return names;
    }
};

TEST_F(LinkedActionTest, DisposingUnlinksAndHandsOverTheRoot) {
    Node a("a", setRoot), b("b", setRoot), c("c", setRoot);
    // SetLast does not report a root, so the owner sets the first one by hand.
    root = &a;
    a.SetLast(b);
    b.SetLast(c);
    EXPECT_EQ(Chain(), "abc");
    b.Dispose();
    EXPECT_EQ(Chain(), "ac");
    EXPECT_EQ(c.PreviousAction(), &a);
    a.Dispose();
    EXPECT_EQ(root, &c);
    EXPECT_EQ(c.PreviousAction(), nullptr);
    c.Dispose();
    EXPECT_EQ(root, nullptr);
    // Taking b out of the middle handed over nothing; removing a reported c, and removing the last
    // node reported null.
    EXPECT_EQ(roots, (std::vector<Node*>{&c, nullptr}));
    c.Dispose();  // a second dispose must not touch the owner again
    EXPECT_EQ(roots.size(), 2u);
}

TEST_F(LinkedActionTest, SetFirstFromAnyNodeMakesANewRoot) {
    Node a("a", setRoot), b("b", setRoot), x("x", setRoot);
    root = &a;
    a.SetLast(b);
    // Called on the tail, yet x lands in front of a: the call works on the head of the chain and
    // not on the place of the node it is called on.
    b.SetFirst(x);
    EXPECT_EQ(root, &x);
    EXPECT_EQ(Chain(), "xab");
}

TEST_F(LinkedActionTest, DestroyedNodeLeavesTheChain) {
    Node a("a", setRoot);
    root = &a;
    {
        // Leaves the chain through its destructor at the end of this block; without that, a would
        // keep a pointer to a dead node.
        Node b("b", setRoot);
        a.SetLast(b);
        EXPECT_EQ(Chain(), "ab");
    }
    EXPECT_EQ(Chain(), "a");
    EXPECT_EQ(a.NextAction(), nullptr);
}

}  // namespace
}  // namespace terrarch::core
