// Entity identities: value semantics, text forms, and the generator that never hands one out twice.
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "game/ecs/core/uid_generator.hpp"
#include "game/ecs/fields/uid.hpp"

namespace terrarch::ecs::core {
namespace {

// These tests pin down the identity value, its text form, the sequence that issues identities and
// the bit set that stores them. A sequence counts upwards and passes over numbers that are
// reserved, and what it issues becomes reserved too. Removing an identity leaves the count where
// it is, while clearing resets both the count and the reservations. The last test uses the static
// generator, whose state is shared by the whole process, so it clears before it starts.
TEST(Uid, IsAPlainValueComparedAndHashedByItsNumber) {
    EXPECT_EQ(Uid(0), Uid::Empty);
    EXPECT_EQ(Uid(), Uid::Empty);
    EXPECT_EQ(Uid(42), Uid(42));
    EXPECT_NE(Uid(42), Uid(43));
    EXPECT_EQ(std::hash<Uid>{}(Uid(42)), Uid::EqualityComparer::Instance(Uid(42)));
    EXPECT_EQ(static_cast<std::int32_t>(Uid(-7)), -7);
    // no silent conversion from a plain integer, so an identity never compares equal to one
    static_assert(!std::is_convertible_v<int, Uid>);
    static_assert(!std::is_convertible_v<Uid, int>);
}

TEST(Uid, TextFormRoundTrips) {
    EXPECT_EQ(Uid(42).ToString(), "Uid #42");
    EXPECT_EQ(fmt::format("{}", Uid(-3)), "Uid #-3");
    for (std::int32_t v : {0, 1, 42, -5, INT_MAX, INT_MIN})
        EXPECT_EQ(Uid::Parse(Uid(v).ToString()), Uid(v)) << v;
    // The rejected forms include missing digits, a letter, a trailing space and a number beyond
    // the 32-bit range.
    for (const char* bad : {"", "Uid #", "Uid #x", "Uid #12 ", "Uid #99999999999"})
        EXPECT_THROW(Uid::Parse(bad), std::invalid_argument) << bad;
}

// Draws from the caller's sequence by reference, so a later call carries on where this one
// stopped.
std::vector<std::int32_t> Take(UidSequence& sequence, int count) {
    std::vector<std::int32_t> out;
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<std::int32_t>(sequence.Next()));
    return out;
}

TEST(UidGenerator, HandsOutFreshIdentitiesFromOne) {
    UidSequence sequence;
    EXPECT_EQ(Take(sequence, 3), (std::vector<std::int32_t>{1, 2, 3}));
    // Nobody reserved 2 by hand; issuing it did.
    EXPECT_TRUE(sequence.IsReserved(Uid(2)));
    // taking an identity out of use does not make the count go back
    sequence.Remove(Uid(2));
    EXPECT_EQ(Take(sequence, 1), (std::vector<std::int32_t>{4}));
    sequence.Clear();
    EXPECT_EQ(Take(sequence, 2), (std::vector<std::int32_t>{1, 2}));
}

TEST(UidGenerator, SkipsIdentitiesInUse) {
    UidSequence sequence;
    for (int v : {1, 2, 4})
        sequence.Reserve(Uid(v));
    sequence.Reserve(Uid(4));  // reserving twice changes nothing
    // With 1, 2 and 4 taken, the count stops at 3, steps over 4 and goes on to 5 and 6.
    EXPECT_EQ(Take(sequence, 3), (std::vector<std::int32_t>{3, 5, 6}));
    // Three reserved by hand plus three issued make six; the repeated 4 is counted once.
    EXPECT_EQ(sequence.ReservedUids().size(), 6u);
}

TEST(UidGenerator, WrapsAfterTheLargestValueToTwo) {
    // The constructor argument is the last number counted as used, so the next step would pass
    // INT_MAX and wraps to 2 instead of going negative.
    UidSequence atTop(INT_MAX);
    EXPECT_EQ(Take(atTop, 2), (std::vector<std::int32_t>{2, 3}));

    UidSequence reservedAbove(INT_MAX - 1);
    reservedAbove.Reserve(Uid(2));
    // INT_MAX is still free and comes first; the wrap then lands on 2, which is reserved, so 3
    // follows.
    EXPECT_EQ(Take(reservedAbove, 2), (std::vector<std::int32_t>{INT_MAX, 3}));
}

TEST(UidGenerator, TheSetKeepsIdentitiesOnEitherSideOfItsPages) {
    UidBitSet set;
    const std::vector<std::int32_t> values{1, 65535, 65536, 65537, INT_MAX, -1, INT_MIN, 131072 * 3 + 5};
    for (std::int32_t v : values)
        EXPECT_TRUE(set.insert(Uid(v))) << v;
    // A duplicate insert returns false and leaves the size alone, as the next check shows.
    EXPECT_FALSE(set.insert(Uid(65536)));
    EXPECT_EQ(set.size(), values.size());
    for (std::int32_t v : {0, 2, 65534, 65538, INT_MAX - 1, -2, INT_MIN + 1})
        EXPECT_FALSE(set.contains(Uid(v))) << v;
    EXPECT_TRUE(set.erase(Uid(65536)));
    EXPECT_FALSE(set.erase(Uid(65536)));
    EXPECT_FALSE(set.erase(Uid(12345678)));  // on a page never made
    EXPECT_FALSE(set.contains(Uid(65536)));
    // Erasing 65536 must not disturb its direct neighbours 65535 and 65537.
    for (std::int32_t v : {1, 65535, 65537, INT_MAX, -1, INT_MIN})
        EXPECT_TRUE(set.contains(Uid(v))) << v;
    EXPECT_EQ(set.size(), values.size() - 1);
    set.clear();
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(set.contains(Uid(1)));
    // Insert returns true again, so clearing left no trace of the earlier 1 and the set can be
    // reused.
    EXPECT_TRUE(set.insert(Uid(1)));
}

TEST(UidGenerator, TheProcessWideSequenceClearsForANewWorld) {
    UidGenerator::Clear();
    UidGenerator::Reserve(Uid(1));
    EXPECT_EQ(UidGenerator::Next(), Uid(2));
    UidGenerator::Clear();
    EXPECT_TRUE(UidGenerator::ReservedUids().empty());
    EXPECT_EQ(UidGenerator::Next(), Uid(1));
}

}  // namespace
}  // namespace terrarch::ecs::core
