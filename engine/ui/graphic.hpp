// Graphics: UI components that draw quads; their vertex streams are rebuilt when dirty and pass through
// the mesh modifiers on the same object.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/color.hpp"
#include "engine/render/image.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/vector.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace terrarch::engine::ui {

class Canvas;

/// Positions are in the object's own units around its pivot; uv (0, 0) is the picture's bottom-left. uv1,
/// the normal and the tangent are extra channels a UI shader may read (the canvas interpolates uv and uv1).
struct UIVertex {
    scene::Vector3 position;
    render::Color color;
    scene::Vector2 uv;
    scene::Vector2 uv1{};
    scene::Vector3 normal{};
    scene::Vector4 tangent{};
};

/// A shader that colours each pixel of a UI quad from its interpolated texture coordinates.
class UiShader : public render::Shader {
  public:
    /// `base` is the picture's texel times the vertex colour (the colour alone without a picture).
    virtual render::Color ShadeUi(render::Color base, scene::Vector2 uv, scene::Vector2 uv1,
                                  const render::Material& material) const = 0;
    render::Color Shade(render::Color texel, render::Color tint, const render::Material&) const override {
        return render::Color{static_cast<std::uint8_t>(texel.r * tint.r / 255), static_cast<std::uint8_t>(texel.g * tint.g / 255),
                             static_cast<std::uint8_t>(texel.b * tint.b / 255), static_cast<std::uint8_t>(texel.a * tint.a / 255)};
    }
};

/// A graphic's vertex stream: quads of four vertices (bottom-left, top-left, top-right, bottom-right).
class VertexHelper {
  public:
    std::vector<UIVertex> vertices;

    void Clear() { vertices.clear(); }
    std::size_t QuadCount() const { return vertices.size() / 4; }
    void AddQuad(Rect position, render::Color color, Rect uv = {0, 0, 1, 1});

    /// Appends the stream as triangles, two per quad: (0, 1, 2) and (2, 3, 0) of its four vertices.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    /// Replaces the stream by `stream`, triangles in the order GetUIVertexStream gives them: the canvas
    /// draws quads, so each six vertices become the quad of their vertices 0, 1, 2 and 4. A length that
    /// is not a multiple of six throws std::invalid_argument and leaves the stream as it was.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
};

/// A component beside a graphic that changes its vertices after every rebuild.
class IMeshModifier {
  public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

class Graphic : public UiBehaviour {
  public:
    render::Color GetColor() const { return color_; }
    void SetColor(render::Color color);
    /// The tint of its widget's state (a hovered button), multiplied into the vertex colours as it is drawn;
    /// white leaves it as it is. Kept apart from the colour so that code setting the colour keeps its own.
    render::Color StateTint() const { return stateTint_; }
    void SetStateTint(render::Color tint) { stateTint_ = tint; }
    /// Whether pointer queries hit it.
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    /// A material for the graphic's own properties (tweened floats); the canvas draws without shaders.
    const std::shared_ptr<render::Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<render::Material> material) { material_ = std::move(material); }

    /// The vertex stream is rebuilt at its next read.
    void SetVerticesDirty() { dirty_ = true; }
    bool VerticesDirty() const { return dirty_; }
    /// The vertex stream, rebuilt first when dirty or when the rectangle changed.
    const VertexHelper& Mesh();
    /// Times the stream was rebuilt (each rebuild runs the mesh modifiers once).
    int RebuildCount() const { return rebuilds_; }

    /// The picture quad `quad` samples; null draws it as a plain colour.
    virtual const render::Image* QuadImage(std::size_t quad) const;
    /// True when the canvas point lies on the graphic.
    virtual bool HitTest(scene::Vector2 canvasPoint) const;
    /// The canvas it is drawn on; nullptr outside any.
    Canvas* GetCanvas() const;

  protected:
    /// Fills the stream; the base makes one quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& mesh);
    /// True when the stream may no longer show the graphic though nothing marked it dirty: a graphic of
    /// things that move by themselves is rebuilt at every read while this holds.
    virtual bool MeshOutdated() const { return false; }
    void OnEnable() override;
    void Rebuild();
    VertexHelper mesh_;

  private:
    render::Color color_ = render::colors::White;
    render::Color stateTint_ = render::colors::White;
    bool raycastTarget_ = true;
    bool dirty_ = true;
    int rebuilds_ = 0;
    Rect lastRect_;
    std::shared_ptr<render::Material> material_;
};

/// The RGBA picture of a texture region, top row first, made once per source and kept.
class PictureCache {
  public:
    const render::Image* Get(const void* key, const render::TexelView& texels);

  private:
    const void* key_ = nullptr;
    render::Image image_;
};

}  // namespace terrarch::engine::ui
