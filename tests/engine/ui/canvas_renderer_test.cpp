// Drawing canvases over the world: order, colours, canvas-group fading; writes ui.png for a reviewer.
#include "engine/ui/canvas_renderer.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/camera.hpp"
#include "engine/render/software_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "tests/engine/ui/ui_fixture.hpp"
#include "tests/game/core/allocation_counter.hpp"

namespace {

using namespace terrarch::engine;
using ui::testing::UiStage;

// Canvas coordinates count y from the bottom, while the frame's rows count from the top, so y is
// flipped here. In a frame 200 high, y 195 reads row 4 and y 0 reads row 199.
render::Color At(const render::SoftwareRenderer& r, int x, int yFromBottom) {
    return r.Frame().At(x, r.Height() - 1 - yFromBottom);
}

TEST(CanvasRenderer, QuadsLandWhereTheirRectanglesAreAndLaterCanvasesDrawOnTop) {
    UiStage stage;
    render::SoftwareRenderer frame(UiStage::kWidth, UiStage::kHeight);
    frame.Clear(render::colors::Black);
    // The first pair is the panel's centre and the second its size, so this square spans 20 - 10
    // to 20 + 10 on both axes.
    stage.Panel("red", {20, 20}, {20, 20}).GetComponent<ui::Image>()->SetColor(render::Color::Rgb(255, 0, 0));
    auto& top = ui::CreateUiObject(stage.scene, "Top");
    top.AddComponent<ui::Canvas>().SetSortingOrder(1);
    // The parent argument puts this panel under the second canvas, where it spans [20, 40) on both
    // axes.
    stage.Panel("blue", {30, 30}, {20, 20}, &top).GetComponent<ui::Image>()->SetColor(render::Color::Rgb(0, 0, 255));
    ui::DrawCanvases(frame);
    EXPECT_EQ(At(frame, 15, 15), render::Color::Rgb(255, 0, 0));
    EXPECT_EQ(At(frame, 35, 35), render::Color::Rgb(0, 0, 255));
    EXPECT_EQ(At(frame, 5, 5), render::colors::Black);
    EXPECT_EQ(At(frame, 29, 10), render::Color::Rgb(255, 0, 0));  // the red square covers [10, 30)
    // Rectangles are half-open: column 29 is the last one painted and 30 is already background.
    // The next check does the same for the lower edge, where row 10 is the first painted and 9 is
    // not.
    EXPECT_EQ(At(frame, 30, 10), render::colors::Black);
    EXPECT_EQ(At(frame, 29, 9), render::colors::Black);
}

TEST(CanvasRenderer, CanvasGroupsFadeWhatIsBelowThem) {
    UiStage stage;
    render::SoftwareRenderer frame(UiStage::kWidth, UiStage::kHeight);
    frame.Clear(render::colors::Black);
    auto& panel = stage.Panel("white", {50, 50}, {20, 20});
    panel.AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    ui::DrawCanvases(frame);
    const render::Color c = At(frame, 50, 50);
    // Half of white over black is 255 * 0.5 = 127.5. The tolerance of 2 leaves room for rounding
    // in the blend.
    EXPECT_NEAR(c.r, 128, 2);
    panel.GetComponent<ui::CanvasGroup>()->SetAlpha(0);
    // Drawing blends over what the frame already holds. Without this clear the grey of the first
    // draw would stay, and a fully faded panel could not be told from one still drawn.
    frame.Clear(render::colors::Black);
    ui::DrawCanvases(frame);
    EXPECT_EQ(At(frame, 50, 50), render::colors::Black);
}

TEST(CanvasRenderer, AnUnchangedCanvasIsDrawnAgainWithoutAllocating) {
    UiStage stage;
    render::SoftwareRenderer frame(UiStage::kWidth, UiStage::kHeight);
    auto& panel = stage.Panel("faded", {50, 50}, {60, 30});
    panel.AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    // The label is a child of the faded panel, centred in its 60 by 30 rectangle, so the repeated
    // draws cover text and group fading as well as a plain quad.
    auto& label = stage.Widget("label", {30, 15}, {60, 30}, &panel).AddComponent<ui::Text>();
    label.SetText("HUD");
    label.SetAlignment(ui::Text::Alignment::Center);
    frame.Clear(render::colors::Black);
    ui::DrawCanvases(frame);  // the first draw lays the text out and builds the meshes
    // This is a copy of the picture, taken before the counting scope opens so that its own pixel
    // storage is not counted.
    const render::Image first = frame.Frame();
    const terrarch::testing::AllocationScope allocations;
    for (int i = 0; i < 10; ++i) {
        // Clearing is part of what is counted, so it may not allocate either. It is also needed
        // for the comparison below: the half-transparent panel would otherwise grow brighter with
        // each pass, from 0.5 of white to 0.75 and on.
        frame.Clear(render::colors::Black);
        ui::DrawCanvases(frame);
    }
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_TRUE(frame.Frame() == first);  // and the same picture
}

TEST(CanvasRenderer, WritesTheWidgetsOverAWorldToUiPng) {
    constexpr int kW = 320, kH = 200;
    scene::Scene scene;
    // the world: a green field under a sun, seen by an orthographic camera
    auto& eye = scene.CreateObject("camera").AddComponent<render::OrthographicCamera>(kW, kH);
    // The size is half the visible height, so 10 world units fill 200 pixels, which is 20 pixels a
    // unit and 16 units across.
    eye.SetOrthographicSize(5);
    eye.SetBackgroundColor(render::Color::Hex(0x2a6fd6));
    // At one pixel per unit the 16 by 4 texture becomes a field 16 units wide and 4 high. Centred
    // at y -3 it reaches from -5 to -1, which is the full width and the lowest 80 pixel rows.
    auto field = render::Sprite::Create(std::make_shared<render::Texture>(16, 4, render::Color::Hex(0x3f9b3a)),
                                        {0.5f, 0.5f}, 1.0f);
    auto& ground = scene.CreateObject("ground").AddComponent<render::SpriteRenderer>(field);
    ground.GetTransform().SetPosition({0, -3, 0});

    // The screen size is static state of Canvas, not of one object, and has to match the size of
    // the frame drawn below for canvas units to fall on pixels one to one.
    ui::Canvas::SetScreenSize(kW, kH);
    auto& canvasObject = ui::CreateUiObject(scene, "Canvas");
    canvasObject.AddComponent<ui::Canvas>();
    // Positions are the widget's centre, measured from the lower left corner of its parent. With
    // no parent given, the widget goes directly under the canvas.
    auto widget = [&](const char* name, scene::Vector2 at, scene::Vector2 size, scene::GameObject* parent = nullptr) -> scene::GameObject& {
        auto& o = ui::CreateUiObject(scene, name, &(parent ? parent : &canvasObject)->GetTransform());
        ui::RectTransform::Of(o).Place({0, 0}, at, size);
        return o;
    };
    auto& title = widget("title", {160, 180}, {300, 30}).AddComponent<ui::Text>();
    title.SetText("Terrarch <link=\"ui\">canvas</link>");
    title.SetFontSize(22);
    title.SetAlignment(ui::Text::Alignment::Center);

    auto& button = widget("button", {70, 120}, {110, 34});
    button.AddComponent<ui::Image>().SetColor(render::Color::Hex(0xe0a030));
    button.AddComponent<ui::Button>();
    auto& label = widget("label", {55, 17}, {110, 34}, &button).AddComponent<ui::Text>();
    label.SetText("Play");
    label.SetColor(render::colors::Black);
    label.SetFontSize(18);
    label.SetAlignment(ui::Text::Alignment::Center);

    auto& toggleObject = widget("toggle", {200, 120}, {26, 26});
    toggleObject.AddComponent<ui::Image>().SetColor(render::colors::White);
    auto& check = widget("check", {13, 13}, {16, 16}, &toggleObject).AddComponent<ui::Image>();
    check.SetColor(render::Color::Hex(0x208040));
    auto& toggle = toggleObject.AddComponent<ui::Toggle>();
    // The toggle is told its graphic and then switched on, so the probe at (200, 120), the centre
    // of both squares, finds the check mark and not the white box behind it.
    toggle.SetGraphic(&check);
    toggle.SetIsOn(true);

    auto& sliderObject = widget("slider", {160, 70}, {240, 12});
    sliderObject.AddComponent<ui::Image>().SetColor(render::Color::Hex(0x404040));
    // The fill has no size of its own. The slider stretches it from the left end of the track to
    // the value.
    auto& fill = widget("fill", {0, 0}, {0, 0}, &sliderObject);
    fill.AddComponent<ui::Image>().SetColor(render::Color::Hex(0xd04040));
    ui::RectTransform::Of(fill).SetSizeDelta({0, 0});
    auto& handle = widget("handle", {0, 0}, {12, 20}, &sliderObject);
    handle.AddComponent<ui::Image>().SetColor(render::colors::White);
    // The size delta is added to the span the slider gives the handle: no width, so it stays 12
    // wide, and the track's height of 12 plus 8, which makes it 20 high.
    ui::RectTransform::Of(handle).SetSizeDelta({12, 8});
    auto& slider = sliderObject.AddComponent<ui::Slider>();
    slider.SetFillRect(&ui::RectTransform::Of(fill));
    slider.SetHandleRect(&ui::RectTransform::Of(handle));
    // The track spans x 40 to 280, so 0.6 lies at 40 + 0.6 * 240 = 184. That is why the probes
    // below look for fill at 60, handle at 184 and bare track at 260.
    slider.SetValue(0.6f);

    render::SoftwareRenderer frame(kW, kH);
    // The camera paints its background and the world over the frame, so it has to run before the
    // canvases, which draw on top of what is there.
    eye.Render(frame);
    ui::DrawCanvases(frame);

    EXPECT_EQ(At(frame, 20, 110), render::Color::Hex(0xe0a030));  // the button, left of its label
    EXPECT_EQ(At(frame, 200, 120), render::Color::Hex(0x208040));   // the check mark of the toggle that is on
    EXPECT_EQ(At(frame, 60, 70), render::Color::Hex(0xd04040));     // the fill, left of the value
    EXPECT_EQ(At(frame, 260, 70), render::Color::Hex(0x404040));    // the track right of it
    EXPECT_EQ(At(frame, 184, 70), render::colors::White);           // the handle at 0.6 of the track
    EXPECT_EQ(At(frame, 5, 5), render::Color::Hex(0x3f9b3a));       // the world below the canvas
    EXPECT_EQ(At(frame, 5, 195), render::Color::Hex(0x2a6fd6));
    EXPECT_GT(title.TextBounds().width, 50);

    const std::filesystem::path out = std::filesystem::path(TERRARCH_TEST_OUTPUT_DIR) / "ui.png";
    // A failed write ends the test here. The existence check alone could be satisfied by a ui.png
    // left from an earlier run.
    ASSERT_TRUE(frame.SavePng(out));
    EXPECT_TRUE(std::filesystem::exists(out));
}

}  // namespace
