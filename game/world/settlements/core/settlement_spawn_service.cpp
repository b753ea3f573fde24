// SettlementSpawnService.
#include "game/world/settlements/core/settlement_spawn_service.hpp"

#include "game/ecs/generated/game_entity.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/units/life/unit_service.hpp"

namespace terrarch::world::settlements {

void SettlementSpawnService::Spawn(ecs::generated::SettlementEntity& settlementEntity,
                                   ecs::generated::GameEntity& spawnBuilding, data::EObjectType spawnUnit,
                                   std::int32_t level) {
    settlementEntity.ReplaceBorn(settlementEntity.HasBorn() ? settlementEntity.Born().Value + 1 : 1);
    // the uid, not the entity: the settlement may be gone by the time the unit is made
    const ecs::core::Uid settlement = settlementEntity.Uid().Value;
    _unitService.Spawn(spawnUnit, spawnBuilding.Position().Value, level,
                       [settlement](ecs::generated::GameEntity& unit) { unit.ReplaceInSettlement(settlement); });
}

}  // namespace terrarch::world::settlements
