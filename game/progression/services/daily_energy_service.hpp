// IDailyEnergyService: regenerates energy over real time up to the era's limit. The start of the running
// interval is kept in the profile, so regeneration goes on while the game is closed; the energy countdowns
// on screen are told every 0.25 s, and a local notification is scheduled for the first unit of a
// regeneration.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"

namespace terrarch::data {
class IDailyBonusDatabase;
class IDailyEnergyDatabase;
}  // namespace terrarch::data
namespace terrarch::ecs::core {
class IDateTimeProvider;
}
namespace terrarch::persistence {
class IBalanceState;
class IDailyEnergyState;
class ITechnologiesState;
}  // namespace terrarch::persistence
namespace terrarch::platform {
class ILocalizationProvider;
class ILocalNotificationService;
}  // namespace terrarch::platform

namespace terrarch::progression {

class IEnergyTimerHandler;

/// A marker: the service works by watching the energy and offers nothing to call.
class IDailyEnergyService {
  public:
    virtual ~IDailyEnergyService() = default;
};

/// The bonus of `percent` percent on `value`: trunc(value × percent / 100), the product in integers,
/// divided in single precision.
std::int32_t EnergyBonus(std::int32_t value, std::int32_t percent);

namespace Impls {

class DailyEnergyService final : public IDailyEnergyService,
                                 public engine::di::IInitializable,
                                 public engine::di::IDisposable {
  public:
    static constexpr double kTickSeconds = 0.25;
    static constexpr const char* kTitleKey = "notification.restoreEnergy.title";
    static constexpr const char* kMessageKey = "notification.restoreEnergy.message";

    using Inject =
        engine::di::Inject<persistence::IBalanceState&, persistence::IDailyEnergyState&,
                           persistence::ITechnologiesState&, const data::IDailyEnergyDatabase&,
                           const data::IDailyBonusDatabase&, const platform::ILocalizationProvider&,
                           platform::ILocalNotificationService&, const ecs::core::IDateTimeProvider&,
                           std::vector<IEnergyTimerHandler*>>;
    using Contracts = engine::di::Contracts<IDailyEnergyService>;
    DailyEnergyService(persistence::IBalanceState& balanceState,
                       persistence::IDailyEnergyState& dailyEnergyState,
                       persistence::ITechnologiesState& technologiesState,
                       const data::IDailyEnergyDatabase& dailyEnergyDatabase,
                       const data::IDailyBonusDatabase& dailyBonusDatabase,
                       const platform::ILocalizationProvider& localizationProvider,
                       platform::ILocalNotificationService& localNotificationService,
                       const ecs::core::IDateTimeProvider& dateTimeProvider,
                       std::vector<IEnergyTimerHandler*> energyTimerHandlers);

    /// Watches the energy (its current value at once) and, with an interval running, starts the timer.
    void Initialize() override;
    /// Ends the watch and the timer; the stored start stays.
    void Dispose() override;

    /// The limit L of the current era plus its bonus.
    std::int32_t EnergyLimit() const;
    /// The energy each elapsed interval adds, plus the bonus of the table's base.
    std::int32_t EnergyPerInterval() const;
    bool IsTimerRunning() const { return _timer.Connected(); }

  private:
    void OnEnergyChanged(std::int32_t energy);
    void ActivateTimer();
    void StopTimer();
    void Tick();

    persistence::IBalanceState& _balanceState;
    persistence::IDailyEnergyState& _dailyEnergyState;
    persistence::ITechnologiesState& _technologiesState;
    const data::IDailyEnergyDatabase& _dailyEnergyDatabase;
    const data::IDailyBonusDatabase& _dailyBonusDatabase;
    const platform::ILocalizationProvider& _localizationProvider;
    platform::ILocalNotificationService& _localNotificationService;
    const ecs::core::IDateTimeProvider& _dateTimeProvider;
    std::vector<IEnergyTimerHandler*> _energyTimerHandlers;
    std::string _title;
    std::string _message;
    std::int64_t _restoreTimeS = 0;
    engine::rx::Disposable _energySubscription;
    engine::rx::Disposable _timer;
};

}  // namespace Impls
}  // namespace terrarch::progression
