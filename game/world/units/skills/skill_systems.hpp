// The three skill systems: skills follow their owner's level, cast commands become casts, cooldowns end.
#pragma once

#include <memory>
#include <span>

#include "engine/di/inject.hpp"
#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/interval_systems.hpp"
#include "game/ecs/core/reactive_system_with_pool.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::data {
class ISkillDatabase;
class IUnitSkillDatabase;
}  // namespace terrarch::data
namespace terrarch::ecs::core {
class IGameUtils;
class ISkillUtils;
}  // namespace terrarch::ecs::core

namespace terrarch::world::units {

class ISkillService;

/// When a unit's Level is set: a unit without skills gets those of the unit-skill row of its type and
/// level; one with skills gets the listed types it lacks, and loses those no longer listed (a kept type
/// keeps its skill and running cooldown).
class SkillCreateSystem final : public ecs::core::AReactiveSystemWithPool<ecs::generated::GameEntity> {
  public:
    using Inject = engine::di::Inject<ecs::core::ICollectorFactory<ecs::generated::GameEntity>&,
                                      ecs::core::ISkillUtils&, const data::IUnitSkillDatabase&>;
    SkillCreateSystem(ecs::core::ICollectorFactory<ecs::generated::GameEntity>& collectorFactory,
                      ecs::core::ISkillUtils& skillUtils, const data::IUnitSkillDatabase& unitSkills)
        : AReactiveSystemWithPool(collectorFactory, &SkillCreateSystem::GetTrigger),
          skillUtils_(skillUtils),
          unitSkills_(unitSkills) {}

  protected:
    static std::unique_ptr<engine::ecs::Collector> GetTrigger(
        ecs::core::ICollectorFactory<ecs::generated::GameEntity>& factory);
    bool Filter(ecs::generated::GameEntity& entity) override;
    void Execute(std::span<ecs::generated::GameEntity* const> entities) override;

  private:
    ecs::core::ISkillUtils& skillUtils_;
    const data::IUnitSkillDatabase& unitSkills_;
};

/// Casts the frame's ExecuteSkill commands in the order written, with the level the owner's unit-skill
/// row gives the skill. A command naming a missing, destroyed or cooling skill, or one whose owner is
/// gone, is skipped.
class SkillExecuteSystem final : public ecs::core::ACommandsBufferSystem<ecs::core::ExecuteSkill> {
  public:
    using Inject = engine::di::Inject<ecs::core::ICommandsBuffer&, ecs::core::ISkillUtils&, ecs::core::IGameUtils&,
                                      const data::IUnitSkillDatabase&, const data::ISkillDatabase&, ISkillService&>;
    SkillExecuteSystem(ecs::core::ICommandsBuffer& commandsBuffer, ecs::core::ISkillUtils& skillUtils,
                       ecs::core::IGameUtils& gameUtils, const data::IUnitSkillDatabase& unitSkills,
                       const data::ISkillDatabase& skills, ISkillService& skillService)
        : ACommandsBufferSystem(commandsBuffer),
          skillUtils_(skillUtils),
          gameUtils_(gameUtils),
          unitSkills_(unitSkills),
          skills_(skills),
          skillService_(skillService) {}

  protected:
    void Execute(std::span<ecs::core::ExecuteSkill> commands) override;

  private:
    ecs::core::ISkillUtils& skillUtils_;
    ecs::core::IGameUtils& gameUtils_;
    const data::IUnitSkillDatabase& unitSkills_;
    const data::ISkillDatabase& skills_;
    ISkillService& skillService_;
};

/// Once a second of game time, ends every cooldown whose end time has come (so up to a second late).
class SkillCooldownSystem final : public ecs::core::IntervalExecuteSystem {
  public:
    static constexpr float kInterval = 1.0f;
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, ecs::core::ISkillUtils&>;
    SkillCooldownSystem(const ecs::core::ITimeProvider& time, ecs::core::ISkillUtils& skillUtils)
        : IntervalExecuteSystem(time, kInterval, "SkillCooldownSystem"), skillUtils_(skillUtils) {}

  protected:
    void UpdateInterval() override;

  private:
    ecs::core::ISkillUtils& skillUtils_;
};

}  // namespace terrarch::world::units
