// FlatHashMap and FlatHashSet: lookups, removal from long probe runs, growth, and no allocation per entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_map>

#include "engine/app/flat_hash_map.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace terrarch::engine::app {
namespace {

// Every key in one of four homes: long runs that wrap round the array's end, as removal must handle.
struct CrowdedHash {
    std::size_t operator()(int key) const { return static_cast<std::size_t>(key & 3); }
};

TEST(FlatHashMap, AgreesWithAReferenceMapThroughInsertionsAndRemovals) {
    FlatHashMap<int, int, CrowdedHash> map;
    std::unordered_map<int, int> reference;
    std::uint32_t seed = 12345;
    const auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int step = 0; step < 5000; ++step) {
        const int key = static_cast<int>(next() >> 24) - 128;  // few keys: they come back often
        if (next() % 3 == 0) {
            EXPECT_EQ(map.erase(key), reference.erase(key) == 1) << "step " << step;
        } else {
            const auto [value, added] = map.try_emplace(key, step);
            const auto [ref, refAdded] = reference.try_emplace(key, step);
            EXPECT_EQ(added, refAdded) << "step " << step;
            EXPECT_EQ(*value, ref->second) << "step " << step;
        }
        ASSERT_EQ(map.size(), reference.size());
        for (int k = -128; k < 128; ++k) {
            const int* found = map.find(k);
            const auto ref = reference.find(k);
            ASSERT_EQ(found != nullptr, ref != reference.end()) << "key " << k << " at step " << step;
            if (found) {
                ASSERT_EQ(*found, ref->second);
            }
        }
    }
}

TEST(FlatHashMap, GrowsKeepingEntriesAndAllocatesOnlyToGrow) {
    FlatHashMap<std::int32_t, std::int32_t> map;
    EXPECT_EQ(map.find(7), nullptr);
    EXPECT_FALSE(map.erase(7));
    map.reserve(100000);
    {
        const terrarch::testing::AllocationScope scope;
        for (std::int32_t i = 1; i <= 100000; ++i)
            map.try_emplace(i, -i);
        EXPECT_EQ(scope.Count(), 0);
    }
    for (std::int32_t i = 100001; i <= 300000; ++i)  // past the room reserved: the array doubles
        map.try_emplace(i, -i);
    EXPECT_EQ(map.size(), 300000u);
    EXPECT_EQ(*map.find(1), -1);
    EXPECT_EQ(*map.find(300000), -300000);
    EXPECT_FALSE(map.contains(0));
    EXPECT_FALSE(map.try_emplace(5, 99).second);
    EXPECT_EQ(*map.find(5), -5);  // a second insertion keeps the first value
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.contains(5));
}

TEST(FlatHashSet, InsertsOnceAndForgets) {
    FlatHashSet<int> set;
    EXPECT_TRUE(set.insert(3));
    EXPECT_FALSE(set.insert(3));
    EXPECT_TRUE(set.contains(3));
    EXPECT_EQ(set.size(), 1u);
    EXPECT_TRUE(set.erase(3));
    EXPECT_FALSE(set.erase(3));
    EXPECT_TRUE(set.empty());
}

}  // namespace
}  // namespace terrarch::engine::app
