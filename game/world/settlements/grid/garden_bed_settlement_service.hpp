// Garden beds: the fixed bed geometry (IGardenBedSettingsProvider) and the service that lays beds out in a
// settlement, hands out the next tile to turn into farmland, finds plantable tiles and notices ruined beds.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/core/rect_points.hpp"
#include "game/core/vector2_short.hpp"
#include "game/ecs/fields/building_zone.hpp"
#include "game/ecs/fields/garden_bed_area.hpp"
#include "game/ecs/generated/settlement_entity.hpp"
#include "game/world/map/storage/map_entity.hpp"

namespace terrarch::ecs::core {
class IRandomProvider;
}
namespace terrarch::world::map {
class IMap;
class ITileLayersService;
}

namespace terrarch::world::settlements {

class ISettlementGridService;
class ISettlementWalkwayService;

class IGardenBedSettingsProvider {
  public:
    virtual ~IGardenBedSettingsProvider() = default;
    /// The land a bed blocks and adds, relative to the bed's first cell.
    virtual const BuildingZone& GardenBedSettlementZones() const = 0;
    /// The bed's tiles relative to its anchor cell.
    virtual const core::RectPoints& GardenBedSize() const = 0;
};

class IGardenBedSettlementService {
  public:
    using Condition = std::function<bool(const map::MapEntity&)>;
    virtual ~IGardenBedSettlementService() = default;
    /// The first bed holding the cell is reopened.
    virtual void ClearSingleTile(ecs::generated::SettlementEntity& entity, core::Vector2Short position) = 0;
    /// On the map, not on a planned walkway, not burning, and of a type that may become farmland.
    virtual bool IsValidTile(ecs::generated::SettlementEntity& settlementEntity, core::Vector2Short position) = 0;
    virtual bool NeedGardenBed(ecs::generated::SettlementEntity& entity) = 0;
    /// The cell at the first open bed's index (read before the index moves on); without an open bed, lays
    /// out a new one at a random place and returns false.
    virtual bool TryGetPosition(ecs::generated::SettlementEntity& entity, core::Vector2Short& position) = 0;
    virtual bool TryGetRandomWith(ecs::generated::SettlementEntity& entity, const Condition& condition,
                                  map::MapEntity& gardenBed) = 0;
    /// Appends the beds' tiles the condition accepts; logs an error for a settlement without beds.
    virtual void GetGardenBedsWith(ecs::generated::SettlementEntity& entity, const Condition& condition,
                                   std::vector<map::MapEntity>& buffer) = 0;
    virtual void GetNotPlantedGardenBeds(ecs::generated::SettlementEntity& entity,
                                         std::vector<std::shared_ptr<GardenBedArea>>& buffer) = 0;
    virtual void GetMapEntitiesAvailableToPlanting(const GardenBedArea& gardenBedArea,
                                                   std::vector<map::MapEntity>& buffer) = 0;
    virtual int GetMapEntitiesAvailableToPlantingCount(const GardenBedArea& gardenBedArea) = 0;
    /// No tile of the bed is farmland or could become farmland.
    virtual bool IsCorrupted(ecs::generated::SettlementEntity& entity, const GardenBedArea& gardenBed) = 0;
    virtual std::shared_ptr<GardenBedArea> FindGardenBedByPoint(ecs::generated::SettlementEntity& entity,
                                                                core::Vector2Short position) = 0;
    virtual bool RemoveArea(ecs::generated::SettlementEntity& entity, const GardenBedArea& gardenBedArea) = 0;
    /// Farmland tiles over all beds; throws std::runtime_error for a settlement without beds.
    virtual int GetCount(ecs::generated::SettlementEntity& entity) = 0;
    virtual bool TryCreateGardenBed(ecs::generated::SettlementEntity& settlement, core::Vector2Short position) = 0;
    /// The saved beds a loaded settlement may keep: a bed whose zone is not the bed size or not wholly on the
    /// map is dropped with a logged error, and an index outside the zone restarts at 0, so a crafted save
    /// cannot index off the map.
    virtual std::vector<std::shared_ptr<GardenBedArea>> RestoreGardenBeds(
        const std::vector<std::shared_ptr<GardenBedArea>>& saved) const = 0;
};

namespace Impls {

class GardenBedSettingsProvider final : public IGardenBedSettingsProvider {
  public:
    using Contracts = engine::di::Contracts<IGardenBedSettingsProvider>;
    const BuildingZone& GardenBedSettlementZones() const override { return zones_; }
    const core::RectPoints& GardenBedSize() const override { return size_; }

  private:
    // The occupied area is the bed and a border of one tile, the settlement area the bed and three.
    BuildingZone zones_{core::RectPoints(-1, -1, 5, 7), core::RectPoints(-3, -3, 9, 11)};
    core::RectPoints size_{0, 0, 3, 5};
};

class GardenBedSettlementService final : public IGardenBedSettlementService {
  public:
    using Inject = engine::di::Inject<const map::IMap&, const map::IMapEntityHolder&, ISettlementWalkwayService&,
                                      ISettlementGridService&, const map::ITileLayersService&,
                                      ecs::core::IRandomProvider&, const IGardenBedSettingsProvider&>;
    using Contracts = engine::di::Contracts<IGardenBedSettlementService>;
    GardenBedSettlementService(const map::IMap& map, const map::IMapEntityHolder& mapEntityHolder,
                               ISettlementWalkwayService& walkways, ISettlementGridService& grid,
                               const map::ITileLayersService& tileLayers, ecs::core::IRandomProvider& random,
                               const IGardenBedSettingsProvider& settings)
        : _map(map),
          _mapEntityHolder(mapEntityHolder),
          _walkways(walkways),
          _grid(grid),
          _tileLayers(tileLayers),
          _random(random),
          _settings(settings) {}

    void ClearSingleTile(ecs::generated::SettlementEntity& entity, core::Vector2Short position) override;
    bool IsValidTile(ecs::generated::SettlementEntity& settlementEntity, core::Vector2Short position) override;
    bool NeedGardenBed(ecs::generated::SettlementEntity& entity) override;
    bool TryGetPosition(ecs::generated::SettlementEntity& entity, core::Vector2Short& position) override;
    bool TryGetRandomWith(ecs::generated::SettlementEntity& entity, const Condition& condition,
                          map::MapEntity& gardenBed) override;
    void GetGardenBedsWith(ecs::generated::SettlementEntity& entity, const Condition& condition,
                           std::vector<map::MapEntity>& buffer) override;
    void GetNotPlantedGardenBeds(ecs::generated::SettlementEntity& entity,
                                 std::vector<std::shared_ptr<GardenBedArea>>& buffer) override;
    void GetMapEntitiesAvailableToPlanting(const GardenBedArea& gardenBedArea,
                                           std::vector<map::MapEntity>& buffer) override;
    int GetMapEntitiesAvailableToPlantingCount(const GardenBedArea& gardenBedArea) override;
    bool IsCorrupted(ecs::generated::SettlementEntity& entity, const GardenBedArea& gardenBed) override;
    std::shared_ptr<GardenBedArea> FindGardenBedByPoint(ecs::generated::SettlementEntity& entity,
                                                        core::Vector2Short position) override;
    bool RemoveArea(ecs::generated::SettlementEntity& entity, const GardenBedArea& gardenBedArea) override;
    int GetCount(ecs::generated::SettlementEntity& entity) override;
    bool TryCreateGardenBed(ecs::generated::SettlementEntity& settlement, core::Vector2Short position) override;
    std::vector<std::shared_ptr<GardenBedArea>> RestoreGardenBeds(
        const std::vector<std::shared_ptr<GardenBedArea>>& saved) const override;

    /// Lays out a bed at a random free place of the settlement's land.
    bool TryCreateGardenBed(ecs::generated::SettlementEntity& settlement);
    void UpdateIndex(GardenBedArea& area) const;
    /// At most width × height steps, so a bed without a convertible tile cannot loop.
    void IncrementIndex(GardenBedArea& area) const;
    bool IsGardenBedCompletion(const GardenBedArea& area) const;

  private:
    bool IsGardenBedTile(const map::MapEntity& tile) const;
    bool AllowsBed(const map::MapEntity& tile) const;
    int GetCompletedGardenBedCount(const core::RectPoints& rect) const;
    bool CanBuildGardenBed(core::Vector2Short position) const;
    map::MapEntity GetEntityFromIndex(int index, const core::RectPoints& rect) const;

    // the map itself: a world being loaded has its map before the tile handles are rebuilt
    const map::IMap& _map;
    const map::IMapEntityHolder& _mapEntityHolder;
    ISettlementWalkwayService& _walkways;
    ISettlementGridService& _grid;
    const map::ITileLayersService& _tileLayers;
    ecs::core::IRandomProvider& _random;
    const IGardenBedSettingsProvider& _settings;
};

}  // namespace Impls
}  // namespace terrarch::world::settlements
