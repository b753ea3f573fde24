// Work posted from other threads runs on the main thread, in posting order.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/app/frame_loop.hpp"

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

}  // namespace
}  // namespace terrarch::engine::app
