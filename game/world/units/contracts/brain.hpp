// The brain contract as entity code uses it: a unit's list of works, one per brain action, each with its
// begin, execute and end streams.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/rx/observable.hpp"
#include "engine/rx/unit.hpp"
#include "game/data/unit_enums.hpp"
#include "game/ecs/fields/task_types.hpp"

namespace terrarch::ecs::generated {
class GameEntity;
}

namespace terrarch::world::units {

using data::EActionType;

/// A set of action types in one word (there are fewer than 64): adding, testing and clearing never
/// allocate.
class ActionTypeSet {
  public:
    void Add(EActionType type) { bits_ |= Bit(type); }
    bool Contains(EActionType type) const { return (bits_ & Bit(type)) != 0; }
    std::int32_t Count() const { return std::popcount(bits_); }
    void Clear() { bits_ = 0; }

  private:
    static std::uint64_t Bit(EActionType type) { return std::uint64_t{1} << static_cast<std::uint32_t>(type); }
    std::uint64_t bits_ = 0;
};

/// A debug snapshot of a tree run. Nothing fills it: every task is handed an empty one, which allocates
/// nothing.
struct ExecuteState {
    std::string Name;
    std::string IconPath;
    ETaskStatus ExecuteStatus = ETaskStatus::Failure;
    std::vector<ExecuteState> Child;
};

/// One brain action; the action library holds one object per action type, shared by every unit.
class IAction {
  public:
    virtual ~IAction() = default;
    virtual EActionType Type() const = 0;
    /// Seconds of game time between two weight computations.
    virtual float Cooldown() const = 0;
    /// How much the entity wants this action now; negative means not now.
    virtual float GetWeight(ecs::generated::GameEntity& entity) = 0;
    /// Called when the work begins; the brain ignores the result.
    virtual bool Begin(ecs::generated::GameEntity& entity) = 0;
    /// One step of the action.
    virtual ETaskStatus Execute(ecs::generated::GameEntity& entity, const ExecuteState& executeState) = 0;
    /// Called when the work ends; the brain ignores the result.
    virtual bool End(ecs::generated::GameEntity& entity) = 0;
};

/// A work of a brain: one action with its last weight and the streams of its begin, steps and end.
class IWork {
  public:
    virtual ~IWork() = default;
    virtual EActionType ActionType() const = 0;
    virtual IAction& Action() const = 0;
    /// True between the work's begin and its end.
    virtual bool InProcess() const = 0;
    virtual float Weight() const = 0;
    /// Fires each time the work begins.
    virtual engine::rx::Observable<engine::rx::Unit> BeginWork() const = 0;
    /// Fires after every step with its status.
    virtual engine::rx::Observable<ETaskStatus> ExecuteWork() const = 0;
    /// Fires when the work ends, with the status of its last step (Continue when it was cut short).
    /// The three streams complete when the work is removed.
    virtual engine::rx::Observable<ETaskStatus> EndWork() const = 0;
};

/// A record of a work's state that a debug view would show; no event of it is raised in play.
struct WorkStatus {
    EActionType ActionType = EActionType::EnemyAvoiding;
    float Weight = 0.0f;
    ETaskStatus TaskStatus = ETaskStatus::Failure;
    units::ExecuteState ExecuteState;
};

/// The engine event that would carry a work's status; the brain exposes the property and yields none.
class WorkStatusUpdateEvent;

/// A unit's (or building's) action selector, held by the entity's Brain component.
class IBrain {
  public:
    virtual ~IBrain() = default;
    /// Always nullptr: nothing creates or raises the event.
    virtual WorkStatusUpdateEvent* GetWorkStatusUpdateEvent() const { return nullptr; }
    /// The works in their current order, highest weight first once scored.
    virtual std::vector<const IWork*> Works() const = 0;
    /// The action types that failed and are skipped until the set is cleared.
    virtual const ActionTypeSet& FailedActions() const = 0;
    /// The current work's action type by name; "None" when no work runs.
    virtual std::string WorkName() const = 0;
    /// The stop count is above zero.
    virtual bool IsStopped() const = 0;
    /// A counted stop: true adds one, false takes one away; whenever the count is at least one after the
    /// change, the work being executed is ended and cleared.
    virtual void SetStop(bool isStopped) = 0;
    /// A work is current and its action has that type.
    virtual bool IsCurrentAction(EActionType actionType) const = 0;
    /// Appends a new work for `action` (no test for a work of the same type) and returns it; the brain
    /// owns the work.
    virtual IWork& AddWork(IAction& action) = 0;
    /// One run: re-scores the works that are due, then begins or continues the best usable one.
    virtual void Execute() = 0;
    /// Removes the first work of that type, ending it first when it runs; nothing when there is none.
    virtual void RemoveWork(EActionType actionType) = 0;
    /// Removes every work, first to last.
    virtual void RemoveAllWorks() = 0;
};

}  // namespace terrarch::world::units
