// The listener list of listener components: order through growth and removals, shared handles, the limit.
#include "engine/ecs/listener_list.hpp"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <vector>

namespace terrarch::engine::ecs {
namespace {

struct IListener {
    virtual ~IListener() = default;
};

TEST(ListenerList, FollowsAPlainVectorThroughGrowthAndRemovals) {
    std::vector<IListener> pool(40);
    std::mt19937 random(7);
    ListenerList<IListener> list = ListenerList<IListener>::Make();
    std::vector<IListener*> expected;
    // lengths up to 40 and back pass the two places in the block and several growths of the second block
    for (int step = 0; step < 4000; ++step) {
        const bool add = expected.empty() || (expected.size() < pool.size() && random() % 3 != 0);
        if (add) {
            IListener* listener = &pool[random() % pool.size()];  // duplicates allowed
            list->push_back(listener);
            expected.push_back(listener);
        } else {
            const auto at = random() % expected.size();
            const auto* next = list->erase(list->begin() + at);
            expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
            ASSERT_EQ(next, list->begin() + at) << step;
        }
        ASSERT_EQ(*list, expected) << step;
        ASSERT_EQ(list->size(), expected.size());
        ASSERT_EQ(list->empty(), expected.empty());
    }
    list->clear();
    EXPECT_TRUE(list->empty());
    list->push_back(&pool[3]);
    EXPECT_EQ(*list, std::vector<IListener*>{&pool[3]});
}

TEST(ListenerList, CopiesShareOneListAndTheLastHandleLetsItGo) {
    IListener a, b, c;
    ListenerList<IListener> none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.use_count(), 0);

    ListenerList<IListener> first = ListenerList<IListener>::Make();
    first->push_back(&a);
    ListenerList<IListener> second = first;
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.use_count(), 2);
    second->push_back(&b);
    second->push_back(&c);  // past the places in the block: both handles see the moved elements
    EXPECT_EQ(*first, (std::vector<IListener*>{&a, &b, &c}));

    ListenerList<IListener> moved = std::move(second);
    EXPECT_FALSE(second);  // a moved-from handle holds no list
    EXPECT_EQ(first.use_count(), 2);
    moved = ListenerList<IListener>::Make();
    EXPECT_EQ(first.use_count(), 1);
    EXPECT_NE(moved, first);
    EXPECT_TRUE(moved->empty());
    first = first;  // a handle assigned to itself keeps its list
    EXPECT_EQ(first.use_count(), 1);
    EXPECT_EQ(first->size(), 3u);
    first = none;
    EXPECT_FALSE(first);
}

TEST(ListenerList, TheLimitIsRefusedWithTheListUnchanged) {
    IListener listener;
    ListenerList<IListener> list = ListenerList<IListener>::Make();
    for (std::size_t i = 0; i < ListenerItems<IListener*>::kMaxSize; ++i)
        list->push_back(&listener);
    EXPECT_THROW(list->push_back(&listener), std::length_error);
    EXPECT_EQ(list->size(), ListenerItems<IListener*>::kMaxSize);
    list->erase(list->begin());
    list->push_back(nullptr);
    EXPECT_EQ(*(list->end() - 1), nullptr);
}

}  // namespace
}  // namespace terrarch::engine::ecs
