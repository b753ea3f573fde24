// The skill leaf tasks: they ask the skill service about the unit's skill and request its cast, which the
// skill-execute system performs in a later frame.
#pragma once

#include "engine/di/inject.hpp"
#include "game/world/units/ai/behaviour_tree.hpp"
#include "game/world/units/ai/task_names.hpp"

namespace terrarch::ecs::core {
class ICommandsBuffer;
}

namespace terrarch::world::units {

class ISkillService;

/// "find target for skill in range": Success when the skill's strategy finds (and writes) a target.
class FindTargetForSkillInRangeTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<ISkillService&>;
    explicit FindTargetForSkillInRangeTask(ISkillService& skills) : skills_(skills) {}
    std::string_view Name() const override { return TaskNames::FIND_TARGET_FOR_SKILL_IN_RANGE; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    ISkillService& skills_;
};

/// "is skill available": the skill's strategy allows a cast now.
class IsSkillAvailableConditionTask final : public AConditionTask {
  public:
    using Inject = engine::di::Inject<ISkillService&>;
    explicit IsSkillAvailableConditionTask(ISkillService& skills) : skills_(skills) {}
    std::string_view Name() const override { return TaskNames::IS_SKILL_AVAILABLE; }
    bool Condition(GameEntity& entity) override;

  private:
    ISkillService& skills_;
};

/// "skill using": writes an ExecuteSkill command for the unit's skill and succeeds; fails without a skill.
class SkillUsingTask final : public AActionTask {
  public:
    using Inject = engine::di::Inject<ISkillService&, ecs::core::ICommandsBuffer&>;
    SkillUsingTask(ISkillService& skills, ecs::core::ICommandsBuffer& commands)
        : skills_(skills), commands_(commands) {}
    std::string_view Name() const override { return TaskNames::SKILL_USING; }
    ETaskStatus OnUpdate(GameEntity& entity) override;

  private:
    ISkillService& skills_;
    ecs::core::ICommandsBuffer& commands_;
};

}  // namespace terrarch::world::units
