// The acid slime's and the golems' marks on the tiles they walk on.
#include "game/world/units/life/unit_tile_change_strategies.hpp"

#include "game/ecs/generated/game_entity.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/units/combat/damage_service.hpp"

namespace terrarch::world::units {

using data::ETileType;
using ecs::core::EReasonType;

// Marks the tiles under special creatures: each strategy matches the tile's layer against its own
// rows and answers with a map change, fire or water, or the death of the unit. Tile changes go
// through the map, fire and water services, and deaths through DamageToDeath, which turns the
// unit's health into one damage call. The strategies keep no state between calls, so the tile
// passed in decides the outcome. By the interface's contract a change of the tile under a unit
// runs them again, so a unit that stands still can meet the result of its own last change.
void DamageToDeath(IDamageService& damageService, ecs::generated::GameEntity& entity) {
    // The maximum is preferred because it covers whatever health is left: a unit at 12 of 40 is
    // dealt 40. With neither component the amount is 0.
    const std::int32_t health = entity.HasMaxHealth()  ? entity.MaxHealth().Value
                                : entity.HasHealth() ? entity.Health().Value
                                                     : 0;
    damageService.Damage(&entity, health);
}

void AUnitTileChangeStrategy::LowerTile(const map::MapEntity& tile) {
    _mapService.ChangeTileLevel(tile, -1, EReasonType::World, data::EToolType::Down);
}

void AUnitTileChangeStrategy::TurnInto(const map::MapEntity& tile, ETileType type) {
    _mapService.UpdateTileType(tile, type, EReasonType::World, std::nullopt);
}

void AcidSlimeTileChangeStrategy::Execute(ecs::generated::GameEntity& entity, const map::MapEntity& currentTile) {
    // The type is read once, before anything changes, so one call takes at most one branch even
    // when that branch alters the tile.
    const ETileType type = currentTile.TileType();
    if (_tileLayersService.IsGrassLayer(type) || _tileLayersService.IsSnowLayer(type)) {
        LowerTile(currentTile);
    } else if (_tileLayersService.IsWaterLayer(type) || _tileLayersService.IsLavaLayer(type)) {
        // The unit dies here and the tile stays as it is.
        Kill(entity);
    } else if (_tileLayersService.IsWaterGroundLayer(type)) {
        TurnInto(currentTile, ETileType::Acid);
    }
}

void AcidGolemTileChangeStrategy::Execute(ecs::generated::GameEntity& entity, const map::MapEntity& currentTile) {
    const ETileType type = currentTile.TileType();
    // The same rows as the acid slime's except for lava, which is not tested here: lava kills the
    // slime but not this golem.
    if (_tileLayersService.IsGrassLayer(type) || _tileLayersService.IsSnowLayer(type)) {
        LowerTile(currentTile);
    } else if (_tileLayersService.IsWaterLayer(type)) {
        Kill(entity);
    } else if (_tileLayersService.IsWaterGroundLayer(type)) {
        TurnInto(currentTile, ETileType::Acid);
    }
}

void GolemLavaTileChangeStrategy::Execute(ecs::generated::GameEntity& entity, const map::MapEntity& currentTile) {
    const ETileType type = currentTile.TileType();
    if (_tileLayersService.IsSnowLayer(type)) {
        // Snow is taken off one layer per call; what lies beneath is handled by a later call with
        // the new type.
        LowerTile(currentTile);
    } else if (type == ETileType::Hill || _tileLayersService.IsWaterGroundLayer(type)) {
        // Hill is compared as an exact type, while the other rows ask for a whole layer.
        TurnInto(currentTile, ETileType::RedLava);
    } else if (_tileLayersService.IsWaterLayer(type)) {
        Kill(entity);
    } else if (_tileLayersService.IsFireDistributeLayer(type)) {
        _fireService.Burn(currentTile);
    }
}

void GolemSnowTileChangeStrategy::Execute(ecs::generated::GameEntity&, const map::MapEntity& currentTile) {
    const ETileType type = currentTile.TileType();
    if (_tileLayersService.IsGrassLayer(type)) {
        // The entity parameter is unnamed because no row harms the golem; water, which kills the
        // acid and lava golems, becomes ice here.
        TurnInto(currentTile, ETileType::SnowGroundPlain);
    } else if (_tileLayersService.IsWaterLayer(type)) {
        TurnInto(currentTile, ETileType::Ice);
    }
}

void GolemWaterTileChangeStrategy::Execute(ecs::generated::GameEntity&, const map::MapEntity& currentTile) {
    const ETileType type = currentTile.TileType();
    if (_tileLayersService.IsWaterGroundLayer(type)) {
        // Nothing here depends on whether the water could be placed.
        _waterService.TryPlaceWater(currentTile, EReasonType::World, std::nullopt);
    } else if (_tileLayersService.IsGrassGroundLayer(type)) {
        TurnInto(currentTile, ETileType::Plain);
    } else if (_tileLayersService.IsFireDistributeLayer(type)) {
        // No check for a burning tile comes first, so the call is made on any fire-distributing
        // tile that the two rows above did not take.
        _mapService.RemoveFire(currentTile);
    }
}

}  // namespace terrarch::world::units
