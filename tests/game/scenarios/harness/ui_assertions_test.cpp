// Interface assertions on a small stage: hidden objects, the array waits' frames, the component-state wait
// on canvas groups, and a list that fills while the wait runs.
#include "game/scenarios/harness/ui_assertions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas.hpp"
#include "engine/ui/toggle.hpp"
#include "tests/game/scenarios/harness/stage_fixture.hpp"

namespace terrarch::scenarios::harness {
namespace {

using testing::StageFixture;

TEST(UiAssertions, InactiveHoldsForHiddenObjectsHiddenParentsAndUnknownNames) {
    StageFixture f;
    auto& hidden = f.Object("Hidden");
    hidden.SetActive(false);
    auto& parent = f.Object("Parent");
    f.Object("Child", &parent);
    parent.SetActive(false);
    for (const char* name : {"Hidden", "Child", "Never"}) {
        EXPECT_EQ(f.Run(TestUtils::AssertObjectInactive(name)), 0) << name;
        EXPECT_EQ(f.error, "") << name;
    }
    f.Object("Shown");
    f.Run(TestUtils::AssertObjectInactive("Shown"));
    EXPECT_EQ(f.error, "Operation timed out: ObjectDisappeared(Shown)");
    f.error.clear();
    f.Run(TestUtils::AssertObjectActive("Child"));
    EXPECT_EQ(f.error, "Operation timed out: ObjectAppeared(Child)");
}

TEST(UiAssertions, ArrayWaitsEndOneFrameAfterTheLastName) {
    StageFixture f;
    EXPECT_EQ(f.Run(TestUtils::AssertObjectArrayActive({})), 1);
    EXPECT_EQ(f.Run(TestUtils::AssertObjectArrayInactive({})), 1);
    auto& a = f.Object("A");
    auto& b = f.Object("B");
    b.SetActive(false);
    int frame = 0;
    auto late = f.loop.On(engine::app::Phase::Update, [&] {
        if (++frame == 4) b.SetActive(true);
    });
    EXPECT_EQ(f.Run(TestUtils::AssertObjectArrayActive({"A", "B"})), 5);  // B found in the fourth frame
    EXPECT_EQ(f.error, "");
    late.Dispose();
    a.SetActive(false);
    // stops at the first name that times out
    f.Run(TestUtils::AssertObjectArrayInactive({"B", "A"}));
    EXPECT_EQ(f.error, "Operation timed out: ObjectDisappeared(B)");
}

TEST(UiAssertions, CanvasGroupWantsItsAlphaWithinATenThousandthAndItsFlags) {
    StageFixture f;
    auto& group = f.Object("Group").AddComponent<engine::ui::CanvasGroup>();
    group.SetAlpha(0.99f);
    f.Run(TestUtils::AssertCanvasGroup("Group", 1));
    EXPECT_EQ(f.error, "Operation timed out: Object `Group` component state");
    f.error.clear();
    // a fade that reaches the value within the wait passes: the component is read live
    int frame = 0;
    auto fade = f.loop.On(engine::app::Phase::Update, [&] {
        if (++frame == 10) group.SetAlpha(1);
    });
    EXPECT_EQ(f.Run(TestUtils::AssertCanvasGroup("Group", 1)), 10);
    EXPECT_EQ(f.error, "");
    fade.Dispose();
    // the flags: fully visible but not interactable fails the defaults
    group.SetInteractable(false);
    f.Run(TestUtils::AssertCanvasGroup("Group", 1, true));
    EXPECT_EQ(f.error, "Operation timed out: Object `Group` component state");
    f.error.clear();
    f.Run(TestUtils::AssertCanvasGroup("Group", 1, false, true, false));
    EXPECT_EQ(f.error, "");
    // an object without a canvas group
    f.Object("Bare");
    f.Run(TestUtils::AssertCanvasGroup("Bare", 1));
    EXPECT_EQ(f.error, "[TestUtils] Expected: a CanvasGroup on `Bare`, but was: null");
}

TEST(UiAssertions, ToggleAndCollectionWaits) {
    StageFixture f;
    auto& toggle = f.Object("Switch").AddComponent<engine::ui::Toggle>();
    toggle.SetIsOn(true);
    EXPECT_EQ(f.Run(TestUtils::AssertToggle("Switch", true)), 0);
    EXPECT_EQ(f.error, "");
    // a list filled after the wait began
    std::vector<int> list;
    int frame = 0;
    auto fill = f.loop.On(engine::app::Phase::Update, [&] {
        if (++frame == 7) list.push_back(1);
    });
    EXPECT_EQ(f.Run(TestUtils::AssertThatCollectionNotEmpty(list, "List filled")), 7);
    EXPECT_EQ(f.error, "");
    fill.Dispose();
    std::vector<int> empty;
    f.Run(TestUtils::AssertThatCollectionNotEmpty(empty, "Never filled", 0));
    EXPECT_EQ(f.error, "Operation timed out: Never filled");
    EXPECT_FALSE(HasEntityLink(toggle.GetGameObject()));
}

}  // namespace
}  // namespace terrarch::scenarios::harness
