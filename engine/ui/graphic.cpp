// Graphics and their vertex streams.
#include "engine/ui/graphic.hpp"

#include <stdexcept>
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace terrarch::engine::ui {

// Builds the quads a graphic is drawn from and keeps them until something changes. Setters only
// mark the stream dirty; reading it through Mesh refills it and runs the enabled modifiers beside
// the graphic. Modifiers that work on triangles can expand the quads to six vertices each and fold
// them back.
void VertexHelper::AddQuad(Rect p, render::Color color, Rect uv) {
    vertices.push_back({{p.xMin(), p.yMin(), 0}, color, {uv.xMin(), uv.yMin()}});
    vertices.push_back({{p.xMin(), p.yMax(), 0}, color, {uv.xMin(), uv.yMax()}});
    vertices.push_back({{p.xMax(), p.yMax(), 0}, color, {uv.xMax(), uv.yMax()}});
    vertices.push_back({{p.xMax(), p.yMin(), 0}, color, {uv.xMax(), uv.yMin()}});
}

namespace {
// The two triangles of a quad, by corner; and where a quad's four corners sit in those six vertices.
constexpr std::size_t kTriangleCorners[] = {0, 1, 2, 2, 3, 0};
// The six vertices hold corners 0, 1, 2, 2, 3, 0, so corner 3 is found at index 4.
constexpr std::size_t kQuadCorners[] = {0, 1, 2, 4};
}  // namespace

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.reserve(stream.size() + QuadCount() * 6);
    for (std::size_t q = 0; q < QuadCount(); ++q) {
        const UIVertex* v = &vertices[q * 4];
        for (std::size_t i : kTriangleCorners) stream.push_back(v[i]);
    }
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    if (stream.size() % 6 != 0)
        throw std::invalid_argument("[VertexHelper] A triangle stream of " + std::to_string(stream.size()) +
                                    " vertices makes no whole quads");
    // The argument must not be this helper's own vertex list, which is emptied here before the
    // copy. Twelve vertices come back as eight.
    vertices.clear();
    vertices.reserve(stream.size() / 6 * 4);
    for (std::size_t t = 0; t < stream.size(); t += 6) {
        for (std::size_t i : kQuadCorners) vertices.push_back(stream[t + i]);
    }
}

void Graphic::SetColor(render::Color color) {
    if (color == color_) return;
    color_ = color;
    SetVerticesDirty();
}

const VertexHelper& Graphic::Mesh() {
    // The rectangle is compared at each read, so a resize needs no call to SetVerticesDirty.
    if (dirty_ || MeshOutdated() || !(GetRectTransform().GetRect() == lastRect_)) Rebuild();
    return mesh_;
}

void Graphic::Rebuild() {
    lastRect_ = GetRectTransform().GetRect();
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    GetGameObject().ForEachComponent<IMeshModifier>([this](IMeshModifier& modifier) {
        // IMeshModifier knows nothing of being enabled, so the component behind it is asked.
        // Modifiers run one after another on the same stream, each seeing the changes of those
        // before it.
        const auto* c = dynamic_cast<const scene::Component*>(&modifier);
        if (c && c->IsActiveAndEnabled()) modifier.ModifyMesh(mesh_);
    });
    // Cleared last, so a SetVerticesDirty made while the stream is being filled or modified does
    // not cause another rebuild.
    dirty_ = false;
    ++rebuilds_;
}

const render::Image* Graphic::QuadImage(std::size_t) const { return nullptr; }

bool Graphic::HitTest(scene::Vector2 canvasPoint) const { return GetRectTransform().WorldRect().Contains(canvasPoint); }

Canvas* Graphic::GetCanvas() const { return Canvas::Of(GetGameObject()); }

void Graphic::OnPopulateMesh(VertexHelper& mesh) { mesh.AddQuad(GetRectTransform().GetRect(), color_); }

void Graphic::OnEnable() {
    SetVerticesDirty();
    UiBehaviour::OnEnable();
}

const render::Image* PictureCache::Get(const void* key, const render::TexelView& texels) {
    if (!key || texels.Empty()) return nullptr;
    // Texels are copied only when the key differs from the last one; changes to them under the
    // same key are not picked up. There is one image, so a new key overwrites the picture that
    // earlier returned pointers refer to.
    if (key != key_) {
        image_ = render::Image(texels.width, texels.height);
        for (int y = 0; y < texels.height; ++y) {
            const render::Color* row = texels.Row(y);
            for (int x = 0; x < texels.width; ++x) image_.At(x, y) = row[x];
        }
        key_ = key;
    }
    return &image_;
}

}  // namespace terrarch::engine::ui
