// The brain contract as entity code uses it: a unit's list of works, one per brain action.
#pragma once

#include "game/data/unit_enums.hpp"

namespace terrarch::world::units {

using data::EActionType;

/// One brain action; the action library holds one object per action type.
class IAction {
  public:
    virtual ~IAction() = default;
    virtual EActionType Type() const = 0;
};

/// A work of a brain: one action with its scheduling state.
class IWork {
  public:
    virtual ~IWork() = default;
};

/// A unit's (or building's) action selector, held by the entity's Brain component.
class IBrain {
  public:
    virtual ~IBrain() = default;
    /// Appends a new work for `action` (no test for a work of the same type) and returns it; the brain
    /// owns the work.
    virtual IWork& AddWork(IAction& action) = 0;
    /// Removes the first work of that type, ending it first when it runs; nothing when there is none.
    virtual void RemoveWork(EActionType actionType) = 0;
    /// A counted stop: true adds one, false takes one away; whenever the count is at least one after the
    /// change, the work being executed is ended and cleared.
    virtual void SetStop(bool isStopped) = 0;
};

}  // namespace terrarch::world::units
