// The tile-change strategies of the acid slime and the golems: what each does to the tile it stands on.
// The first matching row of a strategy acts; lowering is one layer down, a kill is damage of MaxHealth.
#pragma once

#include "engine/di/inject.hpp"
#include "game/data/tile_type.hpp"
#include "game/world/units/life/unit_strategies.hpp"

namespace terrarch::world::map {
class IMapService;
class ITileLayersService;
class IFireService;
class IWaterService;
}  // namespace terrarch::world::map

namespace terrarch::world::units {

class IDamageService;

/// Damage of the unit's MaxHealth (its Health when it has no maximum): its health drops to 0.
void DamageToDeath(IDamageService& damageService, ecs::generated::GameEntity& entity);

/// The services the strategies share and the three actions most of them take.
class AUnitTileChangeStrategy : public IUnitTileChangeStrategy {
  protected:
    AUnitTileChangeStrategy(map::IMapService& mapService, map::ITileLayersService& tileLayersService,
                            IDamageService& damageService)
        : _mapService(mapService), _tileLayersService(tileLayersService), _damageService(damageService) {}

    /// One layer down, by the world, with the tool type 0 (Down).
    void LowerTile(const map::MapEntity& tile);
    /// The tile becomes `type`, by the world, with no tool.
    void TurnInto(const map::MapEntity& tile, data::ETileType type);
    void Kill(ecs::generated::GameEntity& entity) { DamageToDeath(_damageService, entity); }

    map::IMapService& _mapService;
    map::ITileLayersService& _tileLayersService;
    IDamageService& _damageService;
};

/// Grass or snow: lower. Water or lava: kill. Water ground: Acid.
class AcidSlimeTileChangeStrategy final : public AUnitTileChangeStrategy {
  public:
    using Inject = engine::di::Inject<map::IMapService&, map::ITileLayersService&, IDamageService&>;
    using Contracts = engine::di::Contracts<IUnitTileChangeStrategy>;
    AcidSlimeTileChangeStrategy(map::IMapService& mapService, map::ITileLayersService& tileLayersService, IDamageService& damageService)
        : AUnitTileChangeStrategy(mapService, tileLayersService, damageService) {}
    data::EObjectType Type() const override { return data::EObjectType::AcidSlime; }
    void Execute(ecs::generated::GameEntity& entity, const map::MapEntity& currentTile) override;
};

/// Grass or snow: lower. Water: kill. Water ground: Acid.
class AcidGolemTileChangeStrategy final : public AUnitTileChangeStrategy {
  public:
    using Inject = engine::di::Inject<map::IMapService&, map::ITileLayersService&, IDamageService&>;
    using Contracts = engine::di::Contracts<IUnitTileChangeStrategy>;
    AcidGolemTileChangeStrategy(map::IMapService& mapService, map::ITileLayersService& tileLayersService, IDamageService& damageService)
        : AUnitTileChangeStrategy(mapService, tileLayersService, damageService) {}
    data::EObjectType Type() const override { return data::EObjectType::GolemAcid; }
    void Execute(ecs::generated::GameEntity& entity, const map::MapEntity& currentTile) override;
};

/// Snow: lower. Hill or water ground: RedLava. Water: kill. Fire-distributing ground: set alight.
class GolemLavaTileChangeStrategy final : public AUnitTileChangeStrategy {
  public:
    using Inject =
        engine::di::Inject<map::IMapService&, map::ITileLayersService&, IDamageService&, map::IFireService&>;
    using Contracts = engine::di::Contracts<IUnitTileChangeStrategy>;
    GolemLavaTileChangeStrategy(map::IMapService& mapService, map::ITileLayersService& tileLayersService,
                                IDamageService& damageService, map::IFireService& fireService)
        : AUnitTileChangeStrategy(mapService, tileLayersService, damageService), _fireService(fireService) {}
    data::EObjectType Type() const override { return data::EObjectType::GolemLava; }
    void Execute(ecs::generated::GameEntity& entity, const map::MapEntity& currentTile) override;

  private:
    map::IFireService& _fireService;
};

/// Grass: SnowGroundPlain. Water: Ice.
class GolemSnowTileChangeStrategy final : public AUnitTileChangeStrategy {
  public:
    using Inject = engine::di::Inject<map::IMapService&, map::ITileLayersService&, IDamageService&>;
    using Contracts = engine::di::Contracts<IUnitTileChangeStrategy>;
    GolemSnowTileChangeStrategy(map::IMapService& mapService, map::ITileLayersService& tileLayersService, IDamageService& damageService)
        : AUnitTileChangeStrategy(mapService, tileLayersService, damageService) {}
    data::EObjectType Type() const override { return data::EObjectType::GolemSnow; }
    void Execute(ecs::generated::GameEntity& entity, const map::MapEntity& currentTile) override;
};

/// Water ground: place water. Grass ground: Plain. Fire-distributing ground: put the fire out.
class GolemWaterTileChangeStrategy final : public AUnitTileChangeStrategy {
  public:
    using Inject =
        engine::di::Inject<map::IMapService&, map::ITileLayersService&, IDamageService&, map::IWaterService&>;
    using Contracts = engine::di::Contracts<IUnitTileChangeStrategy>;
    GolemWaterTileChangeStrategy(map::IMapService& mapService, map::ITileLayersService& tileLayersService,
                                 IDamageService& damageService, map::IWaterService& waterService)
        : AUnitTileChangeStrategy(mapService, tileLayersService, damageService), _waterService(waterService) {}
    data::EObjectType Type() const override { return data::EObjectType::GolemWater; }
    void Execute(ecs::generated::GameEntity& entity, const map::MapEntity& currentTile) override;

  private:
    map::IWaterService& _waterService;
};

}  // namespace terrarch::world::units
