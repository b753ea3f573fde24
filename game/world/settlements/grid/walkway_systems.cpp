// The walkway systems.
#include "game/world/settlements/grid/walkway_systems.hpp"

#include <optional>

#include "game/ecs/core/buffer_commands.hpp"

namespace terrarch::world::settlements {

using ecs::generated::GameEntity;
using ecs::generated::GameMatcher;
using ecs::generated::SettlementEntity;

// Starts walkway planning when a building's construction progress changes, and gives cells back
// when their road is replaced. The creation system collects Progress changes, keeps finished
// settlement buildings and passes them to the walkway service; the update system reads the frame's
// tile commands and releases cells through the same service.
std::unique_ptr<engine::ecs::Collector> WalkwayCreationSystem::GetTrigger(
    ecs::core::ICollectorFactory<GameEntity>& factory) {
    return factory.CreateCollector(GameMatcher::Progress());
}

bool WalkwayCreationSystem::Filter(GameEntity& entity) {
    // The Has tests must precede the read of Progress, and Execute relies on InSettlement being
    // present.
    return entity.IsBuilding() && !entity.IsDestroyed() && entity.HasProgress() && entity.HasInSettlement() &&
           entity.Progress().Value == 0;
}

void WalkwayCreationSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* building : entities) {
        SettlementEntity* settlement = _settlementUtils.GetEntityWithUid(building->InSettlement().Uid);
        // The settlement may no longer exist, in which case the building is skipped.
        if (settlement) _walkwayService.AddWalkwayFrom(*settlement, *building);
    }
}

void UpdateWalkwaySystem::Update() {
    auto commands = _commandsBuffer.GetCommands<ecs::core::ChangeTile>();
    // one snapshot for the frame, taken at the first road: releasing cells changes no settlement's membership
    std::optional<ecs::core::EntityList<SettlementEntity>> settlements;
    for (const ecs::core::ChangeTile& command : commands.Array()) {
        // Both sides of the change count: grass turned into road is ignored, and so is a road
        // turned into a tile that walkways may not cross.
        if (command.PreviousTile != data::ETileType::Road || !_tileLayers.IsAllowForWalkway(command.NewTile))
            continue;
        // Filled lazily, so a frame without a replaced road never builds the list.
        if (!settlements) settlements.emplace(_settlementUtils.SettlementsGroup());
        for (SettlementEntity* settlement : settlements->List())
            _walkwayService.ReleaseWalkwayCell(*settlement, command.TilePosition);
    }
}

}  // namespace terrarch::world::settlements
