// IMoveService: a random walkable tile for an idle unit, near it or at a random distance, from a few
// seeded candidates; it gives up quietly when none fits.
#pragma once

#include <cstdint>
#include <span>

#include "engine/di/inject.hpp"
#include "game/core/rect_points.hpp"
#include "game/core/spatial_types.hpp"
#include "game/data/tile_type.hpp"
#include "game/world/units/movement/move_point.hpp"

namespace terrarch::data {
class IMovingLayersDatabase;
class IUnitSettingsDatabase;
}  // namespace terrarch::data
namespace terrarch::ecs::core {
class IRandomProvider;
}
namespace terrarch::ecs::generated {
class GameEntity;
}
namespace terrarch::world::map {
class IMap;
}
namespace terrarch::world::settlements {
class IBuildingTileService;
}

namespace terrarch::world::units {

class IMoveService {
  public:
    virtual ~IMoveService() = default;
    /// A walkable tile whose offsets from the unit's tile are each in [−radius, radius − 1]; not found at
    /// (0, 0) after 10 candidates. The unit needs MapPosition and an ObjectType with unit settings.
    virtual MovePoint TryFindPointForWander(const ecs::generated::GameEntity& entity, std::int32_t radius) = 0;
    /// A walkable tile p + (fx × d, fy × d), fx and fy in [−1, 1), d in [minDistance, maxDistance).
    virtual MovePoint TryFindPointForWander(const ecs::generated::GameEntity& entity, std::int32_t minDistance,
                                            std::int32_t maxDistance) = 0;
};

/// What both wander jobs share. `_possibleMoveByTile` is the complement of the move type's
/// notAllowedForMove (data::MovingLayersVo::AllowForMove): bit t set means tile type t may be entered.
struct FindRandomPointJobBase {
    std::uint32_t _seed = 0;
    std::int32_t _iterations = 10;  // candidates tried
    core::RectPoints _mapRect;
    std::span<const data::ETileType> _mapTileTypes;
    std::span<const std::int64_t> _buildingLayerMask;  // a shorter table reads as 0
    core::Int2 _position;  // the unit's tile
    std::int64_t _possibleMoveByTile = 0;
    std::int64_t _allowException = 0;
    std::int64_t _denyException = 0;

    /// On the map and enterable: PathUtils::AllowForMove with the forbidden mask given as its complement.
    bool Accepts(core::Int2 candidate) const;
};

struct FindRandomPointByRadiusJob : FindRandomPointJobBase {
    std::int32_t _radius = 0;
    /// x then y drawn in [p − radius, p + radius) on every try; the first accepted candidate.
    MovePoint Execute() const;
};

struct FindRandomPointByRangeJob : FindRandomPointJobBase {
    std::int32_t _minDistance = 0;
    std::int32_t _maxDistance = 0;
    /// fx, fy, then d on every try; the products truncated in 32-bit floats. The candidate lies in a square
    /// around p, so it may be nearer than minDistance.
    MovePoint Execute() const;
};

namespace Impls {

class MoveService final : public IMoveService {
  public:
    using Inject = engine::di::Inject<map::IMap&, settlements::IBuildingTileService&,
                                      const data::IUnitSettingsDatabase&, const data::IMovingLayersDatabase&,
                                      const ecs::core::IRandomProvider&>;
    using Contracts = engine::di::Contracts<IMoveService>;
    MoveService(map::IMap& map, settlements::IBuildingTileService& buildingTileService,
                const data::IUnitSettingsDatabase& unitSettingsDatabase,
                const data::IMovingLayersDatabase& movingLayersDatabase,
                const ecs::core::IRandomProvider& randomProvider)
        : _map(map),
          _buildingTileService(buildingTileService),
          _unitSettingsDatabase(unitSettingsDatabase),
          _movingLayersDatabase(movingLayersDatabase),
          _randomProvider(randomProvider) {}

    MovePoint TryFindPointForWander(const ecs::generated::GameEntity& entity, std::int32_t radius) override;
    MovePoint TryFindPointForWander(const ecs::generated::GameEntity& entity, std::int32_t minDistance,
                                    std::int32_t maxDistance) override;

  private:
    void Fill(const ecs::generated::GameEntity& entity, FindRandomPointJobBase& job) const;

    map::IMap& _map;
    settlements::IBuildingTileService& _buildingTileService;
    const data::IUnitSettingsDatabase& _unitSettingsDatabase;
    const data::IMovingLayersDatabase& _movingLayersDatabase;
    const ecs::core::IRandomProvider& _randomProvider;
};

}  // namespace Impls
}  // namespace terrarch::world::units
