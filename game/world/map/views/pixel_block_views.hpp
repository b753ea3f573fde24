// The map overlays on screen: three sprite views stretched over the map, each drawing the shared overlay
// texture with a material whose shader turns one channel into its effect.
#pragma once

#include <memory>
#include <string>

#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"
#include "game/data/asset_types.hpp"

namespace terrarch::data {
class IParticleSystemDatabase;
}
namespace terrarch::engine::render {
class SpriteRenderer;
}

namespace terrarch::world::map {

class IPixelBlockView {
  public:
    virtual ~IPixelBlockView() = default;
    /// Covers a map of x by y tiles, texel (i, j) of the overlay texture over tile (i, j).
    virtual void SetSize(std::int32_t x, std::int32_t y) = 0;
};

/// Which texel channel a shader reads and the colour it gives that channel's value.
enum class EPixelChannel { R, G, A };

/// Fire (G): the value picks a shade from `low` at 5 to `high` at 129 and above, drawn at the shade's
/// alpha. Darkness (R) and flash (A): `high` with the value as its alpha. A value of 0 leaves the pixel
/// clear; the renderer's tint multiplies the result.
class PixelChannelShader final : public engine::render::Shader {
  public:
    PixelChannelShader(EPixelChannel channel, engine::render::Color low, engine::render::Color high)
        : channel_(channel), low_(low), high_(high) {}
    engine::render::Color Shade(engine::render::Color texel, engine::render::Color tint,
                                const engine::render::Material& material) const override;

  private:
    EPixelChannel channel_;
    engine::render::Color low_;
    engine::render::Color high_;
};

/// The three overlay materials, named by the particle-system table's ids: "PixelFire" reads G,
/// "PixelBurnt" R (darkening), "PixelBlink" A (a white flash).
class PixelBlockMaterials {
  public:
    explicit PixelBlockMaterials(const data::IParticleSystemDatabase& database);

    const std::shared_ptr<engine::render::Material>& Fire() const { return fire_; }
    const std::shared_ptr<engine::render::Material>& Burnt() const { return burnt_; }
    const std::shared_ptr<engine::render::Material>& Blink() const { return blink_; }
    /// The material of that id; throws std::out_of_range for another id.
    const std::shared_ptr<engine::render::Material>& Get(const data::MaterialId& id) const;

  private:
    std::shared_ptr<engine::render::Material> fire_;
    std::shared_ptr<engine::render::Material> burnt_;
    std::shared_ptr<engine::render::Material> blink_;
};

struct PixelBlocksViewSettings {
    std::shared_ptr<engine::render::Material> material;  // its "_MainTex" is the overlay texture
    int sortingLayer = 0;
    int sortingOrder = 0;
};

/// A sprite renderer on a child "Quad" draws the material's "_MainTex" as one unit square centred on the
/// view's origin; SetSize scales the view to the map. Until a texture with texels is set it draws nothing.
class APixelBlocksView : public engine::scene::Component, public IPixelBlockView {
  public:
    explicit APixelBlocksView(PixelBlocksViewSettings settings) : settings_(std::move(settings)) {}

    /// Scale (x, y, 1), position (x / 2 - 0.5, y / 2 - 0.5, 0); the sprite is made anew from the texture.
    void SetSize(std::int32_t x, std::int32_t y) override;
    engine::render::SpriteRenderer* Renderer() const { return renderer_; }

  protected:
    /// Makes the quad and its renderer with the material, sorting layer and order.
    void Awake() override;

  private:
    PixelBlocksViewSettings settings_;
    engine::render::SpriteRenderer* renderer_ = nullptr;
};

class FirePixelBlocksView final : public APixelBlocksView {
  public:
    using APixelBlocksView::APixelBlocksView;
};
class BurntPixelBlocksView final : public APixelBlocksView {
  public:
    using APixelBlocksView::APixelBlocksView;
};
class BlinkPixelBlocksView final : public APixelBlocksView {
  public:
    using APixelBlocksView::APixelBlocksView;
};

}  // namespace terrarch::world::map
