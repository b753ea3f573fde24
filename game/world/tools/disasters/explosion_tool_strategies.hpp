// The bombs: each drop that lands blows up a disc of tiles around its landing tile, hurting what stands
// there first, then changing the ground; each blast plays its particle and shakes the camera.
#pragma once

#include <cstdint>

#include "game/data/tool_settings.hpp"
#include "game/world/tools/flow/brush_drop_tool_strategies.hpp"

namespace terrarch::data {
class IExplosionToolSettingsDatabase;
class IToolShakingDatabase;
}  // namespace terrarch::data
namespace terrarch::ecs::generated {
class GameEntity;
}
namespace terrarch::world::map {
class ICameraShakeService;
class IExplosionService;
class IFireService;
class IMapService;
class ITileLayersService;
}  // namespace terrarch::world::map
namespace terrarch::world::units {
class IDamageService;
}

namespace terrarch::world::tools {

/// A tool that explodes: its blast particle and what a blast does to one tile and one object.
class IExplosionTool {
  public:
    virtual ~IExplosionTool() = default;
    virtual data::EParticleEffectType ExplosionParticle() const = 0;
    /// Changes one tile of a blast of that power (1 at the centre, 0 on the rim); true when it counts.
    virtual bool ProcessExplosionOnTile(const map::MapEntity& tile, float power) = 0;
    /// Hurts one object of the blast, then reports it with UseToolOnObjectEvent when its health is below 1.
    virtual void ProcessExplosionOnObject(ecs::generated::GameEntity& entity, float power) = 0;
};

/// What every bomb is built with beside the drop base's services.
struct ExplosionToolServices {
    IParticleEffectService& particleEffectService;
    map::IExplosionService& explosionService;
    map::ICameraShakeService& cameraShakeService;
    const data::IExplosionToolSettingsDatabase& explosionToolSettings;
    const data::IToolShakingDatabase& toolShaking;
};

class AExplosionBrushToolStrategy : public AInterruptionDropToolStrategy, public IExplosionTool {
  public:
    void ProcessExplosionOnObject(ecs::generated::GameEntity& entity, float power) final;
    std::int32_t Radius() const { return _radius; }

  protected:
    /// Reads the tool's blast radius and camera shake (a tool without them is a configuration error).
    AExplosionBrushToolStrategy(const BrushToolServices& services,
                                const data::IParticleToolSettingsDatabase& particleToolSettingsDatabase,
                                const ecs::core::IRandomProvider& randomProvider,
                                const map::IMapEntityHolder& mapEntityHolder, const ExplosionToolServices& explosion,
                                data::EToolType type);

    /// Plays the blast particle at the tile, shakes the camera and explodes the disc; the tiles that count.
    std::int32_t ChangeTilesOverMapEntity(const map::MapEntity& entity) override;
    virtual void DamageEntity(ecs::generated::GameEntity& /*entity*/, float /*power*/) {}

  private:
    IParticleEffectService& _particleEffectService;
    map::IExplosionService& _explosionService;
    map::ICameraShakeService& _cameraShakeService;
    std::int32_t _radius;
    data::ToolShakingVo _shakingVo;
};

/// Shared by the grenade and the mega bomb: the draw, the ground rules and the damage.
struct BombServices {
    const ecs::core::IRandomProvider& random;
    units::IDamageService& damage;
    const map::ITileLayersService& tileLayers;
    map::IMapService& mapService;
};

/// Burns dry land (and lowers grass or snow near the centre); never touches liquid; hurts by 220 × power and
/// reports what that brings to 0 health as destroyed by the grenade.
class GrenadeToolStrategy final : public AExplosionBrushToolStrategy {
  public:
    GrenadeToolStrategy(const BrushToolServices& services, const data::IParticleToolSettingsDatabase& particleSettings,
                        const map::IMapEntityHolder& mapEntityHolder, const ExplosionToolServices& explosion,
                        const BombServices& bomb);
    data::EToolType Type() const override { return data::EToolType::Grenade; }
    data::EParticleEffectType ExplosionParticle() const override;
    bool ProcessExplosionOnTile(const map::MapEntity& tile, float power) override;

  protected:
    data::EParticleEffectType ParticleType() const override;
    void DamageEntity(ecs::generated::GameEntity& entity, float power) override;

  private:
    BombServices _bomb;
};

/// Sets the ground on fire; hurts nobody directly.
class NapalmExplosionStrategy final : public AExplosionBrushToolStrategy {
  public:
    NapalmExplosionStrategy(const BrushToolServices& services,
                            const data::IParticleToolSettingsDatabase& particleSettings,
                            const ecs::core::IRandomProvider& random, const map::IMapEntityHolder& mapEntityHolder,
                            const ExplosionToolServices& explosion, map::IFireService& fireService);
    data::EToolType Type() const override { return data::EToolType::NapalmBomb; }
    data::EParticleEffectType ExplosionParticle() const override;
    bool ProcessExplosionOnTile(const map::MapEntity& tile, float power) override;

  protected:
    data::EParticleEffectType ParticleType() const override;

  private:
    const ecs::core::IRandomProvider& _random;
    map::IFireService& _fireService;
};

/// Lowers the ground by 1 to 3 layers and burns it; destroys every object with maximum health.
class MegaExplosionStrategy final : public AExplosionBrushToolStrategy {
  public:
    MegaExplosionStrategy(const BrushToolServices& services, const data::IParticleToolSettingsDatabase& particleSettings,
                          const map::IMapEntityHolder& mapEntityHolder, const ExplosionToolServices& explosion,
                          const BombServices& bomb);
    data::EToolType Type() const override { return data::EToolType::MegaBomb; }
    data::EParticleEffectType ExplosionParticle() const override;
    bool ProcessExplosionOnTile(const map::MapEntity& tile, float power) override;

  protected:
    data::EParticleEffectType ParticleType() const override;
    void DamageEntity(ecs::generated::GameEntity& entity, float power) override;

  private:
    BombServices _bomb;
};

/// Kills what has health at once and sinks every tile of the disc to deep ocean 1.3 s of game time later.
class BlackHoleExplosionToolStrategy final : public AExplosionBrushToolStrategy {
  public:
    static constexpr float kSinkDelay = 1.3f;  // seconds of game time

    BlackHoleExplosionToolStrategy(const BrushToolServices& services,
                                   const data::IParticleToolSettingsDatabase& particleSettings,
                                   const ecs::core::IRandomProvider& random,
                                   const map::IMapEntityHolder& mapEntityHolder,
                                   const ExplosionToolServices& explosion, units::IDamageService& damage,
                                   map::IMapService& mapService);
    data::EToolType Type() const override { return data::EToolType::BlackНole; }
    data::EParticleEffectType ExplosionParticle() const override;
    bool ProcessExplosionOnTile(const map::MapEntity& tile, float power) override;

  protected:
    data::EParticleEffectType ParticleType() const override;
    void DamageEntity(ecs::generated::GameEntity& entity, float power) override;

  private:
    units::IDamageService& _damage;
    map::IMapService& _mapService;
};

}  // namespace terrarch::world::tools
