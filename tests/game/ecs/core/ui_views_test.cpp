// Views on the canvas: the pop-up value text and the link stream of a text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/input/input.hpp"
#include "engine/render/text.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/text.hpp"
#include "game/ecs/core/glyphon_observable_extensions.hpp"
#include "game/ecs/core/pop_up_value_text.hpp"

namespace {

using namespace terrarch;
namespace ui = engine::ui;

// The stage gives each test a fresh scene with a canvas, and the tests read what the UI does from
// a text, a canvas group and callbacks. Everything hangs on one frame loop, declared first because
// the members after it take its address. The pop-up test advances time frame by frame, while the
// link test feeds pointer events into the input and checks the result without running a frame. The
// canvas screen size is set through a static call and has to match the 400 by 300 given to the
// input.
struct CanvasStage {
    engine::app::FrameLoop loop;
    engine::tween::TweenManager tweens{&loop};
    engine::scene::Scene scene{"s", &loop};
    engine::input::Input input{400, 300, &loop};
    ui::EventSystem events{&input};
    engine::scene::GameObject* canvas;
    CanvasStage() {
        ui::Canvas::SetScreenSize(400, 300);
        canvas = &ui::CreateUiObject(scene, "Canvas");
        canvas->AddComponent<ui::Canvas>();
        canvas->AddComponent<ui::GraphicRaycaster>();
    }
};

TEST(PopUpValueText, EndsTwoHundredFiveUnitsHigherAndGoesBackAfterThreeSeconds) {
    CanvasStage stage;
    auto& o = ui::CreateUiObject(stage.scene, "PopUp", &stage.canvas->GetTransform());
    auto& group = o.AddComponent<ui::CanvasGroup>();
    auto& text = o.AddComponent<ui::Text>();
    auto& view = o.AddComponent<ecs::core::Impls::PopUpValueTextItemView>(group, text);
    EXPECT_EQ(group.Alpha(), 0.0f);  // hidden once awake
    int despawned = 0;
    view.SetDespawn([&] { ++despawned; });
    view.Initialize(7, {100, 40, 0});
    EXPECT_EQ(text.GetText(), "+7");
    // The view starts 55 units above the position it was given: 40 + 55 = 95.
    EXPECT_FLOAT_EQ(o.GetTransform().Position().y, 95);
    view.PopUpInPosition();
    EXPECT_EQ(group.Alpha(), 1.0f);
    // These counts work out to thirty frames a second: 44 frames are about 1.47 s, 75 are 2.5 s
    // and 91 are about 3.03 s.
    for (int i = 0; i < 44; ++i) stage.loop.RunFrame();  // just under 1.5 s: not fading yet
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
    for (int i = 0; i < 31; ++i) stage.loop.RunFrame();  // 2.5 s: faded out
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    // Being invisible does not end the pop-up; the callback waits for the three seconds to pass.
    EXPECT_EQ(despawned, 0);
    for (int i = 0; i < 16; ++i) stage.loop.RunFrame();  // past 3 s
    EXPECT_EQ(despawned, 1);
    EXPECT_NEAR(o.GetTransform().Position().y, 95 + 205, 1e-3f);
}

TEST(OnIntersectingLink, ATapOnALinkEmitsItAndElsewhereNothing) {
    if (!engine::render::TextRasterizer::Instance().Available()) GTEST_SKIP() << "no font on this machine";
    CanvasStage stage;
    auto& o = ui::CreateUiObject(stage.scene, "Rules", &stage.canvas->GetTransform());
    ui::RectTransform::Of(o).Place({0, 0}, {200, 150}, {300, 40});  // x 50 ... 350, y 130 ... 170
    auto& text = o.AddComponent<ui::Text>();
    text.SetFontSize(24);
    text.SetText("read the <link=\"rules\">rules</link> first");
    // Lays the text out at once, so the character and link data read below exist without a frame
    // having run.
    text.ForceMeshUpdate();
    std::vector<std::string> links;
    auto sub = ecs::core::GlyphonObservableExtensions::OnIntersectingLink(text).Subscribe(
        [&](const ui::LinkInfo& l) { links.push_back(l.linkId); });
    const auto& info = text.GetTextInfo();
    // One past the link's first character is the "u" of "rules"; index 1 is the "e" of "read",
    // which lies outside the link.
    const auto& onLink = info.characterInfo[static_cast<std::size_t>(info.linkInfo[0].firstCharacterIndex + 1)];
    const auto& offLink = info.characterInfo[1];
    const engine::scene::Vector2 pivot = ui::RectTransform::Of(o).WorldPivot();
    auto tap = [&](const ui::CharacterInfo& c) {
        // Character positions are relative to the pivot, so the world pivot is added. The point is
        // halfway across the character and 4 units above its baseline.
        const engine::scene::Vector2 at{pivot.x + (c.origin + c.xAdvance) / 2, pivot.y + c.baseLine + 4};
        stage.input.PointerDown(0, at);
        stage.input.PointerUp(0, at);
    };
    tap(offLink);
    EXPECT_TRUE(links.empty());
    tap(onLink);
    EXPECT_EQ(links, (std::vector<std::string>{"rules"}));
    sub.Dispose();
    // The same tap that emitted before now adds nothing, so the count stays at 1.
    tap(onLink);
    EXPECT_EQ(links.size(), 1u);
}

}  // namespace
