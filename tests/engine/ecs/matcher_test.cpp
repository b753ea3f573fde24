// Matchers: equality, hashing and text form.
#include <gtest/gtest.h>

#include "tests/engine/ecs/test_model.hpp"

namespace terrarch::engine::ecs::test {
namespace {

// Builds matchers by different routes and compares the results. Matchers with the same indices in
// the same groups are equal and hash alike, and index lists and text come out in ascending index
// order however the indices were given. Names change the text alone.
TEST(Matcher, EqualityIgnoresOrderDuplicatesAndNames) {
    const Matcher a = Matcher().AllOf({kHealth, kPosition, kHealth});
    const Matcher b = Matcher().AllOf({kPosition}).AllOf({kHealth}).WithNames(kNames);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    EXPECT_FALSE(a == Matcher().AnyOf({kHealth, kPosition})) << "all-of and any-of differ";
    EXPECT_FALSE(a == a.NoneOf({kDead}));
    // The groups are joined into one list: 0 and 1 from all-of, then 3 from none-of, with the
    // repeated kHealth kept once.
    EXPECT_EQ(a.NoneOf({kDead}).Indices(), (std::vector<int>{kPosition, kHealth, kDead}));
}

TEST(Matcher, CombinesOtherMatchers) {
    const Matcher m = Matcher().AllOf({AllOf({kHealth}), AllOf({kName, kPosition})}).NoneOf({AllOf({kDead})});
    EXPECT_EQ(m.AllOfIndices(), (std::vector<int>{kPosition, kHealth, kName}));
    EXPECT_EQ(m.NoneOfIndices(), (std::vector<int>{kDead}));
    EXPECT_EQ(m.ToString(), "AllOf(Position, Health, Name).NoneOf(Dead)") << "names come from the parts";
}

TEST(Matcher, TextForm) {
    struct Case {
        Matcher matcher;
        std::string text;
    };
    // The second case has no names, so the sorted numbers are printed instead.
    const std::vector<Case> cases = {
        {AllOf({kHealth}), "AllOf(Health)"},
        {Matcher().AllOf({1, 0}), "AllOf(0, 1)"},
        {AllOf({kHealth}).AnyOf({kName, kDead}).NoneOf({kPosition}),
         "AllOf(Health).AnyOf(Name, Dead).NoneOf(Position)"},
        {Matcher().AnyOf({kDead}).WithNames(kNames), "AnyOf(Dead)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.matcher.ToString(), c.text);
}

}  // namespace
}  // namespace terrarch::engine::ecs::test
