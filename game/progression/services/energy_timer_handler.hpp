// IEnergyTimerHandler: the screen side of energy regeneration, told by the daily-energy service.
#pragma once

namespace terrarch::progression {

class IEnergyTimerHandler {
  public:
    virtual ~IEnergyTimerHandler() = default;
    /// Shows or hides the countdown to the next unit of energy.
    virtual void SetTimerActive(bool isActive) = 0;
    /// The seconds until the next unit.
    virtual void SetRestoreTimer(double remainingTimeS) = 0;
};

}  // namespace terrarch::progression
