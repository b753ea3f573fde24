// Heap sorts: order by comparer and by default, tiny lists, equal elements, any indexed list.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "game/core/heap_sort.hpp"

namespace terrarch::core {
namespace {

namespace HS = HeapSortExtensions;

// Checks the heap sorts through their results: MinHeapSort leaves a list ascending and MaxHeapSort
// descending, by the default order or by a comparer. Small fixed lists show the order, seeded
// random lists are compared with std::sort, and the last test holds the bottom-up variant to the
// exact placement of the plain sort, ties included.
TEST(HeapSort, OrdersByDefaultComparer) {
    std::vector<int> min{5, 1, 4, 2, 3};
    HS::MinHeapSort(min);
    EXPECT_EQ(min, (std::vector<int>{1, 2, 3, 4, 5}));
    std::vector<int> max{5, 1, 4, 2, 3};
    HS::MaxHeapSort(max);
    EXPECT_EQ(max, (std::vector<int>{5, 4, 3, 2, 1}));
}

TEST(HeapSort, MatchesAReferenceSortOnRandomLists) {
    // The fixed seed gives the same lists on every run. Values below 20 make repeats certain in
    // the list of 101.
    std::mt19937 random(7);
    for (int n : {2, 3, 7, 16, 101}) {
        std::vector<int> values(static_cast<std::size_t>(n));
        for (int& v : values)
            v = static_cast<int>(random() % 20);
        auto ascending = values;
        // The comparer returns a signed difference, which cannot overflow for values this small.
        HS::MinHeapSort(ascending, [](int a, int b) { return a - b; });
        EXPECT_TRUE(std::is_sorted(ascending.begin(), ascending.end())) << n;
        auto descending = values;
        HS::MaxHeapSort(descending, [](int a, int b) { return a - b; });
        // Read from the back, a descending list is ascending, so repeats are accepted.
        EXPECT_TRUE(std::is_sorted(descending.rbegin(), descending.rend())) << n;
        auto reference = values;
        std::sort(reference.begin(), reference.end());
        EXPECT_EQ(ascending, reference) << n;
    }
}

TEST(HeapSort, ComparerDecidesTheOrder) {
    std::vector<std::string> words{"ccc", "a", "bb", "dddd"};
    auto byLength = [](const std::string& a, const std::string& b) {
        // Cast before subtracting: the sizes are unsigned, and a shorter word minus a longer one
        // would wrap round.
        return static_cast<int>(a.size()) - static_cast<int>(b.size());
    };
    HS::MaxHeapSort(words, byLength);
    EXPECT_EQ(words, (std::vector<std::string>{"dddd", "ccc", "bb", "a"}));
    int storage[] = {3, 1, 2};
    // The span owns nothing, so the sorted order must show up in the array behind it.
    std::span<int> view(storage);
    HS::MinHeapSort(view);
    EXPECT_EQ(storage[0], 1);
    EXPECT_EQ(storage[2], 3);
}

TEST(HeapSort, TinyListsNeverCallTheComparer) {
    int calls = 0;
    auto counting = [&calls](int a, int b) {
        ++calls;
        return a - b;
    };
    // Lists of zero and one element have no pair to compare, so a single call would mean that the
    // sort looked past their end.
    std::vector<int> empty;
    std::vector<int> one{9};
    HS::MinHeapSort(empty, counting);
    HS::MaxHeapSort(one, counting);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(one, std::vector<int>{9});
}

TEST(HeapSort, EqualElementsStayAndTheSortEnds) {
    std::vector<int> same(9, 4);
    HS::MinHeapSort(same);
    EXPECT_EQ(same, std::vector<int>(9, 4));
}

TEST(HeapSort, BottomUpSortMovesAsTheHeapSortDoes) {
    // entries of few distinct keys, so that most have ties: the bottom-up walk (two levels a step where
    // the grandchildren are there, one level below) must leave every entry where the plain sort leaves it
    struct Entry {
        int key;
        int id;
    };
    std::mt19937 random(11);
    for (int n : {0, 1, 2, 3, 5, 6, 7, 13, 14, 15, 36, 63, 64, 65, 130}) {
        for (int distinct : {1, 3, 40}) {
            std::vector<Entry> entries(static_cast<std::size_t>(n));
            // The id is the starting position, so comparing ids later shows where each of the tied
            // entries went.
            for (int i = 0; i < n; ++i)
                entries[static_cast<std::size_t>(i)] = {static_cast<int>(random() % static_cast<unsigned>(distinct)), i};
            auto plain = entries;
            HS::MaxHeapSort(plain, [](const Entry& a, const Entry& b) { return a.key - b.key; });
            auto bottomUp = entries;
            // This variant takes a pointer, a length and a less-than test, while the plain sort
            // takes a list and a signed difference. Both describe the same order by key.
            HS::MaxHeapSortBottomUp(bottomUp.data(), bottomUp.size(),
                                    [](const Entry& a, const Entry& b) { return a.key < b.key; });
            for (std::size_t i = 0; i < entries.size(); ++i)
                ASSERT_EQ(bottomUp[i].id, plain[i].id) << "n " << n << ", keys " << distinct << ", at " << i;
        }
    }
}

}  // namespace
}  // namespace terrarch::core
