// Where a settlement puts a new building: a random free point of its land (default), a random point near
// the builder (a settlement without land yet), and a straight stretch of shore for the shipyard.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/di/inject.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/object_type.hpp"
#include "game/world/settlements/grid/settlement_grid_service.hpp"

namespace terrarch::ecs::generated {
class SettlementEntity;
}
namespace terrarch::world::map {
class IMap;
class IMapEntityHolder;
class ITileLayersService;
}  // namespace terrarch::world::map

namespace terrarch::world::settlements {

class IBuildingPlacementService;

/// A strategy chosen by building type; the default and empty-settlement ones are called by their class.
class IBuildingFindPlaceStrategy {
  public:
    virtual ~IBuildingFindPlaceStrategy() = default;
    virtual data::EObjectType Type() const = 0;
    virtual std::optional<core::Vector2Short> TryFind(ecs::generated::SettlementEntity& settlement) = 0;
};

class DefaultBuildingFindPlaceStrategy {
  public:
    static constexpr int kAttempts = 5;
    using Inject = engine::di::Inject<ISettlementGridService&, IBuildingPlacementService&>;
    DefaultBuildingFindPlaceStrategy(ISettlementGridService& settlementGridService,
                                     IBuildingPlacementService& placementService)
        : _settlementGridService(settlementGridService), _placementService(placementService) {}
    /// A random point of the settlement's land clear of its occupied land, where the building may stand;
    /// none after 5 attempts or without a grid.
    std::optional<core::Vector2Short> TryFind(ecs::generated::SettlementEntity& settlement,
                                              data::EObjectType buildingType);

  private:
    ISettlementGridService& _settlementGridService;
    IBuildingPlacementService& _placementService;
};

class EmptySettlementBuildingFindPlaceStrategy {
  public:
    static constexpr int kAttempts = 5;
    using Inject = engine::di::Inject<IBuildingPlacementService&>;
    explicit EmptySettlementBuildingFindPlaceStrategy(IBuildingPlacementService& buildingPlacementService)
        : _buildingPlacementService(buildingPlacementService) {}
    /// A random point near the builder where the building may stand; none after 5 attempts.
    std::optional<core::Vector2Short> TryFind(data::EObjectType buildingType, core::Vector2Short builderPosition);

  private:
    IBuildingPlacementService& _buildingPlacementService;
};

/// Scans a 12 x 12 window around a random point of the settlement for three shore cells in a row (each
/// touching exactly one water cell) and tries the shipyard beside the third. Not reentrant: its scratch
/// arrays are made once.
class ShipyardFindPlaceStrategy final : public IBuildingFindPlaceStrategy {
  public:
    static constexpr int WATER_SEARCHING_SIZE = 12;
    static constexpr int kCells = WATER_SEARCHING_SIZE * WATER_SEARCHING_SIZE;
    static constexpr std::array<core::Vector2Short, 2> HorizontalShifts{core::Vector2Short(-1, -3),
                                                                         core::Vector2Short(-1, 0)};
    static constexpr std::array<core::Vector2Short, 2> VerticalShifts{core::Vector2Short(-1, -1),
                                                                       core::Vector2Short(1, -2)};
    using Inject = engine::di::Inject<ISettlementGridService&, map::IMapEntityHolder&, map::ITileLayersService&,
                                      IBuildingPlacementService&, map::IMap&>;
    using Contracts = engine::di::Contracts<IBuildingFindPlaceStrategy>;
    ShipyardFindPlaceStrategy(ISettlementGridService& settlementGridService, map::IMapEntityHolder& mapEntityHolder,
                              map::ITileLayersService& tileLayersService, IBuildingPlacementService& placementService,
                              map::IMap& map)
        : _settlementGridService(settlementGridService),
          _mapEntityHolder(mapEntityHolder),
          _tileLayersService(tileLayersService),
          _placementService(placementService),
          _map(map) {}

    data::EObjectType Type() const override { return data::EObjectType::Shipyard; }
    std::optional<core::Vector2Short> TryFind(ecs::generated::SettlementEntity& settlement) override;

  private:
    /// The first shift at which the shipyard may stand and keeps clear of the occupied land.
    std::optional<core::Vector2Short> CanPlace(const SettlementGridZones& grid, core::Vector2Short position,
                                               const std::array<core::Vector2Short, 2>& shifts);

    ISettlementGridService& _settlementGridService;
    map::IMapEntityHolder& _mapEntityHolder;
    map::ITileLayersService& _tileLayersService;
    IBuildingPlacementService& _placementService;
    map::IMap& _map;
    // cell (x, y) of the window is entry x + 12 y
    std::array<bool, kCells> _isLandArray{};
    std::array<bool, kCells> _isWaterArray{};
    std::array<std::int32_t, kCells> _waterNeighboursArray{};
};

}  // namespace terrarch::world::settlements
