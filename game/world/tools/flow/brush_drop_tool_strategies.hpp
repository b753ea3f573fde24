// The brush bases that turn an application into random drops: ARandomInterruptionTool draws how many,
// AInterruptionDropToolStrategy makes each a particle that changes its landing tile when it lands, and
// AFormToolStrategy widens each landing to a fixed pattern of tiles.
#pragma once

#include <span>
#include <vector>

#include "game/world/tools/flow/brush_tool_strategy.hpp"

namespace terrarch::data {
enum class EParticleEffectType : std::int32_t;
}
namespace terrarch::ecs::core {
class IRandomProvider;
}
namespace terrarch::world::map {
class IMapEntityHolder;
class MapEntity;
}  // namespace terrarch::world::map

namespace terrarch::world::tools {

class IParticleEffectService;

/// The services every drop tool is built with beside its own.
struct DropToolServices {
    const data::IParticleToolSettingsDatabase& particleToolSettings;
    const ecs::core::IRandomProvider& random;
    IParticleEffectService& particleEffectService;
    const map::IMapEntityHolder& mapEntityHolder;
};

/// Runs Execute ⌈max(1, chance × covered tiles)⌉ times per application, the chance being the tool's
/// particle setting for the brush size.
class ARandomInterruptionTool : public AInterruptionToolStrategy {
  public:
    /// Reads the tool's drop chances (a tool without particle settings is a configuration error).
    void Initialize() override;

  protected:
    using AInterruptionToolStrategy::AInterruptionToolStrategy;

    void InternalModifyTiles(engine::scene::Vector3 worldPoint, std::int32_t brushSize, const data::Brush& brush,
                             const std::vector<core::Vector2Short>& tilePositions,
                             core::Counter& changedTilesCounter) override;
    /// One drop over the covered tiles.
    virtual void Execute(engine::scene::Vector3 worldPoint, const std::vector<core::Vector2Short>& tilePositions,
                         core::Counter& changedTilesCounter) = 0;

  private:
    std::vector<float> _chances;  // per brush size
};

/// Each drop picks a covered tile at random, plays the tool's particle there and, when the particle lands
/// (possibly after the stroke ended), changes the tile under it.
class AInterruptionDropToolStrategy : public ARandomInterruptionTool {
  protected:
    AInterruptionDropToolStrategy(const BrushToolServices& services,
                                  const data::IParticleToolSettingsDatabase& particleToolSettingsDatabase,
                                  const ecs::core::IRandomProvider& randomProvider,
                                  IParticleEffectService& particleEffectService,
                                  const map::IMapEntityHolder& mapEntityHolder);

    void Execute(engine::scene::Vector3 worldPoint, const std::vector<core::Vector2Short>& tilePositions,
                 core::Counter& changedTilesCounter) override;
    virtual data::EParticleEffectType ParticleType() const = 0;
    /// The landing at a tile: changes the tile when it lies on the map.
    virtual void ApplyParticle(core::Vector2Short tilePosition, core::Counter& changedTilesCounter);
    /// The tool's change of one tile; the number of tiles it changed.
    virtual std::int32_t ChangeTilesOverMapEntity(const map::MapEntity& entity) = 0;

    const map::IMapEntityHolder& MapEntityHolder() const { return _mapEntityHolder; }

  private:
    const ecs::core::IRandomProvider& _randomProvider;
    IParticleEffectService& _particleEffectService;
    const map::IMapEntityHolder& _mapEntityHolder;
};

/// A landing changes the tiles of a fixed pattern around the landing tile, in the pattern's order.
class AFormToolStrategy : public AInterruptionDropToolStrategy {
  protected:
    using AInterruptionDropToolStrategy::AInterruptionDropToolStrategy;

    void ApplyParticle(core::Vector2Short tilePosition, core::Counter& changedTilesCounter) override;
    /// The offsets of the pattern.
    virtual std::span<const core::Vector2Short> Form() const = 0;
};

}  // namespace terrarch::world::tools
