// The rounded-rect image's mesh and its corner shader.
#include "game/ui/framework/image_round_rect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/log.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/rect_transform.hpp"

namespace terrarch::ui::framework {

using engine::scene::Vector2;
using engine::ui::Rect;
using engine::ui::VertexHelper;

// One pair of arrays serves all images: each nine-slice build fills both again, so nothing in them
// may be relied on after the call.
std::array<Vector2, 4> ImageRoundRect::s_VertScratch{};
std::array<Vector2, 4> ImageRoundRect::s_UVScratch{};

Vector2 ImageRoundRect::Aspect(float width, float height) {
    // An empty rectangle has no aspect; the square answer avoids a division by zero. Otherwise 200
    // x 50 gives (4, 1) and 50 x 200 gives (1, 4).
    if (width <= 0 || height <= 0) return {1, 1};
    return width > height ? Vector2{width / height, 1} : Vector2{1, height / width};
}

void ImageRoundRect::AddQuad(VertexHelper& mesh, Rect p, Rect uv, Vector2 aspect) const {
    // Remembers where the new vertices begin, so quads added earlier to the same mesh stay
    // untouched. The aspect is passed in, as a nine-slice cell must carry that of the whole image
    // and not its own.
    const std::size_t s = mesh.vertices.size();
    mesh.AddQuad(p, GetColor(), uv);
    for (std::size_t i = s; i < mesh.vertices.size(); ++i) {
        mesh.vertices[i].uv1 = aspect;
        mesh.vertices[i].normal = DefaultNormal;
        mesh.vertices[i].tangent = DefaultTangent;
    }
}

void ImageRoundRect::DefaultQuad(VertexHelper& mesh) const {
    const Rect r = GetRectTransform().GetRect();
    AddQuad(mesh, r, {0, 0, 1, 1}, Aspect(r.width, r.height));
}

void ImageRoundRect::SimpleQuad(VertexHelper& mesh, bool keepAspect) const {
    Rect r = GetRectTransform().GetRect();
    const Vector2 spriteSize{static_cast<float>(GetSprite()->Rect().w), static_cast<float>(GetSprite()->Rect().h)};
    if (keepAspect && spriteSize.x > 0 && spriteSize.y > 0) {
        const Vector2 pivot = GetRectTransform().Pivot();
        const float ratio = spriteSize.x / spriteSize.y;
        // The sprite is wider than the rectangle, so the width stays and the height shrinks. A 2:1
        // sprite in 100 x 100 becomes 100 x 50, and a pivot of 0.5 moves it up by 25, which
        // centres it.
        if (ratio > r.width / r.height) {
            const float h = r.width / ratio;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            const float w = ratio * r.height;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    // our sprites carry no padding: the edges are the rectangle's
    AddQuad(mesh, r, {0, 0, 1, 1}, Aspect(r.width, r.height));
}

void ImageRoundRect::SlicedMesh(VertexHelper& mesh) const {
    const Border b = GetBorder();
    // Without borders there is nothing to slice, and the sprite is stretched over the whole
    // rectangle.
    if (b.left == 0 && b.right == 0 && b.top == 0 && b.bottom == 0) {
        SimpleQuad(mesh, false);
        return;
    }
    const Rect r = GetRectTransform().GetRect();
    const Vector2 aspect = Aspect(r.width, r.height);
    const float tw = static_cast<float>(GetSprite()->Rect().w), th = static_cast<float>(GetSprite()->Rect().h);
    // Copies, because only the drawn borders may shrink; the texture coordinates below still use
    // the full ones.
    float left = b.left, right = b.right, bottom = b.bottom, top = b.top;
    // borders that do not fit are scaled down together, so they meet and never overlap
    if (left + right > 0 && left + right > r.width) {
        // Borders of 30 and 30 in a width of 40 give k = 2/3, so each becomes 20 and the middle
        // column has no width.
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > 0 && bottom + top > r.height) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    // Four points on the diagonal hold the whole grid: entry i gives the x of column line i and
    // the y of row line i. They are relative to the rectangle's corner until the loop below adds
    // its position.
    s_VertScratch = {Vector2{0, 0}, Vector2{left, bottom}, Vector2{r.width - right, r.height - top},
                     Vector2{r.width, r.height}};
    for (Vector2& p : s_VertScratch) p = {p.x + r.x, p.y + r.y};
    // Fractions of the sprite: a border of 16 in a width of 64 ends at 0.25.
    s_UVScratch = {Vector2{0, 0}, Vector2{b.left / tw, b.bottom / th}, Vector2{1 - b.right / tw, 1 - b.top / th},
                   Vector2{1, 1}};
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter && x == 1 && y == 1) continue;
            const Vector2 p0 = {s_VertScratch[x].x, s_VertScratch[y].y};
            const Vector2 p1 = {s_VertScratch[x + 1].x, s_VertScratch[y + 1].y};
            const Vector2 t0 = {s_UVScratch[x].x, s_UVScratch[y].y};
            const Vector2 t1 = {s_UVScratch[x + 1].x, s_UVScratch[y + 1].y};
            AddQuad(mesh, {p0.x, p0.y, p1.x - p0.x, p1.y - p0.y}, {t0.x, t0.y, t1.x - t0.x, t1.y - t0.y}, aspect);
        }
    }
}

void ImageRoundRect::OnPopulateMesh(VertexHelper& mesh) {
    if (!GetSprite()) {
        DefaultQuad(mesh);
        return;
    }
    switch (GetType()) {
        case Type::Simple: SimpleQuad(mesh, preserveAspect); return;
        case Type::Sliced: SlicedMesh(mesh); return;
        case Type::Tiled:
        case Type::Filled:
            engine::app::Log::Error("[{}] Not supported image type: {}", "ImageRoundRect",
                                    GetType() == Type::Tiled ? "Tiled" : "Filled");
            DefaultQuad(mesh);
            return;
    }
}

int RoundedRectShader::RadiusId() {
    // The name is looked up on the first call only, since shading asks for the id again and again.
    static const int id = engine::render::Material::PropertyToId("_Radius");
    return id;
}

engine::render::Color RoundedRectShader::ShadeUi(engine::render::Color base, Vector2 uv, Vector2 uv1,
                                                 const engine::render::Material& material) const {
    // Half the shorter side is the largest radius that fits; beyond it opposite corners would
    // overlap.
    const float radius = std::clamp(material.GetFloat(RadiusId()), 0.0f, 0.5f);
    // in units of the shorter side: the quad is uv1 wide and high
    const Vector2 p{uv.x * uv1.x, uv.y * uv1.y};
    // How far the point lies beyond the inner rectangle that holds the corner circles' centres, 0
    // inside it. With aspect (4, 1) and radius 0.25 the corner gives (0.25, 0.25), length 0.35,
    // and is cut; the middle of the left edge gives (0.25, 0) and stays.
    const float qx = std::max(std::fabs(p.x - uv1.x / 2) - (uv1.x / 2 - radius), 0.0f);
    const float qy = std::max(std::fabs(p.y - uv1.y / 2) - (uv1.y / 2 - radius), 0.0f);
    if (std::hypot(qx, qy) > radius) base.a = 0;
    return base;
}

}  // namespace terrarch::ui::framework
