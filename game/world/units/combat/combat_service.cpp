// The combat service.
#include "game/world/units/combat/combat_service.hpp"

#include <memory>

#include "game/data/combat_and_skills.hpp"
#include "game/world/map/storage/vision.hpp"

namespace terrarch::world::units::Impls {

void CombatService::InitializeCombatParameters(ecs::generated::GameEntity& entity) {
    const data::CombatLevelSettings row = combat_.Get(entity.ObjectType().Value, entity.Level().Index);
    if (!entity.IsLoaded()) entity.ReplaceHealth(row.health);  // a loaded object keeps its saved health
    entity.ReplaceMaxHealth(row.health);
    entity.ReplaceRangeView(static_cast<std::int16_t>(row.rangeView));
    entity.ReplaceDamage(row.damage);
    entity.ReplaceVision(std::make_shared<map::VisionContext>());
}

}  // namespace terrarch::world::units::Impls
