// The next-spin analytics event.
#include "game/progression/services/spin_analytic_event.hpp"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "game/ecs/core/providers.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"
#include "game/persistence/states/timed_states.hpp"
#include "game/platform/analytics.hpp"

namespace terrarch::progression {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Counts in ticks of 100 ns, 10,000,000 to the second, and shifts the origin from the Unix epoch
// by the persistence constant, so the result is in the unit that kTicksPerHour divides.
std::int64_t UtcTicks(ecs::core::UtcDateTime time) {
    return std::chrono::duration_cast<Ticks>(time.time_since_epoch()).count() +
           persistence::kTicksAtUnixEpoch;
}

}  // namespace

// Whole hours, rounded down: 5.7 gives "5" and 24.0 still "24", but 24.5 gives "> 24". A negative
// span, from a clock set back, falls under "< 1".
std::string SpinAnalyticEvent::PeriodLabel(double hours) {
    if (hours < 1.0) return "< 1";
    if (hours > 24.0) return "> 24";
    return std::to_string(static_cast<std::int64_t>(std::floor(hours)));
}

void SpinAnalyticEvent::StartSession() {
    _started = true;
    _restoredEnergy = 0;
    if (_prefs.HasKey(RESTORE_ENERGY)) {
        try {
            _restoredEnergy = _prefs.GetLong(RESTORE_ENERGY);
        } catch (const std::invalid_argument&) {
            _restoredEnergy = 0;  // a value that is no number counts as no spin
        }
    }
    // Asked before SetInt creates the key, to tell a stored 0 from no session. The first session
    // gets 0 with a previous of 0, the second 1 with 0, so only the first has equal numbers.
    const bool hasSession = _prefs.HasKey(SESSION_NUMBER);
    _previousSession = _prefs.GetInt(SESSION_NUMBER, 0);
    _currentSession = hasSession ? _previousSession + 1 : 0;
    _prefs.SetInt(SESSION_NUMBER, _currentSession);
    _prefs.Save();
}

void SpinAnalyticEvent::Spin() {
    if (!_started) StartSession();
    const std::int64_t now = UtcTicks(_dateTimeProvider.UtcNow());
    // Sent at most once per object, and not in the first session. _restoredEnergy holds the time
    // of the last spin before this session, and 0 means there was none.
    if (!_isSpinSend && _restoredEnergy != 0 && _previousSession != _currentSession) {
        _isSpinSend = true;
        // in doubles: a stored time from a damaged file must not overflow the difference
        const double hours = (static_cast<double>(now) - static_cast<double>(_restoredEnergy)) /
                             static_cast<double>(persistence::kTicksPerHour);
        platform::Analytics::Event("next.spin", PeriodLabel(hours));
    }
    // Written on every spin, so the next session finds the time of this session's last one; the
    // copy read at the session's start is unaffected.
    _prefs.SetLong(RESTORE_ENERGY, now);
    _prefs.Save();
}

}  // namespace terrarch::progression
