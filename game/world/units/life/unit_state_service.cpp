// What the tile under a unit does to it.
#include "game/world/units/life/unit_state_service_impl.hpp"

#include "game/ecs/generated/game_entity.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/units/combat/damage_service.hpp"
#include "game/world/units/contracts/effect_service.hpp"
#include "game/world/units/life/unit_strategies.hpp"
#include "game/world/units/life/unit_tile_change_strategies.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"

namespace terrarch::world::units::Impls {

void UnitStateService::TileChange(ecs::generated::GameEntity& entity, core::Vector2Short tilePosition) {
    if (entity.IsDead()) return;
    const map::MapEntity tile = _mapEntityHolder.GetEntityOrEmpty(tilePosition);
    const data::EObjectType type = entity.ObjectType().Value;
    // the empty tile (off the map) fails this test too, before anything reads it
    if (!_allowForMovingService.CanMove(type, tile)) {
        DamageToDeath(_damageService, entity);
        return;
    }
    for (IUnitTileChangeStrategy* strategy : _unitTileChangeStrategies)
        if (strategy->Type() == type) strategy->Execute(entity, tile);
    // read again: a strategy may have changed the tile (a snow golem freezes water)
    const data::ETileType tileType = tile.TileType();
    if (_tileLayersService.IsWaterLayer(tileType)) _effectService.RemoveEffect(entity.Uid().Value, data::EEffectType::Burning);
    if (_tileLayersService.IsLavaLayer(tileType)) _lavaBurningService.Burn(entity);
}

}  // namespace terrarch::world::units::Impls
