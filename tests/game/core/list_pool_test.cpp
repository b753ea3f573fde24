// Pooled lists: LIFO reuse, kept capacity, independent pools per type, and no allocation once warm.
#include <gtest/gtest.h>

#include <string>

#include "game/core/list_pool.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace terrarch::core {
namespace {

// Checks that ListPool lends out lists through handles and takes them back on Dispose or at the
// end of the handle's scope. Each pool is one shared instance per element type, so what a test
// gives back stays there; the tests use different element types to keep out of each other's way.
// Lists are told apart by address.
TEST(ListPool, TwoHandlesHoldTwoListsAndTheLastDisposedComesBackFirst) {
    auto& pool = ListPool<int>::Instance();
    // Both orders of disposal are tried, so the result must follow the order of return and not
    // that of lending.
    for (const bool aFirst : {true, false}) {
        auto a = pool.Obtain();
        auto b = pool.Obtain();
        std::vector<int>* listA = &a.List();
        std::vector<int>* listB = &b.List();
        EXPECT_NE(listA, listB);
        std::vector<int>* lastDisposed = aFirst ? listB : listA;
        if (aFirst) {
            a.Dispose();
            b.Dispose();
        } else {
            b.Dispose();
            a.Dispose();
        }
        auto again = pool.Obtain();
        EXPECT_EQ(&again.List(), lastDisposed);
    }
}

TEST(ListPool, ReturnedListIsEmptyButKeepsItsCapacity) {
    {
        auto handle = ListPool<long>::Instance().Obtain();
        for (int i = 0; i < 1000; ++i)
            handle->push_back(i);
    }  // the scope's end gives the list back
    auto handle = ListPool<long>::Instance().Obtain();
    EXPECT_TRUE(handle->empty());
    // The capacity can only come from the list filled in the scope above, so this also shows that
    // it was reused.
    EXPECT_GE(handle->capacity(), 1000u);
    handle.Dispose();
    EXPECT_FALSE(handle.HasList());
}

TEST(ListPool, NestedScopesAndDifferentTypesAreIndependent) {
    auto outer = ListPool<std::string>::Instance().Obtain();
    outer->push_back("outer");
    {
        auto inner = ListPool<std::string>::Instance().Obtain();
        inner->push_back("inner");
        auto other = ListPool<double>::Instance().Obtain();
        other->push_back(1.5);
        EXPECT_EQ(inner->size(), 1u);
    }
    EXPECT_EQ(outer.List(), std::vector<std::string>{"outer"});
    // The move hands over the list, and the old handle is left without one to give back.
    IReusable<std::string> moved = std::move(outer);
    EXPECT_FALSE(outer.HasList());
    EXPECT_EQ(moved->front(), "outer");
}

TEST(ListPool, WarmPoolAllocatesNothing) {
    auto& pool = ListPool<short>::Instance();
    {
        // Both handles are held at once so that two separate lists gain room for 64. One after the
        // other would warm the same list twice.
        auto a = pool.Obtain();
        auto b = pool.Obtain();
        a->resize(64);
        b->resize(64);
    }
    // Counting must start after the warm-up, whose allocations are expected.
    testing::AllocationScope scope;
    for (int round = 0; round < 100; ++round) {
        auto a = pool.Obtain();
        auto b = pool.Obtain();
        for (short i = 0; i < 64; ++i) {
            a->push_back(i);
            b->push_back(i);
        }
    }
    EXPECT_EQ(scope.Count(), 0);
}

#ifndef NDEBUG
TEST(ListPoolDeathTest, DisposingTwiceIsCaught) {
    // This style runs the death test in a fresh process instead of going on from a fork, which
    // matters if other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto handle = ListPool<char>::Instance().Obtain();
    handle.Dispose();
    EXPECT_DEATH(handle.Dispose(), "disposed twice");
}
#endif

}  // namespace
}  // namespace terrarch::core
