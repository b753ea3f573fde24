// Animations made of one tween each: appear, death, destroy and plant animations of world object views.
#pragma once

#include <cstdint>

#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/callbacks.hpp"
#include "game/core/tween_animator.hpp"

namespace terrarch::world::tools {
class IParticleEffectService;
}

namespace terrarch::core {

/// Plays the tween PlayTween builds. The completion is signalled once per run, when the tween ends by
/// itself or when Stop completes it (the object then jumps to the tween's end state).
class ATweenAnimation : public IAnimation {
  public:
    ~ATweenAnimation() override;
    bool IsComplete() const override { return !_tween.IsActive(); }
    ICompletable& OnComplete() override { return _onComplete; }
    void Play() override;
    void Stop() override;

  protected:
    /// Builds the tween of one run.
    virtual engine::tween::Tween PlayTween() = 0;

  private:
    engine::tween::Tween _tween;
    Completable _onComplete;
};

namespace tween_animation_detail {

/// A tween animation of one object's transform.
class TransformTweenAnimation : public ATweenAnimation {
  public:
    explicit TransformTweenAnimation(engine::scene::Transform& transform) : _transform(transform) {}

  protected:
    engine::scene::Transform& _transform;
};

}  // namespace tween_animation_detail

/// An animal drops in from above and raises dust where it lands.
class AnimalAppearAnimation final : public tween_animation_detail::TransformTweenAnimation {
  public:
    static constexpr float SPAWN_HEIGHT = 4.0f;
    static constexpr float kFallSeconds = 0.2f;

    AnimalAppearAnimation(engine::scene::Transform& transform,
                          world::tools::IParticleEffectService& particles)
        : TransformTweenAnimation(transform), _particles(particles) {}

  protected:
    engine::tween::Tween PlayTween() override;

  private:
    world::tools::IParticleEffectService& _particles;
};

/// A unit falls over: a half turn about z.
class AnimalDeathAnimation final : public tween_animation_detail::TransformTweenAnimation {
  public:
    using TransformTweenAnimation::TransformTweenAnimation;

  protected:
    engine::tween::Tween PlayTween() override;
};

/// An object tips over backwards: a quarter turn about x, which flattens its sprite.
class DestroyAnimation final : public tween_animation_detail::TransformTweenAnimation {
  public:
    using TransformTweenAnimation::TransformTweenAnimation;

  protected:
    engine::tween::Tween PlayTween() override;
};

/// A plant rises from flat and sways to rest (1.25 s).
class PlantAppearAnimation final : public tween_animation_detail::TransformTweenAnimation {
  public:
    using TransformTweenAnimation::TransformTweenAnimation;

  protected:
    engine::tween::Tween PlayTween() override;
};

/// A plant being harvested shakes about z after a short wait.
class PlantInteractAnimation final : public tween_animation_detail::TransformTweenAnimation {
  public:
    using TransformTweenAnimation::TransformTweenAnimation;

  protected:
    engine::tween::Tween PlayTween() override;
};

}  // namespace terrarch::core
