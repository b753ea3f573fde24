// The cooldown-setting leaf tasks: each restarts one of the unit's cooldowns and succeeds.
#pragma once

#include "engine/di/inject.hpp"
#include "game/world/settlements/rules/cooldown_service.hpp"
#include "game/world/units/ai/behaviour_tree.hpp"
#include "game/world/units/ai/task_names.hpp"

namespace terrarch::world::units {

using settlements::ECooldownType;
using settlements::ICooldownService;

/// Sets the cooldown to end GetTime seconds from now, whether or not one is running; Success.
class AReplaceCooldown : public AActionTask {
  public:
    using Inject = engine::di::Inject<ICooldownService&>;
    explicit AReplaceCooldown(ICooldownService& cooldowns) : cooldowns_(cooldowns) {}
    ETaskStatus OnUpdate(GameEntity& entity) override;
    virtual ECooldownType CooldownType() const = 0;
    virtual float GetTime(GameEntity& entity) const = 0;

  private:
    ICooldownService& cooldowns_;
};

/// A cooldown of a fixed time.
class AReplaceConstantCooldown : public AReplaceCooldown {
  public:
    using AReplaceCooldown::AReplaceCooldown;
    virtual float Time() const = 0;
    float GetTime(GameEntity&) const final { return Time(); }
};

/// One cooldown-setting task: its name, cooldown type and seconds.
template <const std::string_view& TName, ECooldownType TType, int TSeconds>
class ReplaceConstantCooldownTask final : public AReplaceConstantCooldown {
  public:
    using AReplaceConstantCooldown::AReplaceConstantCooldown;
    std::string_view Name() const override { return TName; }
    ECooldownType CooldownType() const override { return TType; }
    float Time() const override { return static_cast<float>(TSeconds); }
};

using ReplaceGardenBedMakingCooldown =
    ReplaceConstantCooldownTask<TaskNames::REPLACE_GARDEN_BED_MAKING_COOLDOWN, ECooldownType::Building, 1>;
using ReplacePursuitCooldownTask =
    ReplaceConstantCooldownTask<TaskNames::ADD_PURSUIT_COOLDOWN, ECooldownType::Pursuit, 10>;
using ReplaceWalkwayMakingCooldownTask =
    ReplaceConstantCooldownTask<TaskNames::REPLACE_WALKWAY_MAKING_COOLDOWN, ECooldownType::Building, 1>;
using ReplaceWheatPlantingCooldownTask =
    ReplaceConstantCooldownTask<TaskNames::REPLACE_WHEAT_PLANTING_COOLDOWN, ECooldownType::Farming, 2>;

}  // namespace terrarch::world::units
