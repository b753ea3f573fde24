// A small CPU particle system: emission over a main duration or one particle at a time, gravity and a
// constant velocity over lifetime, drawn as coloured squares turned by their rotation by both renderers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/color.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/vector.hpp"

namespace terrarch::engine::render {

/// One live particle, in world units and seconds.
struct Particle {
    scene::Vector3 position{};
    scene::Vector3 velocity{};  // without the velocity over lifetime, which is added while moving
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;  // the particle dies when it reaches 0
    float rotation = 0.0f;           // degrees about z, counter-clockwise; the square is drawn turned
    Color color = colors::White;
    float size = 0.25f;  // side of the square, world units
};

/// What one Emit sets; what it leaves unset comes from the system's settings.
struct EmitParams {
    std::optional<scene::Vector3> position;  // world point; default: a random point of the shape
    std::optional<float> startLifetime;
    std::optional<scene::Vector3> velocity;

    /// A particle at that point, the rest from the settings.
    static EmitParams At(scene::Vector3 position) {
        EmitParams p;
        p.position = position;
        return p;
    }
    /// A particle at that point with that lifetime and, when given, that velocity.
    static EmitParams At(scene::Vector3 position, float startLifetime,
                         std::optional<scene::Vector3> velocity = std::nullopt) {
        EmitParams p = At(position);
        p.startLifetime = startLifetime;
        p.velocity = velocity;
        return p;
    }
};

class ParticleSystem final : public Renderer {
  public:
    /// Downwards acceleration of gravity at full strength, world units per second squared.
    static constexpr float kGravity = -9.81f;

    struct Settings {
        float duration = 1.0f;  // seconds a play emits (the main duration)
        bool looping = false;   // a looping play emits until stopped
        std::int32_t maxParticles = 1000;
        float startLifetime = 1.0f;
        scene::Vector3 startVelocity{};
        float gravityModifier = 0.0f;  // 1 is full-strength gravity
        bool velocityOverLifetimeEnabled = false;
        scene::Vector3 velocityOverLifetime{};  // constant, world units per second
        float rateOverTime = 0.0f;              // particles a second while emitting
        float rateMultiplier = 1.0f;
        scene::Vector3 shapeScale{1.0f, 1.0f, 1.0f};  // the emitting box, centred on the system's object
        Color startColor = colors::White;
        float startSize = 0.25f;
    };

    Settings& Main() { return settings_; }
    const Settings& Main() const { return settings_; }

    /// Starts a play: emission by rate for the main duration (for ever when looping). Nothing when playing.
    void Play();
    /// Ends the play at once; live particles live out their lifetimes.
    void Stop();
    /// Removes every live particle (the play state stays).
    void Clear();
    /// From Play until Stop, or until the main duration has passed (not looping) and no particle is left.
    bool IsPlaying() const { return playing_; }
    /// Playing and within the main duration (always, when looping).
    bool IsEmitting() const { return playing_ && (settings_.looping || playTime_ < settings_.duration); }

    /// Adds one particle now (also while not playing); nothing when the system is full.
    void Emit(const EmitParams& params);
    /// Adds `count` particles with the system's settings.
    void Emit(std::int32_t count);

    std::size_t ParticleCount() const { return particles_.size(); }
    /// The live particles, oldest first; they may be changed in place.
    std::span<Particle> Particles() { return particles_; }
    std::span<const Particle> Particles() const { return particles_; }
    /// Copies up to out.size() live particles into `out`; returns how many.
    std::size_t GetParticles(std::span<Particle> out) const;
    /// Writes back the first `count` particles read by GetParticles (the count may not exceed the live one).
    void SetParticles(std::span<const Particle> particles);

    /// Advances by `deltaTime` seconds: emission by rate, then motion, then the end of lifetimes. Called
    /// every late update with the frame's delta time; tests call it directly.
    void Simulate(float deltaTime);

    void Draw(const DrawContext& context) const override;
    /// None while it has particles; a point at its object while it has none.
    bool WorldBounds(RectF& bounds) const override;

  protected:
    void LateUpdate() override;

  private:
    scene::Vector3 RandomShapePoint() const;

    Settings settings_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    float playTime_ = 0.0f;   // seconds since the play started
    float emitCarry_ = 0.0f;  // fraction of a particle owed by the rate
};

}  // namespace terrarch::engine::render
