// The daily tables.
#include "game/data/energy_tables.hpp"

#include <stdexcept>

#include <fmt/format.h>

namespace terrarch::data::Impls {

const DailyBonusVariablesVo& DailyBonusDatabase::GetByDayNumber(std::int32_t dayNumber) const {
    // Tested first because back() below is undefined on an empty vector.
    if (data_.dailyBonuses.empty()) throw std::out_of_range("[DailyBonusDatabase] The calendar has no day");
    for (const DailyBonusVariablesVo& row : data_.dailyBonuses)
        if (row.dayNumber == dayNumber) return row;
    // This is the last row by position, not by highest day number: with rows 0 to 6 in order, day
    // 9 and day -1 both get row 6.
    return data_.dailyBonuses.back();
}

const DailyEnergySettings& DailyEnergyDatabase::Get(EEraType era) const {
    for (const DailyEnergySettings& row : data_.settings)
        if (row.era == era) return row;
    throw std::out_of_range(fmt::format("[DailyEnergyDatabase] No settings for era {}", EnumToString(era)));
}

}  // namespace terrarch::data::Impls
