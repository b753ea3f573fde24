// Where a new building may stand and its creation there: the placement builder (a composable tile
// filter), the building placement service and the command system that creates requested buildings.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/di/inject.hpp"
#include "game/core/rect_points.hpp"
#include "game/core/vector2_short.hpp"
#include "game/data/brush.hpp"
#include "game/data/object_type.hpp"
#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/world/map/storage/map_math.hpp"

namespace terrarch::ecs::core {
class IGameUtils;
class IRandomProvider;
class ISettlementUtils;
}  // namespace terrarch::ecs::core
namespace terrarch::ecs::generated {
class GameEntity;
}
namespace terrarch::data {
class IBuildingParametersDatabase;
}
namespace terrarch::world::map {
class IPlacedOnTileService;
class IPlacementService;
class ITileLayersService;
}  // namespace terrarch::world::map

namespace terrarch::world::settlements {

class IBuildingService;
class IDestroyingVisualizeService;

/// A chain of tile tests for one building type, run in the order they were added; the first refusal ends
/// the test. Made by its Factory; a filter it hands out reads the chain when it runs, so it sees tests
/// added later, and must not outlive the builder.
class PlacementBuilder {
  public:
    using Predicate = std::function<bool(const map::MapEntity& tile, data::EObjectType type)>;

    class Factory {
      public:
        using Inject = engine::di::Inject<map::ITileLayersService&, ecs::core::IGameUtils&>;
        Factory(map::ITileLayersService& tileLayersService, ecs::core::IGameUtils& gameUtils)
            : _tileLayersService(tileLayersService), _gameUtils(gameUtils) {}
        /// A new builder whose chain accepts everything.
        std::unique_ptr<PlacementBuilder> Create() const;

      private:
        map::ITileLayersService& _tileLayersService;
        ecs::core::IGameUtils& _gameUtils;
    };

    PlacementBuilder(map::ITileLayersService& tileLayersService, ecs::core::IGameUtils& gameUtils)
        : _tileLayersService(tileLayersService), _gameUtils(gameUtils) {}
    PlacementBuilder(const PlacementBuilder&) = delete;
    PlacementBuilder& operator=(const PlacementBuilder&) = delete;

    /// The tile rules allow the type on the tile.
    PlacementBuilder& IsSuitable();
    /// Nothing is placed on the tile.
    PlacementBuilder& IsFree();
    /// Nothing is placed on the tile, or what its uid names is gone or is a plant.
    PlacementBuilder& IsFreeWithPlantIgnore();
    /// Appends `predicate` to the chain.
    PlacementBuilder& ConcatFilter(Predicate predicate);
    /// The chain for `type`, evaluated when the filter runs.
    map::TileFilter GetFilter(data::EObjectType type) const;
    /// Accepts every tile: the chain of a new builder.
    static bool DefaultFilter(const map::MapEntity&, data::EObjectType) { return true; }

  private:
    bool Evaluate(const map::MapEntity& tile, data::EObjectType type) const;

    map::ITileLayersService& _tileLayersService;
    ecs::core::IGameUtils& _gameUtils;
    std::vector<Predicate> _defaultFilter;  // empty: DefaultFilter
};

class IBuildingPlacementService {
  public:
    virtual ~IBuildingPlacementService() = default;
    /// A building on the footprint at `tilePosition`, clearing what stood there; none when the footprint
    /// leaves the map or the tile rules refuse it.
    virtual ecs::generated::GameEntity* TryCreateBuilding(data::EObjectType buildingType, core::Vector2Short tilePosition,
                                                          bool isCompleted, std::int32_t level) = 0;
    /// A random map tile of the 7 x 7 brush around the builder.
    virtual core::Vector2Short GetRandomBuildingPosition(core::Vector2Short builderPosition) = 0;
    /// The type's footprint moved to the position (the level plays no part).
    virtual core::RectPoints GetRect(core::Vector2Short tilePosition, data::EObjectType buildingType,
                                     std::int32_t level) const = 0;
    /// The footprint inside the map, every tile suitable and free, plants not counting.
    virtual bool CanPlaceDefault(data::EObjectType type, core::Vector2Short position) = 0;
    /// The same with the caller's builder.
    virtual bool CanPlace(const PlacementBuilder& builder, data::EObjectType type, core::Vector2Short position) = 0;
};

namespace Impls {

class BuildingPlacementService final : public IBuildingPlacementService {
  public:
    using Inject = engine::di::Inject<ecs::core::IGameUtils&, map::IPlacedOnTileService&, map::IPlacementService&,
                                      engine::di::Lazy<IDestroyingVisualizeService>, ecs::core::IRandomProvider&,
                                      map::IMapMath&, const data::IBuildingParametersDatabase&, IBuildingService&,
                                      PlacementBuilder::Factory&>;
    using Contracts = engine::di::Contracts<IBuildingPlacementService>;
    BuildingPlacementService(ecs::core::IGameUtils& gameUtils, map::IPlacedOnTileService& placedOnTileService,
                             map::IPlacementService& placementService,
                             engine::di::Lazy<IDestroyingVisualizeService> destroyingVisualizeService,
                             ecs::core::IRandomProvider& randomProvider, map::IMapMath& mapMath,
                             const data::IBuildingParametersDatabase& buildingParametersDatabase,
                             IBuildingService& buildingService, PlacementBuilder::Factory& placementBuilderFactory);

    /// A filled brush 7 tiles high and 7 wide.
    static const data::Brush& BuildingBrush();

    ecs::generated::GameEntity* TryCreateBuilding(data::EObjectType buildingType, core::Vector2Short tilePosition,
                                                  bool isCompleted, std::int32_t level) override;
    core::Vector2Short GetRandomBuildingPosition(core::Vector2Short builderPosition) override;
    core::RectPoints GetRect(core::Vector2Short tilePosition, data::EObjectType buildingType,
                             std::int32_t level) const override;
    bool CanPlaceDefault(data::EObjectType type, core::Vector2Short position) override;
    bool CanPlace(const PlacementBuilder& builder, data::EObjectType type, core::Vector2Short position) override;
    /// Hands what stands on the rectangle to the destroy animation (uids of no live entity are skipped),
    /// then the tiles hold `newUid`.
    void Place(core::RectPoints rect, ecs::core::Uid newUid);

  private:
    ecs::core::IGameUtils& _gameUtils;
    map::IPlacedOnTileService& _placedOnTileService;
    map::IPlacementService& _placementService;
    engine::di::Lazy<IDestroyingVisualizeService> _destroyingVisualizeService;
    ecs::core::IRandomProvider& _randomProvider;
    map::IMapMath& _mapMath;
    const data::IBuildingParametersDatabase& _buildingParametersDatabase;
    IBuildingService& _buildingService;
    std::unique_ptr<PlacementBuilder> _defaultPlacementBuilder;  // suitable, then free with plants ignored
};

}  // namespace Impls

/// Creates the buildings the frame's CreateBuilding commands ask for, in order; a building of a settlement
/// joins it; a command naming a settlement that is gone is dropped.
class CreateBuildingCommandsSystem final : public ecs::core::ACommandsBufferSystem<ecs::core::CreateBuilding> {
  public:
    using Inject = engine::di::Inject<ecs::core::ICommandsBuffer&, ecs::core::ISettlementUtils&,
                                      IBuildingPlacementService&>;
    CreateBuildingCommandsSystem(ecs::core::ICommandsBuffer& commandsBuffer, ecs::core::ISettlementUtils& settlementUtils,
                                 IBuildingPlacementService& placementService)
        : ACommandsBufferSystem(commandsBuffer), _settlementUtils(settlementUtils), _placementService(placementService) {}

  protected:
    void Execute(std::span<ecs::core::CreateBuilding> commands) override;

  private:
    ecs::core::ISettlementUtils& _settlementUtils;
    IBuildingPlacementService& _placementService;
};

}  // namespace terrarch::world::settlements
