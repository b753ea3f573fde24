// The building find-place strategies.
#include "game/world/settlements/buildings/building_find_place_strategies.hpp"

#include "game/core/list_pool.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/settlements/buildings/building_placement.hpp"

namespace terrarch::world::settlements {

using core::RectPoints;
using core::Vector2Short;
using data::EObjectType;

// Searches for a spot for a new building and answers nullopt when the search fails, so the caller
// must expect no result. Two strategies draw random points and test each with the placement
// service, giving up after kAttempts. The shipyard strategy instead classifies a window of tiles
// as water or land, counts the water beside each land cell and walks rows, then columns, looking
// for straight shore. Its scratch arrays are overwritten by each search that gets as far as
// reading tiles.
std::optional<Vector2Short> DefaultBuildingFindPlaceStrategy::TryFind(ecs::generated::SettlementEntity& settlement,
                                                                      EObjectType buildingType) {
    if (!settlement.HasGrid() || !settlement.Grid().Value) return std::nullopt;
    const SettlementGridZones& grid = *settlement.Grid().Value;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // A draw without a point uses up an attempt just like a point that is refused, so fewer
        // than five positions may really be tested.
        const GridPoint point = _settlementGridService.TryGetRandomPointForBuilding(grid, buildingType);
        if (point.ok && _placementService.CanPlaceDefault(buildingType, point.position)) return point.position;
    }
    return std::nullopt;
}

std::optional<Vector2Short> EmptySettlementBuildingFindPlaceStrategy::TryFind(EObjectType buildingType,
                                                                              Vector2Short builderPosition) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Vector2Short point = _buildingPlacementService.GetRandomBuildingPosition(builderPosition);
        if (_buildingPlacementService.CanPlaceDefault(buildingType, point)) return point;
    }
    return std::nullopt;
}

std::optional<Vector2Short> ShipyardFindPlaceStrategy::CanPlace(const SettlementGridZones& grid, Vector2Short position,
                                                                const std::array<Vector2Short, 2>& shifts) {
    // The order of the shifts is the order of preference: for position (10, 10) and
    // HorizontalShifts, (9, 7) is tried before (9, 10). The shifted point is returned, not the
    // position passed in.
    for (const Vector2Short shift : shifts) {
        const Vector2Short q = position + shift;
        if (_placementService.CanPlaceDefault(EObjectType::Shipyard, q) &&
            _settlementGridService.CanBuildInSettlement(grid, EObjectType::Shipyard, q))
            return q;
    }
    return std::nullopt;
}

std::optional<Vector2Short> ShipyardFindPlaceStrategy::TryFind(ecs::generated::SettlementEntity& settlement) {
    constexpr int N = WATER_SEARCHING_SIZE;
    if (!settlement.HasGrid() || !settlement.Grid().Value) return std::nullopt;
    const SettlementGridZones& grid = *settlement.Grid().Value;
    const std::optional<Vector2Short> p = _settlementGridService.GetRandomPoint(grid);
    if (!p) return std::nullopt;
    // Puts the random point near the middle: for (20, 20) the window starts at (14, 14) and covers
    // 14 to 25 on both axes.
    const Vector2Short origin = *p - Vector2Short(N / 2, N / 2);
    const RectPoints window(origin, Vector2Short(N, N));
    const RectPoints map = _map.RectPoints();
    // A window that sticks out of the map is given up, not clipped, since the index arithmetic
    // below needs full rows of N cells.
    if (window.xMin() < map.xMin() || window.xMax() > map.xMax() || window.yMin() < map.yMin() ||
        window.yMax() > map.yMax())
        return std::nullopt;

    auto tiles = core::ListPool<map::MapEntity>::Instance().Obtain();
    _mapEntityHolder.GetEntitiesByRect(window, tiles.List());
    // The loop reads exactly kCells entries, so a shorter list would be read past its end. Entry i
    // is taken as cell (i % N, i / N), which relies on the tiles arriving row by row.
    if (tiles->size() != static_cast<std::size_t>(kCells)) return std::nullopt;
    bool anyWater = false;
    for (int i = 0; i < kCells; ++i) {
        const data::ETileType type = (*tiles)[static_cast<std::size_t>(i)].TileType();
        // -1 stays on cells that are not land, so they can never equal the 1 the scans look for
        // and they break a run.
        _waterNeighboursArray[i] = -1;
        _isWaterArray[i] = _tileLayersService.IsWaterLayer(type);
        _isLandArray[i] = !_isWaterArray[i] && _tileLayersService.IsLandLayer(type);
        anyWater = anyWater || _isWaterArray[i];
    }
    if (!anyWater) return std::nullopt;
    for (int j = 0; j < kCells; ++j) {
        if (!_isLandArray[j]) continue;
        const int column = j % N;
        const int row = j / N;
        int count = 0;
        // Without the column test, cell 12 (column 0, row 1) would count cell 11, the far end of
        // the row before. The row tests keep the index inside the array. Diagonal water does not
        // count.
        if (column > 0 && _isWaterArray[j - 1]) ++count;
        if (column < N - 1 && _isWaterArray[j + 1]) ++count;
        if (row > 0 && _isWaterArray[j - N]) ++count;
        if (row < N - 1 && _isWaterArray[j + N]) ++count;
        _waterNeighboursArray[j] = count;
    }
    // rows and columns 0, 10 and 11 are never candidates: the shifted shipyard must stay in the window
    for (int y = 1; y <= 9; ++y) {
        int run = 0;
        for (int x = 1; x <= 9; ++x) {
            // A run longer than three gives several tries: shore at x = 2 to 6 is tried at 4, 5
            // and 6. Land with no water or two water sides resets the run, so corners interrupt
            // it.
            run = _waterNeighboursArray[x + N * y] == 1 ? run + 1 : 0;
            if (run < 3) continue;
            if (auto found = CanPlace(grid, origin + Vector2Short(x, y), HorizontalShifts)) return found;
        }
    }
    // Columns are scanned only when no row gave a place, so a shore along x wins over one along y.
    for (int x = 1; x <= 9; ++x) {
        int run = 0;
        for (int y = 1; y <= 9; ++y) {
            run = _waterNeighboursArray[x + N * y] == 1 ? run + 1 : 0;
            if (run < 3) continue;
            if (auto found = CanPlace(grid, origin + Vector2Short(x, y), VerticalShifts)) return found;
        }
    }
    return std::nullopt;
}

}  // namespace terrarch::world::settlements
