// ISkillService: a unit's skill as the AI and the cast system reach it; its strategies decide the target,
// the availability and the cast of each skill type.
#pragma once

#include "game/ecs/fields/uid.hpp"

namespace terrarch::data {
struct SkillLevelVariableVo;
}
namespace terrarch::ecs::generated {
class GameEntity;
class SkillEntity;
}  // namespace terrarch::ecs::generated

namespace terrarch::world::units {

class ISkillService {
  public:
    virtual ~ISkillService() = default;
    /// The first skill the unit owns, or nullptr.
    virtual ecs::generated::SkillEntity* GetSkillByOwner(ecs::core::Uid owner) = 0;
    /// The skill's strategy looks for a target and may set the unit's Target; false without a skill.
    virtual bool FindTarget(ecs::generated::GameEntity& ownerEntity) = 0;
    /// The skill's strategy tells whether it may be cast now; false without a skill.
    virtual bool IsSkillAvailable(ecs::generated::GameEntity& ownerEntity) = 0;
    /// Casts the skill with the variables of its level.
    virtual void Execute(ecs::generated::GameEntity& ownerEntity, ecs::generated::SkillEntity& skillEntity,
                         const data::SkillLevelVariableVo& skillLevelVariableVo) = 0;
};

}  // namespace terrarch::world::units
