// The projectile viewer service and its single-particle viewer systems.
#include "game/world/tools/particles/projectile_viewer.hpp"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/di/container.hpp"
#include "engine/scene/scene.hpp"
#include "game/world/settlements/rules/lifetime_system.hpp"

namespace terrarch::world::tools {

using data::EProjectileType;
using engine::render::Particle;
using engine::render::ParticleSystem;

// --- a viewer system --------------------------------------------------------------------------------------

SingleParticleProjectileViewerSystem::SingleParticleProjectileViewerSystem(SingleParticleProjectileSettings settings,
                                                                           ParticleSystem& particleSystem)
    : _settings(settings), _particleSystem(particleSystem) {
    _particleSystem.Main().gravityModifier = 1.0f;  // the launch velocity below assumes full gravity
}

core::ICompletable& SingleParticleProjectileViewerSystem::Play(core::Vector2 from, core::Vector2 to, float speed) {
    // The service arrives through Construct, after the constructor has run. The check stands
    // before Emit, so a failed call leaves no particle behind.
    if (_lifeTimeService == nullptr) throw std::logic_error("[SingleParticleProjectileViewerSystem] Not injected");
    const core::Vector2 d = to - from;
    // The time comes from the straight distance, not from the length of the arc: (0, 0) to (3, 4)
    // at speed 10 takes 0.5 s. The horizontal speed is therefore lower than the given speed
    // whenever the target is higher or lower.
    const float flightTime = std::sqrt(d.x * d.x + d.y * d.y) / speed;
    // A shot that does not fly (no distance, no speed) shows nothing: its velocity would be undefined.
    if (!(flightTime > 0.0f) || !std::isfinite(flightTime)) return _lifeTimeService->Create(0.0f);
    const float g = ParticleSystem::kGravity;
    // Gravity adds g * t * t / 2 to the height over the flight, so half of g * t is taken off the
    // launch speed in advance. The 0.5 s shot from (0, 0) to (3, 4) starts with (6, 8 - g / 4).
    const engine::scene::Vector3 velocity{d.x / flightTime, d.y / flightTime - g * flightTime / 2.0f, 0.0f};
    _particleSystem.Emit(engine::render::EmitParams::At({from.x, from.y, 0.0f}, flightTime, velocity));
    _particleSystem.Play();
    // The signal gets the same time as the particle's lifetime above; the two must stay equal for
    // the arrival to be reported when the projectile vanishes.
    return _lifeTimeService->Create(flightTime);
}

// The tilt follows the upward share of the direction, not the true angle. With direction 0 and
// offset 45, a flight right and up at 45 degrees has a share of about 0.707, so a is about 31.8:
// the rotation is -31.8, and 211.8 for the mirrored flight to the left.
void SingleParticleProjectileViewerSystem::RotateParticles(std::span<Particle> particles, float angleDirection,
                                                           float angleOffset) {
    for (Particle& p : particles) {
        const float length = std::sqrt(p.velocity.x * p.velocity.x + p.velocity.y * p.velocity.y);
        // Written as a negation, the test also skips a length that is NaN, which would otherwise
        // spread into the rotation.
        if (!(length > 0.0f)) continue;  // no direction to turn to
        const float nx = p.velocity.x / length;
        const float a = p.velocity.y / length * angleOffset;
        // The sign of a flips with the side because the half turn mirrors the tilt. A vertical
        // flight has nx = 0 and takes the right-hand case.
        p.rotation = nx < 0.0f ? angleDirection + a + 180.0f : angleDirection - a;
    }
}

void SingleParticleProjectileViewerSystem::LateUpdate() {
    if (!_particleSystem.IsEmitting()) return;  // particles keep the rotation they had
    _particles.resize(std::min<std::size_t>(_particleSystem.ParticleCount(),
                                            static_cast<std::size_t>(_particleSystem.Main().maxParticles)));
    // The returned count, not the buffer's size, bounds both spans below, so entries that were not
    // filled are neither turned nor written back.
    const std::size_t count = _particleSystem.GetParticles(_particles);
    RotateParticles(std::span<Particle>(_particles.data(), count), _settings.angleDirection, _settings.angleOffset);
    // The turning was done on the buffer's copies; the system sees the new rotations only through
    // this call.
    _particleSystem.SetParticles(std::span<const Particle>(_particles.data(), count));
    // Clearing a vector keeps its capacity, so later frames reuse the storage unless the particle
    // count grows beyond it.
    _particles.clear();
}

// --- the service ------------------------------------------------------------------------------------------

ProjectileViewerService::ProjectileViewerService(std::vector<IProjectileViewerSystem*> systems)
    : _projectilesViewerSystems(kTypeCount, nullptr) {
    // The first pass puts each system in the slot of its type and the second looks for gaps. The
    // table holds plain pointers, so the systems must outlive the service.
    for (IProjectileViewerSystem* system : systems) {
        const auto index = static_cast<std::int32_t>(system->Type());
        // The range is checked before the table is touched, since operator[] does no check of its
        // own.
        if (index < 0 || index >= kTypeCount) {
            throw std::out_of_range(fmt::format("[ProjectileViewerService] No projectile type {}", index));
        }
        // A reference to the slot, so that the assignment at the end of the loop body writes into
        // the table itself.
        IProjectileViewerSystem*& slot = _projectilesViewerSystems[static_cast<std::size_t>(index)];
        if (slot != nullptr) {
            throw std::logic_error(
                fmt::format("[ProjectileViewerService] Two viewer systems for: {}", data::EnumToString(system->Type())));
        }
        slot = system;
    }
    // After this pass no slot is null, which lets Play call through the table without a test.
    for (std::int32_t index = 0; index < kTypeCount; ++index) {
        if (_projectilesViewerSystems[static_cast<std::size_t>(index)] == nullptr) {
            throw std::logic_error(fmt::format("[ProjectileViewerService] No viewer system for: {}",
                                               data::EnumToString(static_cast<EProjectileType>(index))));
        }
    }
}

core::ICompletable& ProjectileViewerService::Play(EProjectileType projectileType, core::Vector2 from, core::Vector2 to,
                                                  float speed) {
    // A value outside the table makes at() throw std::out_of_range.
    return _projectilesViewerSystems.at(static_cast<std::size_t>(projectileType))->Play(from, to, speed);
}

// --- the scene's systems ----------------------------------------------------------------------------------

namespace {

struct ViewerLook {
    engine::render::Color color;
    float size;
    float angleDirection;
    float angleOffset;
};

/// The look of each projectile type: arrows are thin and tilt with their climb, balls are round blobs.
ViewerLook LookOf(EProjectileType type) {
    using engine::render::Color;
    switch (type) {
        // With an offset of 45 an arrow tilts as it climbs and falls; the zero offsets of the
        // balls leave them at 0 or 180 degrees.
        case EProjectileType::Arrow: return {Color::Hex(0xd8c8a0), 0.22f, 0.0f, 45.0f};
        case EProjectileType::NecroBall: return {Color::Hex(0x7a3fb0), 0.35f, 0.0f, 0.0f};
        case EProjectileType::AcidBall: return {Color::Hex(0x8be32d), 0.35f, 0.0f, 0.0f};
        case EProjectileType::SnowBall: return {Color::Hex(0xf2f6ff), 0.35f, 0.0f, 0.0f};
        case EProjectileType::LavaBall: return {Color::Hex(0xff7a1a), 0.35f, 0.0f, 0.0f};
        case EProjectileType::WaterBall: return {Color::Hex(0x3a8cff), 0.35f, 0.0f, 0.0f};
        case EProjectileType::FireBall: return {Color::Hex(0xffb020), 0.35f, 0.0f, 0.0f};
    }
    // The switch has no default case, so a value that matches no type ends up here.
    throw std::out_of_range("[ProjectileViewerService] No look for the projectile type");
}

}  // namespace

void BindProjectileViewerSystems(engine::di::Container& container, engine::scene::Scene& scene,
                                 const data::IProjectileDatabase& projectiles) {
    // The service's constructor checks the outcome of this loop: a type with no record, or with
    // two, makes it throw.
    for (const data::ProjectileSystemVo& record : projectiles.ProjectileSystems()) {
        // Type and name are copied for the factory to capture by value, so it does not depend on
        // the loop's record. The scene is captured by reference and must still exist when the
        // factory runs.
        const EProjectileType type = record.type;
        const std::string name = record.prefab;
        container.Bind<IProjectileViewerSystem>()
            .FromMethod([type, name, &scene](engine::di::Container& c) -> IProjectileViewerSystem* {
                // The look is fetched before the object is created, so an unknown type throws
                // without leaving an empty object in the scene.
                const ViewerLook look = LookOf(type);
                auto& object = scene.CreateObject(name);
                auto& particles = object.AddComponent<ParticleSystem>();
                particles.Main().looping = true;  // emits only by Play's Emit; stays "emitting" to be turned
                particles.Main().startColor = look.color;
                particles.Main().startSize = look.size;
                auto& system = object.AddComponent<SingleParticleProjectileViewerSystem>(
                    SingleParticleProjectileSettings{type, look.angleDirection, look.angleOffset}, particles);
                // Injection hands over the lifetime service; until then the system's Play throws.
                c.Inject(system);
                return &system;
            })
            .AsCached();
    }
}

}  // namespace terrarch::world::tools
