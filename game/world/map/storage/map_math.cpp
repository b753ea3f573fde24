// Brush shapes over the map, rectangle clipping and nearest-tile searches.
#include "game/world/map/storage/map_math.hpp"

#include <cstdlib>
#include <limits>

#include "engine/app/log.hpp"

namespace terrarch::world::map::Impls {

using core::RectPoints;
using core::Vector2Short;

// Turns brushes into lists of map tiles and picks the nearest tile out of such lists. The
// GetTilePositions overloads funnel into the one with two rectangles: a name becomes a brush, a
// point becomes the brush's world rectangle, and that is clipped to the map before its cells are
// walked. The rotating variant follows the same path and adds a lookup through
// RotateAroundArrayCenter. Results are appended to the caller's vector, which is not cleared
// first.
void MapMath::GetTilePositions(core::Vector2 position, const data::Brush& brush,
                               std::vector<Vector2Short>& tilePositions) const {
    GetTilePositions(Vector2Short::RoundToInt(position), brush, tilePositions);
}

void MapMath::GetTilePositions(Vector2Short worldPoint, const data::Brush& brush,
                               std::vector<Vector2Short>& tilePositions) const {
    const RectPoints worldRect = brushService_.GetBrushWorldRect(worldPoint, brush);
    GetTilePositions(worldRect, GetExecutionRect(worldRect), brush, tilePositions);
}

void MapMath::GetTilePositions(core::Vector2 position, std::string_view name, std::int32_t size,
                               std::vector<Vector2Short>& tilePositions) const {
    GetTilePositions(position, brushDatabase_.GetBrush(name, size), tilePositions);
}

void MapMath::GetTilePositions(RectPoints brushWorldRect, RectPoints executionRect, const data::Brush& brush,
                               std::vector<Vector2Short>& tilePositions) const {
    if (executionRect.IsEmpty()) return;
    // Cells count from the corner of the whole brush, not of the clipped part, so a brush cut by
    // the map's edge keeps its shape: with the brush corner at (-1, -1), tile (0, 0) reads cell
    // (1, 1).
    const Vector2Short m = brushWorldRect.min();
    for (std::int32_t y = executionRect.y; y <= executionRect.yMax(); ++y)
        for (std::int32_t x = executionRect.x; x <= executionRect.xMax(); ++x)
            if (brush.IsFilled(x - m.x, y - m.y)) tilePositions.emplace_back(x, y);
}

bool MapMath::InsideMapRect(RectPoints worldRect) const {
    return mapEntityHolder_.MapRect().Contains(worldRect);
}

RectPoints MapMath::GetExecutionRect(RectPoints worldRect) const {
    return RectPoints::IntersectUnsafe(mapEntityHolder_.MapRect(), worldRect);
}

MapEntity MapMath::FindClosest(Vector2Short position, std::span<const Vector2Short> positions,
                               const TileFilter& filter) const {
    MapEntity best = MapEntity::Empty;
    std::int32_t bestDistance = std::numeric_limits<std::int32_t>::max();
    for (const Vector2Short p : positions) {
        const MapEntity tile = mapEntityHolder_.GetEntityOrEmpty(p);
        // Empty is dropped before the filter runs, since reading tile data through it would follow
        // a null map. The filter must be set here: calling an empty std::function throws
        // std::bad_function_call.
        if (tile == MapEntity::Empty || !filter(tile)) continue;
        const std::int32_t d = (position - p).sqrMagnitude();
        // The strict comparison keeps the earlier of two equals: from (5, 5), tiles (7, 5) and (5,
        // 3) both give 4, so the first listed wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = tile;
        }
    }
    return best;
}

MapEntity MapMath::FindClosest(Vector2Short position, std::string_view brushName, std::int32_t brushSize,
                               const TileFilter& filter) const {
    auto list = core::ListPool<Vector2Short>::Instance().Obtain();
    GetTilePositions(static_cast<core::Vector2>(position), brushName, brushSize, list.List());
    return FindClosest(position, std::span<const Vector2Short>(list.List()), filter);
}

MapEntity MapMath::FindClosest(Vector2Short position, std::span<const MapEntity> tiles,
                               const TileFilter& filter) const {
    MapEntity best = MapEntity::Empty;
    std::int32_t bestDistance = std::numeric_limits<std::int32_t>::max();
    for (const MapEntity& tile : tiles) {
        // An empty filter passes every tile, which the overload without a filter relies on.
        // Handles are not compared with Empty, so the span should hold real tiles only.
        if (filter && !filter(tile)) continue;
        const std::int32_t d = (position - tile.TilePosition()).sqrMagnitude();
        if (d < bestDistance) {
            bestDistance = d;
            best = tile;
        }
    }
    return best;
}

MapEntity MapMath::FindClosest(Vector2Short position, std::span<const MapEntity> tiles) const {
    return FindClosest(position, tiles, TileFilter());
}

void MapMath::GetTilePositionsWithRotate(Vector2Short worldPoint, const data::Brush& brush,
                                         std::vector<Vector2Short>& tilePositions,
                                         std::int32_t rotationSteps) const {
    const RectPoints worldRect = brushService_.GetBrushWorldRect(worldPoint, brush);
    GetTilePositionsWithRotate(worldRect, GetExecutionRect(worldRect), brush, tilePositions, rotationSteps);
}

void MapMath::GetTilePositionsWithRotate(RectPoints brushWorldRect, RectPoints executionRect,
                                         const data::Brush& brush, std::vector<Vector2Short>& tilePositions,
                                         std::int32_t rotationSteps) const {
    if (executionRect.IsEmpty()) return;
    // 6 gives 2, while -1 and 1 both give 1. Taking the remainder first keeps abs away from
    // INT32_MIN, whose positive value does not fit.
    const std::int32_t s = std::abs(rotationSteps % 4);
    engine::app::Log::Info("[{}] {}", "MapMath", s);
    const Vector2Short m = brushWorldRect.min();
    for (std::int32_t y = executionRect.y; y <= executionRect.yMax(); ++y) {
        for (std::int32_t x = executionRect.x; x <= executionRect.xMax(); ++x) {
            // The loop walks the target tiles and looks back to the brush cell that lands on each,
            // so the output stays in row order.
            const Vector2Short p =
                RotateAroundArrayCenter(executionRect.min(), executionRect.max(), {x, y}, s);
            if (brush.IsFilled(p.x - m.x, p.y - m.y)) tilePositions.emplace_back(x, y);
        }
    }
}

Vector2Short MapMath::RotateAroundArrayCenter(Vector2Short min, Vector2Short max, Vector2Short position,
                                              std::int32_t steps) {
    // Between (2, 3) and (6, 7), position (3, 3) has offset (1, 0): step 1 gives (5, 3), step 2
    // (5, 7), step 3 (3, 7). Each case undoes itself when repeated, so the reverse lookup needs no
    // inverse.
    const Vector2Short d = position - min;
    switch (steps) {
        case 1:
            return {max.x - d.x, min.y + d.y};
        case 2:
            return {max.x - d.x, max.y - d.y};
        case 3:
            return {min.x + d.x, max.y - d.y};
        default:
            return position;
    }
}

}  // namespace terrarch::world::map::Impls
