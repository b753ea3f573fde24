// The views of world objects: position and draw order, colour, material and sprite, animated buildings
// and plants.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/di/inject.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/core/memory_pool.hpp"
#include "game/core/tween_animator.hpp"
#include "game/data/render_settings.hpp"
#include "game/ecs/core/linkable_view.hpp"
#include "game/ecs/generated/game_entity.hpp"

namespace terrarch::world::settlements {
class IBuildingInitializeService;
}

namespace terrarch::ecs::core::Impls {

/// A view of a Game entity placed at its position.
class GameObjectView : public LinkableBehaviourView<generated::GameEntity>,
                       public generated::IPositionAddedListener {
  public:
    void OnPositionAdded(generated::GameEntity& entity, terrarch::core::Vector2 value) override;

  protected:
    void Subscribe(generated::GameEntity& entity) override;
    void Unsubscribe(generated::GameEntity& entity) override;
    void InternalClear() override { Destroy(); }

    /// True while another object that listens to the entity hands the view its position, death and
    /// animation events: the view then does not listen to those itself, nor plays the entity's current
    /// animation when it subscribes.
    bool forwarded = false;
};

/// A view drawn by one sprite renderer, following the entity's colour, material, sprite and death.
class SpriteObjectView : public GameObjectView,
                         public generated::IColorAddedListener,
                         public generated::IColorRemovedListener,
                         public generated::IMaterialAddedListener,
                         public generated::IMaterialRemovedListener,
                         public generated::ISpriteAddedListener,
                         public generated::IDeadAddedListener,
                         public generated::IDefaultMaterialAddedListener {
  public:
    using MaterialRef = std::shared_ptr<engine::render::Material>;
    using InjectMethod = engine::di::Inject<const data::IColorsDatabase&>;

    /// `sprite` is the renderer of the view's template (may be set later, as unit views do).
    explicit SpriteObjectView(engine::render::SpriteRenderer* sprite) : sprite(sprite) {}
    void Construct(const data::IColorsDatabase& colors) { ColorsDatabase = &colors; }

    /// Moves the object, then draws lower objects over higher ones and tile covers under everything else.
    void OnPositionAdded(generated::GameEntity& entity, terrarch::core::Vector2 value) override;
    void OnColorAdded(generated::GameEntity& entity, terrarch::core::Color color) override;
    void OnColorRemoved(generated::GameEntity& entity) override;
    void OnMaterialAdded(generated::GameEntity& entity, const MaterialRef& material) override;
    void OnMaterialRemoved(generated::GameEntity& entity) override;
    void OnSpriteAdded(generated::GameEntity& entity, const generated::SpriteRef& value) override;
    void OnDeadAdded(generated::GameEntity& entity) override;
    void OnDefaultMaterialAdded(generated::GameEntity& entity, const MaterialRef& material) override;

    engine::render::SpriteRenderer* Renderer() const { return sprite; }
    /// The sorting order of an object at height `y`.
    static int SortingOrderAt(float y, bool tileCover);

  protected:
    void Awake() override;
    void Subscribe(generated::GameEntity& entity) override;
    void Unsubscribe(generated::GameEntity& entity) override;
    void InternalClear() override;
    /// The database's default tint as the renderer takes it.
    engine::render::Color DefaultColor() const;
    const data::IColorsDatabase& Colors() const;
    /// Whether the entity gave the view a DefaultMaterial while linked.
    bool HasEntityDefaultMaterial() const { return _defaultMaterial != nullptr; }

    engine::render::SpriteRenderer* sprite;
    const data::IColorsDatabase* ColorsDatabase = nullptr;
    MaterialRef SpriteDefaultMaterial;  // the renderer's material when the object woke

  private:
    MaterialRef _defaultMaterial;  // the entity's DefaultMaterial while linked
};

/// A pooled sprite view animated by a tween animator: buildings and plants.
class StaticObjectView : public SpriteObjectView,
                         public generated::ICurrentAnimationAddedListener,
                         public terrarch::core::ISpawnable,
                         public terrarch::core::IDespawnable {
  public:
    using SpriteObjectView::SpriteObjectView;

    void OnCurrentAnimationAdded(generated::GameEntity& entity, const std::string& name) override;
    void OnSpawn() override { TweenAnimator.SetActive(true); }
    void SetDespawn(std::function<void()> callback) override { _despawn = std::move(callback); }
    /// Stops the animations and goes back to the pool (without a pool, destroys the object).
    void Destroy() override;

    terrarch::core::TweenAnimator TweenAnimator;

  protected:
    void Subscribe(generated::GameEntity& entity) override;
    void Unsubscribe(generated::GameEntity& entity) override;

  private:
    std::function<void()> _despawn;
};

class BuildingView final : public StaticObjectView {
  public:
    using InjectMethod =
        engine::di::Inject<const data::IColorsDatabase&, world::settlements::IBuildingInitializeService&>;

    using StaticObjectView::StaticObjectView;
    void Construct(const data::IColorsDatabase& colors,
                   world::settlements::IBuildingInitializeService& service) {
        SpriteObjectView::Construct(colors);
        _buildingInitializeService = &service;
    }

  protected:
    void Awake() override;
    void Subscribe(generated::GameEntity& entity) override;

  private:
    world::settlements::IBuildingInitializeService* _buildingInitializeService = nullptr;
};

/// A plant's view. A plant holds one while it is in or near a camera's view or while its view is not at
/// rest (world::settlements::Impls::PlantFactory); Show and Hide are that hand-over, Link the ordinary
/// protocol.
class PlantView final : public StaticObjectView {
  public:
    using StaticObjectView::StaticObjectView;

    /// Follows `plant` without linking it (who calls keeps it, and hands the view the plant's position,
    /// death and animation events) and shows it as a view linked all along would: its current animation,
    /// played when it was set, is not played again; mirrored by `flipX`, drawn at `sortingOrder`, as the
    /// view that first followed the plant decided.
    void Show(generated::GameEntity& plant, bool flipX, int sortingOrder);
    /// Lets go of the plant Show followed and goes back to the pool.
    void Hide(generated::GameEntity& plant);
    /// True when the view looks as a fresh one showing the plant would: no animation running, upright,
    /// no DefaultMaterial of the plant's in it.
    bool AtRest() const;
    /// Whether `name` is one of the animations a plant view plays.
    static bool PlaysAnimation(std::string_view name);

  protected:
    void Awake() override;
};

}  // namespace terrarch::ecs::core::Impls
