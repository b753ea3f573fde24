// The system that gives a settlement its grid.
#include "game/world/settlements/grid/add_settlement_grid_system.hpp"

#include "game/ecs/core/context_utils.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"

namespace terrarch::world::settlements {

using ecs::generated::GameEntity;
using ecs::generated::GameMatcher;

// Gives a settlement its grid in reaction to buildings: the trigger collects entities on the
// Building component, Filter rechecks them, and Execute looks up each one's settlement by Uid. A
// settlement that already has a grid is skipped, so the first building handled decides where a
// missing centre goes.
std::unique_ptr<engine::ecs::Collector> AddSettlementGridSystem::GetTrigger(
    ecs::core::ICollectorFactory<GameEntity>& factory) {
    return factory.CreateCollector(GameMatcher::Building());
}

bool AddSettlementGridSystem::Filter(GameEntity& entity) {
    return entity.IsBuilding() && entity.HasInSettlement() && !entity.IsDestroyed();
}

void AddSettlementGridSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* building : entities) {
        ecs::generated::SettlementEntity* settlement = _settlementUtils.GetEntityWithUid(building->InSettlement().Uid);
        // Tested per building, so when two buildings of one new settlement arrive in the same
        // batch, the second finds the grid and changes nothing.
        if (!settlement || settlement->HasGrid()) continue;
        if (!settlement->HasCenterPosition())
            settlement->AddCenterPosition(core::Vector2Short::RoundToInt(building->Position().Value));
        settlement->AddGrid(std::make_shared<SettlementGridZones>());
    }
}

}  // namespace terrarch::world::settlements
