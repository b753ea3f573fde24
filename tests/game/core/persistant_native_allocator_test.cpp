// Persistent containers live until the application quits, then are released together.
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/frame_loop.hpp"
#include "game/core/persistant_native_allocator.hpp"

namespace terrarch::core {
namespace {

// One test: the release at quit happens once per process.
TEST(PersistantNativeAllocator, ContainersLiveUntilTheQuitNotification) {
    engine::app::FrameLoop loop(engine::app::ClockMode::Virtual);
    auto zeros = PersistantNativeAllocator::ArrayAlloc<int>(4);
    EXPECT_EQ(std::vector<int>(zeros.begin(), zeros.end()), std::vector<int>(4, 0));
    const std::vector<int> source{4, 5, 6};
    auto copy = PersistantNativeAllocator::ArrayAlloc<int>(std::span<const int>(source));
    copy[0] = 40;
    EXPECT_EQ(source[0], 4);
    EXPECT_EQ(copy[2], 6);
    auto& list = PersistantNativeAllocator::ListAlloc<double>(16);
    EXPECT_TRUE(list.empty());
    EXPECT_GE(list.capacity(), 16u);

    loop.RunFrame();
    EXPECT_FALSE(PersistantNativeAllocator::IsDisposed());
    loop.NotifyQuit();
    EXPECT_TRUE(PersistantNativeAllocator::IsDisposed());
    // A container made after the release would dangle at once, so it is refused.
    EXPECT_THROW(PersistantNativeAllocator::ArrayAlloc<int>(1), std::logic_error);
}

}  // namespace
}  // namespace terrarch::core
