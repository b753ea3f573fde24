// A cloud's renderers drawn from its slot.
#include "game/world/map/views/world_effect_views.hpp"

#include "engine/scene/matrix.hpp"

namespace terrarch::world::map::Impls {

engine::scene::Matrix4x4 CloudRenderer::PlacedMatrix(engine::scene::Vector3 place) const {
    using engine::scene::Matrix4x4;
    const engine::scene::Transform& own = GetTransform();
    const Matrix4x4 cloud = Matrix4x4::TRS(place, cloud_->LocalRotation(), cloud_->LocalScale());
    if (&own == cloud_) return cloud;
    // as Transform::LocalToWorldMatrix multiplies, from this object up to the cloud's
    Matrix4x4 m = Matrix4x4::TRS(own.LocalPosition(), own.LocalRotation(), own.LocalScale());
    for (const engine::scene::Transform* p = own.Parent(); p && p != cloud_; p = p->Parent())
        m = Matrix4x4::TRS(p->LocalPosition(), p->LocalRotation(), p->LocalScale()) * m;
    return cloud * m;
}

void CloudRenderer::Draw(const engine::render::DrawContext& context) const {
    if (!places_) {
        SpriteRenderer::Draw(context);
        return;
    }
    const SpriteRef& sprite = GetSprite();
    if (!sprite || GetColor().a == 0) return;
    if (reachSprite_ != sprite || reachFlipX_ != FlipX()) {
        BoundsThrough(PlacedMatrix({0.0f, 0.0f, 0.0f}), reach_);
        reachSprite_ = sprite;
        reachFlipX_ = FlipX();
    }
    // the draw grid's margin: the reach's rounding against the one at the place never loses a pixel
    constexpr float kMargin = 1.0f;
    const engine::scene::Vector3 place = Place();
    const float x = place.x + reach_.x, y = place.y + reach_.y;
    if (x > context.maxX + kMargin || y > context.maxY + kMargin || x + reach_.w < context.minX - kMargin ||
        y + reach_.h < context.minY - kMargin) {
        return;
    }
    DrawThrough(context, PlacedMatrix(place));
}

}  // namespace terrarch::world::map::Impls
