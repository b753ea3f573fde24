// The task-type conditions and the two tasks that go with them: "apply target" shows a target's purpose
// as the unit's task, "has pursuit cooldown condition" tests the pursuit cooldown.
#pragma once

#include "engine/di/inject.hpp"
#include "game/world/settlements/rules/cooldown_service.hpp"
#include "game/world/units/ai/behaviour_tree.hpp"
#include "game/world/units/ai/task_names.hpp"

namespace terrarch::world::units {

/// True when the unit has a Task and it equals Task().
class ATaskConditionTask : public AConditionTask {
  public:
    bool Condition(GameEntity& entity) override;
    virtual ETaskType Task() const = 0;
};

template <const std::string_view& TName, ETaskType TTask>
class TaskTypeConditionTask final : public ATaskConditionTask {
  public:
    std::string_view Name() const override { return TName; }
    ETaskType Task() const override { return TTask; }
};

using TaskTypeIsAttackConditionTask =
    TaskTypeConditionTask<TaskNames::TASK_TYPE_IS_ATTACK_CONDITION, ETaskType::Attacking>;
using TaskTypeIsConstructConditionTask =
    TaskTypeConditionTask<TaskNames::TASK_TYPE_IS_CONSTRUCT_CONDITION, ETaskType::Construct>;
using TaskTypeIsUpgradeConditionTask =
    TaskTypeConditionTask<TaskNames::TASK_TYPE_IS_UPGRADE_CONDITION, ETaskType::Upgrade>;
using TaskTypeIsPlaceFoundationConditionTask =
    TaskTypeConditionTask<TaskNames::TASK_TYPE_IS_PLACE_FOUNDATION_CONDITION, ETaskType::PlaceFoundation>;
using TaskTypeIsHarvestConditionTask =
    TaskTypeConditionTask<TaskNames::TASK_TYPE_IS_HARVEST_CONDITION, ETaskType::Harvesting>;
/// An idle unit counts as doing nothing; a unit whose task is None does not.
using TaskTypeIsNoneConditionTask = TaskTypeConditionTask<TaskNames::TASK_TYPE_IS_NONE_CONDITION, ETaskType::Idle>;
using TaskTypeIsWalkConditionTask = TaskTypeConditionTask<TaskNames::TASK_TYPE_IS_WALK_CONDITION, ETaskType::Walking>;
using TaskTypeIsWalkwayMakeCondition =
    TaskTypeConditionTask<TaskNames::TASK_TYPE_IS_WALKWAY_MAKE_CONDITION, ETaskType::WalkwayMaking>;
using TaskTypeIsGardenBedMakeConditionTask =
    TaskTypeConditionTask<TaskNames::TASK_TYPE_IS_GARDEN_BED_MAKE_CONDITION, ETaskType::GardenBedMaking>;

/// No Target: Failure; else Task = the target's purpose (unless it already is), Success.
class ApplyTargetTaskActionBuilder final : public AActionTask {
  public:
    std::string_view Name() const override { return TaskNames::APPLY_TARGET; }
    ETaskStatus OnUpdate(GameEntity& entity) override;
};

/// The unit has a running Pursuit cooldown.
class HasPursuitCooldownConditionTask final : public AConditionTask {
  public:
    using Inject = engine::di::Inject<settlements::ICooldownService&>;
    explicit HasPursuitCooldownConditionTask(settlements::ICooldownService& cooldowns) : cooldowns_(cooldowns) {}
    std::string_view Name() const override { return TaskNames::HAS_PURSUIT_COOLDOWN_CONDITION; }
    bool Condition(GameEntity& entity) override;

  private:
    settlements::ICooldownService& cooldowns_;
};

}  // namespace terrarch::world::units
