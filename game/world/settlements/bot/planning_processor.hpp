// The contract of a settlement bot planner and the counting base every planner shares: a planner is due on
// every Frequency-th call, for all settlements at once, and then appends its plans for each settlement.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/world/settlements/bot/planned_actions.hpp"

namespace terrarch::world::settlements {

class ISettlementBotContext;

/// The plans of one settlement in one pass; the list owns them until they become work or are dropped.
using PlannedActions = std::vector<std::unique_ptr<IPlannedAction>>;

class IPlanningSettlementBotProcessor {
  public:
    virtual ~IPlanningSettlementBotProcessor() = default;
    /// Counts one call; true on the calls on which the planner is due.
    virtual bool IsEvaluateTime() = 0;
    /// Appends the planner's plans for one settlement.
    virtual void EvaluatePlans(ISettlementBotContext& context, PlannedActions& plannedActions) = 0;
};

/// Knows every planner and says which are due on this call.
class IPlanningSettlementBotManager {
  public:
    virtual ~IPlanningSettlementBotManager() = default;
    /// Counts one call on every planner, in list order, and appends those that are due to `processors`.
    virtual void GetForEvaluate(std::vector<IPlanningSettlementBotProcessor*>& processors) = 0;
};

class APlanningSettlementBotProcessor : public IPlanningSettlementBotProcessor {
  public:
    static constexpr std::int32_t DEFAULT_FREQUENCY = 10;

    /// The counter counts calls, not seconds, and goes back to 0 on every due call.
    bool IsEvaluateTime() override {
        ++_ticks;
        if (_ticks % Frequency() != 0) return false;
        _ticks = 0;
        return true;
    }
    /// Every how many calls the planner is due.
    virtual std::int32_t Frequency() const { return _frequency; }

  private:
    std::int32_t _ticks = 0;
    std::int32_t _frequency = DEFAULT_FREQUENCY;
};

}  // namespace terrarch::world::settlements
