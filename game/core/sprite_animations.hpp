// Animations that show sprites of sprite packs on a renderer: attacks, casting, idle, walking, frame loops.
#pragma once

#include <cstdint>

#include "engine/render/sprite_renderer.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/sprite_packs.hpp"
#include "game/core/tween_animator.hpp"

namespace terrarch::core {

/// A unit's current look; null until its view has looked it up.
using UnitSpritePackProperty = engine::rx::IReadOnlyReactiveProperty<const UnitSpritePack*>;
using LookDirectionProperty = engine::rx::IReadOnlyReactiveProperty<ELookDirection>;

namespace sprite_animation_detail {

/// Frames 0 to 3 of one pack of the unit's look, each shown for its duration; follows look changes.
class FourFrameAnimation : public IAnimation {
  public:
    FourFrameAnimation(engine::scene::Transform& transform, engine::render::SpriteRenderer& renderer,
                       UnitSpritePackProperty& pack, bool stopRunsEndStep);
    ~FourFrameAnimation() override;
    bool IsComplete() const override { return !_sequence.IsActive(); }
    ICompletable& OnComplete() override { return Completable::Empty(); }
    void Play() override;
    void Stop() override;

  protected:
    virtual const ISpritePack& PackOf(const UnitSpritePack& look) const = 0;

  private:
    void Start(const UnitSpritePack* look);

    engine::scene::Transform& _transform;
    engine::render::SpriteRenderer& _renderer;
    UnitSpritePackProperty& _pack;
    bool _stopRunsEndStep;  // Stop completes the sequence (running its end step) rather than killing it
    engine::tween::Sequence _sequence;
    engine::rx::Disposable _subscription;
};

}  // namespace sprite_animation_detail

/// One pass over the attack pack; at its end the unit stands upright again.
class AnimalAttackAnimation final : public sprite_animation_detail::FourFrameAnimation {
  public:
    AnimalAttackAnimation(engine::scene::Transform& transform, engine::render::SpriteRenderer& renderer,
                          UnitSpritePackProperty& pack)
        : FourFrameAnimation(transform, renderer, pack, true) {}

  protected:
    const ISpritePack& PackOf(const UnitSpritePack& look) const override { return look.AttackPack(); }
};

/// One pass over the spell pack; Stop leaves it where it is.
class AnimalSkillAnimation final : public sprite_animation_detail::FourFrameAnimation {
  public:
    AnimalSkillAnimation(engine::scene::Transform& transform, engine::render::SpriteRenderer& renderer,
                         UnitSpritePackProperty& pack)
        : FourFrameAnimation(transform, renderer, pack, false) {}

  protected:
    const ISpritePack& PackOf(const UnitSpritePack& look) const override { return look.SpellPack(); }
};

/// A dead unit lying on its side.
class AnimalDeathIdleAnimation final : public IAnimation {
  public:
    explicit AnimalDeathIdleAnimation(engine::scene::Transform& transform) : _transform(transform) {}
    bool IsComplete() const override { return false; }
    ICompletable& OnComplete() override { return Completable::Empty(); }
    void Play() override;
    void Stop() override {}

  private:
    engine::scene::Transform& _transform;
};

/// Idle: upright at its place, showing the idle sprite of the current look.
class ChangeSpriteAnimation final : public IAnimation {
  public:
    ChangeSpriteAnimation(engine::scene::Transform& transform, engine::render::SpriteRenderer& renderer,
                          UnitSpritePackProperty& pack)
        : _transform(transform), _renderer(renderer), _pack(pack) {}
    bool IsComplete() const override { return false; }
    ICompletable& OnComplete() override { return Completable::Empty(); }
    void Play() override;
    void Stop() override { _subscription.Dispose(); }

  private:
    engine::scene::Transform& _transform;
    engine::render::SpriteRenderer& _renderer;
    UnitSpritePackProperty& _pack;
    engine::rx::Disposable _subscription;
};

/// Walking: the move pack of the direction the unit faces, looped; restarts on a new look or direction.
class MovingAnimation final : public IAnimation {
  public:
    MovingAnimation(engine::render::SpriteRenderer& renderer, UnitSpritePackProperty& pack,
                    LookDirectionProperty& look)
        : _renderer(renderer), _pack(pack), _look(look) {}
    ~MovingAnimation() override;
    bool IsComplete() const override { return false; }
    ICompletable& OnComplete() override { return Completable::Empty(); }
    void Play() override;
    void Stop() override;

  private:
    void Start(const UnitSpritePack* look);

    engine::render::SpriteRenderer& _renderer;
    UnitSpritePackProperty& _pack;
    LookDirectionProperty& _look;
    engine::tween::Sequence _sequence;
    engine::rx::Disposable _lookSubscription;
    engine::rx::Disposable _packSubscription;
};

/// The move pack of one fixed direction, looped; restarts on a new look.
class UnitFramePackAnimation final : public IAnimation {
  public:
    UnitFramePackAnimation(engine::render::SpriteRenderer& renderer, UnitSpritePackProperty& pack,
                           ELookDirection direction)
        : _renderer(renderer), _pack(pack), _direction(direction) {}
    ~UnitFramePackAnimation() override;
    bool IsComplete() const override { return false; }
    ICompletable& OnComplete() override { return Completable::Empty(); }
    void Play() override;
    void Stop() override;

  private:
    engine::render::SpriteRenderer& _renderer;
    UnitSpritePackProperty& _pack;
    ELookDirection _direction;
    engine::tween::Sequence _sequence;
    engine::rx::Disposable _subscription;
};

/// The frames of one pack, looped; the sprite last shown stays after Stop.
class FramePackAnimation final : public IAnimation {
  public:
    FramePackAnimation(engine::render::SpriteRenderer& renderer, const SpritePack& pack)
        : _renderer(renderer), _pack(pack) {}
    ~FramePackAnimation() override;
    bool IsComplete() const override { return false; }
    ICompletable& OnComplete() override { return Completable::Empty(); }
    void Play() override;
    void Stop() override { _sequence.Kill(); }

  private:
    engine::render::SpriteRenderer& _renderer;
    const SpritePack& _pack;
    engine::tween::Sequence _sequence;
};

/// A builder at work: three frames with a tilt towards the work and back, looped. The pack needs at least
/// three frames (std::invalid_argument otherwise).
class HumanBuildAnimation final : public IAnimation {
  public:
    static constexpr float kTiltDegrees = 15.0f;

    HumanBuildAnimation(engine::scene::Transform& transform, engine::render::SpriteRenderer& renderer,
                        const SpritePack& pack);
    ~HumanBuildAnimation() override;
    bool IsComplete() const override { return false; }
    ICompletable& OnComplete() override { return Completable::Empty(); }
    void Play() override;
    void Stop() override;

  private:
    engine::scene::Transform& _transform;
    engine::render::SpriteRenderer& _renderer;
    const SpritePack& _pack;
    engine::tween::Sequence _sequence;
};

}  // namespace terrarch::core
