// The small views of world effects: a cloud with its shadow, the laser ray's beam and ground effect, and
// a falling meteorite. Their sprites and sprite packs are the scene's assets, given at creation.
#pragma once

#include <memory>

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/sprite_animations.hpp"
#include "game/core/sprite_packs.hpp"
#include "game/world/map/storage/tile_sprites.hpp"

namespace terrarch::world::map::Impls {

/// The cloud and its shadow show one sprite.
class CloudView final : public engine::scene::Component {
  public:
    CloudView(engine::render::SpriteRenderer& cloudPicture, engine::render::SpriteRenderer& cloudShadow)
        : cloudPicture_(cloudPicture), cloudShadow_(cloudShadow) {}
    void SetSprite(const SpriteRef& sprite) {
        cloudPicture_.SetSprite(sprite);
        cloudShadow_.SetSprite(sprite);
    }

  private:
    engine::render::SpriteRenderer& cloudPicture_;
    engine::render::SpriteRenderer& cloudShadow_;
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
