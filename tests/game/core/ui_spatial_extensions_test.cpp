// Positions on UI rectangles, the watching getter and local heights.
#include "game/core/ui_spatial_extensions.hpp"

#include <gtest/gtest.h>

#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"

namespace {

using namespace terrarch;
using engine::scene::Vector3;

// The members are initialized in declaration order, which the code relies on: canvas needs scene,
// and panel needs the transform of canvas.
struct Rects : ::testing::Test {
    engine::scene::Scene scene;
    engine::scene::GameObject& canvas = engine::ui::CreateUiObject(scene, "Canvas");
    engine::scene::GameObject& panel = engine::ui::CreateUiObject(scene, "Panel", &canvas.GetTransform());
    void SetUp() override {
        engine::ui::Canvas::SetScreenSize(200, 100);
        canvas.AddComponent<engine::ui::Canvas>();
        // The panel gets one corner at (40, 30) and a size of 20 by 10. Its centre is therefore
        // (40 + 10, 30 + 5) = (50, 35), and pivot point {1, 1} is the opposite corner, (60, 40).
        engine::ui::RectTransform::Of(panel).Place({0, 0}, {40, 30}, {20, 10}, {0, 0});
    }
};

TEST_F(Rects, TheCentreAndOtherPivotPointsComeFromTheWorldPositionAndTheSize) {
    auto& r = engine::ui::RectTransform::Of(panel);
    EXPECT_EQ(core::RectTransformExtensions::GetRectCenterPosition(r), (Vector3{50, 35, 0}));
    EXPECT_EQ(core::RectTransformExtensions::GetRectPositionAtPivotPoint(r, {1, 1}), (Vector3{60, 40, 0}));
    // A rectangle yields itself, while another UI component yields the rectangle of its own
    // object.
    EXPECT_EQ(core::UiBehaviourExtensions::RectTransform(r), &r);
    EXPECT_EQ(core::UiBehaviourExtensions::RectTransform(*canvas.GetComponent<engine::ui::Canvas>()),
              &engine::ui::RectTransform::Of(canvas));
}

TEST_F(Rects, TheGetterGivesEmptyOnceItsObjectIsDestroyedAlsoAfterDispose) {
    auto getter = core::RectTransformExtensions::GetRectCenterPositionAsMonoGetter(engine::ui::RectTransform::Of(panel));
    EXPECT_EQ(getter->Value(), (Vector3{50, 35, 0}));
    getter->Dispose();
    // Disposing the getter does not end its reads; only the destruction of the panel does.
    EXPECT_EQ(getter->Value(), (Vector3{50, 35, 0}));
    scene.DestroyImmediate(panel);
    // The empty result is a fixed position, not an exception, so callers can go on reading Value()
    // after the object is gone.
    EXPECT_EQ(getter->Value(), (Vector3{0, -10000, 0}));
}

TEST(TransformExtensions, SetLocalPositionYKeepsXAndZ) {
    engine::scene::Scene s;
    auto& t = s.CreateObject("o").GetTransform();
    t.SetLocalPosition({1, 2, 3});
    core::TransformExtensions::SetLocalPositionY(t, 9);
    EXPECT_EQ(t.LocalPosition(), (Vector3{1, 9, 3}));
}

}  // namespace
