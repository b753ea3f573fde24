// The brush bases that act on what stands under the brush: AStaticGameEntityProcessingTool on the objects
// placed on the covered tiles, AUnitBrushToolStrategy on the units standing on them.
#pragma once

#include <vector>

#include "game/world/tools/flow/brush_tool_strategy.hpp"

namespace terrarch::ecs::core {
class IGameUtils;
}
namespace terrarch::ecs::generated {
class GameEntity;
}
namespace terrarch::world::map {
class IMapEntityHolder;
}

namespace terrarch::world::tools {

class IParticleEffectService;

/// Plays the tile-change effect on every covered tile and processes the object placed on it. Changes no
/// tile count, so these tools report no changed tiles.
class AStaticGameEntityProcessingTool : public AInterruptionToolStrategy {
  protected:
    AStaticGameEntityProcessingTool(const BrushToolServices& services,
                                    const data::IParticleToolSettingsDatabase& particleToolSettingsDatabase,
                                    const map::IMapEntityHolder& mapEntityHolder,
                                    IParticleEffectService& particleEffectService, ecs::core::IGameUtils& gameUtils);

    void InternalModifyTiles(engine::scene::Vector3 worldPoint, std::int32_t brushSize, const data::Brush& brush,
                             const std::vector<core::Vector2Short>& tilePositions,
                             core::Counter& changedTilesCounter) override;
    virtual void ProcessEntity(ecs::generated::GameEntity& entity) = 0;

  private:
    const map::IMapEntityHolder& _mapEntityHolder;
    IParticleEffectService& _particleEffectService;
    ecs::core::IGameUtils& _gameUtils;
};

/// Plays the tile-change effect on every covered tile, then offers each unit on the map that stands on one
/// of them (and is not inside another object) to ProcessUnit; each accepted unit pushes
/// UseToolOnObjectEvent. Changes no tile count.
class AUnitBrushToolStrategy : public AInterruptionToolStrategy {
  protected:
    AUnitBrushToolStrategy(const BrushToolServices& services,
                           const data::IParticleToolSettingsDatabase& particleToolSettingsDatabase,
                           IParticleEffectService& particleEffectService, ecs::core::IGameUtils& gameUtils);

    void InternalModifyTiles(engine::scene::Vector3 worldPoint, std::int32_t brushSize, const data::Brush& brush,
                             const std::vector<core::Vector2Short>& tilePositions,
                             core::Counter& changedTilesCounter) override;
    /// The tool's change of one unit; false when it refused the unit.
    virtual bool ProcessUnit(ecs::generated::GameEntity& entity) = 0;

  private:
    IParticleEffectService& _particleEffectService;
    ecs::core::IGameUtils& _gameUtils;
};

}  // namespace terrarch::world::tools
