// The garden-bed systems.
#include "game/world/settlements/grid/garden_bed_systems.hpp"

#include <vector>

#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/context_utils.hpp"
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"

namespace terrarch::world::settlements {

using ecs::generated::SettlementEntity;
using ecs::generated::SettlementMatcher;

// Rebuilds the grid of loaded settlements from their beds and keeps the beds in step with the map.
// Initialize adds an empty grid, which is what the collector of ConfigureGardenBedAfterLoadSystem
// watches for; that system then enters the existing beds. Later, tile changes reopen beds and a
// periodic pass removes ruined ones, both through the garden bed service.
void GardenBedInitializeSystem::Initialize() {
    auto settlements = _settlementUtils.SettlementsGroup();
    for (SettlementEntity* settlement : settlements.List())
        if (settlement->IsLoaded() && settlement->HasGardenBed() && !settlement->HasGrid())
            settlement->AddGrid(std::make_shared<SettlementGridZones>());
}

std::unique_ptr<engine::ecs::Collector> ConfigureGardenBedAfterLoadSystem::GetTrigger(
    ecs::core::ICollectorFactory<SettlementEntity>& factory) {
    return factory.CreateCollector(SettlementMatcher::Grid());
}

// Settlements not flagged as loaded are left out: their beds enter the grid when
// TryCreateGardenBed lays them out.
bool ConfigureGardenBedAfterLoadSystem::Filter(SettlementEntity& entity) {
    return entity.IsLoaded() && entity.HasGrid() && entity.HasGardenBed() && !entity.IsDestroyed();
}

void ConfigureGardenBedAfterLoadSystem::Execute(std::span<SettlementEntity* const> entities) {
    const BuildingZone& zones = _gardenBedSettingsProvider.GardenBedSettlementZones();
    // Every bed uses the same relative zones, shifted to its first cell, which is also the cell
    // RemoveArea later passes to the grid.
    for (SettlementEntity* settlement : entities)
        for (const auto& bed : *settlement->GardenBed().Value)
            _settlementGridService.AddBuildingToGrid(*settlement->Grid().Value, zones, bed->Zone.min());
}

void UpdateGardenBedSystem::Update() {
    auto commands = _commandsBuffer.GetCommands<ecs::core::ChangeTile>();
    for (const ecs::core::ChangeTile& command : commands.Array()) {
        if (command.PreviousTile != data::ETileType::GardenBed) continue;
        auto settlements = _settlementUtils.SettlementsGroup();
        // The command is matched by position alone, so all settlements are asked; those without a
        // bed on that cell stay unchanged.
        for (SettlementEntity* settlement : settlements.List())
            _gardenBedSettlementService.ClearSingleTile(*settlement, command.TilePosition);
    }
}

void GardenBedCorruptionSystem::UpdateInterval() {
    auto settlements = _settlementUtils.SettlementsGroup();
    for (SettlementEntity* settlement : settlements.List()) {
        if (settlement->IsDestroyed() || !settlement->HasGardenBed()) continue;
        // A copy: RemoveArea takes beds out of the list being walked.
        const std::vector<std::shared_ptr<GardenBedArea>> beds = *settlement->GardenBed().Value;
        // The copied pointers also keep each bed alive while RemoveArea, which receives it by
        // reference, erases it from the settlement's list.
        for (const auto& bed : beds)
            if (_gardenBedSettlementService.IsCorrupted(*settlement, *bed))
                _gardenBedSettlementService.RemoveArea(*settlement, *bed);
    }
}

}  // namespace terrarch::world::settlements
