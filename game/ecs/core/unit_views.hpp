// Unit views: the unit view that follows a unit entity and the pooled model that draws its animated look.
#pragma once

#include <functional>
#include <memory>

#include "engine/di/inject.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/rx/reactive_property.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/memory_pool.hpp"
#include "game/core/sprite_animations.hpp"
#include "game/core/tween_animator.hpp"
#include "game/ecs/core/unit_looks.hpp"
#include "game/ecs/core/world_object_views.hpp"

namespace terrarch::world::tools {
class IParticleEffectService;
}

namespace terrarch::ecs::core::Impls {

/// The drawn part of a unit, pooled per unit type and look; its animations read the look and direction
/// properties that the unit view sets.
class UnitModelView : public engine::scene::Component,
                      public terrarch::core::ISpawnable,
                      public terrarch::core::IDespawnable {
  public:
    explicit UnitModelView(engine::render::SpriteRenderer& spriteRenderer) : spriteRenderer(spriteRenderer) {}

    void OnSpawn() override { _tweenAnimator.SetActive(true); }
    void SetDespawn(std::function<void()> callback) override { _despawn = std::move(callback); }
    /// Becomes a child of `parent` at local position zero.
    void SetParent(engine::scene::Transform& parent);
    /// Stops the animations, leaves its parent and goes back to its pool.
    void Despawn();

    engine::render::SpriteRenderer& SpriteRenderer() const { return spriteRenderer; }
    const std::shared_ptr<engine::render::Material>& DefaultMaterial() const { return defaultMaterial_; }
    terrarch::core::TweenAnimator& TweenAnimator() { return _tweenAnimator; }
    engine::rx::ReactiveProperty<const terrarch::core::UnitSpritePack*>& UnitSpritePackProperty() {
        return _unitSpritePackProperty;
    }
    engine::rx::ReactiveProperty<data::ELookDirection>& LookDirectionProperty() {
        return _lookDirectionProperty;
    }

  protected:
    void Awake() override;
    void OnDestroy() override;

    engine::render::SpriteRenderer& spriteRenderer;
    terrarch::core::TweenAnimator _tweenAnimator;
    engine::rx::ReactiveProperty<const terrarch::core::UnitSpritePack*> _unitSpritePackProperty{nullptr};
    engine::rx::ReactiveProperty<data::ELookDirection> _lookDirectionProperty{data::ELookDirection::Down};

  private:
    std::shared_ptr<engine::render::Material> defaultMaterial_;  // the renderer's material when it woke
    std::function<void()> _despawn;
};

/// The model of animals and monsters, with the animation states every unit plays.
class AnimalUnitView : public UnitModelView {
  public:
    using InjectMethod = engine::di::Inject<world::tools::IParticleEffectService&>;

    explicit AnimalUnitView(engine::render::SpriteRenderer& spriteRenderer);
    ~AnimalUnitView() override;
    void Construct(world::tools::IParticleEffectService& particles) { ParticleEffectService = &particles; }

  protected:
    void Awake() override;

    world::tools::IParticleEffectService* ParticleEffectService = nullptr;

  private:
    class Particles;
    std::unique_ptr<Particles> particles_;  // hands the landing dust to the injected service
};

/// The model of human units: the same states as animals.
class HumanUnitView final : public AnimalUnitView {
  public:
    using AnimalUnitView::AnimalUnitView;
};

/// The view of a unit: the model it is given draws it, this view moves, tints and animates it.
class UnitView final : public SpriteObjectView,
                       public generated::ICurrentAnimationAddedListener,
                       public generated::IDamagedAddedListener,
                       public generated::ILookAddedListener,
                       public generated::IUnitSpritePackAddedListener,
                       public generated::IObjectTypeAddedListener,
                       public generated::ILevelAddedListener,
                       public terrarch::core::IDespawnable {
  public:
    static constexpr float kDamageFlashSeconds = 0.5f;
    using InjectMethod = engine::di::Inject<const data::IColorsDatabase&, const IUnitLooks&>;

    UnitView() : SpriteObjectView(nullptr) {}
    ~UnitView() override;
    void Construct(const data::IColorsDatabase& colors, const IUnitLooks& looks) {
        SpriteObjectView::Construct(colors);
        _spritePackDatabase = &looks;
    }

    /// Takes the model that draws this unit; called before linking.
    void SetModel(UnitModelView& modelView);
    UnitModelView* Model() const { return _modelView; }
    /// Looks the unit's look up again and plays its current animation again.
    void UpdateSpritePack(generated::GameEntity& entity);

    void OnSpriteAdded(generated::GameEntity& entity, const generated::SpriteRef& value) override;
    void OnPositionAdded(generated::GameEntity& entity, terrarch::core::Vector2 value) override;
    void OnColorAdded(generated::GameEntity& entity, terrarch::core::Color color) override;
    void OnDeadAdded(generated::GameEntity& entity) override;
    void OnCurrentAnimationAdded(generated::GameEntity& entity, const std::string& name) override;
    void OnDamagedAdded(generated::GameEntity& entity) override;
    void OnLookAdded(generated::GameEntity& entity, data::ELookDirection direction) override;
    void OnUnitSpritePackAdded(generated::GameEntity& entity, data::ESpritePackType value) override;
    void OnObjectTypeAdded(generated::GameEntity& entity, data::EObjectType value) override;
    void OnLevelAdded(generated::GameEntity& entity, std::int32_t index) override;
    void SetDespawn(std::function<void()> callback) override { _despawn = std::move(callback); }
    /// Stops the animations, gives the model back, then itself.
    void Destroy() override;

  protected:
    void Subscribe(generated::GameEntity& entity) override;
    void Unsubscribe(generated::GameEntity& entity) override;

  private:
    const IUnitLooks* _spritePackDatabase = nullptr;  // the sprite-pack table, resolved into sprites
    UnitModelView* _modelView = nullptr;
    terrarch::core::TweenAnimator* _tweenAnimator = nullptr;
    engine::tween::Tween _damageTween;
    std::function<void()> _despawn;
};

}  // namespace terrarch::ecs::core::Impls
