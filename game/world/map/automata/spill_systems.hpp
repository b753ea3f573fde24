// The spill and sleep automata (acid, water, lava, grass) on the time-sliced base, and the every-frame
// lava timeouts, lava cooling and acid reactions.
#pragma once

#include <span>

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/core/constant_values.hpp"
#include "game/data/tile_layers.hpp"
#include "game/ecs/core/commands_buffer.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/world/map/automata/map_data_block_system.hpp"
#include "game/world/map/automata/tile_effect_services.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/tile_layers_service.hpp"

namespace terrarch::world::map {

// The automata are not final: the benchmarks widen their slicing through GetMaxDataInBlock.

/// The awake tiles, the collection of every spill and sleep rule.
struct AwakeTilesCollector {
    const TileSet& operator()(IMap& map) const { return map.NotSleeps().Group(); }
};

/// A rule over the awake tiles.
class AAwakeTilesSystem : public AMapDataBlockSystem {
  protected:
    using AMapDataBlockSystem::AMapDataBlockSystem;
    const TileSet* GetCollection() override { return Collect(AwakeTilesCollector{}); }
};

/// The shared part of the spill and sleep rules of one tile type: the mask of the types it spreads onto.
class ASpillMaskSystem : public AAwakeTilesSystem {
  public:
    /// Rebuilds the mask from the listed types and restarts the interval.
    void Initialize() override;
    std::int64_t SpillOnTiles = 0;

  protected:
    ASpillMaskSystem(const ecs::core::ITimeProvider& time, IMapEntityHolder& holder, std::string_view className)
        : AAwakeTilesSystem(time, holder, 0.5f, className) {}
    virtual data::ETileType SpillTileType() const = 0;
    virtual std::span<const data::ETileType> SpillsOnTileTypes() const = 0;
    /// The index of the tile's first neighbour of a type in the mask, or -1.
    std::int32_t FirstSpillTarget(const MapEntity& entity) const;
};

/// A tile of SpillTileType turns its first neighbour of a listed type into its own type and wakes it.
class ASpillSystem : public ASpillMaskSystem {
  protected:
    ASpillSystem(const ecs::core::ITimeProvider& time, IMapService& mapService, IMapEntityHolder& holder,
                 std::string_view className)
        : ASpillMaskSystem(time, holder, className), _mapService(mapService) {}
    void ProcessEntity(const MapEntity& entity) override;
    void ProcessShare(std::span<const core::Vector2Short> share) override;

    IMapService& _mapService;

  private:
    /// Turns the tile into `type` and wakes it; inline into the visit, one call a spill fewer.
    [[gnu::always_inline]] inline void SpillOnto(const MapEntity& tile, data::ETileType type);
};

/// A tile of SpillTileType with no neighbour of a listed type falls asleep.
class ATileSleepSystem : public ASpillMaskSystem {
  protected:
    using ASpillMaskSystem::ASpillMaskSystem;
    void ProcessEntity(const MapEntity& entity) override;
    void ProcessShare(std::span<const core::Vector2Short> share) override;
};

/// Acid runs into empty sea beds.
class AcidSpillsSystem : public ASpillSystem {
  public:
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, IMapService&, IMapEntityHolder&>;
    AcidSpillsSystem(const ecs::core::ITimeProvider& time, IMapService& mapService, IMapEntityHolder& holder)
        : ASpillSystem(time, mapService, holder, "AcidSpillsSystem") {}

  protected:
    data::ETileType SpillTileType() const override { return data::ETileType::Acid; }
    std::span<const data::ETileType> SpillsOnTileTypes() const override {
        return core::ConstantValues::Tiles::AcidSpillsOn;
    }
};

/// Acid with no empty sea bed beside it sleeps.
class AcidSleepSystem : public ATileSleepSystem {
  public:
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, IMapEntityHolder&>;
    AcidSleepSystem(const ecs::core::ITimeProvider& time, IMapEntityHolder& holder)
        : ATileSleepSystem(time, holder, "AcidSleepSystem") {}

  protected:
    data::ETileType SpillTileType() const override { return data::ETileType::Acid; }
    std::span<const data::ETileType> SpillsOnTileTypes() const override {
        return core::ConstantValues::Tiles::AcidSpillsOn;
    }
};

/// Water floods its first neighbouring sea bed, or neutralises neighbouring acid into shallow water.
class WaterSpillsSystem : public AAwakeTilesSystem {
  public:
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, IMapEntityHolder&, IWaterService&,
                                      IMapService&, const data::ITileLayersDatabase&>;
    WaterSpillsSystem(const ecs::core::ITimeProvider& time, IMapEntityHolder& holder, IWaterService& water,
                      IMapService& mapService, const data::ITileLayersDatabase& layers)
        : AAwakeTilesSystem(time, holder, 0.5f, "WaterSpillsSystem"),
          _waterService(water),
          _mapService(mapService),
          _layers(layers) {}
    void Initialize() override;

  protected:
    void ProcessEntity(const MapEntity& entity) override;
    void ProcessShare(std::span<const core::Vector2Short> share) override;

  private:
    /// Wakes the tile and floods it, or turns its acid into shallow water.
    void Flood(const MapEntity& tile);

    IWaterService& _waterService;
    IMapService& _mapService;
    const data::ITileLayersDatabase& _layers;
    std::int32_t waterLayers_ = 0;
};

/// Water with nothing left to flood beside it sleeps.
class WaterTileSleepSystem : public AAwakeTilesSystem {
  public:
    using Inject =
        engine::di::Inject<const ecs::core::ITimeProvider&, IMapEntityHolder&, const data::ITileLayersDatabase&>;
    WaterTileSleepSystem(const ecs::core::ITimeProvider& time, IMapEntityHolder& holder,
                         const data::ITileLayersDatabase& layers)
        : AAwakeTilesSystem(time, holder, 0.5f, "WaterTileSleepSystem"), _layers(layers) {}
    void Initialize() override;

  protected:
    void ProcessEntity(const MapEntity& entity) override;
    void ProcessShare(std::span<const core::Vector2Short> share) override;

  private:
    const data::ITileLayersDatabase& _layers;
    std::int32_t waterLayers_ = 0;
};

/// Yellow lava flows one tile in a random direction, leaving orange lava; lava meeting water makes hill.
class LavaSpillsSystem : public AAwakeTilesSystem {
  public:
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, IMapEntityHolder&, IMapService&,
                                      const ecs::core::IRandomProvider&, ITileLayersService&>;
    LavaSpillsSystem(const ecs::core::ITimeProvider& time, IMapEntityHolder& holder, IMapService& mapService,
                     const ecs::core::IRandomProvider& random, ITileLayersService& layers)
        : AAwakeTilesSystem(time, holder, 0.5f, "LavaSpillsSystem"),
          _mapService(mapService),
          _randomProvider(random),
          _tileLayersService(layers) {}

  protected:
    void ProcessEntity(const MapEntity& entity) override;
    void ProcessShare(std::span<const core::Vector2Short> share) override;

  private:
    /// The visit of one tile, at tile index `index`.
    void Flow(const MapEntity& entity, std::int32_t index);

    IMapService& _mapService;
    const ecs::core::IRandomProvider& _randomProvider;
    ITileLayersService& _tileLayersService;
};

/// Unburnt grass grows onto its first unburnt grass-ground neighbour.
class GrassDistributionSystem : public AAwakeTilesSystem {
  public:
    using Inject = engine::di::Inject<const ecs::core::ITimeProvider&, IMapEntityHolder&, IGrassService&,
                                      const data::ITileLayersDatabase&>;
    GrassDistributionSystem(const ecs::core::ITimeProvider& time, IMapEntityHolder& holder, IGrassService& grass,
                            const data::ITileLayersDatabase& layers)
        : AAwakeTilesSystem(time, holder, 0.5f, "GrassDistributionSystem"), _grassService(grass), _layers(layers) {}
    void Initialize() override;

  protected:
    void ProcessEntity(const MapEntity& entity) override;
    void ProcessShare(std::span<const core::Vector2Short> share) override;

  private:
    IGrassService& _grassService;
    const data::ITileLayersDatabase& _layers;
    std::int32_t grassLayers_ = 0;
    std::int32_t grassGroundLayers_ = 0;
};

/// Grass with no grass ground and no burnt tile beside it sleeps.
class GrassTileSleepSystem : public AAwakeTilesSystem {
  public:
    using Inject =
        engine::di::Inject<const ecs::core::ITimeProvider&, IMapEntityHolder&, const data::ITileLayersDatabase&>;
    GrassTileSleepSystem(const ecs::core::ITimeProvider& time, IMapEntityHolder& holder,
                         const data::ITileLayersDatabase& layers)
        : AAwakeTilesSystem(time, holder, 0.5f, "GrassTileSleepSystem"), _layers(layers) {}
    void Initialize() override;

  protected:
    void ProcessEntity(const MapEntity& entity) override;
    void ProcessShare(std::span<const core::Vector2Short> share) override;

  private:
    const data::ITileLayersDatabase& _layers;
    std::int32_t grassLayers_ = 0;
    std::int32_t grassGroundLayers_ = 0;
};

/// Starts the cooling timeout of new orange or red lava and cancels it under new yellow lava.
class LavaTimeoutSetSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject =
        engine::di::Inject<ecs::core::ICommandsBuffer&, IMapEntityHolder&, const ecs::core::ITimeProvider&>;
    LavaTimeoutSetSystem(ecs::core::ICommandsBuffer& commands, IMapEntityHolder& holder,
                         const ecs::core::ITimeProvider& time)
        : _commandsBuffer(commands), _mapEntityHolder(holder), _timeProvider(time) {}
    void Update() override;

  private:
    ecs::core::ICommandsBuffer& _commandsBuffer;
    IMapEntityHolder& _mapEntityHolder;
    const ecs::core::ITimeProvider& _timeProvider;
};

/// Lava whose timeout ran out this frame cools a stage: orange to red, red to hill.
class LavaCoolingSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<IMapEntityHolder&, IMapService&>;
    LavaCoolingSystem(IMapEntityHolder& holder, IMapService& mapService)
        : _mapEntityHolder(holder), _mapService(mapService) {}
    void Update() override;

  private:
    IMapEntityHolder& _mapEntityHolder;
    IMapService& _mapService;
};

/// New acid eats one layer of each neighbour that is neither acid nor water nor a water bed.
class AcidReactionSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject =
        engine::di::Inject<ecs::core::ICommandsBuffer&, IMapEntityHolder&, IMapService&, ITileLayersService&>;
    AcidReactionSystem(ecs::core::ICommandsBuffer& commands, IMapEntityHolder& holder, IMapService& mapService,
                       ITileLayersService& layers)
        : _commandsBuffer(commands), _mapEntityHolder(holder), _mapService(mapService), _tileLayersService(layers) {}
    void Update() override;

  private:
    ecs::core::ICommandsBuffer& _commandsBuffer;
    IMapEntityHolder& _mapEntityHolder;
    IMapService& _mapService;
    ITileLayersService& _tileLayersService;
};

/// Acid on which a fire went out this frame hardens into rock.
class AcidFireReactionSystem final : public engine::ecs::IUpdateSystem {
  public:
    using Inject = engine::di::Inject<IMapEntityHolder&, IMapService&>;
    AcidFireReactionSystem(IMapEntityHolder& holder, IMapService& mapService)
        : _mapEntityHolder(holder), _mapService(mapService) {}
    void Update() override;

  private:
    IMapEntityHolder& _mapEntityHolder;
    IMapService& _mapService;
};

}  // namespace terrarch::world::map
