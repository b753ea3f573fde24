// The "F0" texts of the screens: halves away from zero, no signed zero, the non-finite names.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/core/fixed_point_format.hpp"

namespace terrarch::core {
namespace {

// Runs a table of doubles through F0 and compares the exact text, then checks NaN and the two
// infinities on their own.
TEST(FixedPointFormat, F0RoundsHalvesAwayFromZero) {
    struct Case {
        double value;
        const char* text;
    };
    // Rounding to even would turn 12.5 into 12 and -2.5 into -2, so these rows pin the rule down.
    // -0.4 rounds to a negative zero, whose sign must go. 1e15 + 0.5 and 0.125f * 100.0f (12.5)
    // are both exact.
    const Case cases[] = {{12.5, "13"},
                          {13.5, "14"},
                          {2.6, "3"},
                          {2.4, "2"},
                          {0.5, "1"},
                          {-2.5, "-3"},
                          {-0.4, "0"},
                          {-0.0, "0"},
                          {0.0, "0"},
                          {100.0, "100"},
                          {1e15 + 0.5, "1000000000000001"},
                          {0.125f * 100.0f, "13"}};
    for (const Case& c : cases)
        EXPECT_EQ(FixedPointFormat::F0(c.value), c.text) << c.value;
    EXPECT_EQ(FixedPointFormat::F0(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(FixedPointFormat::F0(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(FixedPointFormat::F0(-std::numeric_limits<double>::infinity()), "-Infinity");
}

}  // namespace
}  // namespace terrarch::core
