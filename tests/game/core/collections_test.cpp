// Bit sets, hash queues, single-item lists, array equality, ordered dictionaries and enum counters.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/array_comparer.hpp"
#include "game/core/bits.hpp"
#include "game/core/enum_counter.hpp"
#include "game/core/hash_queue.hpp"
#include "game/core/ordered_dictionary.hpp"
#include "game/core/singleton_list.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace terrarch::core {
namespace {

// Checks the small containers of the core code, each test on containers of its own. Besides the
// plain results they fix the edges that callers meet: indices past the end, duplicate keys, spare
// bits in the last word, and equality rules given by the caller. The reuse test also counts heap
// allocations over the whole program, so it relies on no other thread allocating meanwhile.
TEST(Bits, WordCountFollowsTheElementCount) {
    struct Case {
        int bits, words;
    };
    // A word holds 32 bits and the count is rounded up: 33 bits need 2 words, and 199 need 7
    // because 6 words hold only 192. A negative count gives no words.
    const Case cases[] = {{0, 0}, {-3, 0}, {1, 1}, {32, 1}, {33, 2}, {199, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(Bits::GetArrayLength(c.bits), c.words) << c.bits;
        EXPECT_EQ(static_cast<int>(Bits(c.bits).GetArray().size()), c.words) << c.bits;
    }
    EXPECT_EQ(Bits(0).Count(), 0);
}

TEST(Bits, CountsIncludeSpareBits) {
    Bits bits(199);
    // The 199 elements take 7 words, so 7 * 32 = 224 bits are counted, 25 of them spare.
    EXPECT_EQ(bits.GetBitsCount(false), 224);
    EXPECT_EQ(bits.GetBitsCount(true), 0);
    bits.Set(198, true);
    EXPECT_EQ(bits.GetBitsCount(true), 1);
    EXPECT_TRUE(bits.Get(198));
    // 198 is 6 * 32 + 6, so it stands in word 6 as 1 << 6 = 64.
    EXPECT_EQ(bits.GetArray()[6], 64);
    bits.Set(223, true);  // a spare bit of the last word
    EXPECT_TRUE(bits.Get(223));
    // The bounds follow the stored words and not the 199 asked for, so 223 is the last valid
    // index.
    EXPECT_THROW(bits.Get(224), std::out_of_range);
    EXPECT_THROW(bits.Set(-1, true), std::out_of_range);
    bits.Set(198, false);
    EXPECT_FALSE(bits.Get(198));
    bits.Clear();
    EXPECT_EQ(bits.GetBitsCount(true), 0);
}

TEST(Bits, SetAllAndEnumerationCoverWholeWords) {
    Bits bits(10);
    bits.SetAll(true);
    // Ten elements share one word, and SetAll fills all 32 bits of it. The enumeration below
    // therefore yields 32 pairs, not 10.
    EXPECT_EQ(bits.GetBitsCount(true), 32);
    int yielded = 0;
    for (const auto [index, value] : bits) {
        EXPECT_EQ(index, yielded);
        EXPECT_TRUE(value);
        ++yielded;
    }
    EXPECT_EQ(yielded, 32);
}

TEST(Bits, WrapsAnExistingWordArray) {
    // 5 is binary 101, so bits 0 and 2 are set and bit 1 is not. With no element count given,
    // Count is that of the whole word.
    Bits bits(std::vector<std::int32_t>{5});
    EXPECT_EQ(bits.Count(), 32);
    EXPECT_TRUE(bits.Get(0));
    EXPECT_FALSE(bits.Get(1));
    EXPECT_TRUE(bits.Get(2));
    // Bit 31 is the sign bit, so the word turns negative; the expected value is written as
    // unsigned and cast.
    bits.Set(31, true);
    EXPECT_EQ(bits.GetArray()[0], static_cast<std::int32_t>(0x80000005u));
}

TEST(Bits, HammingWeight) {
    struct Case {
        std::int32_t word;
        int ones;
    };
    // The negative words matter most here: shifting a signed -1 to the right keeps giving -1, so a
    // loop waiting for zero would not end.
    const Case cases[] = {{-1, 32}, {0, 0}, {INT32_MIN, 1}, {0x0F0F0F0F, 16}, {5, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(Bits::HammingWeight(c.word), c.ones) << c.word;
}

std::string Lower(const std::string& s) {
    std::string lower;
    // std::tolower is undefined for negative values other than EOF, and char may be signed, hence
    // the step through unsigned char.
    for (const char c : s)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

TEST(HashQueue, EachItemStandsOnceAndLeavesFromAnywhere) {
    HashQueue<std::string> queue;
    EXPECT_TRUE(queue.Enqueue("a"));
    EXPECT_TRUE(queue.Enqueue("b"));
    EXPECT_FALSE(queue.Enqueue("a"));
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_TRUE(queue.Remove("a"));
    EXPECT_FALSE(queue.Remove("a"));
    EXPECT_EQ(queue.Dequeue(), "b");
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_THROW(queue.Dequeue(), std::logic_error);
}

TEST(HashQueue, KeepsQueueOrderAndUsesTheGivenEquality) {
    // Hash and equality must follow the same rule. Both lower their input, so "x" and "X" get the
    // same hash and then compare equal.
    struct CaseInsensitiveHash {
        std::size_t operator()(const std::string& s) const { return std::hash<std::string>{}(Lower(s)); }
    };
    struct CaseInsensitiveEqual {
        bool operator()(const std::string& a, const std::string& b) const { return Lower(a) == Lower(b); }
    };
    HashQueue<std::string, CaseInsensitiveHash, CaseInsensitiveEqual> queue{CaseInsensitiveHash{}};
    // "X" equals the waiting "x" and is refused, so the queue holds x, Y, z in the spelling that
    // came first.
    for (const char* s : {"x", "Y", "z", "X"})
        queue.Enqueue(s);
    EXPECT_TRUE(queue.Contains("y"));
    queue.Remove("Y");
    std::vector<std::string> order(queue.begin(), queue.end());
    EXPECT_EQ(order, (std::vector<std::string>{"x", "z"}));
    std::vector<std::string> copy(3);
    queue.CopyTo(copy, 1);
    EXPECT_EQ(copy, (std::vector<std::string>{"", "x", "z"}));
    // Two items from index 2 would need four places, and the target has three; CopyTo does not
    // grow it.
    EXPECT_THROW(queue.CopyTo(copy, 2), std::out_of_range);
    queue.Clear();
    EXPECT_FALSE(queue.Contains("x"));
}

TEST(HashQueue, ANewRoundOfItemsReusesTheMemoryOfTheLastOne) {
    // the way a system queues requests and drains them every frame
    HashQueue<int> queue;
    // Adds 200 items, takes out every third one (67) from wherever it stands, and drains the other
    // 133 from the front.
    const auto round = [&queue] {
        for (int i = 0; i < 200; ++i)
            queue.Enqueue(i * 7);
        for (int i = 0; i < 200; i += 3)
            queue.Remove(i * 7);
        while (queue.Count() > 0)
            queue.Dequeue();
    };
    // Runs before counting starts, so the queue can grow to its 200 items; later rounds must fit
    // in that memory.
    round();
    const terrarch::testing::AllocationScope again;
    round();
    // Clearing a queue that still holds an item has to keep the memory too, or the last round
    // would allocate.
    queue.Enqueue(1);
    queue.Clear();
    round();
    EXPECT_EQ(again.Count(), 0);
}

TEST(SingletonList, OneReadOnlyItem) {
    const int x = 7;
    SingletonList<int> list(x);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.IsReadOnly());
    EXPECT_EQ(list.IndexOf(7), 0);
    EXPECT_EQ(list.IndexOf(8), -1);
    EXPECT_EQ(list[0], 7);
    EXPECT_THROW(list[1], std::out_of_range);
    int visits = 0;
    for (int item : list)
        visits += item;
    EXPECT_EQ(visits, 7);
    std::vector<int> target(2, 0);
    list.CopyTo(target, 1);
    EXPECT_EQ(target[1], 7);
    std::vector<int> none;
    EXPECT_THROW(list.CopyTo(none, 0), std::invalid_argument);
    // A null pointer is an item like any other: this list holds one null and is not empty.
    SingletonList<const int*> pointers(nullptr);
    EXPECT_TRUE(pointers.Contains(nullptr));
    EXPECT_FALSE(pointers.Contains(&x));
}

TEST(ArrayComparer, ComparesContentButHashesIdentity) {
    ArrayComparer<int> comparer;
    const std::vector<int> a{1, 2}, b{1, 2}, reversed{2, 1}, one{1}, ones{1, 1};
    EXPECT_TRUE(comparer.Equals(a, b));
    EXPECT_FALSE(comparer.Equals(a, reversed));
    // The shorter array is a prefix of the longer one, so the lengths have to be compared as well
    // as the elements.
    EXPECT_FALSE(comparer.Equals(one, ones));
    // The code follows the vector object and not its content, so a lookup by hash does not bring
    // equal vectors together.
    EXPECT_NE(comparer.GetHashCode(a), comparer.GetHashCode(b));
    EXPECT_EQ(comparer.GetHashCode(a), comparer.GetHashCode(a));
}

TEST(OrderedDictionary, KeepsInsertionOrder) {
    OrderedDictionary<std::string, int> dict;
    dict.Add("c", 3);
    dict.Add("a", 1);
    dict.Add("b", 2);
    EXPECT_EQ(dict.Keys(), (std::vector<std::string>{"c", "a", "b"}));
    // Setting a known key changes its value in place, so "a" stays at index 1.
    dict.Set("a", 10);
    EXPECT_EQ(dict.GetAt(1), 10);
    dict.Remove("a");
    EXPECT_EQ(dict.Keys(), (std::vector<std::string>{"c", "b"}));
    // Removal closes the gap: "b" moves from index 2 to 1, so an index is good only until the next
    // removal.
    EXPECT_EQ(dict.GetAt(1), 2);
    dict.Set("d", 4);
    EXPECT_EQ(dict.Values(), (std::vector<int>{3, 2, 4}));
}

TEST(OrderedDictionary, LookupsAndErrors) {
    using Dict = OrderedDictionary<std::string, int>;
    Dict dict(std::vector<Dict::Pair>{{"x", 1}, {"y", 2}});
    // A missing key gives a default value, which looks the same as a stored 0; TryGetValue tells
    // the two apart.
    EXPECT_EQ(dict.Get("missing"), 0);
    EXPECT_EQ(dict.TryGetValue("y"), 2);
    EXPECT_FALSE(dict.TryGetValue("z").has_value());
    EXPECT_TRUE(dict.Contains(Dict::Pair{"x", 1}));
    EXPECT_FALSE(dict.Contains(Dict::Pair{"x", 2}));
    // Removing a pair needs both key and value to match, so this leaves "x" in place for the next
    // line.
    EXPECT_FALSE(dict.Remove(Dict::Pair{"x", 2}));
    EXPECT_TRUE(dict.Remove(Dict::Pair{"x", 1}));
    EXPECT_THROW(dict.Add("y", 5), std::invalid_argument);
    EXPECT_THROW(dict.GetAt(1), std::out_of_range);
    EXPECT_THROW(dict.RemoveAt(-1), std::out_of_range);
    dict.SetAt(0, 9);
    EXPECT_EQ(dict.Get("y"), 9);
    dict.RemoveAt(0);
    EXPECT_EQ(dict.Count(), 0);
}

TEST(OrderedDictionary, TellsKeysApartByTheRulesItIsGivenAndEditsValuesInPlace) {
    // keys equal by their last digit
    using Dict = OrderedDictionary<int, int, std::function<std::size_t(const int&)>, std::function<bool(const int&, const int&)>>;
    Dict dict([](const int& key) { return static_cast<std::size_t>(key % 10); },
              [](const int& x, const int& y) { return x % 10 == y % 10; });
    dict.Add(11, 1);
    dict.Add(2, 2);
    EXPECT_THROW(dict.Add(21, 5), std::invalid_argument);
    // 31 ends in 1 like 11, so this finds the value stored under 11, and adding 10 turns that 1
    // into 11.
    ASSERT_NE(dict.Find(31), nullptr);
    *dict.Find(31) += 10;
    EXPECT_EQ(dict.Get(11), 11);
    EXPECT_EQ(std::as_const(dict).Find(3), nullptr);
    dict.Clear();  // the rules stay
    dict.Add(12, 0);
    // 2 matches 12 by its last digit, which shows that Clear kept both functions.
    EXPECT_TRUE(dict.ContainsKey(2));
}

#define FRUIT(X) X(Apple, 0) X(Pear, 1) X(Plum, 2)
TERRARCH_DEFINE_ENUM(EFruit, int, FRUIT)
#define GAPPED(X) X(A, 0) X(B, 5)
TERRARCH_DEFINE_ENUM(EGapped, int, GAPPED)

TEST(EnumCounter, CountsPerMemberAndReturnsThePreviousValue) {
    EXPECT_EQ(EnumCounter<EFruit>::Length, 3);
    EnumCounter<EFruit> counter;
    EXPECT_EQ(counter.Increment(EFruit::Pear), 0);
    EXPECT_EQ(counter.Get(EFruit::Pear), 1);
    EXPECT_EQ(counter.Decrement(EFruit::Pear), 1);
    EXPECT_EQ(counter.Get(EFruit::Pear), 0);
    counter.Set(EFruit::Plum, 7);
    EXPECT_EQ(counter.Get(EFruit::Plum), 7);
    counter.Clear();
    EXPECT_EQ(counter.Get(EFruit::Plum), 0);
    EnumCounter<EGapped> gapped;
    // The member's value is used as the index, so 5 falls outside the slots of a two-member enum.
    // Counted enums have to run from 0 without gaps.
    EXPECT_THROW(gapped.Increment(EGapped::B), std::out_of_range);
}

}  // namespace
}  // namespace terrarch::core
