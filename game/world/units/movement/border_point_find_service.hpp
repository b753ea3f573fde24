// IBorderPointFindService: the tile from which a unit reaches an object: on the one-tile ring around a
// building's area, nearest the unit first; beside a single-tile object, on the side facing the unit.
#pragma once

#include <cstdint>

#include "engine/di/inject.hpp"
#include "game/core/rect_points.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/move_type.hpp"
#include "game/data/object_type.hpp"
#include "game/world/units/movement/move_point.hpp"

namespace terrarch::data {
class IBuildingParametersDatabase;
class IUnitSettingsDatabase;
}  // namespace terrarch::data
namespace terrarch::ecs::core {
class IRandomProvider;
}
namespace terrarch::ecs::generated {
class GameEntity;
}

namespace terrarch::world::units {

class IAllowForMovingService;

class IBorderPointFindService {
  public:
    virtual ~IBorderPointFindService() = default;
    /// The ring tile of the building area nearest to `builder`, walkable or not. `level` is not used: every
    /// level of a type has the same area.
    virtual core::Vector2Short FindBorderPoint(core::Vector2Short builder, core::Vector2Short building,
                                               data::EObjectType type, std::int32_t level) const = 0;
    /// For a building, as above with its type and MapPosition; for anything else the side tile facing the
    /// builder. No walkability test.
    virtual core::Vector2Short FindBorderPoint(core::Vector2Short builder,
                                               const ecs::generated::GameEntity& building) const = 0;
    /// The ring search for the area of `type` at `building`, from the builder's MapPosition.
    virtual MovePoint TryFindBorderPoint(const ecs::generated::GameEntity& builder, core::Vector2Short building,
                                         data::EObjectType type, std::int32_t level) const = 0;
    /// Not found, at (0, 0), when either lacks MapPosition; the ring search for a building, else the
    /// single-tile search around the target's MapPosition.
    virtual MovePoint TryFindBorderPoint(const ecs::generated::GameEntity& builder,
                                         const ecs::generated::GameEntity& building) const = 0;
    virtual MovePoint TryFindBorderPointForSingleTileObject(const ecs::generated::GameEntity& builder,
                                                            core::Vector2Short target) const = 0;
};

/// The tile beside `target` on the side of `builder`: left or right of it when the approach is horizontal
/// (d.y = 0, or |d.y / d.x| < 2 in integer division, d = target − builder), else below or above it;
/// `target` itself when the two are equal.
core::Vector2Short SideTile(core::Vector2Short builder, core::Vector2Short target);

namespace Impls {

class BorderPointFindService final : public IBorderPointFindService {
  public:
    using Inject = engine::di::Inject<const data::IBuildingParametersDatabase&, const ecs::core::IRandomProvider&,
                                      const data::IUnitSettingsDatabase&, const IAllowForMovingService&>;
    using Contracts = engine::di::Contracts<IBorderPointFindService>;
    BorderPointFindService(const data::IBuildingParametersDatabase& buildingParametersDatabase,
                           const ecs::core::IRandomProvider& randomProvider,
                           const data::IUnitSettingsDatabase& unitSettingsDatabase,
                           const IAllowForMovingService& allowForMovingService)
        : _buildingParametersDatabase(buildingParametersDatabase),
          _randomProvider(randomProvider),
          _unitSettingsDatabase(unitSettingsDatabase),
          _allowForMovingService(allowForMovingService) {}

    core::Vector2Short FindBorderPoint(core::Vector2Short builder, core::Vector2Short building,
                                       data::EObjectType type, std::int32_t level) const override;
    core::Vector2Short FindBorderPoint(core::Vector2Short builder,
                                       const ecs::generated::GameEntity& building) const override;
    MovePoint TryFindBorderPoint(const ecs::generated::GameEntity& builder, core::Vector2Short building,
                                 data::EObjectType type, std::int32_t level) const override;
    MovePoint TryFindBorderPoint(const ecs::generated::GameEntity& builder,
                                 const ecs::generated::GameEntity& building) const override;
    MovePoint TryFindBorderPointForSingleTileObject(const ecs::generated::GameEntity& builder,
                                                    core::Vector2Short target) const override;

  private:
    core::RectPoints Area(core::Vector2Short building, data::EObjectType type) const;
    MovePoint RingSearch(core::RectPoints area, core::Vector2Short builder, data::EMoveType moveType) const;
    MovePoint SingleTileSearch(core::Vector2Short builder, core::Vector2Short target,
                               data::EMoveType moveType) const;
    data::EMoveType MoveTypeOfBuilder(const ecs::generated::GameEntity& builder) const;

    const data::IBuildingParametersDatabase& _buildingParametersDatabase;
    const ecs::core::IRandomProvider& _randomProvider;
    const data::IUnitSettingsDatabase& _unitSettingsDatabase;
    const IAllowForMovingService& _allowForMovingService;
};

}  // namespace Impls
}  // namespace terrarch::world::units
