// The overlay pass and its drawing target over the software renderer.
#include "game/debug/debug_overlay.hpp"

#include <cmath>

#include "engine/render/shapes.hpp"
#include "engine/render/software_renderer.hpp"
#include "game/core/camera_interfaces.hpp"
#include "game/core/platform_shims.hpp"
#include "game/core/update_phases.hpp"
#include "game/debug/debug_draw.hpp"

namespace terrarch::debug {

namespace {

using engine::scene::Vector3;

/// World shapes go through the scene camera: its screen points have the origin at the bottom-left, the
/// frame's at the top-left.
class RendererTarget final : public IDebugDrawTarget {
  public:
    // Carries the shapes and labels of one pass into the software renderer's frame. World points
    // go through the camera and are flipped to frame rows in ToFrame, while labels arrive in frame
    // pixels already. DebugOverlayPass::Draw makes a target for each pass and drops it at the end,
    // so it holds plain references and owns neither renderer nor camera.
    RendererTarget(engine::render::SoftwareRenderer& renderer, core::ISceneCamera& camera)
        : renderer_(renderer), camera_(camera) {}

    void Line(Vector3 from, Vector3 to, engine::render::Color color) override {
        const Pixel a = ToFrame(from), b = ToFrame(to);
        engine::render::DrawLine(renderer_.MutableFrame(), a.x, a.y, b.x, b.y, color);
    }
    void Sphere(Vector3 centre, float radius, engine::render::Color color) override {
        const Pixel c = ToFrame(centre);
        // The pixel radius is measured by projecting a second point one radius along world x: a
        // centre at column 400 and an edge at 432 give 32. Taking the absolute value keeps it
        // positive if the camera mirrors x.
        const Pixel edge = ToFrame({centre.x + radius, centre.y, centre.z});
        engine::render::FillCircle(renderer_.MutableFrame(), c.x, c.y, std::abs(edge.x - c.x), color);
    }
    void WireRect(Vector3 centre, engine::scene::Vector2 size, engine::render::Color color) override {
        // Opposite corners at the centre's depth: centre (10, 5) with size (4, 2) gives (8, 4) and
        // (12, 6).
        const Pixel a = ToFrame({centre.x - size.x / 2, centre.y - size.y / 2, centre.z});
        const Pixel b = ToFrame({centre.x + size.x / 2, centre.y + size.y / 2, centre.z});
        engine::render::DrawRectOutline(renderer_.MutableFrame(), a.x, a.y, b.x, b.y, color);
    }
    // The width and height of the label box are ignored, so text is neither wrapped nor clipped to
    // it here.
    void Label(float x, float y, float, float, std::string_view text, int fontSize) override {
        renderer_.DrawText(text, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), fontSize,
                           engine::render::colors::White);
    }
    float ScreenHeight() const override { return static_cast<float>(renderer_.Height()); }

  private:
    struct Pixel {
        int x, y;
    };
    // Rounds to the nearest pixel and flips y: in a frame 1080 high, screen y 100 becomes row 980.
    // Points outside the frame are not clamped.
    Pixel ToFrame(Vector3 world) const {
        const Vector3 screen = camera_.WorldToScreenPoint(world);
        return {static_cast<int>(std::lround(screen.x)),
                static_cast<int>(std::lround(static_cast<float>(renderer_.Height()) - screen.y))};
    }

    engine::render::SoftwareRenderer& renderer_;
    core::ISceneCamera& camera_;
};

}  // namespace

DebugOverlayPass::DebugOverlayPass(const core::IBuildSetting& buildSetting, core::ISceneCamera& camera,
                                   engine::di::Lazy<std::vector<core::IGizmoRenderable*>> gizmos,
                                   engine::di::Lazy<std::vector<engine::di::IGuiRenderable*>> guis)
    : buildSetting_(buildSetting), camera_(camera), gizmos_(std::move(gizmos)), guis_(std::move(guis)) {}

void DebugOverlayPass::Draw(engine::render::SoftwareRenderer& renderer) {
    // Checked before the lazy lists are read, so a Release or hidden frame does not ask for the
    // overlay systems.
    if (buildSetting_.BuildType() == core::EBuildType::Release || DebugDraw::IsHidden) return;
    RendererTarget target(renderer, camera_);
    // Declared after target and so destroyed before it: DebugDraw gets its previous target back
    // while this one is still alive, even if a system throws.
    DebugDraw::Scope scope(target);
    // Gizmos run first, so GUI labels land on top of them. Hiding the overlays midway silences the
    // rest of the pass, as DebugDraw tests the flag on each drawing call.
    for (core::IGizmoRenderable* gizmo : gizmos_.Value())
        gizmo->GizmoRender();
    for (engine::di::IGuiRenderable* gui : guis_.Value())
        gui->GuiRender();
}

void DrawDebugOverlays(engine::di::Container& container, engine::render::SoftwareRenderer& renderer) {
    // A container without the pass, as in a Release build, yields null and the frame is left as it
    // was.
    if (DebugOverlayPass* pass = container.TryResolve<DebugOverlayPass>()) pass->Draw(renderer);
}

}  // namespace terrarch::debug
