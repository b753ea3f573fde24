// Garden beds of a settlement.
#include "game/world/settlements/grid/garden_bed_settlement_service.hpp"

#include <stdexcept>

#include "engine/app/log.hpp"
#include "game/core/list_pool.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"
#include "game/world/settlements/grid/settlement_walkway_service.hpp"

namespace terrarch::world::settlements::Impls {

using ecs::generated::SettlementEntity;
using map::MapEntity;

namespace {
// Keeps a settlement's beds as a list of zones, each with a progress index and a completed flag,
// and derives everything else from the map's current tiles. TryGetPosition drives the work: it
// hands out a cell of an open bed, moves the index on, and lays out a new bed when no open one is
// left. ClearSingleTile reopens a bed after a tile is lost, and RemoveArea drops it. Beds are also
// entered in the settlement's grid under their first cell, so the list and the grid have to change
// together.
constexpr const char* kNoGardenBed = "[GardenBedSettlementService] No GardenBedComponent on settlement";
}

bool GardenBedSettlementService::IsGardenBedTile(const MapEntity& tile) const {
    return tile.TileType() == data::ETileType::GardenBed;
}

// Judges the tile type alone; fire and planned walkways are looked at only in IsValidTile.
bool GardenBedSettlementService::AllowsBed(const MapEntity& tile) const {
    return _tileLayers.AllowForGardenBed(tile.TileType());
}

MapEntity GardenBedSettlementService::GetEntityFromIndex(int index, const core::RectPoints& rect) const {
    return _mapEntityHolder.GetEntityOrEmpty(rect[index]);
}

void GardenBedSettlementService::ClearSingleTile(SettlementEntity& entity, core::Vector2Short position) {
    if (!entity.HasGardenBed()) return;
    for (const auto& bed : *entity.GardenBed().Value) {
        if (bed->Zone.Contains(position)) {
            // Only the flag changes. CurrentIndex stays where it was, and IncrementIndex later
            // wraps round to the lost cell: with the index at 14 and cell 3 cleared in a 15-cell
            // bed, the search goes 14, 0, 1, 2, 3. If nothing can be converted after all, the next
            // UpdateIndex marks the bed completed again.
            bed->IsCompleted = false;
            return;
        }
    }
}

bool GardenBedSettlementService::IsValidTile(SettlementEntity& settlementEntity, core::Vector2Short position) {
    // Has to come first, because the tile is fetched below with GetEntity and used without a check
    // for Empty.
    if (!_mapEntityHolder.MapRect().Contains(position)) return false;
    if (_walkways.HasPlannedPosition(settlementEntity, position)) return false;
    const MapEntity tile = _mapEntityHolder.GetEntity(position);
    if (tile.HasFire()) return false;
    return AllowsBed(tile);
}

int GardenBedSettlementService::GetCompletedGardenBedCount(const core::RectPoints& rect) const {
    int count = 0;
    for (std::int32_t i = 0; i < rect.Points(); ++i) {
        const MapEntity tile = GetEntityFromIndex(i, rect);
        if (tile != MapEntity::Empty && IsGardenBedTile(tile)) ++count;
    }
    return count;
}

// Counts tiles that are farmland now, planted or not, so a bed still being worked on contributes
// only its converted part.
int GardenBedSettlementService::GetCount(SettlementEntity& entity) {
    if (!entity.HasGardenBed()) throw std::runtime_error(kNoGardenBed);
    int count = 0;
    for (const auto& bed : *entity.GardenBed().Value) count += GetCompletedGardenBedCount(bed->Zone);
    return count;
}

// The goal is one farmland tile per inhabitant: with a population of 20, one full 3 × 5 bed gives
// 15 < 20 and more is needed; at 20 tiles it is not. Like GetCount, it throws for a settlement
// without the GardenBed component.
bool GardenBedSettlementService::NeedGardenBed(SettlementEntity& entity) {
    return GetCount(entity) < entity.Population().Value;
}

// Completed means that nothing is left to convert, not that every tile is farmland: missing tiles
// and tiles of a type that cannot become farmland are passed over. A bed with 12 farmland tiles
// and 3 unsuitable ones is therefore completed.
bool GardenBedSettlementService::IsGardenBedCompletion(const GardenBedArea& area) const {
    for (std::int32_t i = 0; i < area.Zone.Points(); ++i) {
        const MapEntity tile = GetEntityFromIndex(i, area.Zone);
        if (tile == MapEntity::Empty) continue;
        if (!IsGardenBedTile(tile) && AllowsBed(tile)) return false;
    }
    return true;
}

void GardenBedSettlementService::IncrementIndex(GardenBedArea& area) const {
    const std::int32_t n = area.Zone.Points();
    for (std::int32_t step = 0; step < n; ++step) {
        // Wraps before the lookup, so the search can start at any index and still looks at each
        // cell once within n steps. It also brings a negative or too large index back to 0.
        if (area.CurrentIndex >= n || area.CurrentIndex < 0) area.CurrentIndex = 0;
        const MapEntity tile = GetEntityFromIndex(area.CurrentIndex, area.Zone);
        // The same test that makes IsGardenBedCompletion return false. The index stays put if its
        // own cell can still be converted.
        if (tile != MapEntity::Empty && !IsGardenBedTile(tile) && AllowsBed(tile)) return;
        ++area.CurrentIndex;
    }
}

void GardenBedSettlementService::UpdateIndex(GardenBedArea& area) const {
    area.IsCompleted = IsGardenBedCompletion(area);
    // An open bed has at least one convertible tile, so the search ends on a valid index. For a
    // completed bed it would find nothing and, starting from 0, leave the index at n, one past the
    // last cell.
    if (!area.IsCompleted) IncrementIndex(area);
}

bool GardenBedSettlementService::TryGetPosition(SettlementEntity& entity, core::Vector2Short& position) {
    // A placeholder for the false return; (0, 0) is not an offered cell then.
    position = {0, 0};
    if (entity.HasGardenBed()) {
        for (const auto& bed : *entity.GardenBed().Value) {
            if (bed->IsCompleted) continue;
            // Read before the index moves: the tile just converted is handed out once more by the call
            // that then finds the bed completed.
            position = bed->Zone[bed->CurrentIndex];
            // The index leaves a cell only once its tile can no longer be converted, so repeated
            // calls return the same cell until the tile changes.
            UpdateIndex(*bed);
            return true;
        }
    }
    // The new bed is not handed out by this call: the result is false even when the layout
    // succeeds, and a later call finds the bed in the list.
    TryCreateGardenBed(entity);
    return false;
}

// All cells of the bed must exist and allow farmland; one unsuitable tile rejects the whole place.
// The grid is not consulted here.
bool GardenBedSettlementService::CanBuildGardenBed(core::Vector2Short position) const {
    const core::RectPoints& size = _settings.GardenBedSize();
    const core::RectPoints rect(static_cast<std::int16_t>(size.x + position.x),
                                static_cast<std::int16_t>(size.y + position.y), size.width, size.height);
    for (std::int32_t i = 0; i < rect.Points(); ++i) {
        const MapEntity tile = GetEntityFromIndex(i, rect);
        if (tile == MapEntity::Empty || !AllowsBed(tile)) return false;
    }
    return true;
}

bool GardenBedSettlementService::TryCreateGardenBed(SettlementEntity& settlement) {
    if (!settlement.HasGrid() || !settlement.HasGardenBed()) return false;
    const core::RectPoints& size = _settings.GardenBedSize();
    const GridPoint point = _grid.TryGetRandomPointForBuilding(*settlement.Grid().Value, size);
    // The grid proposes a place by its zones, and the tiles there are then checked. A rejected
    // place is not replaced by another try, so the caller has to call again.
    if (!point.ok || !CanBuildGardenBed(point.position)) return false;
    // With the shown settings, a bed at (10, 20) covers 3 × 5 cells from there, blocks 5 × 7 from
    // (9, 19) and adds 9 × 11 from (7, 17) to the settlement's land.
    _grid.AddBuildingToGrid(*settlement.Grid().Value, _settings.GardenBedSettlementZones(), point.position);
    settlement.GardenBed().Value->push_back(std::make_shared<GardenBedArea>(
        core::RectPoints(static_cast<std::int16_t>(size.x + point.position.x),
                         static_cast<std::int16_t>(size.y + point.position.y), size.width, size.height)));
    return true;
}

bool GardenBedSettlementService::TryCreateGardenBed(SettlementEntity& settlement, core::Vector2Short position) {
    if (!settlement.HasGrid() || !settlement.HasGardenBed()) return false;
    // Only the given cell is compared with existing beds, not the whole new zone.
    for (const auto& bed : *settlement.GardenBed().Value)
        if (bed->Zone.Contains(position)) return false;
    if (!CanBuildGardenBed(position)) return false;
    const core::RectPoints& size = _settings.GardenBedSize();
    _grid.AddBuildingToGrid(*settlement.Grid().Value, _settings.GardenBedSettlementZones(), position);
    settlement.GardenBed().Value->push_back(
        std::make_shared<GardenBedArea>(core::RectPoints(position.x, position.y, size.width, size.height)));
    return true;
}

std::shared_ptr<GardenBedArea> GardenBedSettlementService::FindGardenBedByPoint(SettlementEntity& entity,
                                                                                core::Vector2Short position) {
    if (!entity.HasGardenBed()) return nullptr;
    for (const auto& bed : *entity.GardenBed().Value)
        if (bed->Zone.Contains(position)) return bed;
    return nullptr;
}

void GardenBedSettlementService::GetGardenBedsWith(SettlementEntity& entity, const Condition& condition,
                                                   std::vector<MapEntity>& buffer) {
    if (!entity.HasGardenBed()) {
        engine::app::Log::Error(kNoGardenBed);
        return;
    }
    for (const auto& bed : *entity.GardenBed().Value) {
        for (std::int32_t i = 0; i < bed->Zone.Points(); ++i) {
            const MapEntity tile = GetEntityFromIndex(i, bed->Zone);
            if (tile != MapEntity::Empty && condition(tile)) buffer.push_back(tile);
        }
    }
}

bool GardenBedSettlementService::TryGetRandomWith(SettlementEntity& entity, const Condition& condition,
                                                  MapEntity& gardenBed) {
    auto list = core::ListPool<MapEntity>::Instance().Obtain();
    GetGardenBedsWith(entity, condition, list.List());
    // An empty list must not reach the random pick, as at() would throw; Empty then becomes the
    // false result.
    gardenBed = list->empty() ? MapEntity::Empty
                              : list->at(static_cast<std::size_t>(_random.Range(0, static_cast<int>(list->size()))));
    return gardenBed != MapEntity::Empty;
}

void GardenBedSettlementService::GetNotPlantedGardenBeds(SettlementEntity& entity,
                                                         std::vector<std::shared_ptr<GardenBedArea>>& buffer) {
    if (!entity.HasGardenBed()) return;
    for (const auto& bed : *entity.GardenBed().Value)
        if (GetMapEntitiesAvailableToPlantingCount(*bed) > 0) buffer.push_back(bed);
}

void GardenBedSettlementService::GetMapEntitiesAvailableToPlanting(const GardenBedArea& gardenBedArea,
                                                                   std::vector<MapEntity>& buffer) {
    for (std::int32_t i = 0; i < gardenBedArea.Zone.Points(); ++i) {
        const MapEntity tile = GetEntityFromIndex(i, gardenBedArea.Zone);
        // Must stay the same test as in GetMapEntitiesAvailableToPlantingCount, which
        // GetNotPlantedGardenBeds uses to choose beds.
        if (tile != MapEntity::Empty && IsGardenBedTile(tile) && !tile.HasPlacedOnTile()) buffer.push_back(tile);
    }
}

int GardenBedSettlementService::GetMapEntitiesAvailableToPlantingCount(const GardenBedArea& gardenBedArea) {
    int count = 0;
    for (std::int32_t i = 0; i < gardenBedArea.Zone.Points(); ++i) {
        const MapEntity tile = GetEntityFromIndex(i, gardenBedArea.Zone);
        if (tile != MapEntity::Empty && IsGardenBedTile(tile) && !tile.HasPlacedOnTile()) ++count;
    }
    return count;
}

// Stricter than completed: a single farmland or convertible tile keeps the bed, and a zone whose
// tiles are all missing counts as corrupted.
bool GardenBedSettlementService::IsCorrupted(SettlementEntity&, const GardenBedArea& gardenBed) {
    for (std::int32_t i = 0; i < gardenBed.Zone.Points(); ++i) {
        const MapEntity tile = GetEntityFromIndex(i, gardenBed.Zone);
        if (tile == MapEntity::Empty) continue;
        if (IsGardenBedTile(tile) || AllowsBed(tile)) return false;
    }
    return true;
}

bool GardenBedSettlementService::RemoveArea(SettlementEntity& entity, const GardenBedArea& gardenBedArea) {
    if (!entity.HasGardenBed()) return false;
    auto& beds = *entity.GardenBed().Value;
    for (auto it = beds.begin(); it != beds.end(); ++it) {
        if (**it != gardenBedArea) continue;
        // Taken before the erase, which invalidates the iterator and may release the bed. The grid
        // knows the bed by this cell, the one given to AddBuildingToGrid.
        const core::Vector2Short anchor = (*it)->Zone.min();
        beds.erase(it);
        if (entity.HasGrid()) _grid.RemoveBuildingFromGrid(*entity.Grid().Value, anchor);
        return true;
    }
    return false;
}

std::vector<std::shared_ptr<GardenBedArea>> GardenBedSettlementService::RestoreGardenBeds(
    const std::vector<std::shared_ptr<GardenBedArea>>& saved) const {
    std::vector<std::shared_ptr<GardenBedArea>> restored;
    const core::RectPoints& size = _settings.GardenBedSize();
    // the saved settlements are read right after the saved map, before the map's tile handles are rebuilt
    const core::RectPoints map = _map.RectPoints();
    for (const auto& bed : saved) {
        if (!bed) continue;
        // In 32 bits: a zone near the 16-bit edge would wrap its last column into the map.
        const core::RectPoints& zone = bed->Zone;
        const bool onMap = zone.x >= map.x && zone.y >= map.y &&
                           std::int32_t{zone.x} + zone.width <= std::int32_t{map.x} + map.width &&
                           std::int32_t{zone.y} + zone.height <= std::int32_t{map.y} + map.height;
        // The size has to match because the grid is given one fixed outline for every bed. On a
        // map 100 wide starting at 0, a bed 3 wide fits at x = 97 (97 + 3 = 100) and is dropped at
        // 98.
        if (zone.width != size.width || zone.height != size.height || !onMap) {
            engine::app::Log::Error("[GardenBedSettlementService] Saved garden bed dropped: " + bed->ToString());
            continue;
        }
        // Valid indexes of a 15-cell bed are 0 to 14. The correction is written into the saved
        // object itself, since the result shares its beds with the input.
        if (bed->CurrentIndex < 0 || bed->CurrentIndex >= bed->Zone.Points()) bed->CurrentIndex = 0;
        restored.push_back(bed);
    }
    return restored;
}

}  // namespace terrarch::world::settlements::Impls
