// Images (a sprite, plain, sliced or filled) and raw images (a whole texture with a uv rectangle).
#pragma once

#include <memory>

#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/graphic.hpp"

namespace terrarch::engine::ui {

class Image : public Graphic {
  public:
    /// Simple stretches the sprite over the rectangle; Sliced keeps the border texels at their size and
    /// stretches the middle; Filled shows the left FillAmount of it.
    enum class Type { Simple, Sliced, Filled, Tiled };  // Tiled: only for graphics that draw it themselves
    /// Border widths in texels, for Sliced.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    const std::shared_ptr<const render::Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const render::Sprite> sprite);
    Type GetType() const { return type_; }
    void SetType(Type type);
    Border GetBorder() const { return border_; }
    void SetBorder(Border border);
    float FillAmount() const { return fillAmount_; }
    /// Clamped to 0 ... 1.
    void SetFillAmount(float amount);

    const render::Image* QuadImage(std::size_t quad) const override;

  protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

  private:
    std::shared_ptr<const render::Sprite> sprite_;
    Type type_ = Type::Simple;
    Border border_;
    float fillAmount_ = 1;
    mutable PictureCache picture_;
};

class RawImage final : public Graphic {
  public:
    const std::shared_ptr<const render::Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<const render::Texture> texture);
    /// The part of the texture shown, in 0 ... 1 texture coordinates.
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uv);

    const render::Image* QuadImage(std::size_t quad) const override;

  protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

  private:
    std::shared_ptr<const render::Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
    mutable PictureCache picture_;
};

}  // namespace terrarch::engine::ui
