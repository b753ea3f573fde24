// Text forms of calendar ages.
#include "game/ecs/fields/age_date.hpp"

namespace terrarch::ecs::core {

std::string AgeDate::ToYearMonthString() const {
    return fmt::format("{}:y, {}:m", years_, month_);
}

std::string AgeDate::ToYearMonthDayString() const {
    return fmt::format("{}:y, {}:m, {}:d", years_, month_, days_);
}

}  // namespace terrarch::ecs::core
