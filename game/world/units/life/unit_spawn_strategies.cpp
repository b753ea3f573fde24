// Immunities of new creatures and the division of dead acid slimes.
#include "game/world/units/life/unit_spawn_strategies.hpp"

#include "game/ecs/generated/game_entity.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/units/life/unit_service.hpp"

namespace terrarch::world::units {

void AEffectsSpawnStrategy::Execute(ecs::generated::GameEntity& entity) {
    for (const data::EEffectType effect : _effects)
        _effectService.AddEffect(entity.Uid().Value, effect);
}

void AcidSlimeDeathStrategy::Execute(ecs::generated::GameEntity& entity) {
    entity.IsDestroyed(true);
    // A slime without a level counts as level 0 and simply disappears.
    const std::int32_t level = entity.HasLevel() ? entity.Level().Index : 0;
    if (level <= 0) return;
    const core::Vector2 position = entity.Position().Value;
    // Both slimes are only queued here; they become units when the queue is next executed, on the
    // same spot. A level-2 slime leaves two of level 1, those leave four of level 0 and these
    // leave nothing, so one line is seven slimes in all.
    _unitService.Spawn(data::EObjectType::AcidSlime, position, level - 1);
    _unitService.Spawn(data::EObjectType::AcidSlime, position, level - 1);
    if (level == 2)
        progression::GameEventService::Push<progression::Events::SlimeDivideEvent>(
            [](progression::Events::SlimeDivideEvent& e) { e.Set(); });
}

}  // namespace terrarch::world::units
