// The cell-occupancy map of a settlement.
#include "game/world/settlements/grid/settlement_grid.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "game/ecs/core/providers.hpp"

namespace terrarch::world::settlements {

using core::Vector2;
using core::Vector2Short;

namespace {
// Tracks which uids hold each cell of a settlement, with cells stored relative to Center.
// AddBuilding and RemoveRange turn a rectangle into cells and hand them one by one to OccupyCell
// or RemoveOccupyCell, which edit that cell's holder list. _index maps a cell to its position in
// _cells, so the two must grow together and entries must keep their positions. The queries count
// known cells whether or not a uid still holds them.
constexpr const char* kClassName = "SettlementGrid";
std::pair<std::int16_t, std::int16_t> Key(Vector2Short cell) {
    return {cell.x, cell.y};
}
}  // namespace

Vector2 SettlementGrid::CellLocalToWorld(Vector2Short cell) const {
    return {static_cast<float>(Center.x + cell.x), static_cast<float>(Center.y + cell.y)};
}

Vector2Short SettlementGrid::WorldToCellLocal(Vector2 position) const {
    return Vector2Short::RoundToInt({position.x - Center.x, position.y - Center.y});
}

template <typename F>
void SettlementGrid::ForEachCell(Vector2Short local, Vector2 size, F&& visit) const {
    // Half the size goes to each side and the upper bound is left out: size (4, 2) at local (0, 0)
    // gives half (2, 1), so x runs from -2 to 1 and y from -1 to 0, eight cells.
    const Vector2Short half = Vector2Short::RoundToInt({size.x / 2.0f, size.y / 2.0f});
    for (int x = local.x - half.x; x < local.x + half.x; ++x) {
        for (int y = local.y - half.y; y < local.y + half.y; ++y)
            visit(Vector2Short(x, y));
    }
}

void SettlementGrid::AddBuilding(ecs::core::Uid uid, Vector2Short center, Vector2 size) {
    ForEachCell(WorldToCellLocal(center), size, [&](Vector2Short cell) { OccupyCell(uid, cell); });
}

void SettlementGrid::RemoveRange(ecs::core::Uid uid, Vector2 center, Vector2 size) {
    ForEachCell(WorldToCellLocal(center), size, [&](Vector2Short cell) {
        // False here means that the rectangle or uid does not match what was added, since equal
        // centres and sizes walk the same cells.
        if (!RemoveOccupyCell(uid, cell))
            throw std::logic_error(fmt::format("[{}] Cannot remove occupy from cell {} by {}", kClassName,
                                               cell.ToString(), uid.ToString()));
    });
}

SettlementGrid::Cell* SettlementGrid::Find(Vector2Short cell) {
    const auto it = _index.find(Key(cell));
    return it == _index.end() ? nullptr : &_cells[it->second];
}

void SettlementGrid::OccupyCell(ecs::core::Uid uid, Vector2Short cell) {
    Cell* entry = Find(cell);
    if (!entry) {
        // The size before the append is the new entry's position, so the index is written first.
        _index.emplace(Key(cell), _cells.size());
        entry = &_cells.emplace_back(Cell{cell, {}});
    }
    std::vector<ecs::core::Uid>& holders = entry->holders;
    if (std::find(holders.begin(), holders.end(), uid) != holders.end())
        throw std::logic_error(
            fmt::format("[{}] Duplicate occupied cell {} by {}", kClassName, cell.ToString(), uid.ToString()));
    holders.push_back(uid);
}

bool SettlementGrid::RemoveOccupyCell(ecs::core::Uid uid, Vector2Short cell) {
    Cell* entry = Find(cell);
    if (!entry)
        throw std::logic_error(
            fmt::format("[{}] Cannot remove occupy, cell {} not found", kClassName, cell.ToString()));
    const auto holder = std::find(entry->holders.begin(), entry->holders.end(), uid);
    if (holder == entry->holders.end()) return false;
    // Only the holder goes: erasing the entry would shift the later ones and make their positions
    // in _index wrong.
    entry->holders.erase(holder);
    return true;
}

core::Vector3Int SettlementGrid::GetRandomCellOnMap() const {
    if (_cells.empty()) return {0, 0, 0};
    const std::int32_t k = _randomProvider.Range(0, static_cast<std::int32_t>(_cells.size()));
    const Vector2Short cell = _cells[static_cast<std::size_t>(k)].cell;
    return {cell.x + Center.x, cell.y + Center.y, 0};
}

float SettlementGrid::GetClosestSqrDistance(Vector2Short position) const {
    const Vector2Short local = WorldToCellLocal(position);
    float best = std::numeric_limits<float>::max();
    for (const Cell& entry : _cells) {
        // With Center (2, 1), position (5, 1) is local (3, 0); a known cell (1, 0) differs by (-2,
        // 0), which gives 4.
        const Vector2Short d = entry.cell - local;
        best = std::min(best, static_cast<float>(d.sqrMagnitude()));
    }
    return best;
}

bool SettlementGrid::IsInside(Vector2Short position) const {
    return _index.contains(Key(position - Center));
}

}  // namespace terrarch::world::settlements
