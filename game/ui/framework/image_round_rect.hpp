// An image whose vertices carry the drawn rectangle's aspect in uv1, for a shader that rounds its corners,
// and that shader.
#pragma once

#include <array>

#include "engine/scene/vector.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/image.hpp"

namespace terrarch::ui::framework {

/// The engine's simple and nine-sliced image mesh, every vertex with uv1 = the aspect of the drawn rectangle
/// (shorter side 1), the backward normal and a fixed tangent. Tiled and filled images are not supported: an
/// error is logged and the default quad drawn.
class ImageRoundRect final : public engine::ui::Image {
  public:
    static constexpr engine::scene::Vector4 DefaultTangent{1, 0, 0, -1};
    static constexpr engine::scene::Vector3 DefaultNormal{0, 0, -1};

    bool preserveAspect = false;
    bool fillCenter = true;

    /// (w / h, 1) when w > h, else (1, h / w).
    static engine::scene::Vector2 Aspect(float width, float height);

  protected:
    void OnPopulateMesh(engine::ui::VertexHelper& mesh) override;

  private:
    void AddQuad(engine::ui::VertexHelper& mesh, engine::ui::Rect position, engine::ui::Rect uv,
                 engine::scene::Vector2 aspect) const;
    void DefaultQuad(engine::ui::VertexHelper& mesh) const;
    void SimpleQuad(engine::ui::VertexHelper& mesh, bool keepAspect) const;
    void SlicedMesh(engine::ui::VertexHelper& mesh) const;

    // main thread only: the nine-slice grid is built in these
    static std::array<engine::scene::Vector2, 4> s_VertScratch;
    static std::array<engine::scene::Vector2, 4> s_UVScratch;
};

/// Rounds the corners of a UI quad: "_Radius" is the corner radius as a share of the shorter side (0 ... 0.5).
/// The corners come from uv (0 ... 1 across the quad) and the aspect in uv1.
class RoundedRectShader final : public engine::ui::UiShader {
  public:
    static int RadiusId();
    engine::render::Color ShadeUi(engine::render::Color base, engine::scene::Vector2 uv, engine::scene::Vector2 uv1,
                                  const engine::render::Material& material) const override;
};

}  // namespace terrarch::ui::framework
