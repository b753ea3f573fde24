// Particle views: scene components around engine particle systems that the effect strategies place,
// play and stop; pooled views go back to their pool and report the end of their run.
#pragma once

#include <functional>

#include "engine/app/connection.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/vector.hpp"
#include "game/core/callbacks.hpp"
#include "game/core/memory_pool.hpp"

namespace terrarch::data {
class Brush;
}

namespace terrarch::world::tools {

/// The base of every particle view.
class AParticleView : public engine::scene::Component {};

class APlayableParticleView : public AParticleView {
  public:
    /// Places the view at (x, y, 0).
    virtual void SetPosition(engine::scene::Vector2 position);
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

class ADespawnableParticleView : public APlayableParticleView, public core::IDespawnable {
  public:
    void SetDespawn(std::function<void()> despawn) override { _despawn = std::move(despawn); }
    /// Sends the view back to its pool, when it has one.
    virtual void Despawn();

  private:
    std::function<void()> _despawn;
};

class ACompletableParticleView : public ADespawnableParticleView {
  public:
    /// Fires when the view's run ends.
    core::ICompletable& OnEnd() { return OnEndCompletable; }
    /// Back to the pool; the end signal's subscribers are forgotten without being called.
    void Despawn() override;

  protected:
    core::Completable OnEndCompletable;
};

/// One particle system that plays for its main duration after the last Play.
class ASingleParticleSystemView : public APlayableParticleView {
  public:
    explicit ASingleParticleSystemView(engine::render::ParticleSystem& system) : particleSystem(system) {}
    /// Restarts the countdown; starts the system only when it is not playing.
    void Play() override;
    /// Ends the countdown and the emission; emitted particles live out their lifetimes.
    void Stop() override;
    engine::render::ParticleSystem& ParticleSystem() const { return particleSystem; }

  protected:
    void Awake() override;
    void OnDestroy() override { _updateDisposable.Dispose(); }

  private:
    void OnFrame();
    engine::render::ParticleSystem& particleSystem;
    float _particleDuration = 0;
    float _timePassed = 0;
    engine::app::Connection _updateDisposable;  // only while playing
};

class ASingleBrushParticleSystemView : public ASingleParticleSystemView {
  public:
    using ASingleParticleSystemView::ASingleParticleSystemView;
    /// Fits the emitting shape and the emission rate to the brush.
    virtual void SetBrush(const data::Brush& brush) = 0;
};

/// A box under the brush: rate multiplier Height x 10, shape scale (Width, 1, Height).
class SingleCubeParticleView final : public ASingleBrushParticleSystemView {
  public:
    using ASingleBrushParticleSystemView::ASingleBrushParticleSystemView;
    void SetBrush(const data::Brush& brush) override;
};

/// A sphere under the brush: rate multiplier Height x 10, shape scale (Width / 2, Height / 2, 1).
class SingleSphereParticleView final : public ASingleBrushParticleSystemView {
  public:
    using ASingleBrushParticleSystemView::ASingleBrushParticleSystemView;
    void SetBrush(const data::Brush& brush) override;
};

class SinglePointParticleView final : public ASingleParticleSystemView {
  public:
    using ASingleParticleSystemView::ASingleParticleSystemView;
};

/// A pooled run of the system's main duration that ends itself: it stops, fires its end signal and goes
/// back to its pool.
class MultipleParticleView final : public ACompletableParticleView {
  public:
    explicit MultipleParticleView(engine::render::ParticleSystem& system) : particleSystem(system) {}
    void Play() override;
    void Stop() override;
    bool IsPlaying() const { return _isPlaying; }

  protected:
    void Awake() override;
    void OnDestroy() override { _updateDisposable.Dispose(); }

  private:
    void OnFrame();
    engine::render::ParticleSystem& particleSystem;
    float _particleDuration = 0;
    float _timePassed = 0;
    bool _isPlaying = false;
    engine::app::Connection _updateDisposable;
};

/// One shared system into which every request emits one particle.
class RectParticleView final : public AParticleView {
  public:
    explicit RectParticleView(engine::render::ParticleSystem& system) : particleSystem(system) {}
    /// Emits one particle at the position (the rest from the system's settings) and plays the system.
    void Play(engine::scene::Vector3 position);
    engine::render::ParticleSystem& ParticleSystem() const { return particleSystem; }

  private:
    engine::render::ParticleSystem& particleSystem;
};

/// Falling drops: every particle moves vertically at Speed over its lifetime.
class DropParticleView final : public AParticleView {
  public:
    explicit DropParticleView(engine::render::ParticleSystem& system) : particleSystem(system) {}
    float MinLifeTime = 0;
    float MaxLifeTime = 0;
    float Speed() const { return _speed; }
    /// Stores the speed as the system's constant vertical velocity over lifetime.
    void Speed(float value);
    /// Emits one drop at (x, y, 0) with that start lifetime and plays the system.
    void Play(float startLifeTime, engine::scene::Vector2 position);
    void Clear() { particleSystem.Clear(); }
    engine::render::ParticleSystem& ParticleSystem() const { return particleSystem; }

  protected:
    void Awake() override;

  private:
    engine::render::ParticleSystem& particleSystem;
    float _speed = 0;
};

/// Lumps thrown under full-strength gravity so that they pass their target when their lifetime ends.
class BallisticParticleView final : public AParticleView {
  public:
    explicit BallisticParticleView(engine::render::ParticleSystem& system) : particleSystem(system) {}
    void Play(float startLifeTime, engine::scene::Vector2 position, engine::scene::Vector2 targetPosition);
    void Clear() { particleSystem.Clear(); }
    engine::render::ParticleSystem& ParticleSystem() const { return particleSystem; }

  private:
    engine::render::ParticleSystem& particleSystem;
};

}  // namespace terrarch::world::tools
