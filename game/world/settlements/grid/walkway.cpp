// Walkway: the cell operations that read the map or write the log.
#include "game/world/settlements/grid/walkway.hpp"

#include "engine/app/log.hpp"
#include "game/world/map/storage/map_entity.hpp"

namespace terrarch::world::settlements {

// Keeps one completion bit per planned cell, with both vectors indexed alike. ReserveCell sets a
// bit, TryReleaseCell clears it, and Configure derives them all from the tiles of the map.
bool Walkway::TryReleaseCell(core::Vector2Short position) {
    for (std::size_t i = 0; i < _plannedWalkwayCells.size(); ++i) {
        // Both conditions must hold, so a cell that is planned but not built reports false and the
        // caller can try another walkway.
        if (_plannedWalkwayCells[i] == position && _areCompletedCells[i]) {
            _areCompletedCells[i] = false;
            return true;
        }
    }
    return false;
}

void Walkway::ReserveCell(core::Vector2Short cell) {
    for (std::size_t i = 0; i < _plannedWalkwayCells.size(); ++i) {
        if (_plannedWalkwayCells[i] == cell) {
            _areCompletedCells[i] = true;
            return;
        }
    }
    // Reached only when no cell matched; the bits are unchanged.
    engine::app::Log::Info("[{}] No walkway cell with coordinates {}", "WalkwaysComponent", cell.ToString());
}

bool Walkway::HasPosition(core::Vector2Short position) const {
    for (const core::Vector2Short cell : _plannedWalkwayCells)
        if (cell == position) return true;
    return false;
}

void Walkway::Configure(const map::IMapEntityHolder& mapEntityHolder) {
    // Resizes the bits to the cell count before they are written by index, and discards earlier
    // completion.
    _areCompletedCells.assign(_plannedWalkwayCells.size(), false);
    for (std::size_t i = 0; i < _plannedWalkwayCells.size(); ++i)
        _areCompletedCells[i] =
            mapEntityHolder.GetEntity(_plannedWalkwayCells[i]).TileType() == data::ETileType::Road;
}

}  // namespace terrarch::world::settlements
