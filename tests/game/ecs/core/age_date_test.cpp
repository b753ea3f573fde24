// Calendar ages: 30-day months and 360-day years, normalized from any day, month and year.
#include <gtest/gtest.h>

#include <vector>

#include "game/ecs/fields/age_date.hpp"

namespace terrarch::ecs::core {
namespace {

// The day total is day + 30 * month + 360 * year, and the other parts are derived from that total,
// rounding down. For {5, 14, 2} it is 5 + 420 + 720 = 1145 days, which gives 3 years with 65 days
// left, then 2 months and 5 days.
TEST(AgeDate, NormalizesItsParts) {
    struct Case {
        int day, month, year;
        int totalDays, totalMonth, days, month_, years;
        const char* text;
    };
    // Rounding goes toward minus infinity, so only the years turn negative: -1 day is year -1 plus
    // 359 days, read as 11 months and 29 days.
    const std::vector<Case> cases = {
        {0, 0, 0, 0, 0, 0, 0, 0, "0:y, 0:m, 0:d"},
        {0, 0, 1, 360, 12, 0, 0, 1, "1:y, 0:m, 0:d"},
        {45, 0, 0, 45, 1, 15, 1, 0, "0:y, 1:m, 15:d"},
        {-1, 0, 0, -1, -1, 29, 11, -1, "-1:y, 11:m, 29:d"},
        {-30, 0, 0, -30, -1, 0, 11, -1, "-1:y, 11:m, 0:d"},
        {5, 14, 2, 1145, 38, 5, 2, 3, "3:y, 2:m, 5:d"},  // a month count past a year
        {10, -1, 1, 340, 11, 10, 11, 0, "0:y, 11:m, 10:d"},
    };
    for (const Case& c : cases) {
        const AgeDate age(c.day, c.month, c.year);
        EXPECT_EQ(age.TotalDays(), c.totalDays) << c.text;
        EXPECT_EQ(age.TotalMonth(), c.totalMonth) << c.text;
        EXPECT_EQ(age.Days(), c.days) << c.text;
        EXPECT_EQ(age.Month(), c.month_) << c.text;
        EXPECT_EQ(age.Years(), c.years) << c.text;
        EXPECT_EQ(age.ToString(), c.text);
        EXPECT_EQ(fmt::format("{}", age), c.text);
    }
    EXPECT_EQ(AgeDate(45, 0, 0).ToYearMonthString(), "0:y, 1:m");
}

TEST(AgeDate, AddingReturnsANewDateComparedByDays) {
    const AgeDate start(3, 4, 5);
    EXPECT_EQ(start.AddMonth(12), start.AddYears(1));
    EXPECT_EQ(start.AddDays(30), start.AddMonth(1));
    EXPECT_EQ(start.AddDays(-3).TotalDays(), start.TotalDays() - 3);
    EXPECT_EQ(start, AgeDate(3, 4, 5));  // the receiver is unchanged
    // Equality looks at the day total, not at the parts given, so the hash has to agree or equal
    // ages would land in different buckets.
    EXPECT_EQ(AgeDate(0, 1, 0), AgeDate(30, 0, 0));
    EXPECT_EQ(std::hash<AgeDate>{}(AgeDate(0, 1, 0)), std::hash<AgeDate>{}(AgeDate(30, 0, 0)));
}

}  // namespace
}  // namespace terrarch::ecs::core
