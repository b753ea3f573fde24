// Bucket labels. The bounds and labels are the events' own ("199-299" included): reports compare them as
// they stand.
#include "game/platform/analytic_utils.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace terrarch::platform::AnalyticUtils {

namespace {

// Turns numbers into fixed range labels. The integer functions pass a table of upper bounds to one
// shared lookup, which returns the first range the value fits under, or a separate label for the
// open end. The percent function works out an index into its own table instead. Nothing here keeps
// state between calls.
struct Bucket {
    std::int32_t below;
    const char* label;
};

constexpr std::array<Bucket, 9> kDelayBuckets{{{5, "1-4"},
                                               {10, "5-9"},
                                               {15, "10-14"},
                                               {20, "15-19"},
                                               {30, "20-29"},
                                               {60, "30-59"},
                                               {120, "60-119"},
                                               {200, "120-199"},
                                               {300, "199-299"}}};
constexpr std::array<Bucket, 5> kSmallBuckets{{{2, "0-1"}, {5, "2-4"}, {10, "5-9"}, {20, "10-19"}, {50, "20-49"}}};
constexpr std::array<const char*, 10> kPercents{"0-9%",   "10-19%", "20-29%", "30-39%", "40-49%",
                                                "50-59%", "60-69%", "70-79%", "80-89%", "90-100%"};

// Bounds are exclusive and must ascend, because the first match wins: in kDelayBuckets 5 is not
// below 5 but is below 10, so it gives "5-9".
template <std::size_t N>
std::string Label(const std::array<Bucket, N>& buckets, std::int32_t value, const char* last) {
    for (const Bucket& b : buckets)
        if (value < b.below) return b.label;
    return last;
}

}  // namespace

std::string Get1To300Delay(std::int32_t value) {
    return Label(kDelayBuckets, value, "300+");
}

std::string Get0To300Delay(std::int32_t value) {
    return value < kDelayBuckets.front().below ? "0-4" : Get1To300Delay(value);
}

std::string Get0To50Delay(std::int32_t value) {
    return Label(kSmallBuckets, value, "50+");
}

// NaN counts as 0: clamp would pass it through, and casting it to int is undefined.
std::string GetPercentsDelay(float percent) {
    // the tenths are computed in 32-bit floats, as the events always were: 0.35f / 0.1f is exactly 3.5 there
    const float tenths = std::clamp(std::isnan(percent) ? 0.0f : percent, 0.0f, 1.0f) / 0.1f;
    const float whole = std::floor(tenths);
    const float fraction = tenths - whole;
    int index = static_cast<int>(whole);
    // 0.25f gives 2.5 and stays at the even 2, "20-29%"; 0.35f gives 3.5 and rises to 4, "40-49%".
    if (fraction > 0.5f || (fraction == 0.5f && index % 2 == 1)) ++index;  // halves to even
    // 1.0f gives index 10, one past the table, so it is held at 9.
    return kPercents[static_cast<std::size_t>(std::min(index, 9))];
}

}  // namespace terrarch::platform::AnalyticUtils
