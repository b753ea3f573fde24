// Images and raw images.
#include "engine/ui/image.hpp"

#include <algorithm>

namespace terrarch::engine::ui {

// Lays out the quads for sprites and whole textures. Setters store the new value and mark the
// stream dirty, and OnPopulateMesh turns the current values into quads at the next read. The
// pixels travel separately: QuadImage hands out a copy held in the picture cache, the same one for
// each quad.
void Image::SetSprite(std::shared_ptr<const render::Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetType(Type type) {
    type_ = type;
    SetVerticesDirty();
}

void Image::SetBorder(Border border) {
    border_ = border;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

const render::Image* Image::QuadImage(std::size_t) const {
    return sprite_ ? picture_.Get(sprite_.get(), sprite_->Texels()) : nullptr;
}

void Image::OnPopulateMesh(VertexHelper& mesh) {
    const Rect r = GetRectTransform().GetRect();
    const render::Color color = GetColor();
    if (type_ == Type::Filled) {
        if (fillAmount_ <= 0) return;
        // Width and texture range shrink together, so the picture is cut off rather than squeezed:
        // at 0.25 a rectangle 200 wide gives a quad 50 wide showing the left quarter.
        mesh.AddQuad({r.x, r.y, r.width * fillAmount_, r.height}, color, {0, 0, fillAmount_, 1});
        return;
    }
    // A sliced image without a sprite also ends here, as the slices need the sprite's size.
    if (type_ == Type::Simple || type_ == Type::Tiled || !sprite_) {  // no tiling here: stretched
        mesh.AddQuad(r, color);
        return;
    }
    // nine quads: the border texels keep their size (one texel a canvas unit), the middle stretches
    const float tw = static_cast<float>(sprite_->Rect().w), th = static_cast<float>(sprite_->Rect().h);
    // Four cut lines per axis, in canvas units here and as texture fractions below. Borders of 10
    // on a sprite 40 wide, in a rectangle 100 wide, put the cuts at 0, 10, 90 and 100 from the
    // left and at 0, 0.25, 0.75 and 1 in the texture.
    const float xs[] = {r.xMin(), r.xMin() + border_.left, r.xMax() - border_.right, r.xMax()};
    const float ys[] = {r.yMin(), r.yMin() + border_.bottom, r.yMax() - border_.top, r.yMax()};
    const float us[] = {0, border_.left / tw, 1 - border_.right / tw, 1};
    const float vs[] = {0, border_.bottom / th, 1 - border_.top / th, 1};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Slices without width or height are left out; with all borders zero only the middle
            // quad remains.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            mesh.AddQuad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, color,
                         {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]});
        }
    }
}

void RawImage::SetTexture(std::shared_ptr<const render::Texture> texture) {
    texture_ = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(Rect uv) {
    uvRect_ = uv;
    SetVerticesDirty();
}

const render::Image* RawImage::QuadImage(std::size_t) const {
    // The texture's address is the cache key, so the full region is copied once and the uv
    // rectangle can change without another copy.
    return texture_ ? picture_.Get(texture_.get(), texture_->Region(0, 0, texture_->Width(), texture_->Height()))
                    : nullptr;
}

// The uv rectangle is passed on as given, without clamping; {0, 0, 0.5, 1} stretches the left half
// of the texture over the whole rectangle.
void RawImage::OnPopulateMesh(VertexHelper& mesh) { mesh.AddQuad(GetRectTransform().GetRect(), GetColor(), uvRect_); }

}  // namespace terrarch::engine::ui
