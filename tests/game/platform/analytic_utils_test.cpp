// Bucket labels: each bound and the first value above it, the labels as the reports spell them.
#include "game/platform/analytic_utils.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace terrarch::platform {
namespace {

TEST(AnalyticUtils, DelaysFallInTheirRanges) {
    struct Row {
        std::int32_t value;
        const char* from1;
        const char* from0;
    };
    // Values below the lowest range, such as -5, fall into it instead of being refused, and the
    // largest 32-bit value stays in the open range at the top. The two functions are expected to
    // differ only in the label of the lowest range.
    const Row rows[] = {
        {-5, "1-4", "0-4"},        {0, "1-4", "0-4"},         {4, "1-4", "0-4"},         {5, "5-9", "5-9"},
        {14, "10-14", "10-14"},    {19, "15-19", "15-19"},    {20, "20-29", "20-29"},    {59, "30-59", "30-59"},
        {60, "60-119", "60-119"},  {199, "120-199", "120-199"}, {200, "199-299", "199-299"},
        {299, "199-299", "199-299"}, {300, "300+", "300+"},     {std::numeric_limits<std::int32_t>::max(), "300+", "300+"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(AnalyticUtils::Get1To300Delay(r.value), r.from1) << r.value;
        EXPECT_EQ(AnalyticUtils::Get0To300Delay(r.value), r.from0) << r.value;
    }
    const std::pair<std::int32_t, const char*> small[] = {{1, "0-1"},   {2, "2-4"},   {9, "5-9"},
                                                          {10, "10-19"}, {49, "20-49"}, {50, "50+"}};
    for (const auto& [value, label] : small) EXPECT_EQ(AnalyticUtils::Get0To50Delay(value), label) << value;
}

TEST(AnalyticUtils, PercentsAreTenthsInFloatsRoundedHalfToEven) {
    // The fraction is multiplied by ten and rounded to a whole tenth: 0.25 gives 2.5 and goes to
    // 2, while 0.35 gives 3.5 and goes to 4. The product has to stay a float, since 0.35f is
    // slightly less than 0.35 and in double would round down to 3. Results outside the range go to
    // the nearest end, and NaN goes to the lowest label.
    const std::pair<float, const char*> rows[] = {
        {0.0f, "0-9%"},    {0.04f, "0-9%"},   {0.05f, "0-9%"},  {0.06f, "10-19%"}, {0.25f, "20-29%"},
        {0.35f, "40-49%"}, {0.94f, "90-100%"}, {1.0f, "90-100%"}, {7.0f, "90-100%"}, {-1.0f, "0-9%"},
        {std::numeric_limits<float>::quiet_NaN(), "0-9%"},
    };
    for (const auto& [percent, label] : rows) EXPECT_EQ(AnalyticUtils::GetPercentsDelay(percent), label) << percent;
}

}  // namespace
}  // namespace terrarch::platform
