// Wander points: seeded candidates around the unit, tested by the walkability rule.
#include "game/world/units/movement/move_service.hpp"

#include "game/data/moving_layers.hpp"
#include "game/data/unit_settings.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/generated/game_entity.hpp"
#include "game/world/map/storage/grid_random.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/settlements/contracts/building_tile_service.hpp"
#include "game/world/units/movement/allow_for_moving_service.hpp"
#include "game/world/units/movement/path_utils.hpp"

namespace terrarch::world::units {

// Finds a random tile that a wandering unit may enter. Each TryFindPointForWander call builds a
// job, lets Fill load the seed, the map tables and the masks of the unit's move type, adds its own
// distances and runs Execute. Execute draws candidates until Accepts takes one or the tries run
// out. The job views the tile and building tables through spans, so it is meant to run at once,
// before those tables change.
bool FindRandomPointJobBase::Accepts(core::Int2 c) const {
    // Must come before the index is computed: on a map 100 wide, (-1, 1) would give 99, a valid
    // index that belongs to another tile.
    if (!_mapRect.Contains(c)) return false;
    const auto index = static_cast<std::size_t>(c.x + c.y * static_cast<std::int64_t>(_mapRect.width));
    if (index >= _mapTileTypes.size()) return false;
    const std::int64_t mask = index < _buildingLayerMask.size() ? _buildingLayerMask[index] : 0;
    return PathUtils::AllowForMove(_mapTileTypes[index], ~_possibleMoveByTile, _allowException, _denyException,
                                   mask);
}

MovePoint FindRandomPointByRadiusJob::Execute() const {
    map::XorShift32 random(_seed);
    for (std::int32_t i = 0; i < _iterations; ++i) {
        // The upper bound is exclusive: for x = 10 and radius 3 the draw gives 7 to 12. The unit's
        // own tile can be drawn too.
        const std::int32_t x = random.NextInt(_position.x - _radius, _position.x + _radius);
        const std::int32_t y = random.NextInt(_position.y - _radius, _position.y + _radius);
        if (Accepts({x, y})) return {true, core::Vector2Short(x, y)};
    }
    return {};
}

MovePoint FindRandomPointByRangeJob::Execute() const {
    map::XorShift32 random(_seed);
    for (std::int32_t i = 0; i < _iterations; ++i) {
        // The order of the three draws is part of the result: swapping them gives other points for
        // the same seed.
        const float fx = random.NextFloatSigned();
        const float fy = random.NextFloatSigned();
        const std::int32_t d = random.NextInt(_minDistance, _maxDistance);
        const float ox = fx * static_cast<float>(d);
        const float oy = fy * static_cast<float>(d);
        // The cast cuts towards zero, which pulls the candidate towards the unit: fx = -0.35 and d
        // = 8 give -2.8, so x goes from 10 to 8.
        const std::int32_t x = _position.x + static_cast<std::int32_t>(ox);
        const std::int32_t y = _position.y + static_cast<std::int32_t>(oy);
        if (Accepts({x, y})) return {true, core::Vector2Short(x, y)};
    }
    return {};
}

namespace Impls {

void MoveService::Fill(const ecs::generated::GameEntity& entity, FindRandomPointJobBase& job) const {
    const core::Vector2Short p = entity.MapPosition().Value;
    const data::MovingLayersVo& layers =
        _movingLayersDatabase.Get(MoveTypeOf(_unitSettingsDatabase, entity.ObjectType().Value, "MoveService"));
    // One draw per search; all candidates then come from the job's own generator, so their number
    // does not affect the shared provider.
    job._seed = static_cast<std::uint32_t>(_randomProvider.Range(2147483647));
    job._mapRect = _map.RectPoints();
    job._mapTileTypes = _map.TileTypes().ValueArray();
    job._buildingLayerMask = _buildingTileService.BuildingLayerMasks();
    job._position = p;
    job._possibleMoveByTile = layers.AllowForMove();
    job._allowException = layers.allowException;
    job._denyException = layers.denyException;
}

MovePoint MoveService::TryFindPointForWander(const ecs::generated::GameEntity& entity, std::int32_t radius) {
    FindRandomPointByRadiusJob job;
    Fill(entity, job);
    // Fill sets only the shared fields; the radius has to be set before Execute or it stays 0.
    job._radius = radius;
    return job.Execute();
}

MovePoint MoveService::TryFindPointForWander(const ecs::generated::GameEntity& entity, std::int32_t minDistance,
                                             std::int32_t maxDistance) {
    FindRandomPointByRangeJob job;
    Fill(entity, job);
    job._minDistance = minDistance;
    job._maxDistance = maxDistance;
    return job.Execute();
}

}  // namespace Impls
}  // namespace terrarch::world::units
