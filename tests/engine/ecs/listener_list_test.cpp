// The listener list of listener components: order through growth and removals, the list held in place
// and shared by copies, the limit.
#include "engine/ecs/listener_list.hpp"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <vector>

#include "tests/game/core/allocation_counter.hpp"

namespace terrarch::engine::ecs {
namespace {

struct IListener {
    virtual ~IListener() = default;
};

using List = ListenerList<IListener>;

TEST(ListenerList, FollowsAPlainVectorThroughGrowthAndRemovals) {
    std::vector<IListener> pool(40);
    // lengths up to 40 and back pass the list held in place, the two places of the block and several
    // growths of the second block; a null listener or a misaligned address never passes for a tag
    auto* odd = reinterpret_cast<IListener*>(reinterpret_cast<char*>(&pool[5]) + 1);
    auto* tagLike = reinterpret_cast<IListener*>(std::uintptr_t{2});
    for (IListener* first : {&pool[0], static_cast<IListener*>(nullptr), odd, tagLike}) {
        std::mt19937 random(7);
        List list = List::Make();
        list.push_back(first);
        std::vector<IListener*> expected{first};
        ASSERT_EQ(list, expected);
        for (int step = 0; step < 3000; ++step) {
            const bool add = expected.empty() || (expected.size() < pool.size() && random() % 3 != 0);
            if (add) {
                IListener* listener = random() % 7 == 0 ? nullptr : &pool[random() % pool.size()];
                list.push_back(listener);
                expected.push_back(listener);
            } else {
                const auto at = random() % expected.size();
                const auto next = list.erase(list.begin() + at);
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
                ASSERT_EQ(next, list.begin() + at) << step;
            }
            ASSERT_EQ(list, expected) << step;
            ASSERT_EQ(list.size(), expected.size());
            ASSERT_EQ(list.empty(), expected.empty());
            ASSERT_TRUE(list);
        }
        list.clear();
        EXPECT_TRUE(list.empty());
        list.push_back(&pool[3]);
        EXPECT_EQ(list, std::vector<IListener*>{&pool[3]});
    }
}

TEST(ListenerList, OneListenerIsHeldInPlaceASecondOrACopyMovesTheListToOneSharedBlock) {
    IListener a, b, c;
    List none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.use_count(), 0);
    EXPECT_TRUE(none.empty());

    List first = List::Make();
    {
        const testing::AllocationScope scope;
        first.push_back(&a);
        first.erase(first.begin());
        first.push_back(&b);
        first.clear();
        first.push_back(&a);
        EXPECT_EQ(scope.Count(), 0) << "a list of one listener is the handle itself";
    }
    EXPECT_EQ(first.use_count(), 1);
    List second = first;
    EXPECT_TRUE(first.SharesWith(second));
    EXPECT_EQ(first.use_count(), 2);
    {
        const testing::AllocationScope scope;
        second.push_back(&b);  // the block's two places
        EXPECT_EQ(scope.Count(), 0);
    }
    second.push_back(&c);  // past the places in the block: both handles see the moved elements
    EXPECT_EQ(first, (std::vector<IListener*>{&a, &b, &c}));

    List alone = List::Make();
    alone.push_back(&a);
    alone.push_back(&b);
    {
        const testing::AllocationScope scope;
        List third;
        third = alone;
        third.erase(third.begin());
        EXPECT_EQ(scope.Count(), 0) << "a list already in a block is shared as it is";
        EXPECT_EQ(alone, std::vector<IListener*>{&b});
    }

    List moved = std::move(second);
    EXPECT_FALSE(second);  // a moved-from handle holds no list
    EXPECT_EQ(first.use_count(), 2);
    moved = List::Make();
    EXPECT_EQ(first.use_count(), 1);
    EXPECT_FALSE(moved.SharesWith(first));
    EXPECT_TRUE(moved.SharesWith(moved));
    EXPECT_TRUE(moved.empty());
    const List& self = first;
    first = self;  // a handle assigned to itself keeps its list
    EXPECT_EQ(first.use_count(), 1);
    EXPECT_EQ(first.size(), 3u);
    first = none;
    EXPECT_FALSE(first);
}

TEST(ListenerList, TheLimitIsRefusedWithTheListUnchanged) {
    IListener listener;
    List list = List::Make();
    for (std::size_t i = 0; i < List::kMaxSize; ++i)
        list.push_back(&listener);
    EXPECT_THROW(list.push_back(&listener), std::length_error);
    EXPECT_EQ(list.size(), List::kMaxSize);
    list.erase(list.begin());
    list.push_back(nullptr);
    EXPECT_EQ(*(list.end() - 1), nullptr);
}

}  // namespace
}  // namespace terrarch::engine::ecs
