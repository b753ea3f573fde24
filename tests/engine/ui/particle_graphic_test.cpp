// A particle system drawn as a canvas graphic: in the canvas's order, moving with its particles, gone with
// them, and left out of camera draws.
#include "engine/ui/particle_graphic.hpp"

#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/ui/canvas_renderer.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace particle_graphic_test {
namespace {

using namespace terrarch::engine;
using ui::testing::UiStage;

constexpr render::Color kWindow = render::Color::Rgb(200, 0, 0);
constexpr render::Color kCover = render::Color::Rgb(0, 0, 200);
constexpr render::Color kSpark = render::Color::Rgb(250, 220, 0);
constexpr render::Color kSea = render::colors::Black;

render::Color At(const render::SoftwareRenderer& r, int x, int yFromBottom) {
    return r.Frame().At(x, r.Height() - 1 - yFromBottom);
}

/// A window (an image) holding a burst, then a later sibling of the burst that covers the window's right.
struct BurstStage {
    UiStage stage;
    scene::GameObject& window = stage.Panel("window", {100, 50}, {120, 80});  // canvas x 40..160, y 10..90
    scene::GameObject& burst = stage.Widget("burst", {20, 40}, {10, 10}, &window);  // its pivot at (60, 50)
    render::ParticleSystem& system = burst.AddComponent<render::ParticleSystem>();
    ui::UiParticleRenderer& graphic = burst.AddComponent<ui::UiParticleRenderer>();
    scene::GameObject& cover = stage.Panel("cover", {100, 40}, {40, 80}, &window);  // canvas x 120..160

    BurstStage() {
        window.GetComponent<ui::Image>()->SetColor(kWindow);
        cover.GetComponent<ui::Image>()->SetColor(kCover);
        system.Main().startColor = kSpark;
        system.Main().startSize = 4;
    }
    /// A particle at a canvas point (world units are canvas units from the canvas's position).
    void EmitAt(float x, float y, float lifetime, scene::Vector3 velocity = {}) {
        const scene::Vector3 origin = stage.canvasObject->GetTransform().Position();
        system.Emit(render::EmitParams::At({origin.x + x, origin.y + y, 0}, lifetime, velocity));
    }
    render::SoftwareRenderer Draw() {
        render::SoftwareRenderer frame(UiStage::kWidth, UiStage::kHeight);
        frame.Clear(kSea);
        ui::DrawCanvases(frame);
        return frame;
    }
};

TEST(UiParticleRenderer, DrawsItsParticlesAboveTheWindowAndUnderALaterSibling) {
    BurstStage s;
    s.EmitAt(60, 50, 1.0f);
    s.EmitAt(140, 50, 1.0f);   // under the cover
    s.EmitAt(100, 30, 1.0f, {0, 20, 0});
    auto frame = s.Draw();
    EXPECT_EQ(At(frame, 60, 50), kSpark) << "above the window it lies on";
    EXPECT_EQ(At(frame, 61, 51), kSpark) << "a square of the particle's size";
    EXPECT_EQ(At(frame, 64, 50), kWindow);
    EXPECT_EQ(At(frame, 140, 50), kCover) << "a later sibling draws over it";
    EXPECT_EQ(At(frame, 100, 30), kSpark);

    // the graphic follows its particles without being told
    s.system.Simulate(0.5f);
    frame = s.Draw();
    EXPECT_EQ(At(frame, 100, 30), kWindow);
    EXPECT_EQ(At(frame, 100, 40), kSpark) << "10 units up after half a second at 20 a second";

    // the graphic's colour tints the particles, and a particle's own colour shows
    s.system.Particles()[0].color = render::colors::White;
    s.graphic.SetColor(render::Color::Rgb(255, 128, 0));
    frame = s.Draw();
    EXPECT_EQ(At(frame, 60, 50), render::Color::Rgb(255, 128, 0));
    EXPECT_EQ(At(frame, 100, 40), render::Color::Rgb(250, 110, 0));
}

TEST(UiParticleRenderer, AnEmptySystemDrawsNothingAndIsNotRebuiltAgain) {
    BurstStage s;
    s.EmitAt(60, 50, 0.5f);
    EXPECT_EQ(At(s.Draw(), 60, 50), kSpark);
    s.system.Simulate(0.6f);
    ASSERT_EQ(s.system.ParticleCount(), 0u);
    const auto frame = s.Draw();
    EXPECT_EQ(At(frame, 60, 50), kWindow) << "the particle is gone";
    const int rebuilds = s.graphic.RebuildCount();
    s.Draw();
    s.Draw();
    EXPECT_EQ(s.graphic.RebuildCount(), rebuilds) << "an idle burst costs no rebuild per frame";

    // a disabled system draws nothing either
    s.EmitAt(60, 50, 1.0f);
    s.system.SetEnabled(false);
    EXPECT_EQ(At(s.Draw(), 60, 50), kWindow);
}

TEST(UiParticleRenderer, CamerasLeaveTheCanvasParticlesOut) {
    BurstStage s;
    s.EmitAt(60, 50, 1.0f);
    // a camera whose world units are the canvas's pixels, looking at the same place
    auto& eye = s.stage.scene.CreateObject("eye").AddComponent<render::OrthographicCamera>(UiStage::kWidth,
                                                                                           UiStage::kHeight);
    eye.SetOrthographicSize(UiStage::kHeight / 2.0f);
    eye.GetTransform().SetPosition({UiStage::kWidth / 2.0f, UiStage::kHeight / 2.0f, -10});
    eye.SetBackgroundColor(kSea);
    render::SoftwareRenderer frame(UiStage::kWidth, UiStage::kHeight);
    eye.Render(frame);
    EXPECT_EQ(At(frame, 60, 50), kSea) << "drawn once, by the canvas";
    s.system.SetDrawnByCameras(true);
    eye.Render(frame);
    EXPECT_EQ(At(frame, 60, 50), kSpark) << "the camera would have drawn it there";
}

}  // namespace
}  // namespace particle_graphic_test
