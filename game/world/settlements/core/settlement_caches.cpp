// What the settlement caches' contracts do themselves.
#include "game/world/settlements/core/settlement_caches.hpp"

#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::settlements {

bool ISettlementUnitProfessionCache::IsIdle(const ecs::generated::GameEntity& unit) {
    // the action first: most units have one, and it answers for them with one read
    return !unit.HasAction() && unit.HasBrain() && !unit.HasInside();
}

}  // namespace terrarch::world::settlements
