// Following an entity's position, colour, material, sprite, death and current animation on screen.
#include "game/ecs/core/world_object_views.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/scene/game_object.hpp"
#include "game/core/constant_names.hpp"
#include "game/core/constant_values.hpp"
#include "game/data/asset_types.hpp"
#include "game/ecs/core/tween_animations.hpp"
#include "game/world/settlements/contracts/building_initialize_service.hpp"

namespace terrarch::ecs::core::Impls {

using generated::GameEntity;
using terrarch::core::AnimationKeys;
using terrarch::core::ConstantValues;

// Every Subscribe in this hierarchy runs its base's version first, registers its listeners, then
// replays the values the entity already holds through the same On... handlers, since a listener
// hears only of later changes. OnPositionAdded is virtual, so the replay here already reaches
// SpriteObjectView's override and sets the draw order too. The forwarded flag has to keep one
// value from Subscribe to Unsubscribe, because both use it to decide which listeners are involved.
void GameObjectView::Subscribe(GameEntity& entity) {
    if (!forwarded) entity.AddPositionAddedListener(this);
    if (entity.HasPosition()) OnPositionAdded(entity, entity.Position().Value);
}

void GameObjectView::OnPositionAdded(GameEntity& /*entity*/, terrarch::core::Vector2 value) {
    GetTransform().SetPosition({value.x, value.y, 0});
}

void GameObjectView::Unsubscribe(GameEntity& entity) {
    if (!forwarded) entity.RemovePositionAddedListener(this, true);
}

int SpriteObjectView::SortingOrderAt(float y, bool tileCover) {
    const float base = static_cast<float>(tileCover ? ConstantValues::TILE_COVER_ORDER_OFFSET
                                                    : ConstantValues::DEFAULT_ORDER_OFFSET);
    // One unit of height is 40 orders: y = 1 gives base - 40 and y = 2 gives base - 80, so the
    // lower object is drawn on top. Rounding down keeps the steps even on both sides of zero,
    // where a plain cast would round towards it.
    return static_cast<int>(std::floor(base - 40.0f * y));
}

const data::IColorsDatabase& SpriteObjectView::Colors() const {
    // Construct has to run before a view with a renderer subscribes to an entity without a colour,
    // or is cleared, as both need the default tint.
    if (!ColorsDatabase) throw std::logic_error("[SpriteObjectView] No colours database was injected");
    return *ColorsDatabase;
}

engine::render::Color SpriteObjectView::DefaultColor() const {
    return data::ToColor32(Colors().DefaultColor());
}

void SpriteObjectView::Awake() {
    if (sprite) SpriteDefaultMaterial = sprite->GetMaterial();
}

void SpriteObjectView::Subscribe(GameEntity& entity) {
    GameObjectView::Subscribe(entity);
    entity.AddColorAddedListener(this);
    entity.AddColorRemovedListener(this);
    if (entity.HasColor()) {
        OnColorAdded(entity, entity.Color().Value);
    } else {
        // A missing colour is replayed as a removal, so a reused view does not keep an earlier
        // tint; a missing material is treated the same way below.
        OnColorRemoved(entity);
    }
    entity.AddMaterialAddedListener(this);
    entity.AddMaterialRemovedListener(this);
    if (entity.HasMaterial()) {
        OnMaterialAdded(entity, entity.Material().Value);
    } else {
        OnMaterialRemoved(entity);
    }
    entity.AddSpriteAddedListener(this);
    if (entity.HasSprite()) OnSpriteAdded(entity, entity.Sprite().Value);
    if (!forwarded) entity.AddDeadAddedListener(this);
    // Must be registered before ReplaceDefaultMaterial below, which depends on this listener to
    // fill _defaultMaterial.
    entity.AddDefaultMaterialAddedListener(this);
    if (entity.HasDefaultMaterial()) {
        OnDefaultMaterialAdded(entity, entity.DefaultMaterial().Value);
    } else if (SpriteDefaultMaterial) {
        // comes back through the listener
        entity.ReplaceDefaultMaterial(SpriteDefaultMaterial);
    }
    if (entity.HasPosition()) OnPositionAdded(entity, entity.Position().Value);
}

void SpriteObjectView::OnPositionAdded(GameEntity& entity, terrarch::core::Vector2 value) {
    GameObjectView::OnPositionAdded(entity, value);
    // The tile cover flag is read only here, so a change of it shows at the next position event.
    if (sprite) sprite->SetSortingOrder(SortingOrderAt(value.y, entity.IsTileCover()));
}

void SpriteObjectView::OnColorAdded(GameEntity& /*entity*/, terrarch::core::Color color) {
    if (sprite) sprite->SetColor(data::ToColor32(color));
}

void SpriteObjectView::OnColorRemoved(GameEntity& /*entity*/) {
    if (sprite) sprite->SetColor(DefaultColor());
}

void SpriteObjectView::OnMaterialAdded(GameEntity& /*entity*/, const MaterialRef& material) {
    if (sprite) sprite->SetMaterial(material);
}

void SpriteObjectView::OnMaterialRemoved(GameEntity& /*entity*/) {
    // The entity's own default comes first, then the material the renderer had in Awake.
    if (sprite) sprite->SetMaterial(_defaultMaterial ? _defaultMaterial : SpriteDefaultMaterial);
}

void SpriteObjectView::OnSpriteAdded(GameEntity& /*entity*/, const generated::SpriteRef& value) {
    if (sprite) sprite->SetSprite(value);
}

void SpriteObjectView::OnDeadAdded(GameEntity& entity) {
    // The colour goes to the entity, not straight to the sprite: it comes back through
    // OnColorAdded, and a view subscribing later finds it too. A colour already set stays.
    if (!entity.HasColor()) entity.AddColor(Colors().DeathColor());
}

void SpriteObjectView::OnDefaultMaterialAdded(GameEntity& /*entity*/, const MaterialRef& material) {
    _defaultMaterial = material;
    if (sprite) sprite->SetMaterial(material);
}

void SpriteObjectView::Unsubscribe(GameEntity& entity) {
    GameObjectView::Unsubscribe(entity);
    entity.RemoveColorAddedListener(this, true);
    entity.RemoveColorRemovedListener(this, true);
    entity.RemoveMaterialAddedListener(this, true);
    entity.RemoveMaterialRemovedListener(this, true);
    entity.RemoveSpriteAddedListener(this, true);
    if (!forwarded) entity.RemoveDeadAddedListener(this, true);
    entity.RemoveDefaultMaterialAddedListener(this, true);
}

void SpriteObjectView::InternalClear() {
    // Virtual: for buildings and plants this runs StaticObjectView::Destroy, which hands the view
    // to its pool. The lines after it strip the old entity's look for the next user.
    Destroy();
    _defaultMaterial = nullptr;
    if (sprite) {
        sprite->SetMaterial(SpriteDefaultMaterial);
        sprite->SetColor(DefaultColor());
    }
}

void StaticObjectView::Subscribe(GameEntity& entity) {
    SpriteObjectView::Subscribe(entity);
    if (!forwarded) {
        entity.AddCurrentAnimationAddedListener(this);
        if (entity.HasCurrentAnimation()) OnCurrentAnimationAdded(entity, entity.CurrentAnimation().Value);
    }
    // a reused view must not keep the mirroring of its previous entity
    const bool even = entity.HasUid() && static_cast<std::int32_t>(entity.Uid().Value) % 2 == 0;
    // Mirroring depends on the identity alone, so an entity faces the same way whenever it is
    // linked: Uid 42 is flipped, 43 is not, nor is an entity without a Uid.
    if (sprite) sprite->SetFlipX(even);
}

void StaticObjectView::OnCurrentAnimationAdded(GameEntity& /*entity*/, const std::string& name) {
    TweenAnimator.Play(name);
}

void StaticObjectView::Unsubscribe(GameEntity& entity) {
    SpriteObjectView::Unsubscribe(entity);
    if (!forwarded) entity.RemoveCurrentAnimationAddedListener(this, true);
}

void StaticObjectView::Destroy() {
    // OnSpawn switches the animator on again when the view is next taken from the pool.
    TweenAnimator.SetActive(false);
    if (_despawn) {
        _despawn();
    } else {
        SpriteObjectView::Destroy();
    }
}

void BuildingView::Awake() {
    StaticObjectView::Awake();
    TweenAnimator.AddState(std::string(AnimationKeys::DESTROY_ANIMATION),
                           std::make_unique<terrarch::core::DestroyAnimation>(GetTransform()));
}

void BuildingView::Subscribe(GameEntity& entity) {
    StaticObjectView::Subscribe(entity);
    // Runs last, so the service receives a view that already shows the entity's position, colour
    // and material.
    if (_buildingInitializeService) _buildingInitializeService->InitializeBuilding(*this, entity);
}

namespace {

// made when they first play: most of a map's plants never play one
const terrarch::core::SharedAnimationStates& PlantAnimationStates() {
    // Built once, on the first call. The factories take the transform as an argument and capture
    // nothing, so one table serves all plant views.
    static const terrarch::core::SharedAnimationStates states{{
        {std::string(AnimationKeys::PLANT_APPEAR),
         [](engine::scene::Transform& t) -> std::unique_ptr<terrarch::core::IAnimation> {
             return std::make_unique<terrarch::core::PlantAppearAnimation>(t);
         }},
        {std::string(AnimationKeys::PLANT_INTERACT),
         [](engine::scene::Transform& t) -> std::unique_ptr<terrarch::core::IAnimation> {
             return std::make_unique<terrarch::core::PlantInteractAnimation>(t);
         }},
        {std::string(AnimationKeys::DESTROY_ANIMATION),
         [](engine::scene::Transform& t) -> std::unique_ptr<terrarch::core::IAnimation> {
             return std::make_unique<terrarch::core::DestroyAnimation>(t);
         }},
    }};
    return states;
}

}  // namespace

void PlantView::Awake() {
    StaticObjectView::Awake();
    TweenAnimator.UseSharedStates(PlantAnimationStates(), GetTransform());
}

bool PlantView::PlaysAnimation(std::string_view name) {
    // Searches the same table the animator plays from, so a state added there is recognised here
    // without further change.
    for (const auto& entry : PlantAnimationStates().Entries)
        if (entry.Name == name) return true;
    return false;
}

void PlantView::Show(GameEntity& plant, bool flipX, int sortingOrder) {
    // Set before Subscribe, which would otherwise register the position, death and animation
    // listeners and receive those events twice.
    forwarded = true;
    Subscribe(plant);
    if (sprite) {
        // These two calls must follow Subscribe, which sets the flip from the Uid and the sorting
        // order from the position.
        sprite->SetFlipX(flipX);
        sprite->SetSortingOrder(sortingOrder);
    }
}

void PlantView::Hide(GameEntity& plant) {
    // a linked view's order: clear (back to the pool), then the listeners
    InternalClear();
    // A plant that is no longer enabled is left untouched. The flag is reset only afterwards, so
    // that Unsubscribe skips the listeners Show never added.
    if (plant.IsEnabled()) Unsubscribe(plant);
    forwarded = false;
}

bool PlantView::AtRest() const {
    const terrarch::core::IAnimation* played = TweenAnimator.Current();
    // No animation, or one that has run to its end, counts as rest.
    if (played && !played->IsComplete()) return false;
    if (HasEntityDefaultMaterial()) return false;
    // A finished animation can leave the object turned or scaled, so the pose is checked as well.
    return GetTransform().LocalRotation() == engine::scene::Quaternion::Identity() &&
           GetTransform().LocalScale() == engine::scene::Vector3{1, 1, 1};
}

}  // namespace terrarch::ecs::core::Impls
