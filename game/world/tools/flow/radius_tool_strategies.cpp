// The radius bases: the disc of tiles around a touched point.
#include "game/world/tools/flow/radius_tool_strategies.hpp"

#include <cmath>

#include "game/core/spatial_types.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"

namespace terrarch::world::tools {

namespace {

/// The nearest integer, halves to even, in 32 bits (so a point far off the map cannot wrap onto it).
std::int32_t RoundHalfToEven(float value) {
    // Turns a touched world point into the map tiles of a disc: the centre is rounded once (2.5 to
    // 2, 3.5 to 4 in the default rounding mode), then a square of offsets is walked and filtered
    // by squared distance and map bounds. AInRadiusToolStrategy lets the tool pick one entity from
    // the list, while ARadiusToolStrategy returns the list to its caller.
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(value)));
}

}  // namespace

void AInRadiusToolStrategy::Use(engine::scene::Vector2 worldPoint) {
    const std::int32_t cx = RoundHalfToEven(worldPoint.x);
    const std::int32_t cy = RoundHalfToEven(worldPoint.y);
    const core::RectPoints mapRect = _map.RectPoints();
    const std::int32_t radius = Radius();
    const std::int32_t sqrRadius = SqrRadius();
    auto points = core::ListPool<core::Vector2Short>::Instance().Obtain();
    for (std::int32_t x = -radius; x <= radius; ++x) {
        for (std::int32_t y = -radius; y <= radius; ++y) {
            // With Radius 2 and SqrRadius 5, offset (2, 1) stays and (2, 2) drops out. Radius
            // still bounds the walk, so a larger SqrRadius cannot reach outside the square.
            if (x * x + y * y > sqrRadius) continue;
            const core::Vector2Int tile{cx + x, cy + y};
            if (mapRect.Contains(tile)) points->emplace_back(tile.x, tile.y);
        }
    }
    ecs::generated::GameEntity* entity = FindClosestEntity(core::Vector2Short(cx, cy), points.List());
    // The list goes back to the pool before the entity is processed, so FindClosestEntity must not
    // keep a reference to it.
    points.Dispose();
    if (entity != nullptr) ProcessEntity(*entity);
}

core::IReusable<core::Vector2Short> ARadiusToolStrategy::GetPooledPointsInRadius(
    engine::scene::Vector2 worldPoint) const {
    const std::int32_t cx = RoundHalfToEven(worldPoint.x);
    const std::int32_t cy = RoundHalfToEven(worldPoint.y);
    const core::RectPoints mapRect = _mapEntityHolder.MapRect();
    const std::int32_t radius = Radius();
    const auto sqrRadius = static_cast<float>(radius) * static_cast<float>(radius);
    auto points = core::ListPool<core::Vector2Short>::Instance().Obtain();
    for (std::int32_t dy = -radius; dy <= radius; ++dy) {
        for (std::int32_t dx = -radius; dx <= radius; ++dx) {
            // Radius 0 leaves just the centre tile, and a negative radius gives an empty list.
            if (static_cast<float>(dx * dx + dy * dy) > sqrRadius) continue;
            const core::Vector2Int tile{cx + dx, cy + dy};
            if (mapRect.Contains(tile)) points->emplace_back(tile.x, tile.y);
        }
    }
    return points;
}

}  // namespace terrarch::world::tools
