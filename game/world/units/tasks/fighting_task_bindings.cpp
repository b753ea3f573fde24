// The fighting and skill tasks' bindings.
#include "game/world/units/tasks/fighting_task_bindings.hpp"

#include "game/data/combat_and_skills.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/units/apply_damage_service.hpp"
#include "game/world/units/behaviour_tree_bindings.hpp"
#include "game/world/units/skill_service.hpp"
#include "game/world/units/tasks/fighting_tasks.hpp"
#include "game/world/units/tasks/skill_tasks.hpp"

namespace terrarch::world::units {

// Registers the concrete fighting and skill leaf tasks with the container, one BindTask call per
// class. AAttackTask gets no line of its own, since its Execute is pure virtual; KillTargetTask
// stands for it. Tasks with an Inject alias list their constructor services there, while
// ProtectInhabitantTask needs none.
void BindFightingAndSkillTasks(engine::di::Container& c) {
    using namespace BindTaskExtensions;
    BindTask<InitAttackTask>(c);
    BindTask<KillTargetTask>(c);
    BindTask<CloseToTargetConditionTask>(c);
    BindTask<ProtectInhabitantTask>(c);
    BindTask<StartProtectionTask>(c);
    BindTask<FindTargetForSkillInRangeTask>(c);
    BindTask<IsSkillAvailableConditionTask>(c);
    BindTask<SkillUsingTask>(c);
}

}  // namespace terrarch::world::units
