// Walkway: one planned road of a settlement, its cells in path order and which of them are road already.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "game/core/vector2_short.hpp"
#include "game/ecs/fields/uid.hpp"
#include "game/persistence/records/walkway_state.hpp"

namespace terrarch::world::map {
class IMapEntityHolder;
}

namespace terrarch::world::settlements {

/// Settlements hold their walkways by reference: a copy of a settlement's list shares the walkway objects.
/// The state conversions are inline so that the save records can use them without this library.
class Walkway {
  public:
    Walkway() = default;
    /// Every cell starts not completed.
    Walkway(std::vector<core::Vector2Short> plannedCells, ecs::core::Uid startPointUid,
            ecs::core::Uid endPointUid)
        : _areCompletedCells(plannedCells.size(), false),
          _plannedWalkwayCells(std::move(plannedCells)),
          _startPointUid(startPointUid),
          _endPointUid(endPointUid) {}
    /// A loaded walkway: no cell completed until the settlement reads its tiles again.
    explicit Walkway(const persistence::WalkwayState& state)
        : Walkway(state.PlannedWalkwayCells, state.StartPointUid, state.EndPointUid) {}

    const std::vector<core::Vector2Short>& PlannedWalkwayCells() const { return _plannedWalkwayCells; }
    /// Replaces the cells; the completion bits are rebuilt, all clear.
    void PlannedWalkwayCells(std::vector<core::Vector2Short> cells) {
        _plannedWalkwayCells = std::move(cells);
        _areCompletedCells.assign(_plannedWalkwayCells.size(), false);
    }
    ecs::core::Uid StartPointUid() const { return _startPointUid; }
    void StartPointUid(ecs::core::Uid uid) { _startPointUid = uid; }
    ecs::core::Uid EndPointUid() const { return _endPointUid; }
    void EndPointUid(ecs::core::Uid uid) { _endPointUid = uid; }

    /// Every cell is road; also true for a walkway without cells.
    bool IsCompleted() const {
        for (const bool completed : _areCompletedCells)
            if (!completed) return false;
        return true;
    }
    /// Whether cell i (path order) is road already; i must be below the cell count.
    bool IsCellCompleted(std::size_t i) const { return _areCompletedCells[i]; }

    /// The first cell in path order not yet road that `filter(cell)` accepts, if any.
    template <typename Filter>
    std::optional<core::Vector2Short> GetNeededCell(Filter&& filter) const {
        for (std::size_t i = 0; i < _plannedWalkwayCells.size(); ++i) {
            if (!_areCompletedCells[i] && filter(_plannedWalkwayCells[i])) return _plannedWalkwayCells[i];
        }
        return std::nullopt;
    }
    /// Clears the first completed cell at that position; false when there is none.
    bool TryReleaseCell(core::Vector2Short position);
    /// Marks the first cell at that position completed; a cell the walkway does not plan is logged.
    void ReserveCell(core::Vector2Short cell);
    bool HasPosition(core::Vector2Short position) const;
    /// Reads the completion of every cell from the tiles: completed exactly where the tile is road.
    void Configure(const map::IMapEntityHolder& mapEntityHolder);

    persistence::WalkwayState GetState() const {
        persistence::WalkwayState state;
        GetState(state);
        return state;
    }
    /// The same into `state`, whose list of cells is reused.
    void GetState(persistence::WalkwayState& state) const {
        state.PlannedWalkwayCells.assign(_plannedWalkwayCells.begin(), _plannedWalkwayCells.end());
        state.StartPointUid = _startPointUid;
        state.EndPointUid = _endPointUid;
    }

  private:
    std::vector<bool> _areCompletedCells;                  // bit i: planned cell i is road already
    std::vector<core::Vector2Short> _plannedWalkwayCells;  // path order, the start building's cell first
    ecs::core::Uid _startPointUid;                         // the building it was planned from
    ecs::core::Uid _endPointUid;                           // the building or road tile it leads to
};

}  // namespace terrarch::world::settlements
