// The initialize systems of a world: the map and its services sized at every world start, and, for a new
// world only, the ground, the plants and the release of the noise.
#pragma once

#include "engine/di/inject.hpp"
#include "engine/ecs/systems.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/data/game_settings.hpp"
#include "game/data/generation_settings.hpp"
#include "game/ecs/core/player_context_utils.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/ecs/core/system_interfaces.hpp"
#include "game/world/map/generation/map_generator_provider.hpp"
#include "game/world/map/generation/plant_generation.hpp"
#include "game/world/map/storage/map.hpp"
#include "game/world/map/storage/map_entity.hpp"
#include "game/world/map/storage/map_service.hpp"
#include "game/world/map/storage/objects_on_map_service.hpp"
#include "game/world/map/storage/tile_database_provider.hpp"
#include "game/world/settlements/contracts/building_tile_service.hpp"
#include "game/world/settlements/contracts/plant_service.hpp"

namespace terrarch::world::map {

/// The camera's size over a new or loaded world.
inline constexpr float kStartCameraSize = 25.0f;

/// Builds the map for a new world (a loaded one is built already), sizes the object grid, the tile handles
/// and the building tables to it, and puts the camera over the map's centre at size 25. Its reset drops
/// the tile handles.
class MapInitializeSystem final : public engine::ecs::IInitializeSystem, public ecs::core::IResetable {
  public:
    using Inject =
        engine::di::Inject<IMap&, const data::IMapSettings&, IObjectsOnMapService&, IMapEntityHolder&,
                           settlements::IBuildingTileService&, core::ISceneCamera&>;
    using Contracts = engine::di::Contracts<ecs::core::IResetable>;

    MapInitializeSystem(IMap& map, const data::IMapSettings& mapSettings, IObjectsOnMapService& objectsOnMap,
                        IMapEntityHolder& mapEntityHolder, settlements::IBuildingTileService& buildingTiles,
                        core::ISceneCamera& camera)
        : map_(map),
          mapSettings_(mapSettings),
          objectsOnMap_(objectsOnMap),
          mapEntityHolder_(mapEntityHolder),
          buildingTiles_(buildingTiles),
          camera_(camera) {}

    /// For a new world, a map setting whose sides are not powers of two throws std::invalid_argument; a
    /// loaded world keeps its own sides whatever the setting says.
    void Initialize() override;
    void Reset() override { mapEntityHolder_.Clear(); }

  private:
    IMap& map_;
    const data::IMapSettings& mapSettings_;
    IObjectsOnMapService& objectsOnMap_;
    IMapEntityHolder& mapEntityHolder_;
    settlements::IBuildingTileService& buildingTiles_;
    core::ISceneCamera& camera_;
};

/// A new world's terrain: the tutorial's seed on the first start, else a fresh one; every tile gets a new
/// id, its type and a weighted sprite variant, written directly (no command, no tile woken). Every world
/// start, new or loaded, is told to the seed notes.
class GenerateGroundInitializeSystem final : public engine::ecs::IInitializeSystem {
  public:
    using Inject = engine::di::Inject<IMap&, IMapGeneratorProvider&, ecs::core::ITutorialUtils&,
                                      const data::ITutorialSettings&, const ecs::core::ISeedProvider&,
                                      ITileDatabaseProvider&, ecs::core::IWorldSeedNotes&>;

    GenerateGroundInitializeSystem(IMap& map, IMapGeneratorProvider& generator,
                                   ecs::core::ITutorialUtils& tutorial,
                                   const data::ITutorialSettings& tutorialSettings,
                                   const ecs::core::ISeedProvider& seedProvider, ITileDatabaseProvider& tiles,
                                   ecs::core::IWorldSeedNotes& seedNotes)
        : map_(map),
          generator_(generator),
          tutorial_(tutorial),
          tutorialSettings_(tutorialSettings),
          seedProvider_(seedProvider),
          tiles_(tiles),
          seedNotes_(seedNotes) {}

    void Initialize() override;

  private:
    IMap& map_;
    IMapGeneratorProvider& generator_;
    ecs::core::ITutorialUtils& tutorial_;
    const data::ITutorialSettings& tutorialSettings_;
    const ecs::core::ISeedProvider& seedProvider_;
    ITileDatabaseProvider& tiles_;
    ecs::core::IWorldSeedNotes& seedNotes_;
};

/// Draws every tile and its shadow from the stored types, new or loaded.
class TileInitializeSystem final : public engine::ecs::IInitializeSystem {
  public:
    using Inject = engine::di::Inject<IMapEntityHolder&, IMapService&>;
    TileInitializeSystem(IMapEntityHolder& mapEntityHolder, IMapService& mapService)
        : mapEntityHolder_(mapEntityHolder), mapService_(mapService) {}
    void Initialize() override;

  private:
    IMapEntityHolder& mapEntityHolder_;
    IMapService& mapService_;
};

/// The base of the two plant passes of a new world.
class APlantGenerationSystem : public engine::ecs::IInitializeSystem {
  public:
    // inherited by both passes, with the constructor
    using Inject = engine::di::Inject<IMap&, IMapGeneratorProvider&, settlements::IPlantService&,
                                      const data::IGenerationSettingsDatabase&>;
    void Initialize() final;

    APlantGenerationSystem(IMap& map, IMapGeneratorProvider& generator, settlements::IPlantService& plants,
                           const data::IGenerationSettingsDatabase& settings)
        : map_(map), generator_(generator), plants_(plants), settings_(settings.Settings()) {}

  protected:
    /// The candidates of the pass over the generator's tiles with the pass's seed.
    virtual std::vector<PlantData> Scatter(std::int32_t seed) const = 0;

    IMap& map_;
    IMapGeneratorProvider& generator_;
    settlements::IPlantService& plants_;
    const data::GenerationSettings& settings_;
};

/// Palms and cactuses on the sand.
class GenerateSandInitializeSystem final : public APlantGenerationSystem {
  public:
    using APlantGenerationSystem::APlantGenerationSystem;

  protected:
    std::vector<PlantData> Scatter(std::int32_t seed) const override;
};

/// Trees, bushes and straw in the forests and on the plains.
class GenerateForestAndPlainInitializeSystem final : public APlantGenerationSystem {
  public:
    using APlantGenerationSystem::APlantGenerationSystem;

  protected:
    std::vector<PlantData> Scatter(std::int32_t seed) const override;
};

/// Frees the noise of a new world once the initialize systems used it.
class CleanMapGeneratorSystem final : public engine::ecs::IInitializeSystem {
  public:
    using Inject = engine::di::Inject<IMap&, IMapGeneratorProvider&>;
    CleanMapGeneratorSystem(IMap& map, IMapGeneratorProvider& generator) : map_(map), generator_(generator) {}
    void Initialize() override {
        if (!map_.IsLoaded()) generator_.Clear();
    }

  private:
    IMap& map_;
    IMapGeneratorProvider& generator_;
};

}  // namespace terrarch::world::map
