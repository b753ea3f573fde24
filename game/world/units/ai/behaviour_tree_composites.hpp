// The eleven composites of the units' trees. Each keeps its progress in the unit's slot at its depth and
// drops that slot when it finishes.
#pragma once

#include "game/world/units/ai/behaviour_tree.hpp"
#include "game/world/units/ai/task_names.hpp"

namespace terrarch::world::units {

/// A composite with its name and icon fixed.
template <const std::string_view& TName, const std::string_view& TIcon>
class ANamedParentTask : public AParentTask {
  public:
    std::string_view Name() const final { return TName; }
    std::string_view IconPath() const final { return TIcon; }
};

namespace detail {
inline constexpr std::string_view kRightArrowIcon = "BTree/Icons/Tasks/RightArrow";
inline constexpr std::string_view kLinearScaleIcon = "BTree/Icons/Tasks/LinearScale";
inline constexpr std::string_view kInvertIcon = "BTree/Icons/Tasks/Invert";
inline constexpr std::string_view kRepeatIcon = "BTree/Icons/Tasks/Repeat";
inline constexpr std::string_view kEventBusyIcon = "BTree/Icons/Tasks/EventBusy";
inline constexpr std::string_view kEventAvailableIcon = "BTree/Icons/Tasks/EventAvailable";
inline constexpr std::string_view kCancelIcon = "BTree/Icons/Tasks/Cancel.png";
inline constexpr std::string_view kCheckmarkIcon = "BTree/Icons/Tasks/Checkmark";
}  // namespace detail

/// Runs the children in order, resuming where one continued; fails at the first failure.
class Sequence final : public ANamedParentTask<CollectionTaskNames::SEQUENCE, detail::kRightArrowIcon> {
  public:
    ETaskStatus OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                         const ExecuteState& executeState) override;
};

/// Runs the children in order, resuming where one continued; succeeds at the first success.
class Selector final : public ANamedParentTask<CollectionTaskNames::SELECTOR, detail::kLinearScaleIcon> {
  public:
    ETaskStatus OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                         const ExecuteState& executeState) override;
};

/// A sequence that starts again from its first child on every update.
class SequenceRepeater final
    : public ANamedParentTask<CollectionTaskNames::SEQUENCE_REPEATER, detail::kRightArrowIcon> {
  public:
    ETaskStatus OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                         const ExecuteState& executeState) override;
};

/// A selector that starts again from its first child on every update.
class SelectorRepeater final
    : public ANamedParentTask<CollectionTaskNames::SELECTOR_REPEATER, detail::kLinearScaleIcon> {
  public:
    ETaskStatus OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                         const ExecuteState& executeState) override;
};

/// Runs every child not yet succeeded on each update; the slot holds the mask of those that have.
/// At most 32 children: the mask is one 32-bit word.
class Parallel final : public ANamedParentTask<CollectionTaskNames::PARALLEL, detail::kInvertIcon> {
  public:
    static constexpr std::size_t MAX_CHILDREN = 32;
    ETaskStatus OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                         const ExecuteState& executeState) override;
};

/// Swaps Success and Failure of its child.
class Inverter final : public ANamedParentTask<DecoratorTaskNames::INVERTER, detail::kInvertIcon> {
  public:
    ETaskStatus OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                         const ExecuteState& executeState) override;
};

/// Runs its child and always continues: only the brain ends it.
class RepeatForever final : public ANamedParentTask<DecoratorTaskNames::REPEAT_FOREVER, detail::kRepeatIcon> {
  public:
    ETaskStatus OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                         const ExecuteState& executeState) override;
};

/// Continues until its child fails, then fails.
class RepeatUntilFailure final
    : public ANamedParentTask<DecoratorTaskNames::REPEAT_UNTIL_FAILURE, detail::kEventBusyIcon> {
  public:
    ETaskStatus OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                         const ExecuteState& executeState) override;
};

/// Continues until its child succeeds, then succeeds.
class RepeatUntilSuccess final
    : public ANamedParentTask<DecoratorTaskNames::REPEAT_UNTIL_SUCCESS, detail::kEventAvailableIcon> {
  public:
    ETaskStatus OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                         const ExecuteState& executeState) override;
};

/// Fails once its child has finished.
class ReturnFailure final : public ANamedParentTask<DecoratorTaskNames::RETURN_FAILURE, detail::kCancelIcon> {
  public:
    ETaskStatus OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                         const ExecuteState& executeState) override;
};

/// Succeeds once its child has finished.
class ReturnSuccess final
    : public ANamedParentTask<DecoratorTaskNames::RETURN_SUCCESS, detail::kCheckmarkIcon> {
  public:
    ETaskStatus OnUpdate(TaskState& taskState, std::int32_t depth, GameEntity& entity,
                         const ExecuteState& executeState) override;
};

}  // namespace terrarch::world::units
