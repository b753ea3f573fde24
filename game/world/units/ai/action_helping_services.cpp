// The weights' shared tests.
#include "game/world/units/ai/action_helping_services.hpp"

#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::units {

// Gives the action weights their hunger score and their yes-or-no tests over what an entity sees
// and which buildings are hostile. Nothing is stored between calls; each answer comes from the
// entity's current components, and a missing component gives 0 or false instead of an error.
float MissingShareToTheFourth(float value, float max) {
    // Written as a negation so that a NaN max also returns 0 and the division below never sees a
    // zero.
    if (!(max > 0.0f)) return 0.0f;
    const float share = (max - value) / max;
    const float square = share * share;
    // With max 100, a value of 50 gives 0.0625 and a value of 10 gives about 0.656.
    return square * square;
}

namespace Impls {

float WeightHelpingService::GetNormalizedHungerWeight(GameEntity& entity) {
    // some units never starve and carry no hunger at all
    if (!entity.HasHunger() || !entity.HasMaxHunger()) return 0.0f;
    return MissingShareToTheFourth(static_cast<float>(entity.Hunger().Value),
                                   static_cast<float>(entity.MaxHunger().Value));
}

bool WeightHelpingService::HasEntityInVision(GameEntity& entity, map::EVisibleObjectGroup group,
                                             const std::function<bool(GameEntity&)>& condition) {
    // The component can be present while its pointer is still null, so both are tested before the
    // dereference.
    if (!entity.HasVision() || !entity.Vision().Value) return false;
    for (GameEntity* seen : entity.Vision().Value->GetGroup(group))
        if (condition(*seen)) return true;
    return false;
}

bool WeightHelpingService::HasTileInVision(GameEntity& entity,
                                           const std::function<bool(const map::MapEntity&)>& condition) {
    if (!entity.HasVision() || !entity.Vision().Value) return false;
    for (const map::MapEntity& tile : entity.Vision().Value->VisibleTiles)
        if (condition(tile)) return true;
    return false;
}

bool AttackHelpingService::IsEnemyBuilding(ecs::core::Uid currentUid, GameEntity& target) {
    if (!target.IsBuilding()) return false;
    if (target.HasInSettlement() && target.InSettlement().Uid != currentUid) return true;
    // Also reached by a building of the asker's own settlement or of none, so a zombie house
    // counts as an enemy whoever owns it.
    return target.HasObjectType() && target.ObjectType().Value == data::EObjectType::ZombieHouse;
}

}  // namespace Impls

}  // namespace terrarch::world::units
