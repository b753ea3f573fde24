// The skill systems.
#include "game/world/units/skills/skill_systems.hpp"

#include <algorithm>
#include <vector>

#include "game/data/combat_and_skills.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/generated/game_context.hpp"
#include "game/ecs/generated/skill_entity.hpp"
#include "game/world/units/ai/skill_service.hpp"
#include "game/world/units/skills/skills.hpp"

namespace terrarch::world::units {

using ecs::generated::GameEntity;
using ecs::generated::GameMatcher;
using ecs::generated::SkillEntity;

std::unique_ptr<engine::ecs::Collector> SkillCreateSystem::GetTrigger(
    ecs::core::ICollectorFactory<GameEntity>& factory) {
    return factory.CreateCollector(GameMatcher::Level());
}

// Execute reads the type and level without testing for them, so both must be checked here; a unit
// already marked destroyed is dropped too and gets no new skills.
bool SkillCreateSystem::Filter(GameEntity& entity) {
    return entity.IsUnit() && entity.HasObjectType() && entity.HasLevel() && !entity.IsDestroyed();
}

void SkillCreateSystem::Execute(std::span<GameEntity* const> entities) {
    std::vector<SkillEntity*> owned;
    for (GameEntity* unit : entities) {
        const ecs::core::Uid uid = unit->Uid().Value;
        const std::vector<data::UnitSkillParameter>& wanted =
            unitSkills_.GetByUnitLevel(unit->ObjectType().Value, unit->Level().Index);
        // One list serves every unit of the batch, so it must be emptied before each; otherwise
        // the previous unit's skills would count as this one's.
        owned.clear();
        for (SkillEntity* skill : skillUtils_.GetEntitiesWithOwner(uid))
            owned.push_back(skill);  // copied: creating a skill changes the index being read
        if (owned.empty()) {
            for (const data::UnitSkillParameter& parameter : wanted)
                skillUtils_.Create(uid, parameter);
            continue;
        }
        // Compares by skill type against the skills held before this pass. With A and B owned and
        // B and C wanted, C is created here, B is left alone, and the loop below marks A
        // destroyed.
        for (const data::UnitSkillParameter& parameter : wanted) {
            const bool has = std::any_of(owned.begin(), owned.end(), [&parameter](SkillEntity* skill) {
                return skill->SkillType().Value == parameter.skillType;
            });
            if (!has) skillUtils_.Create(uid, parameter);
        }
        // Walks the copied list, so skills created just above are not looked at.
        for (SkillEntity* skill : owned) {
            const bool listed = std::any_of(wanted.begin(), wanted.end(), [skill](const data::UnitSkillParameter& p) {
                return p.skillType == skill->SkillType().Value;
            });
            if (!listed) skill->IsDestroyed(true);
        }
    }
}

void SkillExecuteSystem::Execute(std::span<ecs::core::ExecuteSkill> commands) {
    for (const ecs::core::ExecuteSkill& command : commands) {
        SkillEntity* skill = skillUtils_.GetEntityWithUid(command.SkillUid);
        // Tested as each command's turn comes, so a cooldown or destroyed mark set while handling
        // an earlier command of the same span already counts.
        if (!skill || skill->IsDestroyed() || skill->HasCooldown()) continue;
        GameEntity* owner = gameUtils_.GetEntityWithUid(skill->Owner().Uid);
        if (!owner) continue;
        const ESkillType type = skill->SkillType().Value;
        // The level index is looked up from the owner at cast time, not taken from the skill
        // entity.
        const data::UnitSkillParameter parameter = FindSkillParameter(unitSkills_, *owner, type);
        const data::SkillLevelVariableVo& level = skills_.GetSkillByLevel(type, parameter.skillLevelIndex);
        skillService_.Execute(*owner, *skill, level);
    }
}

void SkillCooldownSystem::UpdateInterval() {
    // Read once, so every skill is measured against the same moment.
    const float now = TimeProvider().Time();
    auto cooling = skillUtils_.CooldownGroup();
    // An end time equal to now counts as over: 12.5 ends at 12.5, while 12.6 waits for a later
    // pass.
    for (SkillEntity* skill : cooling.List())
        if (now >= skill->Cooldown().TimeS) skill->RemoveCooldown();
}

}  // namespace terrarch::world::units
