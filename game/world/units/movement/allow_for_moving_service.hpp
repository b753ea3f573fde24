// IAllowForMovingService: whether a unit kind, or a move type, may stand on a tile, by the same rule the
// path search uses.
#pragma once

#include "engine/di/inject.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/move_type.hpp"
#include "game/data/object_type.hpp"
#include "game/data/tile_type.hpp"

namespace terrarch::data {
class IMovingLayersDatabase;
class IUnitSettingsDatabase;
}  // namespace terrarch::data
namespace terrarch::world::map {
class IMapEntityHolder;
class MapEntity;
}  // namespace terrarch::world::map
namespace terrarch::world::settlements {
class IBuildingTileService;
}

namespace terrarch::world::units {

class IAllowForMovingService {
  public:
    virtual ~IAllowForMovingService() = default;
    /// With the move type of the unit kind's settings; false off the map.
    virtual bool CanMove(data::EObjectType unitType, core::Vector2Short position) const = 0;
    /// False for MapEntity::Empty.
    virtual bool CanMove(data::EObjectType unitType, const map::MapEntity& tile) const = 0;
    virtual bool CanMove(data::EMoveType movingType, core::Vector2Short position) const = 0;
    virtual bool CanMove(data::EMoveType movingType, const map::MapEntity& tile) const = 0;
    /// The tile type at a position on the map; a position off it throws std::out_of_range.
    virtual data::ETileType GetTileType(core::Vector2Short position) const = 0;
};

/// The move type of a unit kind; a kind without unit settings throws std::invalid_argument naming `owner`.
data::EMoveType MoveTypeOf(const data::IUnitSettingsDatabase& unitSettings, data::EObjectType unitType,
                           const char* owner);

namespace Impls {

class AllowForMovingService final : public IAllowForMovingService {
  public:
    using Inject = engine::di::Inject<map::IMapEntityHolder&, settlements::IBuildingTileService&,
                                      const data::IMovingLayersDatabase&, const data::IUnitSettingsDatabase&>;
    using Contracts = engine::di::Contracts<IAllowForMovingService>;
    AllowForMovingService(map::IMapEntityHolder& mapEntityHolder,
                          settlements::IBuildingTileService& buildingTileService,
                          const data::IMovingLayersDatabase& movingLayersDatabase,
                          const data::IUnitSettingsDatabase& unitSettingsDatabase)
        : _mapEntityHolder(mapEntityHolder),
          _buildingTileService(buildingTileService),
          _movingLayersDatabase(movingLayersDatabase),
          _unitSettingsDatabase(unitSettingsDatabase) {}

    bool CanMove(data::EObjectType unitType, core::Vector2Short position) const override;
    bool CanMove(data::EObjectType unitType, const map::MapEntity& tile) const override;
    bool CanMove(data::EMoveType movingType, core::Vector2Short position) const override;
    bool CanMove(data::EMoveType movingType, const map::MapEntity& tile) const override;
    data::ETileType GetTileType(core::Vector2Short position) const override;

  private:
    map::IMapEntityHolder& _mapEntityHolder;
    settlements::IBuildingTileService& _buildingTileService;
    const data::IMovingLayersDatabase& _movingLayersDatabase;
    const data::IUnitSettingsDatabase& _unitSettingsDatabase;
};

}  // namespace Impls
}  // namespace terrarch::world::units
