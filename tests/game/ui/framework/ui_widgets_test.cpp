// Visual behaviours and small widgets: the motion effect's mesh step, the counting text, the icon shake,
// the rectangle repeater, the gradient colour helpers, the shine tween and the run-time localization.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/di/container.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/shine_effect.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/framework/dynamic_ui_view.hpp"
#include "game/ui/framework/ui_behaviours.hpp"
#include "game/ui/framework/ui_extension_utils.hpp"
#include "game/ui/framework/ui_motion_effect.hpp"

namespace terrarch::ui::framework {
namespace {

using engine::render::Color;
using engine::ui::UIVertex;

/// One frame loop with tweens and a scene with a canvas.
class WidgetTest : public ::testing::Test {
  protected:
    void SetUp() override { canvas.AddComponent<engine::ui::Canvas>(); }
    // Each frame lasts 1/30 s, the rate at which the tests count time: 15 frames are half a
    // second.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            loop.RunFrame();
    }
    engine::scene::GameObject& Object(const char* name) {
        return engine::ui::CreateUiObject(scene, name, &canvas.GetTransform());
    }

    // The tween manager and the scene hold its address, so the loop is declared first and
    // destroyed last.
    engine::app::FrameLoop loop;
    engine::tween::TweenManager tweens{&loop};
    engine::scene::Scene scene{"Widgets", &loop};
    engine::scene::GameObject& canvas = engine::ui::CreateUiObject(scene, "Canvas");
};

/// An image of 100 x 20 around its centre with a motion effect beside it.
class MotionEffectTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // With the pivot in the middle, the corners lie at x = -50 and 50 and at y = -10 and 10,
        // the numbers the mesh tests build on.
        image.GetRectTransform().SetSizeDelta({100, 20});
        image.GetRectTransform().SetPivot({0.5f, 0.5f});
    }
    // Reads the finished mesh through the image, so the effect is applied as part of the image's
    // own build.
    std::vector<UIVertex> Stream() {
        std::vector<UIVertex> stream;
        image.Mesh().GetUIVertexStream(stream);
        return stream;
    }

    // Declared before the effect, which is added to the same object.
    engine::ui::Image& image = Object("Symbol").AddComponent<engine::ui::Image>();
    UiMotionEffect& effect = image.GetGameObject().AddComponent<UiMotionEffect>();
};

TEST_F(MotionEffectTest, EffectDistanceIsClampedAndOnlyAChangeMarksTheVerticesDirty) {
    // Building the mesh clears the dirty flag, so the flag checked next comes from the setter
    // alone.
    image.Mesh();
    // Each axis is limited to the range -600 to 600 by itself: 700 becomes 600 and -900 becomes
    // -600.
    effect.SetEffectDistance({700, -900});
    EXPECT_EQ(effect.EffectDistance(), (engine::scene::Vector2{600, -600}));
    EXPECT_TRUE(image.VerticesDirty());
    image.Mesh();
    effect.SetEffectDistance({600, -650});  // clamps to the stored value
    EXPECT_FALSE(image.VerticesDirty());
    // Force is kept between 0 and 1: 3 is stored as 1, and -1 further down as 0.
    effect.SetForce(3);
    EXPECT_EQ(effect.Force(), 1.0f);
    image.Mesh();
    effect.SetForce(1);  // unchanged, still dirty
    EXPECT_TRUE(image.VerticesDirty());
    effect.SetForce(-1);
    EXPECT_EQ(effect.Force(), 0.0f);
}

TEST_F(MotionEffectTest, AQuadBecomesTwoGradientCopiesShiftedEachWayUnderTheGraphic) {
    effect.SetEffectDistance({5, 10});  // vertical: only y counts
    const std::vector<UIVertex> stream = Stream();
    // Three layers of one quad, each with two triangles of three vertices: 3 x 6 = 18. Later
    // vertices draw over earlier ones, so the graphic has to come last.
    ASSERT_EQ(stream.size(), 18u);
    // The stream's triangles run bottom-left, top-left, top-right, top-right, bottom-right, bottom-left.
    const float ys[] = {-10, 10, 10, 10, -10, -10};
    for (int i = 0; i < 6; ++i) {
        const bool top = ys[i] > 0;
        SCOPED_TRACE(i);
        EXPECT_EQ(stream[i].position.y, ys[i] + 10);  // +d, black at the bottom, white at the top
        EXPECT_EQ(stream[i].color, top ? engine::render::colors::White : engine::render::colors::Black);
        EXPECT_EQ(stream[6 + i].position.y, ys[i] - 10);  // -d, the gradient inverted
        EXPECT_EQ(stream[6 + i].color, top ? engine::render::colors::Black : engine::render::colors::White);
        EXPECT_EQ(stream[12 + i].position.y, ys[i]);  // the graphic itself, drawn last
        EXPECT_EQ(stream[12 + i].color, image.GetColor());
        // The x part of the distance, 5, has no effect in the vertical direction.
        EXPECT_EQ(stream[i].position.x, stream[12 + i].position.x);
    }
}

TEST_F(MotionEffectTest, HorizontalWithForceZeroPutsTheCopiesExactlyUnderTheGraphic) {
    effect.directionType = UiMotionEffect::Type::Horizontal;
    effect.SetEffectDistance({40, 40});
    // Force scales the distance, so 40 x 0 gives no shift at all; the copies are still produced,
    // with the gradient now running along x.
    effect.SetForce(0);
    const std::vector<UIVertex> stream = Stream();
    ASSERT_EQ(stream.size(), 18u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(stream[i].position, stream[12 + i].position);
        EXPECT_EQ(stream[6 + i].position, stream[12 + i].position);
        EXPECT_EQ(stream[i].color, stream[12 + i].position.x < 0 ? engine::render::colors::Black
                                                                 : engine::render::colors::White);
    }
}

TEST_F(MotionEffectTest, AddAndMultiplyBlendTheVertexColourWithTheGradient) {
    // The gradient's 0.2 equals 51 of 255. Added: 100 + 51 = 151, 255 + 51 stops at 255, 0 + 51 =
    // 51, 128 + 51 = 179. Multiplied: 20, 51, 0, and 25.6 rounded up to 26.
    image.SetColor({100, 255, 0, 128});
    effect.effectGradient = {{{0, {0.2f, 0.2f, 0.2f, 0.2f}}}};  // one key: the same colour everywhere
    effect.blendType = UiMotionEffect::Blend::Add;
    EXPECT_EQ(Stream()[0].color, (Color{151, 255, 51, 179}));  // the sum, clamped at 1
    effect.blendType = UiMotionEffect::Blend::Multiply;
    // blendType is a plain field and assigning it marks nothing dirty, so the rebuild has to be
    // requested by hand.
    image.SetVerticesDirty();
    EXPECT_EQ(Stream()[0].color, (Color{20, 51, 0, 26}));  // the product, rounded
}

TEST_F(MotionEffectTest, StreamsWithoutExtentOrVerticesAndUnknownSettingsLeaveTheMeshUnchanged) {
    engine::ui::VertexHelper empty;
    // ModifyMesh is called directly from here on, so the image's own build plays no part.
    effect.ModifyMesh(empty);
    EXPECT_TRUE(empty.vertices.empty());

    // The quad has width but no height, which leaves the vertical gradient no range to spread
    // over.
    engine::ui::VertexHelper flat;  // every vertex on y = 5: no vertical extent
    flat.AddQuad({0, 5, 10, 0}, engine::render::colors::White);
    const std::vector<UIVertex> before = flat.vertices;
    effect.ModifyMesh(flat);
    ASSERT_EQ(flat.vertices.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(flat.vertices[i].position, before[i].position);

    engine::ui::VertexHelper quad;
    quad.AddQuad({0, 0, 10, 10}, engine::render::colors::White);
    effect.directionType = static_cast<UiMotionEffect::Type>(7);
    EXPECT_THROW(effect.ModifyMesh(quad), std::out_of_range);
    // The throw comes before any vertex is added, so a bad setting leaves the mesh whole.
    EXPECT_EQ(quad.vertices.size(), 4u);
    // Direction is made valid again, so the next exception can come only from the blend setting.
    effect.directionType = UiMotionEffect::Type::Vertical;
    effect.blendType = static_cast<UiMotionEffect::Blend>(9);
    EXPECT_THROW(effect.ModifyMesh(quad), std::out_of_range);
    EXPECT_EQ(quad.vertices.size(), 4u);
    effect.blendType = UiMotionEffect::Blend::Override;
    // Both settings are valid by now, so the unchanged vertex count is due to the effect being
    // disabled.
    effect.SetEnabled(false);
    effect.ModifyMesh(quad);
    EXPECT_EQ(quad.vertices.size(), 4u);
}

/// A counter whose curve is 10 x its time, so the duration tells where the curve was read.
class CounterTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        counter.text = &text;
        // A straight line from 0 to 10: reading it at 0.2 gives a duration of 2 seconds, reading
        // it at 1 gives 10.
        counter.animationCurve.keys = {{0, 0}, {1, 10}};
        text.SetText("start");
    }
    engine::scene::GameObject& object = Object("Coins");
    engine::ui::Text& text = object.AddComponent<engine::ui::Text>();
    TextAnimationCurveChanger& counter = object.AddComponent<TextAnimationCurveChanger>();
};

TEST_F(CounterTest, AnimateValueReadsTheCurveAtTheRelativeChangeAndEndsOnTheTarget) {
    // The curve is read at the change relative to the target, 30 / 150 = 0.2; dividing by the
    // start value would give 0.25 and a duration of 2.5 seconds.
    counter.AnimateValue(120, 150);  // curve at 0.2: 2 seconds
    // The text is first written on a frame, not by the call itself.
    EXPECT_EQ(text.GetText(), "start");
    // A quarter of the way is 120 + 30 x 0.25 = 127.5, shown without its fraction as 127.
    RunFrames(15);  // 0.5 s: a quarter of the way
    EXPECT_EQ(text.GetText(), "127");
    RunFrames(45);
    EXPECT_EQ(text.GetText(), "150");
    // Plants a text that a still-running count would overwrite.
    text.SetText("after");
    RunFrames(2);  // the count has ended
    EXPECT_EQ(text.GetText(), "after");
}

TEST_F(CounterTest, FromZeroReadsTheCurveAtOneAndZeroToZeroChangesNothing) {
    // The change is 50 / 50 = 1. After 1.5 of 10 seconds the value is 7.5, shown as 7; after 2.5
    // seconds it is 12.5, shown as 12.
    counter.AnimateValue(0, 50);  // curve at 1: 10 seconds
    RunFrames(45);                // 1.5 s
    EXPECT_EQ(text.GetText(), "7");
    counter.AnimateValue(0, 0);  // nothing, not even a stop
    RunFrames(30);               // 2.5 s
    EXPECT_EQ(text.GetText(), "12");
    // Counting down works the same way: after one frame the value is slightly under 50, and
    // dropping the fraction shows 49.
    counter.AnimateValue(50, 40);  // a new count stops the running one
    RunFrames(1);
    EXPECT_EQ(text.GetText(), "49");
}

TEST_F(CounterTest, ACurveGivingZeroShowsTheTargetOnTheFirstFrame) {
    // The curve is 0 everywhere, so the duration is zero and there is no span to interpolate over.
    counter.animationCurve.keys = {{0, 0}};
    counter.AnimateValue(3, 900);
    RunFrames(1);
    EXPECT_EQ(text.GetText(), "900");
}

TEST_F(WidgetTest, ShakeSetsTheStartValuesFadesThemToZeroAndRestartsFromTheStart) {
    auto& icon = Object("Icon").AddComponent<engine::ui::Image>();
    // The test keeps its own pointer to the material, so it can read the values the shake writes.
    auto material = std::make_shared<engine::render::Material>("Shake");
    icon.SetMaterial(material);
    auto& shake = icon.GetGameObject().AddComponent<SpriteShakeBehaviour>();
    shake.iconImage = &icon;
    shake.startShakeSpeed = 8;
    shake.startShakeStrength = 2;
    shake.SetShakeFadingTime(1);
    shake.ShakeIcon();
    // Looked up by its literal name, which pins the shader property the behaviour has to write;
    // the other reads go through the behaviour's own accessors.
    EXPECT_EQ(material->GetFloat(engine::render::Material::PropertyToId("_Speed")), 8.0f);
    EXPECT_EQ(material->GetFloat(SpriteShakeBehaviour::StrengthProperty()), 2.0f);
    RunFrames(15);
    const float halfway = material->GetFloat(SpriteShakeBehaviour::SpeedProperty());
    // Bounds are enough here, as the exact value halfway through depends on the easing.
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 8.0f);
    // Started again in mid-fade, the speed jumps back to the full 8 and does not continue from the
    // faded value.
    shake.ShakeIcon();
    EXPECT_EQ(material->GetFloat(SpriteShakeBehaviour::SpeedProperty()), 8.0f);
    // 40 frames are about 1.33 s, past the one-second fade. With no tween left active, the
    // interrupted first fade is known to be gone as well.
    RunFrames(40);
    EXPECT_EQ(material->GetFloat(SpriteShakeBehaviour::SpeedProperty()), 0.0f);
    EXPECT_EQ(material->GetFloat(SpriteShakeBehaviour::StrengthProperty()), 0.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(WidgetTest, TheRepeaterTakesItsTargetsPositionAndSizeAfterTheFrame) {
    auto& target = engine::ui::RectTransform::Of(Object("Target"));
    target.SetSizeDelta({30, 40});
    target.GetTransform().SetPosition({12, 34, 0});
    auto& repeater = Object("Repeater").AddComponent<RectRepeaterBehaviour>();
    repeater.targetRect = &target;
    // The values are copied while a frame runs; assigning the target alone moves nothing.
    RunFrames(1);
    EXPECT_EQ(repeater.GetTransform().Position(), (engine::scene::Vector3{12, 34, 0}));
    EXPECT_EQ(repeater.GetRectTransform().SizeDelta(), (engine::scene::Vector2{30, 40}));
}

TEST_F(WidgetTest, DoYOffsetTweensTheShineFromItsCurrentOffset) {
    auto& shine = Object("Shine").AddComponent<engine::ui::ShineEffect>();
    shine.SetYOffset(-0.3f);
    // Linear easing makes the midpoint predictable: halfway from -0.3 to 0.3 is 0.
    UiEffectTweenExtensions::DoYOffset(shine, 0.3f, 1).SetEase(engine::tween::Ease::Linear);
    RunFrames(15);
    EXPECT_NEAR(shine.YOffset(), 0.0f, 0.05f);
    // 15 + 25 frames exceed the one-second duration, and the end value is matched exactly, without
    // a tolerance.
    RunFrames(25);
    EXPECT_EQ(shine.YOffset(), 0.3f);
}

TEST(UiExtensionUtilsTest, GradientValueIsTwiceTheScaledDistanceLessTheOffset) {
    // The distance of {3, 4} from the origin is 5, so 2 x 5 - 1 = 9.
    EXPECT_FLOAT_EQ(UiExtensionUtils::GradientValue({3, 4, 0}, 0, 0, 1, 1, 1), 9.0f);
    // The differences from the centre are -3 and 4, each scaled by 2 to -6 and 8, which gives the
    // length 10.
    EXPECT_FLOAT_EQ(UiExtensionUtils::GradientValue({1, 7, 0}, 4, 3, 2, 2, 0.5f), 19.5f);  // 2 x 10 - 0.5
}

TEST(UiExtensionUtilsTest, BlendColorTruncatesAndTreatsAnUnknownBlendAsOverride) {
    using UiExtensionUtils::Blend;
    struct Row {
        Blend blend;
        Color a;
        core::Color b;
        Color expected;
    };
    // Fractions are cut, not rounded: 0.5 x 255 = 127.5 becomes 127 and 0.25 x 255 = 63.75 becomes
    // 63. Add then gives 100 + 127 = 227 and stops at 255; the unknown blend repeats the Override
    // row.
    const Row rows[] = {
        {Blend::Override, {100, 0, 255, 255}, {0.5f, 0.25f, 1, 0}, {127, 63, 255, 0}},
        {Blend::Add, {100, 0, 255, 255}, {0.5f, 0.25f, 1, 0}, {227, 63, 255, 255}},
        {Blend::Multiply, {255, 0, 255, 255}, {0.5f, 1, 0.25f, 1}, {127, 0, 63, 255}},
        {static_cast<Blend>(5), {100, 0, 255, 255}, {0.5f, 0.25f, 1, 0}, {127, 63, 255, 0}},
    };
    for (const Row& row : rows) {
        // Filled with values that no row expects, so a channel left unwritten would show up.
        Color r{1, 2, 3, 4};
        UiExtensionUtils::BlendColor(row.blend, row.a, row.b, r);
        EXPECT_EQ(r, row.expected) << static_cast<int>(row.blend);
    }
}

struct CaptionView final : ADynamicUiView {
    std::vector<platform::LocalizableField> LocalizableFields() const override { return {}; }
};

/// Records the views it was asked to localize.
class RecordingInjector final : public platform::ILocalizationInjector {
  public:
    // Stores addresses in call order, so one comparison covers which views were passed and in what
    // order.
    void Subscribe(platform::ILocalizable& localizable) override { subscribed.push_back(&localizable); }
    std::vector<platform::ILocalizable*> subscribed;
};

class LocalizationInjectionTest : public WidgetTest {
  protected:
    // Declared before the sink, whose callback writes into it, so the list outlives the
    // connection.
    std::vector<std::string> errors;
    engine::app::Connection sink =
        engine::app::Log::AddSink([this](engine::app::LogLevel level, std::string_view line) {
            // Keeps errors only; lines of other levels do not disturb the exact comparisons below.
            if (level == engine::app::LogLevel::Error) errors.emplace_back(line);
        });
    engine::di::Container container;
};

TEST_F(LocalizationInjectionTest, EachObjectsLocalizableViewIsSubscribedInOrderAndOneWithoutIsLogged) {
    RecordingInjector injector;
    container.Bind<platform::ILocalizationInjector>().FromInstance(injector).AsSingle();
    auto& first = Object("First");
    auto& plain = Object("Plain");
    auto& second = Object("Second");
    auto& firstView = first.AddComponent<CaptionView>();
    auto& secondView = second.AddComponent<DynamicLocalizableTextView>();
    auto& injection = Object("Injection").AddComponent<LocalizationDynamicObjectsInjection>();
    // Listed in a different order from their creation, so the expected result shows that this list
    // decides the order. The plain object sits in the middle to prove that logging its error does
    // not stop the ones after it.
    injection.objects = {&second, &plain, &first};
    container.Inject(injection);
    // The subscribing happens during the frame, so injection has to come first.
    RunFrames(1);
    EXPECT_EQ(injector.subscribed, (std::vector<platform::ILocalizable*>{&secondView, &firstView}));
    EXPECT_EQ(errors, (std::vector<std::string>{"[LocalizationDynamicInjection] No IUiView in components"}));
}

TEST_F(LocalizationInjectionTest, WithoutAnInjectorItLogsAndStops) {
    auto& injection = Object("Injection").AddComponent<LocalizationDynamicObjectsInjection>();
    injection.objects = {&Object("Plain")};
    // Nothing is bound for the injector, yet this call does not throw; the absence is reported
    // when the frame runs.
    container.Inject(injection);
    RunFrames(1);
    // A single error: the listed object is not examined, or its missing view would be logged too.
    EXPECT_EQ(errors, (std::vector<std::string>{"[LocalizationDynamicInjection] No ILocalizationInjector"}));
}

TEST_F(WidgetTest, ALocalizableTextShowsThePatternOfItsKey) {
    auto& object = Object("Caption");
    auto& view = object.AddComponent<DynamicLocalizableTextView>();
    // The text is attached before the key is set, so the key has somewhere to be shown.
    view.text = &object.AddComponent<engine::ui::Text>();
    // The key is shown between two # signs, not as a translated caption.
    view.SetKey("era.button.next_age");
    EXPECT_EQ(view.text->GetText(), "#era.button.next_age#");
}

}  // namespace
}  // namespace terrarch::ui::framework
