// Work posted from other threads runs on the main thread, in posting order.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace terrarch::engine::app {
namespace {

TEST(Dispatcher, PostedWorkRunsOnMainThreadInOrder) {
    FrameLoop loop(ClockMode::Virtual);
    const auto mainId = std::this_thread::get_id();
    std::vector<int> seen;
    bool allOnMain = true;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            loop.GetDispatcher().Post([&, i] {
                seen.push_back(i);
                allOnMain = allOnMain && std::this_thread::get_id() == mainId;
            });
        }
    });
    worker.join();
    EXPECT_TRUE(seen.empty());  // nothing runs before the frame's drain point
    loop.RunFrame();
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
    EXPECT_TRUE(allOnMain);
}

TEST(Dispatcher, WorkPostedWhileDrainingRunsNextFrame) {
    FrameLoop loop(ClockMode::Virtual);
    int second = 0;
    loop.GetDispatcher().Post([&] { loop.GetDispatcher().Post([&] { ++second; }); });
    loop.RunFrame();
    EXPECT_EQ(second, 0);
    EXPECT_EQ(loop.GetDispatcher().Pending(), 1u);
    loop.RunFrame();
    EXPECT_EQ(second, 1);
}

TEST(Dispatcher, PostingAfterADrainFindsRoomAndADrainFromInsideWorkRunsWhatCameBefore) {
    Dispatcher dispatcher;
    int ran = 0;
    const auto round = [&] {
        const testing::ThreadAllocationScope allocations;
        for (int i = 0; i < 8; ++i) dispatcher.Post([&ran] { ++ran; });
        dispatcher.Drain();
        return allocations.Count();
    };
    round();
    round();  // both lists, which trade places at each drain, have found their room
    EXPECT_EQ(round(), 0);
    EXPECT_EQ(ran, 24);
    std::vector<int> order;
    dispatcher.Post([&] {
        order.push_back(1);
        dispatcher.Post([&] { order.push_back(3); });
        dispatcher.Drain();  // takes a list of its own: the outer batch goes on unharmed
        order.push_back(2);
    });
    dispatcher.Post([&] { order.push_back(4); });
    dispatcher.Drain();
    EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 4}));
    EXPECT_EQ(dispatcher.Pending(), 0u);
}

}  // namespace
}  // namespace terrarch::engine::app
