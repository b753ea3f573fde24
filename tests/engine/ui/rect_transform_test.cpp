// RectTransform: anchors, pivots and size deltas against the parent's rectangle; moving the Transform.
#include "engine/ui/rect_transform.hpp"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using namespace terrarch::engine;
using ui::Rect;
using ui::RectTransform;

// The fixture's constructor sets a 200 x 100 screen before it adds the canvas, and the canvas
// takes that size without being placed by hand.
TEST(RectTransform, TheCanvasIsTheScreenWithItsOriginBottomLeft) {
    ui::testing::UiStage stage;
    EXPECT_EQ(RectTransform::Of(*stage.canvasObject).WorldRect(), (Rect{0, 0, 200, 100}));
}

TEST(RectTransform, PointAnchorsPlaceThePivotFromTheAnchor) {
    ui::testing::UiStage stage;
    struct Case {
        scene::Vector2 anchor, position, size, pivot;
        Rect expected;
    };
    // The pivot lands at the parent's size times the anchor, plus the position; the rectangle then
    // extends from it by the pivot's share of the size. In the last row the anchor is (200, 100)
    // and the pivot (195, 95), and a pivot of (1, 1) puts the whole 20 x 10 to its left and below:
    // 175, 85.
    const Case cases[] = {
        {{0, 0}, {10, 20}, {30, 40}, {0, 0}, {10, 20, 30, 40}},
        {{0.5f, 0.5f}, {0, 0}, {20, 10}, {0.5f, 0.5f}, {90, 45, 20, 10}},
        {{1, 1}, {-5, -5}, {20, 10}, {1, 1}, {175, 85, 20, 10}},
    };
    for (const Case& c : cases) {
        auto& o = ui::CreateUiObject(stage.scene, "w", &stage.canvasObject->GetTransform());
        RectTransform::Of(o).Place(c.anchor, c.position, c.size, c.pivot);
        EXPECT_EQ(RectTransform::Of(o).WorldRect(), c.expected);
    }
}

TEST(RectTransform, StretchedChildrenFollowTheirParentsSize) {
    ui::testing::UiStage stage;
    auto& parent = stage.Widget("parent", {50, 50}, {100, 40});
    auto& child = ui::CreateUiObject(stage.scene, "child", &parent.GetTransform());
    // The parent's pivot is its centre, so it covers x 0 ... 100 and y 30 ... 70; a margin of 5 on
    // each side leaves 5, 35, 90, 30.
    RectTransform::Of(child).Stretch(5);
    EXPECT_EQ(RectTransform::Of(child).WorldRect(), (Rect{5, 35, 90, 30}));
    // The parent shrinks about its unmoved centre to 20, 40, 60, 20, and the child's margins of 5
    // still hold without a second Stretch.
    RectTransform::Of(parent).SetSizeDelta({60, 20});
    EXPECT_EQ(RectTransform::Of(child).WorldRect(), (Rect{25, 45, 50, 10}));
}

TEST(RectTransform, AChildAnchoredTopRightMovesWhenItsParentGrows) {
    ui::testing::UiStage stage;
    auto& parent = stage.Widget("parent", {0, 0}, {100, 40});
    // With the pivot in the bottom-left corner the parent grows to the right and upwards. Its
    // top-right corner goes from (100, 40) to (150, 60), and the child's pivot stays 10 inside it
    // on both axes.
    RectTransform::Of(parent).SetPivot({0, 0});
    auto& child = ui::CreateUiObject(stage.scene, "child", &parent.GetTransform());
    RectTransform::Of(child).Place({1, 1}, {-10, -10}, {10, 10});
    EXPECT_EQ(RectTransform::Of(child).WorldPivot(), (scene::Vector2{90, 30}));
    RectTransform::Of(parent).SetSizeDelta({150, 60});
    EXPECT_EQ(RectTransform::Of(child).WorldPivot(), (scene::Vector2{140, 50}));
}

TEST(RectTransform, MovingTheTransformMovesTheAnchoredPosition) {
    ui::testing::UiStage stage;
    auto& o = stage.Widget("w", {10, 10}, {10, 10});
    auto& t = o.GetTransform();
    // The offset is added to the present local position, so the test does not depend on the point
    // that position is measured from. The result, 10 + 205 = 215, lies above the 100 units of
    // screen and is not clamped.
    t.SetLocalPosition(t.LocalPosition() + scene::Vector3{0, 205, 0});
    EXPECT_EQ(RectTransform::Of(o).AnchoredPosition(), (scene::Vector2{10, 215}));
    EXPECT_EQ(RectTransform::Of(o).WorldPivot(), (scene::Vector2{10, 215}));
}

TEST(RectTransform, TheNearestCanvasFollowsNewParentsAndCanvases) {
    ui::testing::UiStage stage;
    auto& other = ui::CreateUiObject(stage.scene, "Other canvas");
    auto& otherCanvas = other.AddComponent<ui::Canvas>();
    auto& group = stage.Widget("group", {0, 0}, {100, 50});
    auto& w = stage.Widget("w", {10, 10}, {10, 10});
    // One reference is kept through all the moves below, so an answer remembered from an earlier
    // parent would show up as a wrong canvas.
    const RectTransform& rect = RectTransform::Of(w);
    EXPECT_EQ(rect.NearestCanvas(), stage.canvas);

    w.GetTransform().SetParent(&group.GetTransform(), false);
    EXPECT_EQ(rect.NearestCanvas(), stage.canvas);
    // The canvas arrives on a parent that w already has, so a new component on an ancestor must
    // change the answer just as a new parent does. For the group itself, its own canvas counts as
    // the nearest.
    auto& groupCanvas = group.AddComponent<ui::Canvas>();
    EXPECT_EQ(rect.NearestCanvas(), &groupCanvas);
    EXPECT_EQ(RectTransform::Of(group).NearestCanvas(), &groupCanvas);

    w.GetTransform().SetParent(&other.GetTransform(), false);
    EXPECT_EQ(rect.NearestCanvas(), &otherCanvas);
    // Without a parent there is no fallback to another canvas of the scene, although two remain in
    // it besides the group's: callers must expect null.
    w.GetTransform().SetParent(nullptr, false);
    EXPECT_EQ(rect.NearestCanvas(), nullptr);
    EXPECT_EQ(ui::Canvas::Of(w), nullptr);
}

TEST(SceneObjects, InstanceIdsDifferAndFindSeesOnlyActiveObjects) {
    scene::Scene s;
    auto& a = s.CreateObject("Close");
    auto& b = s.CreateObject("Open");
    EXPECT_NE(a.InstanceId(), b.InstanceId());
    EXPECT_EQ(s.Find("Close"), &a);
    // Deactivating hides the object from Find but does not destroy it, so a search by name cannot
    // tell an inactive object from a missing one.
    a.SetActive(false);
    EXPECT_EQ(s.Find("Close"), nullptr);
    EXPECT_EQ(s.Find("Missing"), nullptr);
}

}  // namespace
