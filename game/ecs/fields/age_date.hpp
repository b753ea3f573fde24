// The game's calendar age of units, settlements and the world: days, 30-day months and 360-day years.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace terrarch::ecs::core {

/// A value of five numbers, all derived from the day count. A negative count gives negative whole months
/// and years with a day and a month of the year that are never negative (-1 day is year -1, month 11,
/// day 29).
class AgeDate {
  public:
    static constexpr std::int32_t kDaysInMonth = 30;
    static constexpr std::int32_t kMonthsInYear = 12;
    static constexpr std::int32_t kDaysInYear = kDaysInMonth * kMonthsInYear;

    /// The zero age.
    constexpr AgeDate() = default;
    /// day + 30 × month + 360 × year days; any argument may be out of its natural range or negative.
    constexpr AgeDate(std::int32_t day, std::int32_t month, std::int32_t year)
        : totalDays_(Wrap(std::int64_t{day} + std::int64_t{kDaysInMonth} * month +
                          std::int64_t{kDaysInYear} * year)),
          totalMonth_(FloorDiv(totalDays_, kDaysInMonth)),
          days_(totalDays_ - kDaysInMonth * totalMonth_),
          years_(FloorDiv(totalMonth_, kMonthsInYear)),
          month_(totalMonth_ - kMonthsInYear * years_) {}

    constexpr std::int32_t TotalDays() const { return totalDays_; }
    constexpr std::int32_t TotalMonth() const { return totalMonth_; }
    /// Day within the month, 0 … 29.
    constexpr std::int32_t Days() const { return days_; }
    /// Month within the year, 0 … 11.
    constexpr std::int32_t Month() const { return month_; }
    constexpr std::int32_t Years() const { return years_; }

    constexpr AgeDate AddYears(std::int32_t years) const {
        return FromDays(std::int64_t{totalDays_} + std::int64_t{kDaysInYear} * years);
    }
    constexpr AgeDate AddMonth(std::int32_t month) const {
        return FromDays(std::int64_t{totalDays_} + std::int64_t{kDaysInMonth} * month);
    }
    constexpr AgeDate AddDays(std::int32_t days) const { return FromDays(std::int64_t{totalDays_} + days); }

    /// "{years}:y, {month}:m".
    std::string ToYearMonthString() const;
    /// "{years}:y, {month}:m, {days}:d"; also the text form.
    std::string ToYearMonthDayString() const;
    std::string ToString() const { return ToYearMonthDayString(); }

    /// Equal when the day counts are.
    friend constexpr bool operator==(const AgeDate& a, const AgeDate& b) {
        return a.totalDays_ == b.totalDays_;
    }

  private:
    // Sums beyond 32 bits wrap around, as the 32-bit day count of a save would.
    static constexpr std::int32_t Wrap(std::int64_t v) { return static_cast<std::int32_t>(v); }
    static constexpr std::int32_t FloorDiv(std::int32_t a, std::int32_t b) {
        const std::int32_t q = a / b;
        return (a % b != 0 && a < 0) ? q - 1 : q;
    }
    static constexpr AgeDate FromDays(std::int64_t totalDays) { return AgeDate(Wrap(totalDays), 0, 0); }

    std::int32_t totalDays_ = 0;
    std::int32_t totalMonth_ = 0;
    std::int32_t days_ = 0;
    std::int32_t years_ = 0;
    std::int32_t month_ = 0;
};

}  // namespace terrarch::ecs::core

template <>
struct std::hash<terrarch::ecs::core::AgeDate> {
    std::size_t operator()(const terrarch::ecs::core::AgeDate& age) const {
        return static_cast<std::size_t>(age.TotalDays());
    }
};

template <>
struct fmt::formatter<terrarch::ecs::core::AgeDate> : fmt::formatter<std::string_view> {
    template <typename FormatContext>
    auto format(const terrarch::ecs::core::AgeDate& age, FormatContext& ctx) const {
        return fmt::formatter<std::string_view>::format(age.ToString(), ctx);
    }
};
