// IMapService: the one road by which a tile's terrain changes during play, with its drawing and its
// ChangeTile command.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/di/inject.hpp"
#include "game/data/consume_food_strategy.hpp"
#include "game/data/tile_eating.hpp"
#include "game/data/tool_type.hpp"
#include "game/ecs/core/buffer_commands.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/game_utils.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/tile_database_provider.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"
#include "game/world/map/storage/tile_map_view.hpp"
#include "game/world/settlements/contracts/destroying_visualize_service.hpp"

namespace terrarch::world::map {

using ecs::core::EReasonType;
using ToolType = std::optional<data::EToolType>;

/// Positions must lie on the map. Every change that writes a command names the caller's reason and tool.
class IMapService {
  public:
    virtual ~IMapService() = default;
    /// Draws the tile and its shadow from its stored type and sprite index; no command.
    virtual void ConfigureTile(const MapEntity& mapEntity) = 0;
    virtual bool UpdateTileType(core::Vector2Short position, data::ETileType newTileType,
                                EReasonType reasonType, ToolType toolType) = 0;
    /// Puts out the tile's fire and burn; then, unless the type stays, stores it, picks and draws a new
    /// variant and writes a ChangeTile command. True when the type changed.
    virtual bool UpdateTileType(const MapEntity& mapEntity, data::ETileType newTileType,
                                EReasonType reasonType, ToolType toolType) = 0;
    /// The tile of `tileUid` becomes what eating it with the strategy leaves (World, no tool); false when
    /// no tile has that id or the type stays.
    virtual bool UpdateTileTypeByConsumingFood(ecs::core::Uid tileUid,
                                               data::EConsumeFoodStrategy consumeFoodStrategy) = 0;
    virtual bool UpdateTileTypeForce(core::Vector2Short position, data::ETileType newTileType,
                                     EReasonType reasonType, ToolType toolType) = 0;
    /// As UpdateTileType, but the command is written even when the type stays (then nothing is drawn and
    /// the result is false).
    virtual bool UpdateTileTypeForce(const MapEntity& mapEntity, data::ETileType newTileType,
                                     EReasonType reasonType, ToolType toolType) = 0;
    /// Hands the object standing on the tile, if any, to its destruction; the tile is freed when the
    /// object's entity is destroyed.
    virtual void ClearPlacedOnTile(const MapEntity& mapEntity) = 0;
    virtual void RemoveFire(const MapEntity& mapEntity) = 0;
    virtual void RemoveBurnt(const MapEntity& mapEntity) = 0;
    /// Lowers the tile one layer without a command, keeping its fire and burn (the fire automaton's step).
    virtual void BurnTile(const MapEntity& mapEntity) = 0;
    /// Moves the tile `depth` layers up (positive) or down the ladder as UpdateTileType does; false for
    /// depth 0 or when no layer lies that way.
    virtual bool ChangeTileLevel(const MapEntity& mapEntity, std::int32_t depth, EReasonType reasonType,
                                 data::EToolType toolType) = 0;
};

namespace Impls {

class MapService final : public IMapService {
  public:
    using Inject =
        engine::di::Inject<ecs::core::ICommandsBuffer&, IMapEntityHolder&, ITileMapView&, ITileLayersService&,
                           engine::di::Lazy<settlements::IDestroyingVisualizeService>, ITileDatabaseProvider&,
                           ecs::core::IGameUtils&, IMap&, const data::ITileEatingTransformationDatabase&>;
    using Contracts = engine::di::Contracts<IMapService>;

    MapService(ecs::core::ICommandsBuffer& commandsBuffer, IMapEntityHolder& mapEntityHolder,
               ITileMapView& tileMapView, ITileLayersService& tileLayersService,
               engine::di::Lazy<settlements::IDestroyingVisualizeService> destroyingVisualizeService,
               ITileDatabaseProvider& tileProvider, ecs::core::IGameUtils& gameUtils, IMap& map,
               const data::ITileEatingTransformationDatabase& tileEating)
        : commandsBuffer_(commandsBuffer),
          mapEntityHolder_(mapEntityHolder),
          tileMapView_(tileMapView),
          tileLayersService_(tileLayersService),
          destroyingVisualizeService_(std::move(destroyingVisualizeService)),
          tileProvider_(tileProvider),
          gameUtils_(gameUtils),
          map_(map),
          tileEatingTransformationDatabase_(tileEating) {}

    void ConfigureTile(const MapEntity& mapEntity) override;
    bool UpdateTileType(core::Vector2Short position, data::ETileType newTileType, EReasonType reasonType,
                        ToolType toolType) override {
        return UpdateTileType(mapEntityHolder_.GetEntity(position), newTileType, reasonType, toolType);
    }
    bool UpdateTileType(const MapEntity& mapEntity, data::ETileType newTileType, EReasonType reasonType,
                        ToolType toolType) override;
    bool UpdateTileTypeByConsumingFood(ecs::core::Uid tileUid,
                                       data::EConsumeFoodStrategy consumeFoodStrategy) override;
    bool UpdateTileTypeForce(core::Vector2Short position, data::ETileType newTileType, EReasonType reasonType,
                             ToolType toolType) override {
        return UpdateTileTypeForce(mapEntityHolder_.GetEntity(position), newTileType, reasonType, toolType);
    }
    bool UpdateTileTypeForce(const MapEntity& mapEntity, data::ETileType newTileType, EReasonType reasonType,
                             ToolType toolType) override;
    void ClearPlacedOnTile(const MapEntity& mapEntity) override;
    void RemoveFire(const MapEntity& mapEntity) override;
    void RemoveBurnt(const MapEntity& mapEntity) override;
    void BurnTile(const MapEntity& mapEntity) override;
    bool ChangeTileLevel(const MapEntity& mapEntity, std::int32_t depth, EReasonType reasonType,
                         data::EToolType toolType) override;

  private:
    // inlined into the tile changes, which every automaton's write goes through
    [[gnu::always_inline]] inline void ResetTileState(const MapEntity& tile);
    [[gnu::always_inline]] inline void ReplaceTileVisual(const MapEntity& tile, data::ETileType oldType,
                                                         data::ETileType newType);
    void SetTile(data::ETileType fromType, data::ETileType toType, core::Vector2Short position,
                 const SpriteRef& sprite);
    [[gnu::always_inline]] inline void WriteCommand(const MapEntity& tile, data::ETileType oldType,
                                                    data::ETileType newType, EReasonType reasonType,
                                                    ToolType toolType);

    ecs::core::ICommandsBuffer& commandsBuffer_;
    IMapEntityHolder& mapEntityHolder_;
    ITileMapView& tileMapView_;
    ITileLayersService& tileLayersService_;
    // only needed once a tool clears an occupied tile
    engine::di::Lazy<settlements::IDestroyingVisualizeService> destroyingVisualizeService_;
    ITileDatabaseProvider& tileProvider_;
    ecs::core::IGameUtils& gameUtils_;
    IMap& map_;
    const data::ITileEatingTransformationDatabase& tileEatingTransformationDatabase_;
};

}  // namespace Impls
}  // namespace terrarch::world::map
