// The settlement grid service.
#include "game/world/settlements/grid/settlement_grid_service.hpp"

#include <algorithm>
#include <limits>

#include "game/data/building_parameters.hpp"
#include "game/data/settlement_tables.hpp"
#include "game/ecs/core/providers.hpp"

namespace terrarch::world::settlements::Impls {

using core::RectPoints;
using core::Vector2Short;

// Keeps a settlement's land as a plain list of zones owned by the caller; the service itself holds
// no grid state. Each zone has two rectangles with different jobs: the settlement one decides what
// is inside, the area, distances and random points, while the occupied one only blocks new
// buildings. Adding by type builds a zone around the anchor and passes it to the overload that
// moves and appends it. The random search joins both halves: it draws a point from settlement
// land, then tests the footprint there against occupied land.
BuildingZone SettlementGridService::AddBuildingToGrid(SettlementGridZones& grid, data::EObjectType buildingType,
                                                      Vector2Short position) {
    const RectPoints footprint = _buildingParametersDatabase.GetPlacementArea(buildingType);
    const data::GridSettingsVo& margins = _settlementGridSettingsDatabase.Get(buildingType);
    const BuildingZone zone(RectPoints::ExpandBorders(footprint, margins.occupiedArea),
                            RectPoints::ExpandBorders(footprint, margins.settlementArea));
    return AddBuildingToGrid(grid, zone, position);
}

BuildingZone SettlementGridService::AddBuildingToGrid(SettlementGridZones& grid, const BuildingZone& zone,
                                                      Vector2Short position) {
    grid.emplace_back(RectPoints::Moved(zone.OccupiedArea, position), RectPoints::Moved(zone.SettlementArea, position),
                      position);
    // The caller gets a copy, which stays valid when a later append reallocates the list.
    return grid.back();
}

void SettlementGridService::RemoveBuildingFromGrid(SettlementGridZones& grid, Vector2Short position) {
    // The match is on the exact anchor, not on any cell the zone covers, so callers must pass the
    // position used when adding.
    std::erase_if(grid, [position](const BuildingZone& zone) { return zone.Position == position; });
}

bool SettlementGridService::IsInside(const SettlementGridZones& grid, Vector2Short position) const {
    return std::any_of(grid.begin(), grid.end(),
                       [position](const BuildingZone& zone) { return zone.SettlementArea.Contains(position); });
}

int SettlementGridService::GetArea(const SettlementGridZones& grid) const {
    int area = 0;
    for (const BuildingZone& zone : grid)
        area += zone.SettlementArea.Points();
    return area;
}

float SettlementGridService::GetClosestSqrDistance(const SettlementGridZones& grid, Vector2Short position) const {
    if (grid.empty()) return std::numeric_limits<float>::max();
    if (IsInside(grid, position)) return 0.0f;
    float best = std::numeric_limits<float>::max();
    for (const BuildingZone& zone : grid) {
        // Clamping gives the rectangle's nearest cell: for x 0 to 6 and y 0 to 8, position (10, 4)
        // clamps to (6, 4), so the squared distance is 16.
        const Vector2Short nearest = RectPoints::Clamp(zone.SettlementArea, position);
        // The work is done in float because squaring a 16-bit coordinate difference can overflow a
        // 32-bit integer: 65535 squared is above 4 billion.
        const float dx = static_cast<float>(position.x) - static_cast<float>(nearest.x);
        const float dy = static_cast<float>(position.y) - static_cast<float>(nearest.y);
        best = std::min(best, dx * dx + dy * dy);
    }
    return best;
}

GridPoint SettlementGridService::TryGetRandomPointForBuilding(const SettlementGridZones& grid,
                                                                                data::EObjectType buildingType) {
    return TryGetRandomPointForBuilding(grid, _buildingParametersDatabase.GetPlacementArea(buildingType));
}

GridPoint SettlementGridService::TryGetRandomPointForBuilding(const SettlementGridZones& grid,
                                                                                RectPoints area) {
    for (int i = 0; i < MAX_RANDOM_TRY_COUNT; ++i) {
        const std::optional<Vector2Short> point = GetRandomPoint(grid);
        // Only the drawn point is sure to be on settlement land; the footprint around it may reach
        // outside. Failure after the last try does not prove that no free place exists.
        if (point && CanBuildInSettlement(grid, RectPoints::Moved(area, *point))) return {true, *point};
    }
    return {false, Vector2Short(0, 0)};
}

std::optional<Vector2Short> SettlementGridService::GetRandomPoint(const SettlementGridZones& grid) {
    if (grid.empty()) return std::nullopt;
    // Zones are equally likely whatever their size, so a cell of a 10-cell zone is drawn ten times
    // as often as one of a 100-cell zone, overlaps aside.
    const BuildingZone& zone = grid[static_cast<std::size_t>(_random.Range(0, static_cast<std::int32_t>(grid.size())))];
    const RectPoints& area = zone.SettlementArea;
    // The upper bound of Range is exclusive, so the 1 added lets the last column, and below it the
    // last row, be drawn.
    const std::int32_t x = _random.Range(std::int32_t{area.xMin()}, std::int32_t{area.xMax()} + 1);
    const std::int32_t y = _random.Range(std::int32_t{area.yMin()}, std::int32_t{area.yMax()} + 1);
    return Vector2Short(x, y);
}

bool SettlementGridService::CanBuildInSettlement(const SettlementGridZones& grid, data::EObjectType buildingType,
                                                 Vector2Short position) const {
    return CanBuildInSettlement(grid, RectPoints::Moved(_buildingParametersDatabase.GetPlacementArea(buildingType),
                                                        position));
}

bool SettlementGridService::CanBuildInSettlement(const SettlementGridZones& grid, RectPoints zone) const {
    // With occupied x from 0 to 4, a zone starting at x 4 passes and one starting at x 3 fails if
    // the rows overlap too. An empty grid accepts everything.
    return std::none_of(grid.begin(), grid.end(),
                        [&zone](const BuildingZone& z) { return OverlapsInside(z.OccupiedArea, zone); });
}

}  // namespace terrarch::world::settlements::Impls
