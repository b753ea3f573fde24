// The tools that let things fall onto the brush area: rain, acid rain, lava rain, freezing and fire. Each
// landing changes its tile, or a small cross of tiles around it, when the drop lands.
#pragma once

#include <span>

#include "game/ecs/fields/uid.hpp"
#include "game/world/tools/flow/brush_drop_tool_strategies.hpp"

namespace terrarch::world::map {
class IFireService;
class IGrassService;
class IMapService;
class ISnowService;
class ITileLayersService;
class IWaterService;
}  // namespace terrarch::world::map
namespace terrarch::world::units {
class IEffectService;
}
namespace terrarch::ecs::generated {
class GameEntity;
}
namespace terrarch::world::map {
template <typename TEntry>
class IQuadGridReadOnly;
using IMapGridReadOnly = IQuadGridReadOnly<ecs::generated::GameEntity*>;
}  // namespace terrarch::world::map

namespace terrarch::world::tools {

/// Puts out fires on the tiles and on what stands there, heals burns, grows grass and water, cools lava
/// to hill and thins acid to shallow water. Every rained tile counts. Loops "Rain" from each drop to Stop.
class RainToolDrawStrategy final : public AFormToolStrategy {
  public:
    struct Services {
        units::IEffectService& effectService;
        map::IGrassService& grassService;
        map::IWaterService& waterService;
        map::IMapService& mapService;
        const map::IMapGridReadOnly& mapGrid;
        const map::ITileLayersService& tileLayersService;
    };
    RainToolDrawStrategy(const BrushToolServices& services, const DropToolServices& drops, const Services& rain);
    data::EToolType Type() const override { return data::EToolType::Rain; }
    void Stop() override;

  protected:
    data::EParticleEffectType ParticleType() const override;
    std::span<const core::Vector2Short> Form() const override;
    void Execute(engine::scene::Vector3 worldPoint, const std::vector<core::Vector2Short>& tilePositions,
                 core::Counter& changedTilesCounter) override;
    std::int32_t ChangeTilesOverMapEntity(const map::MapEntity& entity) override;

  private:
    void PutOutBurning(ecs::core::Uid uid);

    IParticleEffectService& _particleEffectService;
    Services _rain;
    std::vector<ecs::generated::GameEntity*> _objects;  // the grid's list of one tile, reused
};

/// Turns the landing tile into acid and wakes it, so the acid automaton spills and reacts from there.
class AcidToolStrategy final : public AFormToolStrategy {
  public:
    AcidToolStrategy(const BrushToolServices& services, const DropToolServices& drops, map::IMapService& mapService);
    data::EToolType Type() const override { return data::EToolType::AcidRain; }

  protected:
    data::EParticleEffectType ParticleType() const override;
    std::span<const core::Vector2Short> Form() const override;
    std::int32_t ChangeTilesOverMapEntity(const map::MapEntity& entity) override;

  private:
    map::IMapService& _mapService;
};

/// Turns a cross of tiles into yellow lava. Loops "Lava" from every use, applied or not, to Stop.
class LavaToolStrategy final : public AFormToolStrategy {
  public:
    LavaToolStrategy(const BrushToolServices& services, const DropToolServices& drops, map::IMapService& mapService);
    data::EToolType Type() const override { return data::EToolType::LavaRain; }
    void Use(engine::scene::Vector2 worldPoint) override;
    void Stop() override;

  protected:
    data::EParticleEffectType ParticleType() const override;
    std::span<const core::Vector2Short> Form() const override;
    std::int32_t ChangeTilesOverMapEntity(const map::MapEntity& entity) override;

  private:
    map::IMapService& _mapService;
};

/// Puts out and heals a cross of tiles and covers them with snow; garden beds keep their type. Loops
/// "Freezing" from each drop to Stop.
class FreezingToolStrategy final : public AFormToolStrategy {
  public:
    FreezingToolStrategy(const BrushToolServices& services, const DropToolServices& drops,
                         map::ISnowService& snowService);
    data::EToolType Type() const override { return data::EToolType::Freezing; }
    void Stop() override;

  protected:
    data::EParticleEffectType ParticleType() const override;
    std::span<const core::Vector2Short> Form() const override;
    void Execute(engine::scene::Vector3 worldPoint, const std::vector<core::Vector2Short>& tilePositions,
                 core::Counter& changedTilesCounter) override;
    std::int32_t ChangeTilesOverMapEntity(const map::MapEntity& entity) override;

  private:
    map::ISnowService& _snowService;
};

/// Sets the landing tile on fire; the fire automaton spreads it from there.
class FireToolStrategy final : public AInterruptionDropToolStrategy {
  public:
    FireToolStrategy(const BrushToolServices& services, const DropToolServices& drops, map::IFireService& fireService);
    data::EToolType Type() const override { return data::EToolType::Fire; }

  protected:
    data::EParticleEffectType ParticleType() const override;
    std::int32_t ChangeTilesOverMapEntity(const map::MapEntity& entity) override;

  private:
    map::IFireService& _fireService;
};

}  // namespace terrarch::world::tools
