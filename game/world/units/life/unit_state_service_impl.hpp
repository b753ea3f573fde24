// UnitStateService: a unit on a tile it cannot stand on dies; otherwise its type's tile-change strategies
// act, water puts out its fire and lava sets it burning.
#pragma once

#include <vector>

#include "engine/di/inject.hpp"
#include "game/world/units/contracts/unit_state_service.hpp"

namespace terrarch::world::map {
class IMapEntityHolder;
class ITileLayersService;
class ILavaBurningService;
}  // namespace terrarch::world::map

namespace terrarch::world::units {

class IEffectService;
class IAllowForMovingService;
class IDamageService;
class IUnitTileChangeStrategy;

namespace Impls {

class UnitStateService final : public IUnitStateService {
  public:
    using Inject = engine::di::Inject<map::IMapEntityHolder&, IEffectService&, map::ITileLayersService&,
                                      map::ILavaBurningService&, IAllowForMovingService&, IDamageService&,
                                      std::vector<IUnitTileChangeStrategy*>>;
    using Contracts = engine::di::Contracts<IUnitStateService>;
    UnitStateService(map::IMapEntityHolder& mapEntityHolder, IEffectService& effectService,
                     map::ITileLayersService& tileLayersService, map::ILavaBurningService& lavaBurningService,
                     IAllowForMovingService& allowForMovingService, IDamageService& damageService,
                     std::vector<IUnitTileChangeStrategy*> unitTileChangeStrategies)
        : _mapEntityHolder(mapEntityHolder),
          _effectService(effectService),
          _tileLayersService(tileLayersService),
          _lavaBurningService(lavaBurningService),
          _allowForMovingService(allowForMovingService),
          _damageService(damageService),
          _unitTileChangeStrategies(std::move(unitTileChangeStrategies)) {}

    /// Nothing for a dead unit. A tile the unit's kind cannot stand on (off the map too) kills it and
    /// nothing more happens; otherwise every tile-change strategy of its type runs, in list order, then the
    /// tile as it is now decides: water removes Burning, lava burns the unit.
    void TileChange(ecs::generated::GameEntity& entity, core::Vector2Short tilePosition) override;

  private:
    map::IMapEntityHolder& _mapEntityHolder;
    IEffectService& _effectService;
    map::ITileLayersService& _tileLayersService;
    map::ILavaBurningService& _lavaBurningService;
    IAllowForMovingService& _allowForMovingService;
    IDamageService& _damageService;
    std::vector<IUnitTileChangeStrategy*> _unitTileChangeStrategies;
};

}  // namespace Impls
}  // namespace terrarch::world::units
