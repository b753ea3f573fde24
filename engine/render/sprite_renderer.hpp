// Draws one sprite at its object's transform, tinted, optionally mirrored.
#pragma once

#include <memory>

#include "engine/render/color.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace terrarch::engine::render {

/// The sprite's pivot sits at the object's origin; the object's world matrix places, turns and scales it.
/// Only x and y of the result reach the screen, so a turn about x squashes the sprite towards a line.
class SpriteRenderer : public Renderer {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}

    /// The sprite shown; null shows nothing.
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) {
        sprite_ = std::move(sprite);
        BoundsChanged();
    }
    /// Multiplies every texel (white leaves the sprite as it is).
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    /// Mirrors the sprite about its pivot's vertical line.
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) {
        if (flip == flipX_) return;
        flipX_ = flip;
        BoundsChanged();
    }

    void Draw(const DrawContext& context) const override;
    bool WorldBounds(RectF& bounds) const override;

  protected:
    /// Draw and WorldBounds with `world` in place of the object's world matrix: for a renderer whose place
    /// is kept elsewhere than in its transform.
    void DrawThrough(const DrawContext& context, const scene::Matrix4x4& world) const;
    void BoundsThrough(const scene::Matrix4x4& world, RectF& bounds) const;

  private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_ = colors::White;
    bool flipX_ = false;
};

}  // namespace terrarch::engine::render
