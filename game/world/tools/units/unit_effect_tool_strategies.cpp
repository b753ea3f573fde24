// The unit effect tools and the plague.
#include "game/world/tools/units/unit_effect_tool_strategies.hpp"

#include <algorithm>
#include <limits>

#include "game/data/particle_effect_type.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/game_events.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"
#include "game/world/units/combat/damage_service.hpp"
#include "game/world/units/combat/health_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/units/life/unit_service.hpp"

namespace terrarch::world::tools {

using data::EEffectType;
using ecs::generated::GameEntity;
using progression::GameEventService;
namespace Events = progression::Events;

bool DeathToolStrategy::ProcessUnit(GameEntity& unit) {
    // The largest 32-bit value is passed so that the amount does not depend on the unit's health.
    _damageService.Damage(&unit, std::numeric_limits<std::int32_t>::max());
    return true;  // reported also when it was dead already
}

bool HealingToolStrategy::ProcessUnit(GameEntity& unit) {
    if (unit.IsDead()) return false;
    // A unit without a maximum health skips only the refill; its effects are still cleared below.
    if (unit.HasMaxHealth()) _healthService.Set(unit, unit.MaxHealth().Value);
    const ecs::core::Uid uid = unit.Uid().Value;
    _effectService.RemoveEffect(uid, EEffectType::Plague);
    _effectService.RemoveEffect(uid, EEffectType::Madness);
    return true;
}

bool AEffectSwapTool::ProcessUnit(GameEntity& unit) {
    if (unit.IsDead()) return false;
    const ecs::core::Uid uid = unit.Uid().Value;
    // The opposite effect goes before the new one is added, so this tool does not leave both on
    // the unit. For None the removal call is skipped altogether.
    if (Removed() != EEffectType::None) _effectService.RemoveEffect(uid, Removed());
    _effectService.AddEffect(uid, Added());
    return true;
}

bool ZombieVirusToolStrategy::ProcessUnit(GameEntity& unit) {
    // HasUnitType is tested before the type is read, so a unit without one is refused as well.
    if (!unit.HasUnitType() || unit.UnitType().Value != data::EUnitType::Humanoid) return false;
    // The position is taken from the humanoid before it is flagged as destroyed.
    _unitService.Spawn(data::EObjectType::Zombie, unit.Position().Value, 0);
    GameEventService::Push<Events::TransformHumanToZombieEvent>([](Events::TransformHumanToZombieEvent& e) { e.Set(); });
    // Both flags are set, so code that tests either one sees the humanoid as gone for the rest of
    // the frame.
    unit.IsDead(true);
    unit.IsDestroyed(true);
    return true;
}

void PlagueToolDrawStrategy::InternalModifyTiles(engine::scene::Vector3 worldPoint, std::int32_t /*brushSize*/,
                                                 const data::Brush& /*brush*/,
                                                 const std::vector<core::Vector2Short>& tilePositions,
                                                 core::Counter& /*changedTilesCounter*/) {
    for (const core::Vector2Short tile : tilePositions) {
        // One draw is made per covered tile, before it is known whether anything stands there. A
        // draw of 0.25 skips the tile; 0.3 passes.
        if (_randomProvider.Value() < kSkipBelow) continue;
        const map::MapEntity entity = _mapEntityHolder.GetEntity(tile);
        if (!entity.HasPlacedOnTile()) continue;
        // The tile stores only a uid, so the lookup can yield null and is checked before use.
        GameEntity* placed = _gameUtils.GetEntityWithUid(entity.PlacedOnTile());
        if (placed != nullptr && placed->IsPlant()) _effectService.AddEffect(placed->Uid().Value, EEffectType::Plague);
    }
    // Units are found through their own map position, not through the tile's placed object, and no
    // random draw spares them.
    auto units = _gameUtils.UnitsOnMapGroup();
    for (GameEntity* unit : units.List()) {
        if (!unit->HasMapPosition()) continue;
        const core::Vector2Short position = unit->MapPosition().Value;
        if (std::find(tilePositions.begin(), tilePositions.end(), position) == tilePositions.end()) continue;
        _effectService.AddEffect(unit->Uid().Value, EEffectType::Plague);
        // Pushed once per infected unit: three units under the brush give three events, while
        // infected plants give none.
        GameEventService::Push<Events::UseToolEvent>([](Events::UseToolEvent& e) { e.Set(data::EToolType::Plague); });
    }
    // Plays once per call, even when nothing was infected; the z of the touch is dropped.
    _particleEffectService.Play(data::EParticleEffectType::Plague, engine::scene::Vector2{worldPoint.x, worldPoint.y});
}

}  // namespace terrarch::world::tools
