// The debug overlay pass: after the world is drawn, the gizmo and GUI systems of the game scene draw their
// shapes and labels over it. Debug builds only; nothing while DebugDraw::IsHidden.
#pragma once

#include <vector>

#include "engine/di/container.hpp"
#include "engine/di/lifecycle.hpp"

namespace terrarch::engine::render {
class SoftwareRenderer;
}
namespace terrarch::core {
class IBuildSetting;
class ISceneCamera;
class IGizmoRenderable;
}  // namespace terrarch::core

namespace terrarch::debug {

class DebugOverlayPass {
  public:
    using Inject = engine::di::Inject<const core::IBuildSetting&, core::ISceneCamera&,
                                      engine::di::Lazy<std::vector<core::IGizmoRenderable*>>,
                                      engine::di::Lazy<std::vector<engine::di::IGuiRenderable*>>>;
    DebugOverlayPass(const core::IBuildSetting& buildSetting, core::ISceneCamera& camera,
                     engine::di::Lazy<std::vector<core::IGizmoRenderable*>> gizmos,
                     engine::di::Lazy<std::vector<engine::di::IGuiRenderable*>> guis);

    /// Runs the gizmo pass, then the GUI pass, with their drawing sent into `renderer`'s frame (world
    /// shapes through the scene camera). Nothing in a Release build or while the overlays are hidden.
    void Draw(engine::render::SoftwareRenderer& renderer);

  private:
    const core::IBuildSetting& buildSetting_;
    core::ISceneCamera& camera_;
    engine::di::Lazy<std::vector<core::IGizmoRenderable*>> gizmos_;
    engine::di::Lazy<std::vector<engine::di::IGuiRenderable*>> guis_;
};

/// The frame's hook, called right after the world is drawn: the overlay pass of `container`, when it has
/// one (the game scene's debug installer binds it in Debug builds).
void DrawDebugOverlays(engine::di::Container& container, engine::render::SoftwareRenderer& renderer);

}  // namespace terrarch::debug
