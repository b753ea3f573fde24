// Unit views: look lookup, mirroring, the damage flash, death, and the brain pause while a unit appears.
#include "game/ecs/core/unit_views.hpp"

#include <string>

#include "engine/app/log.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/constant_names.hpp"
#include "game/data/asset_types.hpp"
#include "game/ecs/core/tween_animations.hpp"
#include "game/world/tools/contracts/particle_effect_service.hpp"
#include "game/world/units/contracts/brain.hpp"

namespace terrarch::ecs::core::Impls {

using generated::GameEntity;
using terrarch::core::AnimationKeys;
namespace anim = terrarch::core;

// Connects a unit entity to a pooled model that draws it. The model owns the animator and the
// properties its animations read; the unit view listens to the entity, writes those properties and
// picks the animation by name. SetModel has to come before linking, because subscribing at once
// resolves the look and throws without a model. On the way out the view ends its flash, stops the
// animator and returns the model before it returns itself.
void UnitModelView::Awake() {
    defaultMaterial_ = spriteRenderer.GetMaterial();
}

void UnitModelView::OnDestroy() {
    _tweenAnimator.SetActive(false);
}

void UnitModelView::SetParent(engine::scene::Transform& parent) {
    GetTransform().SetParent(&parent, false);
    GetTransform().SetLocalPosition({0, 0, 0});
}

// The pool callback comes last: by then the model is inactive and detached, so the next user does
// not receive it still hanging under the old unit.
void UnitModelView::Despawn() {
    _tweenAnimator.SetActive(false);
    GetTransform().SetParent(nullptr);
    if (_despawn) _despawn();
}

/// Forwards the landing dust to the service injected after the states were made.
class AnimalUnitView::Particles final : public world::tools::IParticleEffectService {
  public:
    explicit Particles(AnimalUnitView& owner) : owner_(owner) {}
    terrarch::core::ICompletable& Play(data::EParticleEffectType type,
                                       engine::scene::Vector2 position) override {
        if (owner_.ParticleEffectService) return owner_.ParticleEffectService->Play(type, position);
        engine::app::Log::Error("[AnimalUnitView] No particle-effect service was injected");
        // The caller gets a reference, so even without a service there must be a completion object
        // to return.
        return terrarch::core::Completable::Empty();
    }
    void Stop(data::EParticleEffectType type, engine::scene::Vector2 position) override {
        if (owner_.ParticleEffectService) owner_.ParticleEffectService->Stop(type, position);
    }

  private:
    AnimalUnitView& owner_;
};

AnimalUnitView::AnimalUnitView(engine::render::SpriteRenderer& spriteRenderer)
    : UnitModelView(spriteRenderer) {}

// Defined here because destroying the unique_ptr needs the full Particles class, which the header
// only declares.
AnimalUnitView::~AnimalUnitView() = default;

void AnimalUnitView::Awake() {
    // Made before the states, since the appear animation is given a reference to it. The forwarder
    // looks the service up on each call, so Construct may run after Awake.
    particles_ = std::make_unique<Particles>(*this);
    auto& transform = GetTransform();
    auto& pack = _unitSpritePackProperty;
    auto& look = _lookDirectionProperty;
    // The count matches the eight states added below; keep the two in step.
    _tweenAnimator.ReserveStates(8)
        .AddState(std::string(AnimationKeys::IDLE),
                  std::make_unique<anim::ChangeSpriteAnimation>(transform, spriteRenderer, pack))
        .AddState(std::string(AnimationKeys::MOVING),
                  std::make_unique<anim::MovingAnimation>(spriteRenderer, pack, look))
        .AddState(std::string(AnimationKeys::DEATH), std::make_unique<anim::AnimalDeathAnimation>(transform))
        .AddState(std::string(AnimationKeys::DEATH_IDLE),
                  std::make_unique<anim::AnimalDeathIdleAnimation>(transform))
        .AddState(std::string(AnimationKeys::APPEAR),
                  std::make_unique<anim::AnimalAppearAnimation>(transform, *particles_))
        .AddState(std::string(AnimationKeys::ATTACK),
                  std::make_unique<anim::AnimalAttackAnimation>(transform, spriteRenderer, pack))
        .AddState(std::string(AnimationKeys::SKILL_USING),
                  std::make_unique<anim::AnimalSkillAnimation>(transform, spriteRenderer, pack))
        .AddState(std::string(AnimationKeys::INTERACTING),
                  std::make_unique<anim::UnitFramePackAnimation>(spriteRenderer, pack,
                                                                 data::ELookDirection::Right));
    UnitModelView::Awake();
}

// The flash's completion callback captures this view, so it must not outlive it.
UnitView::~UnitView() {
    _damageTween.Kill();
}

// The model must already be awake, because its default material is read from the renderer in
// Awake. The view keeps plain pointers into the model and does not own it.
void UnitView::SetModel(UnitModelView& modelView) {
    _modelView = &modelView;
    _tweenAnimator = &modelView.TweenAnimator();
    sprite = &modelView.SpriteRenderer();
    SpriteDefaultMaterial = modelView.DefaultMaterial();
    modelView.SetParent(GetTransform());
}

void UnitView::Subscribe(GameEntity& entity) {
    SpriteObjectView::Subscribe(entity);
    entity.AddCurrentAnimationAddedListener(this);
    entity.AddDamagedAddedListener(this);
    entity.AddLookAddedListener(this);
    entity.AddUnitSpritePackAddedListener(this);
    entity.AddObjectTypeAddedListener(this);
    entity.AddLevelAddedListener(this);
    // a pooled model must not keep the direction of the unit it drew before
    if (entity.HasLook()) OnLookAdded(entity, entity.Look().Value);
    // Comes after the direction is set, so that an animation replayed here already starts with
    // this unit's direction.
    UpdateSpritePack(entity);
}

// Does nothing but log when the entity lacks one of the three lookup keys, leaving the previous
// look in place. A missing model or look source is a setup error and throws instead.
void UnitView::UpdateSpritePack(GameEntity& entity) {
    if (!_modelView || !_spritePackDatabase)
        throw std::logic_error("[UnitView] Linked without a model or packs");
    if (!entity.HasObjectType() || !entity.HasLevel() || !entity.HasUnitSpritePack()) {
        engine::app::Log::Error("[UnitView] Entity {} has no object type, level or sprite pack",
                                entity.ToString());
        return;
    }
    const auto& look = _spritePackDatabase->Get(entity.ObjectType().Value, entity.Level().Index,
                                                entity.UnitSpritePack().Value);
    // The look is set before the animation is replayed, because the animations take their sprites
    // from this property.
    _modelView->UnitSpritePackProperty().Set(&look);
    entity.ReplaceSprite(look.IdleSprite());
    if (entity.HasCurrentAnimation()) OnCurrentAnimationAdded(entity, entity.CurrentAnimation().Value);
}

// Left empty on purpose of drawing: the sprite that UpdateSpritePack writes to the entity is not
// applied here, as the model's animations choose the frames.
void UnitView::OnSpriteAdded(GameEntity& /*entity*/, const generated::SpriteRef& /*value*/) {}

void UnitView::OnPositionAdded(GameEntity& entity, terrarch::core::Vector2 value) {
    // The old x is read before the base class handles the new position. Moving from x 3 to 2
    // mirrors the sprite, from 3 to 5 unmirrors it, and a purely vertical move keeps the current
    // side.
    const float x = GetTransform().Position().x;
    if (sprite && value.x < x) sprite->SetFlipX(true);
    if (sprite && value.x > x) sprite->SetFlipX(false);
    SpriteObjectView::OnPositionAdded(entity, value);
}

// Left is the one direction that mirrors; the others show the sprite as drawn. The property passes
// the direction on to the moving animation.
void UnitView::OnLookAdded(GameEntity& /*entity*/, data::ELookDirection direction) {
    if (sprite) sprite->SetFlipX(direction == data::ELookDirection::Left);
    if (_modelView) _modelView->LookDirectionProperty().Set(direction);
}

void UnitView::OnCurrentAnimationAdded(GameEntity& entity, const std::string& name) {
    if (!_tweenAnimator) return;
    anim::IAnimation& played = _tweenAnimator->Play(name);
    // Other animations leave the brain running; just the appearance holds it back.
    if (name != AnimationKeys::APPEAR) return;
    // an appearance that did not start would never report its end, and the brain would stay stopped
    if (&played == &anim::TweenAnimator::Animation::Empty() || played.IsComplete()) return;
    if (!entity.HasBrain() || !entity.Brain().Value) return;
    const std::shared_ptr<world::units::IBrain>& brain = entity.Brain().Value;
    brain->SetStop(true);
    // The callback holds the brain weakly, so a waiting animation does not keep it alive, and a
    // brain destroyed meanwhile is skipped.
    played.OnComplete().Subscribe([weak = std::weak_ptr<world::units::IBrain>(brain)] {
        if (auto stopped = weak.lock()) stopped->SetStop(false);
    });
}

// Switches to the damage colour at once, then fades back over half a second. A dead unit does not
// flash.
void UnitView::OnDamagedAdded(GameEntity& entity) {
    if (entity.IsDead() || !sprite) return;
    sprite->SetColor(data::ToColor32(Colors().DamageColor()));
    // Reads the colour at call time, so the entity must still exist when the tween ends;
    // Unsubscribe kills the tween for that reason.
    auto colorNow = [this, &entity] {
        return entity.HasColor() ? data::ToColor32(entity.Color().Value) : DefaultColor();
    };
    // A second hit during a flash restarts it, so two fades never compete for the same sprite.
    _damageTween.Kill();
    _damageTween = engine::tween::ColorTo(*sprite, colorNow(), kDamageFlashSeconds);
    // The fade's target was fixed at its start; reading the colour again makes the sprite end on
    // the one in force now.
    _damageTween.OnComplete([this, colorNow] {
        if (sprite) sprite->SetColor(colorNow());
    });
}

void UnitView::OnColorAdded(GameEntity& entity, terrarch::core::Color color) {
    SpriteObjectView::OnColorAdded(entity, color);
    // A running fade would overwrite the new colour on its next step, so it ends here.
    _damageTween.Kill();
}

void UnitView::OnDeadAdded(GameEntity& entity) {
    SpriteObjectView::OnDeadAdded(entity);
    // A damaged unit plays the fall, while one that is dead without damage goes straight to the
    // dead idle state. Replacing the component reaches OnCurrentAnimationAdded through the
    // listener.
    entity.ReplaceCurrentAnimation(
        std::string(entity.IsDamaged() ? AnimationKeys::DEATH : AnimationKeys::DEATH_IDLE));
}

void UnitView::OnUnitSpritePackAdded(GameEntity& entity, data::ESpritePackType /*value*/) {
    UpdateSpritePack(entity);
}

// Type, level and pack kind each trigger a full lookup, so when several change in turn, the
// combinations in between are looked up too and need table entries.
void UnitView::OnObjectTypeAdded(GameEntity& entity, data::EObjectType /*value*/) {
    UpdateSpritePack(entity);
}

void UnitView::OnLevelAdded(GameEntity& entity, std::int32_t /*index*/) {
    UpdateSpritePack(entity);
}

// Mirrors Subscribe: a listener added there needs its removal here, or the entity keeps calling a
// view that no longer follows it.
void UnitView::Unsubscribe(GameEntity& entity) {
    SpriteObjectView::Unsubscribe(entity);
    entity.RemoveCurrentAnimationAddedListener(this, true);
    entity.RemoveDamagedAddedListener(this, true);
    entity.RemoveLookAddedListener(this, true);
    entity.RemoveUnitSpritePackAddedListener(this, true);
    entity.RemoveObjectTypeAddedListener(this, true);
    entity.RemoveLevelAddedListener(this, true);
    // the flash reads the entity it was started for
    _damageTween.Kill();
}

void UnitView::Destroy() {
    _damageTween.Kill();
    // Stopped while the model is still attached, before Despawn hands it and its animator back to
    // the pool.
    if (_tweenAnimator) _tweenAnimator->Stop();
    if (_modelView) _modelView->Despawn();
    // A pooled view goes back through its callback; the base class destroys it only when no pool
    // has set one.
    if (_despawn) {
        _despawn();
    } else {
        SpriteObjectView::Destroy();
    }
}

}  // namespace terrarch::ecs::core::Impls
