// The waiting leaf tasks: a wait shows its occupation in the unit's Task and lasts as long as a cooldown.
#pragma once

#include "engine/di/inject.hpp"
#include "game/world/settlements/rules/cooldown_service.hpp"
#include "game/world/units/ai/behaviour_tree.hpp"
#include "game/world/units/ai/task_names.hpp"

namespace terrarch::data {
class IUnitSettingsDatabase;
}
namespace terrarch::ecs::core {
class IRandomProvider;
}

namespace terrarch::world::units {

using settlements::ECooldownType;
using settlements::ICooldownService;

/// Continue while the cooldown runs; Success once it is over and Task still shows the wait; otherwise
/// writes Task, starts the cooldown for Duration seconds and continues.
class AWaitingTask : public AActionTask {
  public:
    using Inject = engine::di::Inject<ICooldownService&>;
    explicit AWaitingTask(ICooldownService& cooldowns) : cooldowns_(cooldowns) {}
    ETaskStatus OnUpdate(GameEntity& entity) override;
    virtual float Duration(GameEntity& entity) const = 0;
    virtual ETaskType TaskType() const = 0;
    virtual ECooldownType CooldownType() const = 0;

  private:
    ICooldownService& cooldowns_;
};

/// A wait of fixed seconds.
template <const std::string_view& TName, ETaskType TTask, ECooldownType TCooldown, int TSeconds>
class ConstantWaitingTask final : public AWaitingTask {
  public:
    using AWaitingTask::AWaitingTask;
    std::string_view Name() const override { return TName; }
    float Duration(GameEntity&) const override { return static_cast<float>(TSeconds); }
    ETaskType TaskType() const override { return TTask; }
    ECooldownType CooldownType() const override { return TCooldown; }
};

using HarvestCooldownTask =
    ConstantWaitingTask<TaskNames::HARVEST_COOLDOWN, ETaskType::Harvesting, ECooldownType::Harvest, 4>;
using PlaceFoundationWaitingTask = ConstantWaitingTask<TaskNames::PLACE_FOUNDATION_COOLDOWN,
                                                       ETaskType::PlaceFoundation, ECooldownType::Building, 2>;
using ConsumeFoodCooldownTask =
    ConstantWaitingTask<TaskNames::CONSUME_FOOD_COOLDOWN, ETaskType::ConsumingFood, ECooldownType::ConsumeFood, 1>;

/// Idles for a random time within the unit type's idle bounds; 0 seconds for a type without settings.
class IdleWaitingTask final : public AWaitingTask {
  public:
    using Inject = engine::di::Inject<ICooldownService&, const data::IUnitSettingsDatabase&,
                                      const ecs::core::IRandomProvider&>;
    IdleWaitingTask(ICooldownService& cooldowns, const data::IUnitSettingsDatabase& settings,
                    const ecs::core::IRandomProvider& random)
        : AWaitingTask(cooldowns), settings_(settings), random_(random) {}
    std::string_view Name() const override { return TaskNames::IDLE; }
    float Duration(GameEntity& entity) const override;
    ETaskType TaskType() const override { return ETaskType::Idle; }
    ECooldownType CooldownType() const override { return ECooldownType::Idle; }

  private:
    const data::IUnitSettingsDatabase& settings_;
    const ecs::core::IRandomProvider& random_;
};

}  // namespace terrarch::world::units
