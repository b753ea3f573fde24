// A canvas graphic that draws the particle system on its own object, in the canvas's order.
#pragma once

#include "engine/scene/vector.hpp"
#include "engine/ui/graphic.hpp"

namespace terrarch::engine::render {
class ParticleSystem;
}

namespace terrarch::engine::ui {

/// Sits beside a render::ParticleSystem on a UI object (added after it) and draws its live particles where
/// the object is in the canvas's tree: above what came before, under later siblings, faded by the canvas
/// groups and cut by the masks above it. The system's world units are canvas units offset by the canvas's
/// position (its particles are emitted around the object's pivot). Each particle is one quad of its size
/// in its colour times the graphic's colour; the canvas draws quads upright, so rotation is not drawn.
/// Cameras leave the system out, so it is drawn once, here.
class UiParticleRenderer final : public Graphic {
  public:
    /// The system on the same object; nullptr without one.
    render::ParticleSystem* System() const;

    bool HitTest(scene::Vector2) const override { return false; }  // particles never take touches

  protected:
    void Awake() override;
    void OnPopulateMesh(VertexHelper& mesh) override;
    /// Live particles move every frame; once they are gone the stream empties once more.
    bool MeshOutdated() const override;
};

}  // namespace terrarch::engine::ui
