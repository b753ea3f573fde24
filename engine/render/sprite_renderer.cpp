// Drawing a sprite through its object's world matrix.
#include "engine/render/sprite_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/raster.hpp"
#include "engine/scene/transform.hpp"

namespace terrarch::engine::render {

namespace {

// Below this a matrix entry counts as zero: the sprite is then drawn as an upright rectangle.
constexpr float kAxisEpsilon = 1e-5f;

// Local position of texel (u, v) of the sprite, v counted down from the top row: lx = a0 + a1 u,
// ly = b0 + b1 v.
struct TexelPlacement {
    float a0, a1, b0, b1;
};

TexelPlacement PlaceTexels(const Sprite& sprite, bool flipX) {
    const float ppu = sprite.PixelsPerUnit();
    const scene::Vector2 size = sprite.Size(), pivot = sprite.Pivot();
    const float left = -pivot.x * size.x;
    return {flipX ? -left : left, (flipX ? -1.0f : 1.0f) / ppu, (1 - pivot.y) * size.y, -1.0f / ppu};
}

}  // namespace

bool SpriteRenderer::WorldBounds(RectF& bounds) const {
    BoundsThrough(GetTransform().LocalToWorldMatrix(), bounds);
    return true;
}

void SpriteRenderer::BoundsThrough(const scene::Matrix4x4& world, RectF& bounds) const {
    const auto& m = world.m;
    if (!sprite_) {
        bounds = {m[0][3], m[1][3], 0, 0};  // draws nothing: its place keeps such renderers apart
        return;
    }
    const auto [a0, a1, b0, b1] = PlaceTexels(*sprite_, flipX_);
    const RectI region = sprite_->Rect();
    const float us[2] = {0.0f, static_cast<float>(region.w)}, vs[2] = {0.0f, static_cast<float>(region.h)};
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool first = true;
    for (const float u : us) {
        for (const float v : vs) {
            const float lx = a0 + a1 * u, ly = b0 + b1 * v;
            const float x = m[0][0] * lx + m[0][1] * ly + m[0][3];
            const float y = m[1][0] * lx + m[1][1] * ly + m[1][3];
            x0 = first ? x : std::min(x0, x);
            x1 = first ? x : std::max(x1, x);
            y0 = first ? y : std::min(y0, y);
            y1 = first ? y : std::max(y1, y);
            first = false;
        }
    }
    bounds = {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::Draw(const DrawContext& ctx) const {
    if (!sprite_ || color_.a == 0) return;
    DrawThrough(ctx, GetTransform().LocalToWorldMatrix());
}

void SpriteRenderer::DrawThrough(const DrawContext& ctx, const scene::Matrix4x4& world) const {
    if (!sprite_ || color_.a == 0) return;
    const auto [a0, a1, b0, b1] = PlaceTexels(*sprite_, flipX_);

    const float k = ctx.pixelsPerUnit;
    const auto& m = world.m;
    raster::Affine2 map;
    map.a = k * m[0][0] * a1;
    map.b = k * m[0][1] * b1;
    map.c = -k * m[1][0] * a1;
    map.d = -k * m[1][1] * b1;
    map.tx = ctx.originX + k * (m[0][0] * a0 + m[0][1] * b0 + m[0][3]);
    map.ty = ctx.originY - k * (m[1][0] * a0 + m[1][1] * b0 + m[1][3]);

    Image& frame = ctx.target.MutableFrame();
    // the sprite's own size first: most sprites out of view are dropped without touching their texture
    const RectI region = sprite_->Rect();
    const float w = static_cast<float>(region.w), h = static_cast<float>(region.h);
    if (std::fabs(map.b) < kAxisEpsilon && std::fabs(map.c) < kAxisEpsilon) {
        const float x0 = map.tx, x1 = map.a * w + map.tx;
        const float y0 = map.ty, y1 = map.d * h + map.ty;
        const RectF rect{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
        if (rect.x >= frame.Width() || rect.y >= frame.Height() || rect.x + rect.w <= 0 ||
            rect.y + rect.h <= 0) {
            return;
        }
        const TexelView texels = sprite_->Texels();
        raster::WithOp(GetMaterial().get(), color_, [&](const auto& op) {
            raster::BlitRect(frame, texels, rect, map.a < 0, map.d < 0, op);
        });
    } else {
        const TexelView texels = sprite_->Texels();
        raster::WithOp(GetMaterial().get(), color_,
                       [&](const auto& op) { raster::BlitAffine(frame, texels, map, op); });
    }
}

}  // namespace terrarch::engine::render
