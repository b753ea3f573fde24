// The daily-bonus calendar.
#include "game/progression/services/daily_bonus_service.hpp"

#include "game/data/energy_tables.hpp"
#include "game/persistence/states/timed_states.hpp"
#include "game/platform/analytics_events.hpp"

namespace terrarch::progression {

DailyBonus::DailyBonus(std::int32_t dayNumber, EBonusState state, const std::vector<data::Reward>& rewards)
    : _dayNumber(dayNumber), _state(state), _rewards(rewards) {}

namespace Impls {

// With index 9 and nothing collected today, day 8 is Completed, day 9 Available and day 10
// NonAvailable. Once today's bonus is taken, the day at the index reads NonAvailable, as the later
// ones do.
EBonusState DailyBonusService::StateOf(std::int32_t dayNumber) const {
    const std::int32_t current = _state.CurrentDayIndex();
    if (dayNumber < current) return EBonusState::Completed;
    if (dayNumber > current) return EBonusState::NonAvailable;
    return _state.IsTodayBonusCollected() ? EBonusState::NonAvailable : EBonusState::Available;
}

std::vector<std::shared_ptr<DailyBonus>> DailyBonusService::GetItemsForWeek() const {
    // Integer division rounds down to a multiple of seven: index 9 gives 9 / 7 * 7 = 7, so the
    // week holds days 7 to 13.
    const std::int32_t first = _state.CurrentDayIndex() / COUNT_DAY_IN_WEEK * COUNT_DAY_IN_WEEK;
    std::vector<std::shared_ptr<DailyBonus>> week;
    week.reserve(COUNT_DAY_IN_WEEK);
    for (std::int32_t day = first; day < first + COUNT_DAY_IN_WEEK; ++day)
        week.push_back(
            std::make_shared<DailyBonus>(day, StateOf(day), _database.GetByDayNumber(day).rewards));
    return week;
}

void DailyBonusService::SetCollect(DailyBonus& dailyBonus) {
    // This changes only the item passed in; items from a later GetItemsForWeek take their state
    // from the stored index and flag.
    dailyBonus.State().Set(EBonusState::Completed);
    _state.SetCurrentDayCollected(true);
    platform::AnalyticsEvents::DailyBonusCollect(dailyBonus.DayNumber());
}

}  // namespace Impls
}  // namespace terrarch::progression
