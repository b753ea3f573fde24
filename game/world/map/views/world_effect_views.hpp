// The small views of world effects: a cloud with its shadow, the laser ray's beam and ground effect, and
// a falling meteorite. Their sprites and sprite packs are the scene's assets, given at creation.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/sprite_animations.hpp"
#include "game/core/sprite_packs.hpp"
#include "game/world/map/storage/tile_sprites.hpp"

namespace terrarch::world::map::Impls {

/// Where the live clouds are: world x and y by slot (clouds drift in the plane z = 0). The cloud system
/// keeps them and moves them all in one pass over the two arrays; a cloud's renderers read its slot only
/// when drawn, so a move tells nothing to the renderers or the draw grid.
struct CloudPlaces {
    std::vector<float> x, y;
};

class CloudView;

/// One sprite of a cloud (the cloud itself or its shadow), drawn where the cloud's slot places it, its own
/// object's offset from the cloud's applied on top; a cloud without a slot is drawn at its transform.
/// Renderers are drawn in their usual order (layer, order, the order they were made).
class CloudRenderer final : public engine::render::SpriteRenderer {
  public:
    /// A cloud whose sprite lies more than a unit outside the view is left out before its matrix is made,
    /// as the draw grid leaves out the renderers it files.
    void Draw(const engine::render::DrawContext& context) const override;
    /// None: a drifting cloud moves every frame without telling the draw grid, so every camera draw visits
    /// it and the cloud's own test against the view leaves it out of sight.
    bool WorldBounds(engine::render::RectF& bounds) const override {
        (void)bounds;
        return false;
    }

  private:
    friend class CloudView;
    engine::scene::Vector3 Place() const { return {places_->x[slot_], places_->y[slot_], 0.0f}; }
    // the world matrix it draws with, the cloud at `place`: the one its transform would give with the
    // cloud's object at the root there, by the same arithmetic
    engine::scene::Matrix4x4 PlacedMatrix(engine::scene::Vector3 place) const;
    // its transform or one above it changed: the sprite's reach around the place is worked out again
    void OnTransformMoved() override {
        reachSprite_.reset();
        BoundsChanged();
    }

    std::shared_ptr<const CloudPlaces> places_;  // null while the cloud has no slot
    std::size_t slot_ = 0;
    const engine::scene::Transform* cloud_ = nullptr;  // the cloud's transform: this one or an ancestor
    // where the sprite reaches with the cloud at the origin, for the sprite and mirroring it was made for
    // (held, so that another sprite never comes at its address)
    mutable engine::render::RectF reach_;
    mutable SpriteRef reachSprite_;
    mutable bool reachFlipX_ = false;
};

/// The cloud and its shadow show one sprite. The renderers sit on the cloud's object or below it. While
/// the cloud has a slot its transform stays where its pool parked it.
class CloudView final : public engine::scene::Component {
  public:
    CloudView(CloudRenderer& cloudPicture, CloudRenderer& cloudShadow)
        : cloudPicture_(cloudPicture), cloudShadow_(cloudShadow) {}
    void SetSprite(const SpriteRef& sprite) {
        cloudPicture_.SetSprite(sprite);
        cloudShadow_.SetSprite(sprite);
    }

    /// From now on the cloud is where slot `slot` of `places` says, whatever its transform and its parent.
    void Place(const std::shared_ptr<const CloudPlaces>& places, std::size_t slot) {
        for (CloudRenderer* r : {&cloudPicture_, &cloudShadow_}) {
            r->places_ = places;
            r->slot_ = slot;
            r->cloud_ = &GetTransform();
        }
    }
    /// Back to its transform (where its pool parks it).
    void Unplace() {
        cloudPicture_.places_.reset();
        cloudShadow_.places_.reset();
    }
    bool Placed() const { return cloudPicture_.places_ != nullptr; }
    /// Its world position: its slot's while placed, else its transform's.
    engine::scene::Vector3 Position() const {
        if (!cloudPicture_.places_) return GetTransform().Position();
        return cloudPicture_.Place();
    }

  private:
    CloudRenderer& cloudPicture_;
    CloudRenderer& cloudShadow_;
};

/// The laser tool plays and stops the two looping animations and lowers the beam by `offsetTransform`.
class LaserRayView final : public engine::scene::Component {
  public:
    LaserRayView(engine::render::SpriteRenderer& rayRenderer, core::SpritePack rayAnimationPack,
                 engine::render::SpriteRenderer& bottomEffectRenderer,
                 core::SpritePack bottomEffectAnimationPack, engine::scene::Transform& offsetTransform)
        : rayAnimationPack_(std::move(rayAnimationPack)),
          bottomEffectAnimationPack_(std::move(bottomEffectAnimationPack)),
          LaserRayAnimation(rayRenderer, rayAnimationPack_),
          BottomEffectAnimation(bottomEffectRenderer, bottomEffectAnimationPack_),
          BottomEffectRenderer(bottomEffectRenderer),
          offsetTransform(offsetTransform) {}

  private:
    core::SpritePack rayAnimationPack_;  // before the animations, which read them
    core::SpritePack bottomEffectAnimationPack_;

  public:
    core::FramePackAnimation LaserRayAnimation;
    core::FramePackAnimation BottomEffectAnimation;
    engine::render::SpriteRenderer& BottomEffectRenderer;  // hidden while the beam comes down
    engine::scene::Transform& offsetTransform;
};

/// Its pool plays it when handing it out and stops it when taking it back. The meteorite's trail of
/// particles waits for the engine's particle systems.
class MeteoriteView final : public engine::scene::Component {
  public:
    MeteoriteView(engine::render::SpriteRenderer& renderer, core::SpritePack animationPack)
        : renderer_(renderer), animationPack_(std::move(animationPack)) {}
    /// Plays the frame animation, made on first use.
    void Play() {
        if (!animation_) animation_ = std::make_unique<core::FramePackAnimation>(renderer_, animationPack_);
        animation_->Play();
    }
    void Stop() {
        if (animation_) animation_->Stop();
    }

  private:
    engine::render::SpriteRenderer& renderer_;
    core::SpritePack animationPack_;
    std::unique_ptr<core::FramePackAnimation> animation_;
};

}  // namespace terrarch::world::map::Impls
