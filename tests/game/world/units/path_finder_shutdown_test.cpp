// Once the application quits, the finder writes nothing: the persistent arrays it reads are gone. Its own
// program, because the release at quit happens once per process.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/persistant_native_allocator.hpp"
#include "game/world/units/movement/path_finder.hpp"
#include "tests/game/world/units/units_fixture.hpp"

namespace terrarch::world::units {
namespace {

class PathFinderShutdown : public test::UnitsFixture, public ::testing::Test {
  protected:
    /// One request from (1, 1) to (1, 4) with a capacity of 4; the buffer starts as markers.
    std::pair<std::vector<core::Vector2Int>, std::uint8_t> Find() {
        std::vector<core::Vector2Int> buffer(4, core::Vector2Int{-7, -7});
        core::Vector2Int* pointer = buffer.data();
        const core::Int2 start{1, 1}, target{1, 4};
        const std::int64_t none[] = {0};
        const std::uint8_t capacity[] = {4};
        std::uint8_t counter = 99;
        Get<IPathFinder>().Find({&start, 1}, {&target, 1}, none, none, none, capacity, {&pointer, 1},
                                {&counter, 1});
        return {buffer, counter};
    }
};

TEST_F(PathFinderShutdown, AfterTheQuitFindWritesNothing) {
    buildingTiles.Initialize(Side, Side);
    const auto [path, counter] = Find();
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(path, (std::vector<core::Vector2Int>{{1, 4}, {1, 3}, {1, 2}, {1, 1}}));
    core::PersistantNativeAllocator::DisposeAll();
    const auto [after, afterCounter] = Find();
    EXPECT_EQ(afterCounter, 99);
    EXPECT_EQ(after, std::vector<core::Vector2Int>(4, core::Vector2Int{-7, -7}));
}

}  // namespace
}  // namespace terrarch::world::units
