// The overlay views and their channel shaders.
#include "game/world/map/views/pixel_block_views.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/constant_names.hpp"
#include "game/data/particles.hpp"

namespace terrarch::world::map {

namespace render = engine::render;

namespace {

// Gives 0 for a value outside the enum, which Shade then draws as a clear pixel.
std::uint8_t Channel(render::Color texel, EPixelChannel channel) {
    switch (channel) {
        case EPixelChannel::R: return texel.r;
        case EPixelChannel::G: return texel.g;
        case EPixelChannel::A: return texel.a;
    }
    return 0;
}

// Integer interpolation from a at t = 0 to b at t = range. The difference is taken in signed ints
// because b may be the smaller end, and t has to stay within 0 to range or the cast back to a byte
// could wrap.
std::uint8_t Mix(std::uint8_t a, std::uint8_t b, int t, int range) {
    return static_cast<std::uint8_t>(a + (static_cast<int>(b) - static_cast<int>(a)) * t / range);
}

// Multiplies two bytes as fractions of 255, rounding down: 255 leaves the other factor unchanged,
// and 128 by 128 gives 64.
std::uint8_t Mul(int a, int b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

// the fire values the fire overlay writes: 5 (no fire below) to 129
constexpr int kFireLow = 5;
// Tied to FirePixelBlockSingle::Process: its table values are below 2^31, so (r * 250) >> 32 is at
// most 124. A change to that formula has to be matched here.
constexpr int kFireRange = 124;

}  // namespace

render::Color PixelChannelShader::Shade(render::Color texel, render::Color tint, const render::Material&) const {
    const std::uint8_t value = Channel(texel, channel_);
    // Must come before the fire branch, where the clamp would turn 0 into the lowest shade and
    // paint every tile that is not burning.
    if (value == 0) return render::colors::Transparent;
    if (channel_ == EPixelChannel::G) {
        // a fire value picks its shade; every burning tile shows at the shade's own alpha
        const int t = std::clamp(static_cast<int>(value) - kFireLow, 0, kFireRange);
        // With the fire material a value of 67 gives t = 62, halfway: red 214 + 41 * 62 / 124 =
        // 234, green 130, blue 31, alpha 235.
        const render::Color c{Mix(low_.r, high_.r, t, kFireRange), Mix(low_.g, high_.g, t, kFireRange),
                              Mix(low_.b, high_.b, t, kFireRange), Mix(low_.a, high_.a, t, kFireRange)};
        return {Mul(c.r, tint.r), Mul(c.g, tint.g), Mul(c.b, tint.b), Mul(c.a, tint.a)};
    }
    // darkness and flash: the value is the alpha
    return {Mul(high_.r, tint.r), Mul(high_.g, tint.g), Mul(high_.b, tint.b), Mul(Mul(value, high_.a), tint.a)};
}

// Only the fire shader reads its low colour; for R and A the first colour has no effect.
PixelBlockMaterials::PixelBlockMaterials(const data::IParticleSystemDatabase& database)
    : fire_(std::make_shared<render::Material>(
          database.PixelFire(), std::make_shared<PixelChannelShader>(EPixelChannel::G, render::Color{214, 52, 10, 235},
                                                                     render::Color{255, 208, 52, 235}))),
      burnt_(std::make_shared<render::Material>(
          database.PixelBurnt(), std::make_shared<PixelChannelShader>(EPixelChannel::R, render::Color{0, 0, 0, 255},
                                                                      render::Color{12, 8, 4, 255}))),
      blink_(std::make_shared<render::Material>(
          database.PixelBlink(), std::make_shared<PixelChannelShader>(EPixelChannel::A, render::colors::White,
                                                                      render::colors::White))) {}

const std::shared_ptr<render::Material>& PixelBlockMaterials::Get(const data::MaterialId& id) const {
    if (fire_->Name() == id) return fire_;
    if (burnt_->Name() == id) return burnt_;
    if (blink_->Name() == id) return blink_;
    throw std::out_of_range("[PixelBlockMaterials] No overlay material \"" + id + "\"");
}

// The quad is a child of the view, so the scale set in SetSize carries over to it. No sprite is
// made here.
void APixelBlocksView::Awake() {
    engine::scene::GameObject& quad = GetGameObject().GetScene().CreateObject("Quad", &GetTransform());
    renderer_ = &quad.AddComponent<render::SpriteRenderer>();
    renderer_->SetMaterial(settings_.material);
    renderer_->SetSortingLayer(settings_.sortingLayer);
    renderer_->SetSortingOrder(settings_.sortingOrder);
}

void APixelBlocksView::SetSize(std::int32_t x, std::int32_t y) {
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    GetTransform().SetLocalScale({fx, fy, 1.0f});
    // Tile centres lie on whole coordinates: a map 4 tiles wide is centred at 1.5 and spans -0.5
    // to 3.5.
    GetTransform().SetLocalPosition({fx / 2.0f - 0.5f, fy / 2.0f - 0.5f, 0.0f});
    // Before Awake only the transform is set, so SetSize has to run again afterwards for a sprite
    // to appear.
    if (renderer_ == nullptr) return;
    std::shared_ptr<const render::Texture> texture;
    // The texture is looked up only during this call; after the material gets another one, SetSize
    // must be called again.
    if (settings_.material) texture = settings_.material->GetTexture(core::ShaderPropertyNames::MainTex);
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) {
        renderer_->SetSprite(nullptr);  // no texels: nothing to draw
        return;
    }
    // one world unit wide; the quad's y scale makes it one unit tall whatever the map's sides
    const auto width = static_cast<float>(texture->Width());
    renderer_->SetSprite(render::Sprite::Create(texture, {0.5f, 0.5f}, width, "PixelBlocks"));
    // A 200 by 100 texture makes a sprite 1 by 0.5 units, and the y scale of 2 makes it square.
    renderer_->GetTransform().SetLocalScale({1.0f, width / static_cast<float>(texture->Height()), 1.0f});
}

}  // namespace terrarch::world::map
