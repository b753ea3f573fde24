// The text curve and the material tweens.
#include "game/core/glyphon_curve.hpp"

#include <gtest/gtest.h>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/render/text.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/core/tween_material_extensions.hpp"

namespace {

using namespace terrarch;
using engine::scene::Vector3;

// Checks how GlyphonCurve bends the mesh of a UI text, and how the TweenMaterialExtensions helpers
// drive a material property and a transform. The curve tests record the flat quad centres with
// Flat, let the component bend the same text, and compare centres or single vertices. Bending
// happens when the component is added, on RefreshCurve or during a frame of the loop, so each test
// picks one of these. The tween tests need no fixture: they step a local TweenManager by hand.
Vector3 Centre(const engine::ui::VertexHelper& mesh, std::size_t quad) {
    Vector3 c;
    // Every quad owns four consecutive vertices, so quad 2 reads vertices 8 to 11.
    for (std::size_t k = 0; k < 4; ++k) c += mesh.vertices[quad * 4 + k].position;
    return c / 4;
}

class TextCurve : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip in SetUp also skips the test body, so the null text pointers are not used on a
        // machine without a font.
        if (!engine::render::TextRasterizer::Instance().Available()) GTEST_SKIP() << "no font on this machine";
        engine::ui::Canvas::SetScreenSize(400, 200);
        auto& canvas = engine::ui::CreateUiObject(scene, "Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        textObject = &engine::ui::CreateUiObject(scene, "Title", &canvas.GetTransform());
        engine::ui::RectTransform::Of(*textObject).Place({0.5f, 0.5f}, {0, 0}, {300, 60});
        text = &textObject->AddComponent<engine::ui::Text>();
        // The expected lift of 5 in the tests depends on this size.
        text->SetFontSize(40);
    }
    /// The quad centres of `content` before any bending.
    std::vector<Vector3> Flat(const std::string& content) {
        text->SetText(content);
        // Builds the mesh at once instead of waiting for a frame. The quads come out flat even
        // when a curve is already attached, because the bend is applied in a later step.
        text->ForceMeshUpdate();
        std::vector<Vector3> out;
        for (std::size_t q = 0; q < text->Mesh().QuadCount(); ++q) out.push_back(Centre(text->Mesh(), q));
        return out;
    }

    engine::app::FrameLoop loop;
    // The scene keeps the loop's address, so the loop is declared first and destroyed last.
    engine::scene::Scene scene{"s", &loop};
    // Set in SetUp; the scene owns the object and the text component.
    engine::scene::GameObject* textObject = nullptr;
    engine::ui::Text* text = nullptr;
};

TEST_F(TextCurve, TheDefaultCurveKeepsTheMiddleOnTheBaselineAndLiftsTheQuarters) {
    // Comes to 200 / 40 = 5 units at the fixture's font size.
    const float lift = 2 * 100 / 40.0f;
    const auto five = Flat("aaaaa");  // centres at t = 0.1, 0.3, 0.5, 0.7, 0.9
    auto& curve = textObject->AddComponent<core::GlyphonCurve>();
    // The third of five quads sits at t = 0.5, where the default curve should leave both height
    // and horizontal position alone.
    EXPECT_NEAR(Centre(text->Mesh(), 2).y, five[2].y, 1e-3f);
    EXPECT_NEAR(Centre(text->Mesh(), 2).x, five[2].x, 1e-2f);

    const auto two = Flat("aa");  // t = 0.25 and 0.75
    // Flat has just rebuilt the mesh without the bend and no frame runs in this test, so the bend
    // is applied by hand.
    curve.RefreshCurve();
    EXPECT_NEAR(Centre(text->Mesh(), 0).y - two[0].y, lift, 0.05f);
    EXPECT_NEAR(Centre(text->Mesh(), 1).y - two[1].y, lift, 0.05f);
}

TEST_F(TextCurve, CharactersOnASlopeTurnWithIt) {
    const auto three = Flat("aaa");  // t = 1/6: the curve climbs
    auto& curve = textObject->AddComponent<core::GlyphonCurve>();
    (void)curve;
    const auto& v = text->Mesh().vertices;
    // In a flat quad both bottom corners have the same height, so a difference means the glyph was
    // turned and not merely lifted.
    EXPECT_GT(v[3].position.y, v[0].position.y);  // the bottom edge of the first glyph rises to the right
    EXPECT_GT(Centre(text->Mesh(), 0).y, three[0].y);
}

TEST_F(TextCurve, ATextWithoutCharactersRetriesEveryFrameUntilItHasSome) {
    // Emptied before the component is added, so its first attempt finds no characters and has to
    // stay pending.
    text->SetText("");
    auto& curve = textObject->AddComponent<core::GlyphonCurve>();
    EXPECT_TRUE(curve.WaitRefresh());
    loop.RunFrame();
    // A second frame shows that the component keeps waiting after a failed retry.
    loop.RunFrame();
    EXPECT_TRUE(curve.WaitRefresh());
    const auto flat = Flat("aa");
    text->SetText("aa");
    loop.RunFrame();
    EXPECT_FALSE(curve.WaitRefresh());
    // Five is the lift worked out in the first test, 2 * 100 / 40, for a character at t = 0.25.
    EXPECT_NEAR(Centre(text->Mesh(), 0).y - flat[0].y, 5, 0.05f);
}

TEST_F(TextCurve, OnlyTheSecondKeyOfTheCurveIsWatched) {
    Flat("aa");
    auto& curve = textObject->AddComponent<core::GlyphonCurve>();
    // Lets the work that follows adding the component finish, so the count read next is a stable
    // baseline.
    loop.RunFrame();
    const int rebuilds = text->RebuildCount();
    // Changes the middle of the curve, but index 2 is not compared, so the text keeps its old
    // shape.
    curve.vertexCurve.MoveKey(2, {0.5f, 1});
    loop.RunFrame();
    EXPECT_EQ(text->RebuildCount(), rebuilds);
    // Index 1 is the second key; its new value is noticed in the next frame and the mesh is
    // rebuilt.
    curve.vertexCurve.MoveKey(1, {0.25f, 3});
    loop.RunFrame();
    EXPECT_GT(text->RebuildCount(), rebuilds);
}

TEST(VelmoFloat, WithoutThePropertyThereIsNoTweenAndNothingChanges) {
    engine::tween::TweenManager tweens;
    auto material = std::make_shared<engine::render::Material>("icon");
    const int speed = engine::render::Material::PropertyToId("_Speed");
    std::vector<std::string> warnings;
    auto sink = engine::app::Log::AddSink([&](engine::app::LogLevel level, std::string_view m) {
        if (level == engine::app::LogLevel::Warning) warnings.emplace_back(m);
    });
    EXPECT_FALSE(core::TweenMaterialExtensions::VelmoFloat(material, 0, speed, 1).has_value());
    EXPECT_TRUE(warnings.empty());  // log level 0
    engine::tween::TweenManager::SetLogLevel(1);
    EXPECT_FALSE(core::TweenMaterialExtensions::VelmoFloat(material, 0, speed, 1).has_value());
    // The level is static and would leak into other tests. It is restored before the ASSERT below,
    // which leaves the test on failure.
    engine::tween::TweenManager::SetLogLevel(0);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Property id: " + std::to_string(speed)), std::string::npos);
    // Asking for a tween must not create the property as a side effect.
    EXPECT_FALSE(material->HasProperty(speed));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST(VelmoFloat, MovesThePropertyToTheEndValue) {
    engine::tween::TweenManager tweens;
    auto material = std::make_shared<engine::render::Material>("icon");
    const int strength = engine::render::Material::PropertyToId("_Strength");
    // Gives the material the property, without which no tween is made, and sets the start value.
    material->SetFloat(strength, 4);
    auto tween = core::TweenMaterialExtensions::VelmoFloat(material, 0, strength, 1);
    ASSERT_TRUE(tween.has_value());
    tween->SetEase(engine::tween::Ease::Linear);
    tweens.Tick(0.5f, 0.5f);
    // Halfway through one second, linear easing from 4 to 0 gives 2.
    EXPECT_NEAR(material->GetFloat(strength), 2, 1e-4f);
    // The clock reaches 1.1 s, past the end; the value must stop at 0 and not run on below it.
    tweens.Tick(0.6f, 0.6f);
    EXPECT_FLOAT_EQ(material->GetFloat(strength), 0);
}

TEST(VelmoLocalMoveX, MovesOnlyXToTheValueReadAtTheStartAndSnaps) {
    engine::tween::TweenManager tweens;
    engine::scene::Scene s;
    auto& t = s.CreateObject("o").GetTransform();
    t.SetLocalPosition({0, 7, 3});
    float target = 10;
    auto tween = core::TweenMaterialExtensions::VelmoLocalMoveX(t, [&] { return target; }, 1, true);
    // The getter captures target by reference, so a second read would send the object to 99.
    target = 99;  // read once, when the tween was made
    tween.SetEase(engine::tween::Ease::Linear);
    tweens.Tick(0.33f, 0.33f);
    // 33% of the way from 0 to 10 is 3.3, which snapping turns into 3; y and z keep their values.
    EXPECT_EQ(t.LocalPosition(), (Vector3{3, 7, 3}));
    tweens.Tick(1, 1);
    EXPECT_EQ(t.LocalPosition(), (Vector3{10, 7, 3}));
}

}  // namespace
