// The landscape tools: the eight tile painters, Up and Down, Sickle, Bucket, Finger, Axe and Demolition.
// Pricing, charging and reporting come from the brush bases; these change the covered tiles.
#pragma once

#include "game/data/tile_type.hpp"
#include "game/world/tools/flow/brush_object_tool_strategies.hpp"
#include "game/world/tools/flow/brush_tool_strategy.hpp"

namespace terrarch::world::map {
// Gives each landscape tool a strategy class that answers with its tool type and holds the step
// that changes the world. The painters, level tools, sickle, bucket and finger override
// InternalModifyTiles, which receives the covered positions and a counter; the axe and demolition
// supply only ProcessEntity and leave the rest to their base. Variants that differ by a single
// value share a base class: TileType() picks the painted tile, and the depth picks the direction
// of a level tool. Services are held by reference, so what is passed to a constructor has to
// outlive the tool.
class IMapEntityHolder;
class IMapService;
class ITileLayersService;
}  // namespace terrarch::world::map
namespace terrarch::world::settlements {
class IDestroyingVisualizeService;
}

namespace terrarch::world::tools {

class IParticleEffectService;

/// The map services the terrain tools change tiles through.
struct TerrainToolServices {
    // Through a const reference the tools can call only const methods, here and on
    // tileLayersService; the other two are open to changes. Aggregate initialisation fills the
    // members in this order, and because they are references the bundle can be copied but neither
    // default-constructed nor assigned.
    const map::IMapEntityHolder& mapEntityHolder;
    IParticleEffectService& particleEffectService;
    map::IMapService& mapService;
    const map::ITileLayersService& tileLayersService;
};

/// Paints TileType over the covered tiles; a tile of that type already is cleared of fire, burn and its
/// object instead, and flashes.
class ATileToolStrategy : public ABrushToolStrategy {
  protected:
    // The bundle is copied into _terrain, so the argument may be a temporary; the services it
    // refers to may not.
    ATileToolStrategy(const BrushToolServices& services, const TerrainToolServices& terrain)
        : ABrushToolStrategy(services), _terrain(terrain) {}

    // The return type is void, so the number of changed tiles can leave this call only through
    // changedTilesCounter.
    void InternalModifyTiles(engine::scene::Vector3 worldPoint, std::int32_t brushSize, const data::Brush& brush,
                             const std::vector<core::Vector2Short>& tilePositions,
                             core::Counter& changedTilesCounter) override;
    // Asked through a virtual call, so the base constructor must not use it: the derived part does
    // not exist yet at that point. HillToolStrategy, for example, answers ETileType::Hill.
    virtual data::ETileType TileType() const = 0;

  private:
    // Private, so the painters generated below reach these services only through this class's
    // InternalModifyTiles.
    TerrainToolServices _terrain;
};

// Generates a complete painter from a class name and two enumerators. The body refers to data::
// and the base class unqualified, so it has to be expanded inside this namespace. Each line ends
// in a continuation, which is why a line comment cannot go into the body: it would swallow
// everything after it. A new painter needs one more use before the #undef, with both enumerators
// already defined.
#define TERRARCH_TILE_TOOL(Class, Tool, Tile)                                                                  \
    class Class final : public ATileToolStrategy {                                                             \
      public:                                                                                                  \
        Class(const BrushToolServices& services, const TerrainToolServices& terrain)                           \
            : ATileToolStrategy(services, terrain) {}                                                          \
        data::EToolType Type() const override { return data::EToolType::Tool; }                               \
                                                                                                               \
      protected:                                                                                               \
        data::ETileType TileType() const override { return data::ETileType::Tile; }                            \
    };

// Tool and tile are given separately because their names do not follow one pattern: ShallowWater
// paints GroundShallowWater and Ocean paints GroundOcean, while Rock, Sand and Hill have the same
// name in both enums.
TERRARCH_TILE_TOOL(ShallowWaterTileToolStrategy, ShallowWater, GroundShallowWater)
TERRARCH_TILE_TOOL(ForestGroundTileToolStrategy, GroundForest, GroundForest)
TERRARCH_TILE_TOOL(RockTileToolStrategy, Rock, Rock)
TERRARCH_TILE_TOOL(SandTileToolStrategy, Sand, Sand)
TERRARCH_TILE_TOOL(PlainGroundTileToolStrategy, GroundPlain, GroundPlain)
TERRARCH_TILE_TOOL(HillToolStrategy, Hill, Hill)
TERRARCH_TILE_TOOL(DeepOceanToolStrategy, DeepOcean, GroundDeepOcean)
TERRARCH_TILE_TOOL(OceanToolStrategy, Ocean, GroundOcean)

#undef TERRARCH_TILE_TOOL

/// Moves the covered tiles one layer up or down and clears what stands on them; counts nothing.
class ALevelToolStrategy : public AInterruptionToolStrategy {
  protected:
    // The depth is a signed number of layers, 1 from UpToolStrategy and -1 from DownToolStrategy.
    // The particle settings are only passed on to the base and not kept here.
    ALevelToolStrategy(const BrushToolServices& services, const data::IParticleToolSettingsDatabase& particleSettings,
                       const TerrainToolServices& terrain, std::int32_t depth)
        : AInterruptionToolStrategy(services, particleSettings), _terrain(terrain), _depth(depth) {}

    // Overridden once for both directions, so a change here affects Up and Down alike; the sign of
    // _depth is the only thing that tells them apart.
    void InternalModifyTiles(engine::scene::Vector3 worldPoint, std::int32_t brushSize, const data::Brush& brush,
                             const std::vector<core::Vector2Short>& tilePositions,
                             core::Counter& changedTilesCounter) override;

  private:
    TerrainToolServices _terrain;
    std::int32_t _depth;
};

// Adds just the tool type and the depth of 1; the behaviour itself is inherited.
class UpToolStrategy final : public ALevelToolStrategy {
  public:
    UpToolStrategy(const BrushToolServices& services, const data::IParticleToolSettingsDatabase& particleSettings,
                   const TerrainToolServices& terrain)
        : ALevelToolStrategy(services, particleSettings, terrain, 1) {}
    data::EToolType Type() const override { return data::EToolType::Up; }
};

class DownToolStrategy final : public ALevelToolStrategy {
  public:
    DownToolStrategy(const BrushToolServices& services, const data::IParticleToolSettingsDatabase& particleSettings,
                     const TerrainToolServices& terrain)
        : ALevelToolStrategy(services, particleSettings, terrain, -1) {}
    data::EToolType Type() const override { return data::EToolType::Down; }
};

/// Cuts grass one layer down (one UseToolEvent per grass tile) and bushes through the destroy animation;
/// counts the bushes.
class SickleToolStrategy final : public AInterruptionToolStrategy {
  public:
    SickleToolStrategy(const BrushToolServices& services, const data::IParticleToolSettingsDatabase& particleSettings,
                       const TerrainToolServices& terrain, ecs::core::IGameUtils& gameUtils,
                       settlements::IDestroyingVisualizeService& destroyingVisualizeService);
    data::EToolType Type() const override { return data::EToolType::Sickle; }

  protected:
    // Grass is a tile and a bush is an entity, so this tool handles the covered positions itself
    // instead of deriving from AStaticGameEntityProcessingTool as the axe does.
    void InternalModifyTiles(engine::scene::Vector3 worldPoint, std::int32_t brushSize, const data::Brush& brush,
                             const std::vector<core::Vector2Short>& tilePositions,
                             core::Counter& changedTilesCounter) override;

  private:
    // Private and without `override`, unlike the method of the same name in the axe and demolition
    // tools, where it is the hook their base class calls for.
    void ProcessEntity(ecs::generated::GameEntity& entity);

    TerrainToolServices _terrain;
    // Kept by the class itself, whereas the axe and demolition tools hand gameUtils to their base
    // and store only the visualize service.
    ecs::core::IGameUtils& _gameUtils;
    settlements::IDestroyingVisualizeService& _destroyingVisualizeService;
};

/// Scoops liquid one layer down; reports the scooped tiles as ForceTilesByInstrumentEvent.
class BucketToolStrategy final : public ABrushToolStrategy {
  public:
    // Built directly on ABrushToolStrategy, like the painters and the finger, so it takes no
    // particle settings, and changes to AInterruptionToolStrategy do not reach it.
    BucketToolStrategy(const BrushToolServices& services, const TerrainToolServices& terrain)
        : ABrushToolStrategy(services), _terrain(terrain) {}
    data::EToolType Type() const override { return data::EToolType::Bucket; }

  protected:
    void InternalModifyTiles(engine::scene::Vector3 worldPoint, std::int32_t brushSize, const data::Brush& brush,
                             const std::vector<core::Vector2Short>& tilePositions,
                             core::Counter& changedTilesCounter) override;

  private:
    TerrainToolServices _terrain;
};

/// Picks the tile type under the finger at the start of a stroke and paints it over the stroke.
class FingerToolStrategy final : public ABrushToolStrategy {
  public:
    FingerToolStrategy(const BrushToolServices& services, const TerrainToolServices& terrain)
        : ABrushToolStrategy(services), _terrain(terrain) {}
    data::EToolType Type() const override { return data::EToolType::Finger; }
    /// Started off the map, nothing is picked, applied or charged.
    void Use(engine::scene::Vector2 worldPoint) override;
    // Use and Stop are overridden as a pair because the picked type belongs to one stroke:
    // whatever Use sets up at the start has to be matched here at the end.
    void Stop() override;

  protected:
    // The type to paint is known only once a stroke has begun, so this tool cannot derive from
    // ATileToolStrategy, where each class answers TileType() with a fixed value.
    void InternalModifyTiles(engine::scene::Vector3 worldPoint, std::int32_t brushSize, const data::Brush& brush,
                             const std::vector<core::Vector2Short>& tilePositions,
                             core::Counter& changedTilesCounter) override;

  private:
    TerrainToolServices _terrain;
};

/// Fells the trees on the covered tiles.
class AxeToolStrategy final : public AStaticGameEntityProcessingTool {
  public:
    // Takes the bundle apart instead of storing it: the base gets the entity holder and the
    // particle effects, and this class keeps no reference to mapService or tileLayersService.
    AxeToolStrategy(const BrushToolServices& services, const data::IParticleToolSettingsDatabase& particleSettings,
                    const TerrainToolServices& terrain, ecs::core::IGameUtils& gameUtils,
                    settlements::IDestroyingVisualizeService& destroyingVisualizeService)
        : AStaticGameEntityProcessingTool(services, particleSettings, terrain.mapEntityHolder,
                                          terrain.particleEffectService, gameUtils),
          _destroyingVisualizeService(destroyingVisualizeService) {}
    data::EToolType Type() const override { return data::EToolType::Axe; }

  protected:
    // The axe's own effect enters here, one entity per call. InternalModifyTiles is not
    // overridden, so the way from covered tiles to entities stays in the base.
    void ProcessEntity(ecs::generated::GameEntity& entity) override;

  private:
    // Stored here because the base constructor does not take it.
    settlements::IDestroyingVisualizeService& _destroyingVisualizeService;
};

/// Pulls down the buildings on the covered tiles.
class DemolitionToolStrategy final : public AStaticGameEntityProcessingTool {
  public:
    // Wired exactly like the axe, so a service added to the shared base constructor has to be
    // passed through both constructors.
    DemolitionToolStrategy(const BrushToolServices& services,
                           const data::IParticleToolSettingsDatabase& particleSettings,
                           const TerrainToolServices& terrain, ecs::core::IGameUtils& gameUtils,
                           settlements::IDestroyingVisualizeService& destroyingVisualizeService)
        : AStaticGameEntityProcessingTool(services, particleSettings, terrain.mapEntityHolder,
                                          terrain.particleEffectService, gameUtils),
          _destroyingVisualizeService(destroyingVisualizeService) {}
    data::EToolType Type() const override { return data::EToolType::Demolition; }

  protected:
    // Together with Type(), this is the only place where demolition behaves differently from the
    // axe.
    void ProcessEntity(ecs::generated::GameEntity& entity) override;

  private:
    settlements::IDestroyingVisualizeService& _destroyingVisualizeService;
};

}  // namespace terrarch::world::tools
