// Rectangle masks: what lies under a mask (a scroll view's content) is drawn only inside the mask's
// rectangle, pictures and text keep their pixels where they show, masks inside masks clip to their overlap,
// and pointer queries outside the mask miss what it cuts away.
#include "engine/ui/rect_mask.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/software_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/canvas_renderer.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using namespace terrarch::engine;
using ui::testing::UiStage;

render::Color Pixel(const render::SoftwareRenderer& r, int x, int yFromBottom) {
    return r.Frame().At(x, r.Height() - 1 - yFromBottom);
}

constexpr render::Color kRed = render::Color::Rgb(255, 0, 0);

/// A viewport [40, 100) x [20, 60) with a mask, holding a red content square that starts at its left edge.
struct MaskedStage : UiStage {
    scene::GameObject& viewport = Widget("viewport", {70, 40}, {60, 40});
    ui::RectMask2D& mask = viewport.AddComponent<ui::RectMask2D>();
    scene::GameObject& content = Panel("content", {40, 20}, {80, 20}, &viewport);  // [40, 120) x [30, 50)
    MaskedStage() { content.GetComponent<ui::Image>()->SetColor(kRed); }
    render::SoftwareRenderer Draw() {
        render::SoftwareRenderer frame(kWidth, kHeight);
        frame.Clear(render::colors::Black);
        ui::DrawCanvases(frame);
        return frame;
    }
};

TEST(RectMask2D, ContentIsDrawnOnlyInsideTheMaskAndAllOfItWithoutOne) {
    MaskedStage stage;
    const auto clipped = stage.Draw();
    EXPECT_EQ(Pixel(clipped, 40, 40), kRed);
    EXPECT_EQ(Pixel(clipped, 99, 40), kRed);
    EXPECT_EQ(Pixel(clipped, 100, 40), render::colors::Black);  // past the viewport's right edge
    EXPECT_EQ(Pixel(clipped, 119, 40), render::colors::Black);
    stage.mask.SetEnabled(false);
    const auto whole = stage.Draw();
    EXPECT_EQ(Pixel(whole, 119, 40), kRed);
    EXPECT_EQ(stage.Draw().Clip(), (render::RectI{0, 0, UiStage::kWidth, UiStage::kHeight}));  // nothing left set
}

TEST(RectMask2D, AContentScrolledWhollyOutDrawsNothingAndAPictureKeepsItsPixels) {
    MaskedStage stage;
    ui::RectTransform::Of(stage.content).SetAnchoredPosition({130, 20});  // [130, 210): beyond the viewport
    const auto out = stage.Draw();
    for (int x = 0; x < UiStage::kWidth; ++x)
        ASSERT_EQ(Pixel(out, x, 40), render::colors::Black) << x;

    // a picture of two columns half cut by the mask: the half that shows is the half it would show
    auto texture = std::make_shared<render::Texture>(2, 1);
    texture->SetPixel(0, 0, render::Color::Rgb(0, 255, 0));
    texture->SetPixel(1, 0, render::Color::Rgb(0, 0, 255));
    ui::RectTransform::Of(stage.content).SetAnchoredPosition({40, 20});
    auto& picture = *stage.content.GetComponent<ui::Image>();
    picture.SetColor(render::colors::White);
    picture.SetSprite(render::Sprite::Create(texture));
    ui::RectTransform::Of(stage.content).SetSizeDelta({120, 20});  // [20, 140): green to 80, blue from 80
    const auto cut = stage.Draw();
    EXPECT_EQ(Pixel(cut, 39, 40), render::colors::Black);
    EXPECT_EQ(Pixel(cut, 40, 40), render::Color::Rgb(0, 255, 0));
    EXPECT_EQ(Pixel(cut, 79, 40), render::Color::Rgb(0, 255, 0));
    EXPECT_EQ(Pixel(cut, 80, 40), render::Color::Rgb(0, 0, 255));
    EXPECT_EQ(Pixel(cut, 99, 40), render::Color::Rgb(0, 0, 255));
    EXPECT_EQ(Pixel(cut, 100, 40), render::colors::Black);
}

TEST(RectMask2D, MasksInsideMasksClipToTheirOverlap) {
    MaskedStage stage;
    auto& inner = stage.Widget("inner", {-10, 20}, {40, 40}, &stage.viewport);  // [10, 50) x [20, 60)
    inner.AddComponent<ui::RectMask2D>();
    auto& deep = stage.Panel("deep", {20, 20}, {40, 60}, &inner);  // [10, 50) x [10, 70)
    deep.GetComponent<ui::Image>()->SetColor(render::Color::Rgb(0, 0, 255));
    stage.content.SetActive(false);
    const auto frame = stage.Draw();
    EXPECT_EQ(Pixel(frame, 39, 30), render::colors::Black);  // left of the outer mask
    EXPECT_EQ(Pixel(frame, 45, 30), render::Color::Rgb(0, 0, 255));
    EXPECT_EQ(Pixel(frame, 50, 30), render::colors::Black);  // right of the inner one
    EXPECT_EQ(Pixel(frame, 45, 65), render::colors::Black);  // above both
    const auto clip = ui::RectMask2D::ClipOf(deep);
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->x, 40);
    EXPECT_EQ(clip->width, 10);
}

TEST(RectMask2D, APointerOutsideTheMaskMissesWhatItCutsAway) {
    MaskedStage stage;
    std::vector<ui::RaycastResult> hits;
    auto data = input::PointerEventData{};
    data.position = {110, 40};  // on the content, outside the viewport
    stage.events.RaycastAll(data, hits);
    EXPECT_TRUE(hits.empty());
    data.position = {90, 40};
    stage.events.RaycastAll(data, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits.front().gameObject, &stage.content);
    EXPECT_TRUE(ui::RectMask2D::Shows(stage.content, {90, 40}));
    EXPECT_FALSE(ui::RectMask2D::Shows(stage.content, {110, 40}));
}

}  // namespace
