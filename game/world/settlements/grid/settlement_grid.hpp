// SettlementGrid: a cell-occupancy map of a settlement's land, keyed by cell relative to its centre. A
// self-contained model kept beside the zone list; nothing in the game builds one yet.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "game/core/spatial_types.hpp"
#include "game/core/vector2_short.hpp"
#include "game/ecs/fields/uid.hpp"

namespace terrarch::ecs::core {
class IRandomProvider;
}

namespace terrarch::world::settlements {

class SettlementGrid {
  public:
    SettlementGrid(ecs::core::IRandomProvider& randomProvider, core::Vector2Short center)
        : _randomProvider(randomProvider), Center(center) {}

    /// `Center` + cell.
    core::Vector2 CellLocalToWorld(core::Vector2Short cell) const;
    /// The nearest cell to `position` − `Center`, halves to even.
    core::Vector2Short WorldToCellLocal(core::Vector2 position) const;
    /// Occupies the cells of a building of `size` centred on `center` (x outer, y inner).
    void AddBuilding(ecs::core::Uid uid, core::Vector2Short center, core::Vector2 size);
    /// Frees the cells AddBuilding occupied; throws when one of them was not held by `uid`.
    void RemoveRange(ecs::core::Uid uid, core::Vector2 center, core::Vector2 size);
    /// Throws when `uid` already holds the cell.
    void OccupyCell(ecs::core::Uid uid, core::Vector2Short cell);
    /// Whether `uid` held the cell; throws when the cell was never occupied. Emptied cells stay.
    bool RemoveOccupyCell(ecs::core::Uid uid, core::Vector2Short cell);
    /// The number of cells ever occupied (emptied ones included).
    int GetArea() const { return static_cast<int>(_cells.size()); }
    /// A random known cell plus `Center`; (0, 0, 0) when there is none.
    core::Vector3Int GetRandomCellOnMap() const;
    /// The smallest squared length from the position's cell to a known cell; the largest float without any.
    float GetClosestSqrDistance(core::Vector2Short position) const;
    bool IsInside(core::Vector2Short position) const;

  private:
    /// The cells `AddBuilding` and `RemoveRange` walk, in their order.
    template <typename F>
    void ForEachCell(core::Vector2Short local, core::Vector2 size, F&& visit) const;

    ecs::core::IRandomProvider& _randomProvider;
    struct Cell {
        core::Vector2Short cell;
        std::vector<ecs::core::Uid> holders;
    };
    /// The cell's entry, or nullptr.
    Cell* Find(core::Vector2Short cell);

    std::vector<Cell> _cells;                                     // in the order cells were first occupied
    std::map<std::pair<std::int16_t, std::int16_t>, std::size_t> _index;  // cell -> its entry

  public:
    const core::Vector2Short Center;
};

}  // namespace terrarch::world::settlements
