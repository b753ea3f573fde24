// SpinAnalyticEvent: "next.spin", the hours between the last spin of an earlier run and the first of this
// one. One object per process (the project container's): its state is that of the run.
#pragma once

#include <cstdint>
#include <string>

#include "engine/di/inject.hpp"

namespace terrarch::persistence {
class IPlayerPrefsManager;
}
namespace terrarch::ecs::core {
class IDateTimeProvider;
}

namespace terrarch::progression {

class SpinAnalyticEvent {
  public:
    static constexpr const char* RESTORE_ENERGY = "Last.Spin.Time";  // UTC ticks of the last spin
    static constexpr const char* SESSION_NUMBER = "Last.Spin.Session";

    using Inject = engine::di::Inject<persistence::IPlayerPrefsManager&, const ecs::core::IDateTimeProvider&>;
    SpinAnalyticEvent(persistence::IPlayerPrefsManager& prefs,
                      const ecs::core::IDateTimeProvider& dateTimeProvider)
        : _prefs(prefs), _dateTimeProvider(dateTimeProvider) {}

    /// Just before each spin: the first spin of a run that follows a run with spins sends "next.spin" with
    /// "< 1", the whole hours, or "> 24"; every spin stores its time.
    void Spin();
    /// The sessions as the first spin of this run read them (0 before it).
    std::int32_t PreviousSession() const { return _previousSession; }
    std::int32_t CurrentSession() const { return _currentSession; }

    /// The label of a period since the last spin: "< 1" under an hour, "> 24" over a day, else the hours.
    static std::string PeriodLabel(double hours);

  private:
    /// The first spin of the run: reads the last spin's time and counts this run as a session.
    void StartSession();

    persistence::IPlayerPrefsManager& _prefs;
    const ecs::core::IDateTimeProvider& _dateTimeProvider;
    bool _started = false;
    std::int64_t _restoredEnergy = 0;  // the last spin's time, UTC ticks; 0 for none
    std::int32_t _previousSession = 0;
    std::int32_t _currentSession = 0;
    bool _isSpinSend = false;
};

}  // namespace terrarch::progression
