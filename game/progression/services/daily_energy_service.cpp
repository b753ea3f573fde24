// Energy regeneration.
#include "game/progression/services/daily_energy_service.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/rx/frame_streams.hpp"
#include "engine/rx/reactive_property.hpp"
#include "game/data/energy_tables.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/persistence/states/timed_states.hpp"
#include "game/platform/analytics_events.hpp"
#include "game/platform/local_notification_service.hpp"
#include "game/platform/localization_provider.hpp"
#include "game/progression/services/energy_timer_handler.hpp"

namespace terrarch::progression {

// Widening to 64 bits keeps the product of two 32-bit numbers from overflowing. 25 at 10 percent
// gives 250 / 100 = 2.5, cut to 2.
std::int32_t EnergyBonus(std::int32_t value, std::int32_t percent) {
    const auto product = static_cast<float>(static_cast<std::int64_t>(value) * percent);
    return static_cast<std::int32_t>(std::trunc(product / 100.0f));
}

namespace Impls {

namespace {

using Seconds = std::chrono::duration<double>;

// NoDateTime stands for no running interval, so the comparison is strict.
bool IsRunning(ecs::core::LocalDateTime start) {
    return start > persistence::NoDateTime();
}

}  // namespace

DailyEnergyService::DailyEnergyService(persistence::IBalanceState& balanceState,
                                       persistence::IDailyEnergyState& dailyEnergyState,
                                       persistence::ITechnologiesState& technologiesState,
                                       const data::IDailyEnergyDatabase& dailyEnergyDatabase,
                                       const data::IDailyBonusDatabase& dailyBonusDatabase,
                                       const platform::ILocalizationProvider& localizationProvider,
                                       platform::ILocalNotificationService& localNotificationService,
                                       const ecs::core::IDateTimeProvider& dateTimeProvider,
                                       std::vector<IEnergyTimerHandler*> energyTimerHandlers)
    : _balanceState(balanceState),
      _dailyEnergyState(dailyEnergyState),
      _technologiesState(technologiesState),
      _dailyEnergyDatabase(dailyEnergyDatabase),
      _dailyBonusDatabase(dailyBonusDatabase),
      _localizationProvider(localizationProvider),
      _localNotificationService(localNotificationService),
      _dateTimeProvider(dateTimeProvider),
      _energyTimerHandlers(std::move(energyTimerHandlers)) {}

// Read from the tables on each call, so a new era counts from the next tick or energy change. A
// limit of 50 with 10 percent gives 55.
std::int32_t DailyEnergyService::EnergyLimit() const {
    const data::DailyEnergySettings& era = _dailyEnergyDatabase.Get(_technologiesState.Era().Value());
    return era.limit + EnergyBonus(era.limit, _dailyBonusDatabase.AddingPercentForEnergy());
}

// The percent works on the bonus base, not on the count: count 1, base 10 and 50 percent give 1 +
// 5 = 6.
std::int32_t DailyEnergyService::EnergyPerInterval() const {
    return _dailyEnergyDatabase.RestoreEnergyCount() +
           EnergyBonus(_dailyEnergyDatabase.RestoreEnergyBonus(),
                       _dailyBonusDatabase.AddingPercentForEnergy());
}

void DailyEnergyService::Initialize() {
    _title = _localizationProvider.Find(kTitleKey);
    _message = _localizationProvider.Find(kMessageKey);
    _restoreTimeS = _dailyEnergyDatabase.RestoreTimeS();
    // The texts and the restore time must be set before this, because the current energy arrives
    // at once and may schedule the notification and run the first Tick.
    _energySubscription =
        _balanceState.Energy().Subscribe([this](std::int32_t energy) { OnEnergyChanged(energy); });
    // An interval kept from an earlier session needs its timer started here, since OnEnergyChanged
    // returns early for it. With the energy already at the limit, that call has cleared the start
    // and no timer runs.
    if (IsRunning(_dailyEnergyState.StartRestoreDateTime())) ActivateTimer();
}

void DailyEnergyService::Dispose() {
    _energySubscription.Dispose();
    _timer.Dispose();
}

// Also reached by the energy that Tick itself adds. At the limit the stored start is cleared, so
// the next spending begins a full interval; below it, only the first drop starts one.
void DailyEnergyService::OnEnergyChanged(std::int32_t energy) {
    if (energy >= EnergyLimit()) {
        for (IEnergyTimerHandler* handler : _energyTimerHandlers)
            handler->SetTimerActive(false);
        _dailyEnergyState.StartRestoreDateTime(persistence::NoDateTime());
        StopTimer();
        return;
    }
    if (IsRunning(_dailyEnergyState.StartRestoreDateTime()))
        return;  // spending does not restart the interval
    const ecs::core::LocalDateTime now = _dateTimeProvider.Now();
    // Stored before ActivateTimer, whose immediate Tick measures the elapsed time from it.
    _dailyEnergyState.StartRestoreDateTime(now);
    _localNotificationService.CancelDeliveredNotification();
    _localNotificationService.ScheduleNotification(_title, _message,
                                                   now + std::chrono::seconds(_restoreTimeS));
    platform::AnalyticsEvents::Notification(platform::ENotificationType::Local,
                                            platform::ENotificationPlace::EnergyRestored,
                                            platform::ENotificationEvent::Scheduled);
    ActivateTimer();
}

void DailyEnergyService::ActivateTimer() {
    for (IEnergyTimerHandler* handler : _energyTimerHandlers)
        handler->SetTimerActive(true);
    // The period only sets how often the countdown is refreshed; the energy gained is worked out
    // from the stored start, so a late or skipped tick loses nothing.
    _timer =
        engine::rx::Interval(kTickSeconds, engine::rx::TimeKind::Unscaled).Subscribe([this](std::int64_t) {
            Tick();
        });
    // Pays the time passed while the game was closed and fills the countdown without waiting for
    // the first period.
    Tick();
}

void DailyEnergyService::StopTimer() {
    _timer.Dispose();
}

void DailyEnergyService::Tick() {
    // the start is stored in local time, so it is measured in local time
    const ecs::core::LocalDateTime now = _dateTimeProvider.Now();
    const auto interval = static_cast<double>(_restoreTimeS);
    const double elapsed = Seconds(now - _dailyEnergyState.StartRestoreDateTime()).count();
    if (elapsed < 0.0) {
        // the clock went back: the interval starts again now, and nothing is taken away
        _dailyEnergyState.StartRestoreDateTime(now);
        for (IEnergyTimerHandler* handler : _energyTimerHandlers)
            handler->SetRestoreTimer(std::ceil(interval));
        return;
    }
    // With a 600 s interval and 1500 s elapsed, this gives 2.5 intervals: two are paid, the
    // countdown shows 300 and the start moves to 300 s before now.
    const double intervals = elapsed / interval;
    const double whole = std::floor(intervals);
    const double fraction = intervals - whole;
    for (IEnergyTimerHandler* handler : _energyTimerHandlers)
        handler->SetRestoreTimer(std::ceil(interval - fraction * interval));
    // An exact comparison is enough, as floor returns whole numbers.
    if (whole == 0.0) return;
    // the part of an interval already gone counts toward the next unit
    _dailyEnergyState.StartRestoreDateTime(
        now - std::chrono::duration_cast<ecs::core::LocalDateTime::duration>(Seconds(fraction * interval)));
    // The start is moved before the energy is set: reaching the limit makes OnEnergyChanged clear
    // the start, and a later write would bring the interval back.
    const std::int32_t energy = _balanceState.Energy().Value();
    const std::int32_t limit = EnergyLimit();
    // Energy above the limit is kept; without this return the min below would cut it down.
    if (energy >= limit) return;
    const double gained = whole * static_cast<double>(EnergyPerInterval());
    // Summed in double and capped before the cast, so a very long absence cannot overflow the
    // 32-bit energy. 48 plus 5 with a limit of 50 gives 50.
    _balanceState.Energy().Set(static_cast<std::int32_t>(
        std::min(static_cast<double>(energy) + gained, static_cast<double>(limit))));
}

}  // namespace Impls
}  // namespace terrarch::progression
