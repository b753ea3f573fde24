// Sprites: a region of a texture with a pivot and a size in world units.
#pragma once

#include <memory>
#include <string>

#include "engine/render/rect.hpp"
#include "engine/render/texel_view.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/vector.hpp"

namespace terrarch::engine::render {

/// Immutable once made; shared by every renderer and tile that shows it.
class Sprite {
  public:
    /// `rect` is in texels with (rect.x, rect.y) its bottom-left texel; `pivot` is normalised over the rect
    /// ((0, 0) bottom-left, (0.5, 0.5) centre); `pixelsPerUnit` texels make one world unit. Throws
    /// std::invalid_argument "[Sprite] ..." for no texture, a rect outside it or a non-positive density.
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<const Texture> texture, RectI rect,
                                                scene::Vector2 pivot = {0.5f, 0.5f},
                                                float pixelsPerUnit = 100, std::string name = {});
    /// A sprite of the whole texture.
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<const Texture> texture,
                                                scene::Vector2 pivot = {0.5f, 0.5f},
                                                float pixelsPerUnit = 100, std::string name = {});

    const Texture& GetTexture() const { return *texture_; }
    RectI Rect() const { return rect_; }
    scene::Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    const std::string& Name() const { return name_; }
    /// Width and height in world units.
    scene::Vector2 Size() const { return {rect_.w / pixelsPerUnit_, rect_.h / pixelsPerUnit_}; }
    /// The sprite's texels, top row first.
    TexelView Texels() const { return texture_->Region(rect_.x, rect_.y, rect_.w, rect_.h); }

  private:
    struct Key {
        explicit Key() = default;
    };

  public:
    /// Use Create, which checks the arguments.
    Sprite(Key, std::shared_ptr<const Texture> texture, RectI rect, scene::Vector2 pivot, float ppu,
           std::string name)
        : texture_(std::move(texture)),
          rect_(rect),
          pivot_(pivot),
          pixelsPerUnit_(ppu),
          name_(std::move(name)) {}

  private:
    std::shared_ptr<const Texture> texture_;
    RectI rect_;
    scene::Vector2 pivot_;
    float pixelsPerUnit_;
    std::string name_;
};

}  // namespace terrarch::engine::render
