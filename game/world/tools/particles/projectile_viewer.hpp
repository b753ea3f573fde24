// The projectile viewer: arrows and magic balls fly as single particles in a ballistic arc from the shooter
// to the target, turned along their flight; the service picks the viewer system of the projectile's type
// and hands back the arrival signal.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/di/inject.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/component.hpp"
#include "game/data/particles.hpp"
#include "game/world/tools/contracts/projectile_viewer_service.hpp"

namespace terrarch::engine::di {
class Container;
}
namespace terrarch::engine::scene {
class Scene;
}
namespace terrarch::world::settlements {
class ILifeTimeService;
}

namespace terrarch::world::tools {

class IProjectileViewerSystem {
  public:
    virtual ~IProjectileViewerSystem() = default;
    virtual data::EProjectileType Type() const = 0;
    /// Emits the projectile; the signal fires when it arrives.
    virtual core::ICompletable& Play(core::Vector2 from, core::Vector2 to, float speed) = 0;
    /// Removes the system's live projectiles.
    virtual void Clear() = 0;
};

/// A viewer system on a scene object.
class AProjectileViewerSystem : public engine::scene::Component, public IProjectileViewerSystem {};

/// The template values of one viewer system.
struct SingleParticleProjectileSettings {
    data::EProjectileType projectileType = data::EProjectileType::Arrow;
    float angleDirection = 0.0f;  // degrees: the rotation of a projectile flying straight right
    float angleOffset = 0.0f;     // degrees turned per unit of the flight direction's upward share
};

/// Each projectile is one particle of `particleSystem`, falling under full gravity so that it reaches its
/// target when its lifetime ends. While the system emits, every live particle is turned along its velocity
/// each frame.
class SingleParticleProjectileViewerSystem final : public AProjectileViewerSystem {
  public:
    /// The system's particles fall under full gravity from here on.
    SingleParticleProjectileViewerSystem(SingleParticleProjectileSettings settings,
                                         engine::render::ParticleSystem& particleSystem);
    using InjectMethod = engine::di::Inject<settlements::ILifeTimeService&>;
    void Construct(settlements::ILifeTimeService& lifeTimeService) { _lifeTimeService = &lifeTimeService; }

    data::EProjectileType Type() const override { return _settings.projectileType; }
    /// A flight time |to − from| / speed that is not positive and finite (from = to, speed ≤ 0) emits no
    /// particle; its signal still fires, at the lifetime service's next update.
    core::ICompletable& Play(core::Vector2 from, core::Vector2 to, float speed) override;
    void Clear() override { _particleSystem.Clear(); }

    /// Turns each particle along its velocity in the plane: flying left, angleDirection + a + 180; else
    /// angleDirection − a, with a = (upward share of the direction) × angleOffset. A particle at rest keeps
    /// its rotation.
    static void RotateParticles(std::span<engine::render::Particle> particles, float angleDirection,
                                float angleOffset);

  protected:
    void LateUpdate() override;

  private:
    SingleParticleProjectileSettings _settings;
    engine::render::ParticleSystem& _particleSystem;
    settlements::ILifeTimeService* _lifeTimeService = nullptr;
    std::vector<engine::render::Particle> _particles;  // the frame's copy, emptied after the update
};

/// Forwards each shot to the viewer system of its projectile type.
class ProjectileViewerService final : public IProjectileViewerService {
  public:
    static constexpr std::int32_t kTypeCount = 7;  // Arrow .. FireBall

    using Inject = engine::di::Inject<std::vector<IProjectileViewerSystem*>>;
    using Contracts = engine::di::Contracts<IProjectileViewerService>;
    /// Needs exactly one system per projectile type; otherwise throws, naming the doubled or missing type.
    explicit ProjectileViewerService(std::vector<IProjectileViewerSystem*> systems);

    core::ICompletable& Play(data::EProjectileType projectileType, core::Vector2 from, core::Vector2 to,
                             float speed) override;

  private:
    std::vector<IProjectileViewerSystem*> _projectilesViewerSystems;  // by type
};

/// Makes one viewer system object in the scene for every entry of the projectile database (the particle
/// system and the turning values of its type) and binds each under IProjectileViewerSystem.
void BindProjectileViewerSystems(engine::di::Container& container, engine::scene::Scene& scene,
                                 const data::IProjectileDatabase& projectiles);

}  // namespace terrarch::world::tools
