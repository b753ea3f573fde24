// Number texts with magnitude suffixes in the fixed culture.
#include <gtest/gtest.h>

#include <string>

#include "game/core/number_suffix.hpp"

namespace terrarch::core {
namespace {

// The culture's group separator, a no-break space.
std::string G(std::string text) {
    // Expected texts below are typed with ordinary spaces, so every space is swapped for the
    // separator and the rest is copied unchanged.
    std::string out;
    for (const char c : text)
        out += c == ' ' ? std::string(NumberSuffixHelper::GroupSeparator) : std::string(1, c);
    return out;
}

TEST(NumberSuffixHelper, ShortensWithoutUnderstating) {
    struct Case {
        std::int64_t number;
        std::string text;
    };
    // Below 10000 the number is only grouped. From there it is divided and rounded up: 10001 is
    // 10.001 thousands, so it reads 11K. A larger suffix comes in late, as 9999999 still gives 10
    // 000K while 12345678 gives 13M. Negative numbers are never shortened here, so -15000 keeps
    // all its digits.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {-999, "-999"},
        {1000, G("1 000")},
        {1500, G("1 500")},
        {9999, G("9 999")},
        {10000, "10K"},
        {10001, "11K"},
        {15100, "16K"},
        {999999, G("1 000K")},
        {1000000, G("1 000K")},
        {1234567, G("1 235K")},
        {9999999, G("10 000K")},
        {12345678, "13M"},
        {2147483647, G("2 148M")},
        {-15000, G("-15 000")},
        {INT64_MAX, G("9 224QA")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberSuffixHelper::ToStringWithSuffix(c.number, "N0"), c.text) << c.number;
    // The format is checked even for a number too small to need a suffix.
    EXPECT_THROW(NumberSuffixHelper::ToStringWithSuffix(5, "F2"), std::invalid_argument);
}

TEST(NumberSuffixHelper, MemorySizesCountInThousands) {
    struct Case {
        std::int64_t number;
        std::string text;
    };
    // Memory sizes divide by 1000, not 1024, and round to the nearest unit: 1499 falls to 1Kb,
    // 1536 rises to 2Kb.
    const Case cases[] = {{0, "0"},      {999, "999"},     {1536, "2Kb"},
                          {1499, "1Kb"}, {2600000, "3Mb"}, {7000000000, "7Gb"}};
    for (const auto& c : cases)
        EXPECT_EQ(NumberSuffixHelper::ToStringWithMemorySuffix(c.number), c.text) << c.number;
    // A size this large is refused with an exception rather than given a text.
    EXPECT_THROW(NumberSuffixHelper::ToStringWithMemorySuffix(INT64_MAX), std::out_of_range);
}

TEST(NumberSuffixHelper, GroupsByThrees) {
    EXPECT_EQ(NumberSuffixHelper::FormatGrouped(12), "12");
    EXPECT_EQ(NumberSuffixHelper::FormatGrouped(123456), G("123 456"));
    // The minus sign takes no place in a group of three.
    EXPECT_EQ(NumberSuffixHelper::FormatGrouped(-1234567), G("-1 234 567"));
}

}  // namespace
}  // namespace terrarch::core
