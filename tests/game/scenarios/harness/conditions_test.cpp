// The named conditions over a small stage: their texts, what found means, and the view conditions.
#include "game/scenarios/harness/conditions.hpp"

#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/scenarios/harness/waits.hpp"
#include "tests/game/scenarios/harness/stage_fixture.hpp"

namespace terrarch::scenarios::harness {
namespace {

using testing::StageFixture;

// Types local to this test, so the only views of them on a stage are those a test adds, and the
// counts are exact.
class ProbeView final : public core::UiView {};
// The pure virtual makes this class impossible to instantiate. An object of it can be present only
// through a derived class, the case the last test puts to the view conditions.
class AbstractProbeView : public core::UiView {
  public:
    virtual void Kind() = 0;
};
class ConcreteProbeView final : public AbstractProbeView {
  public:
    void Kind() override {}
};

TEST(Conditions, ObjectAppearedFindsActiveObjectsOnly) {
    StageFixture f;
    auto& parent = f.Object("Parent");
    f.Object("Child", &parent);
    ObjectAppeared child("Child");
    // Evaluating the condition is also what fills in the object it found, so the pointer is
    // meaningful only after this call.
    EXPECT_TRUE(child.Satisfied());
    EXPECT_EQ(child.Obj->Name(), "Child");
    // Only the parent is switched off; the child's own flag is untouched. The search therefore
    // goes by the state inherited through the hierarchy.
    parent.SetActive(false);
    EXPECT_FALSE(child.Satisfied());
    // A failed evaluation clears the earlier result, so a caller cannot go on using the object
    // from the last success.
    EXPECT_EQ(child.Obj, nullptr);
    EXPECT_TRUE(ObjectDisappeared("Child").Satisfied());
    // An object that was not there in the first place counts as disappeared, so this condition
    // alone does not prove that something was ever shown.
    EXPECT_TRUE(ObjectDisappeared("Never").Satisfied());
    EXPECT_EQ(child.ToString(), "ObjectAppeared(Child)");
    EXPECT_EQ(ObjectDisappeared("Child").ToString(), "ObjectDisappeared(Child)");
}

TEST(Conditions, ObjectAppearedTimesOutWithItsText) {
    StageFixture f;
    // With a limit of 0 the wait gives up without the object turning up, and the error is the
    // fixed prefix followed by the condition's own text. That makes the texts part of what
    // scenarios report.
    f.Run(TestUtils::WaitFor(std::make_shared<ObjectAppeared>("Classic_Button"), 0));
    EXPECT_EQ(f.error, "Operation timed out: ObjectAppeared(Classic_Button)");
}

TEST(Conditions, ButtonAccessibleTexts) {
    StageFixture f;
    auto& plain = f.Object("Plain");
    // The object is called Plain, but the texts below use the name passed in, so the caller's name
    // is the one that gets reported.
    ButtonAccessible without(&plain, "Classic_Button");
    EXPECT_FALSE(without.Satisfied());
    EXPECT_EQ(without.ToString(), "GameObject (Classic_Button) does not have a Button component attached");
    // The same condition object is asked again after the component is added. Both the answer and
    // the text change, so neither is fixed at construction.
    plain.AddComponent<engine::ui::Button>();
    EXPECT_TRUE(without.Satisfied());
    EXPECT_EQ(without.ToString(), "Button (Classic_Button) is accessible");
    // A null object is a valid input meaning the search found nothing. It gives false and its own
    // text, distinct from that of an object without a button.
    ButtonAccessible missing(nullptr, "Classic_Button");
    EXPECT_FALSE(missing.Satisfied());
    EXPECT_EQ(missing.ToString(), "Button (Classic_Button) not found");
}

TEST(Conditions, IntervalAndRotation) {
    EXPECT_EQ((Interval{0, 90}).ToString(), "Origin: 0, End: 90");
    StageFixture f;
    auto& o = f.Object("Needle");
    o.GetTransform().SetEulerAngles({0, 0, 45});
    // The needle stands at 45 degrees, inside 0 to 90 and outside the interval from 350 to 10 on
    // the next line.
    EXPECT_TRUE(ObjectRotationZCondition("Needle", {0, 90}).Satisfied());
    EXPECT_FALSE(ObjectRotationZCondition("Needle", {350, 10}).Satisfied());
    EXPECT_EQ(ObjectRotationZCondition("Gone", {0, 90}).ToString(), "Object Gone does not exist");
}

TEST(Conditions, CanvasGroupAlpha) {
    StageFixture f;
    auto& o = f.Object("Fade");
    auto& group = o.AddComponent<engine::ui::CanvasGroup>();
    CanvasGroupAlphaCondition c(&group, 1);
    // The expected alpha is 1. A value 0.04 away still passes and one 0.05 away does not, so a
    // fade counts as finished slightly before its end.
    group.SetAlpha(0.96f);
    EXPECT_TRUE(c.Satisfied());
    group.SetAlpha(0.95f);
    EXPECT_FALSE(c.Satisfied());
    EXPECT_EQ(c.ToString(), "CanvasGroupAlphaCondition(Fade:1)");
    // The condition outlives its group here. It has to notice the destruction, answer false and
    // print NULL where the name stood, instead of reading the dead component.
    f.scene->DestroyImmediate(o);
    EXPECT_FALSE(c.Satisfied());
    EXPECT_EQ(c.ToString(), "CanvasGroupAlphaCondition(NULL:1)");
}

TEST(Conditions, ValueConditionsSayWhatFailedLast) {
    StageFixture f;
    auto& label = f.Object("Label");
    // The text is asked of a fresh condition without evaluating it first, so producing the text
    // looks at the stage by itself. The label then passes through each outcome in turn: no text
    // component, wrong text, right text, inactive.
    EXPECT_EQ(LabelTextAppeared("Label", "Era 2").ToString(), "Label object Label has no Text attached");
    label.AddComponent<engine::ui::Text>().SetText("Era 1");
    EXPECT_EQ(LabelTextAppeared("Label", "Era 2").ToString(),
              "Label Label\n text expected: Era 2,\n actual: Era 1");
    EXPECT_TRUE(LabelTextAppeared("Label", "Era 1").Satisfied());
    label.SetActive(false);
    // An inactive label is reported as not existing, although its text would match.
    EXPECT_EQ(LabelTextAppeared("Label", "Era 1").ToString(), "Label object Label does not exist");

    auto& toggle = f.Object("Toggle").AddComponent<engine::ui::Toggle>();
    toggle.SetIsOn(false);
    EXPECT_EQ(ToggleValueAppeared("Toggle", true).ToString(),
              "Toggle Toggle\n value expected: True,\n actual: False");
    EXPECT_TRUE(ToggleValueAppeared("Toggle", false).Satisfied());

    auto& slider = f.Object("Slider").AddComponent<engine::ui::Slider>();
    // Both 0.5 and 0.25 are exact in binary floating point, so the comparison and the printed
    // numbers carry no rounding noise.
    slider.SetValue(0.5f);
    EXPECT_TRUE(AssertSliderValue("Slider", 0.5f).Satisfied());
    EXPECT_EQ(AssertSliderValue("Slider", 0.25f).ToString(),
              "Slider Slider\n value expected: 0.25,\n actual: 0.5");
    EXPECT_EQ(AssertSliderValue("None", 1).ToString(), "Slider object None does not exist");
}

TEST(Conditions, SceneLoadedComparesTheActiveScene) {
    StageFixture f;
    EXPECT_TRUE(SceneLoaded("Stage").Satisfied());
    // Differs from the scene's name only in the case of the first letter, so the comparison is
    // case-sensitive.
    EXPECT_FALSE(SceneLoaded("stage").Satisfied());
    EXPECT_EQ(SceneLoaded("Menu").ToString(), "terrarch::scenarios::harness::SceneLoaded 'Menu'");
}

TEST(Conditions, ViewConditionsNeedExactlyOneView) {
    StageFixture f;
    UiViewActive<ProbeView> active;
    // Not the negation of the active condition: with no view on the stage both are false, and each
    // needs exactly one view in its own state.
    UiViewInactive<ProbeView> inactive;
    EXPECT_FALSE(active.Satisfied());
    EXPECT_FALSE(inactive.Satisfied());  // no view at all
    auto& first = f.Object("First");
    first.AddComponent<ProbeView>();
    EXPECT_TRUE(active.Satisfied());
    EXPECT_EQ(active.ToString(), "Active view(ProbeView)");
    // a view under a nested canvas is counted once, under its nearest canvas
    auto& nested = f.Object("Nested", &first);
    nested.AddComponent<engine::ui::Canvas>();
    auto& inner = f.Object("Inner", &nested);
    inner.AddComponent<ProbeView>();
    EXPECT_FALSE(active.Satisfied());  // two shown at once
    // The inner view has to go before its ancestor is hidden. Left in place, it would be hidden
    // along with it, giving two hidden views, and the inactive condition would fail as well.
    f.scene->DestroyImmediate(inner);
    first.SetActive(false);
    EXPECT_TRUE(inactive.Satisfied());
    EXPECT_EQ(inactive.ToString(), "Inactive view(ProbeView)");
    EXPECT_FALSE(active.Satisfied());
    f.Run(TestUtils::AssertUiViewActive<ProbeView>(0));
    EXPECT_EQ(f.error, "Operation timed out: Active view(ProbeView)");
}

TEST(Conditions, ObjectAppearedOfLooksForAnActiveEnabledComponent) {
    StageFixture f;
    ObjectAppearedOf<ProbeView> appeared;
    ObjectDisappearedOf<ProbeView> disappeared;
    EXPECT_FALSE(appeared.Satisfied());
    EXPECT_TRUE(disappeared.Satisfied());
    auto& off = f.Object("Off").AddComponent<ProbeView>();
    off.SetEnabled(false);
    EXPECT_FALSE(appeared.Satisfied());  // a disabled component does not count
    auto& parent = f.Object("Parent");
    // The disabled view is still on the stage, so the search has to pass over it and go on to this
    // one instead of stopping at the first match by type.
    auto& on = f.Object("On", &parent).AddComponent<ProbeView>();
    EXPECT_TRUE(appeared.Satisfied());
    EXPECT_EQ(appeared.Component, &on);
    EXPECT_FALSE(disappeared.Satisfied());
    parent.SetActive(false);  // inactive through a parent
    EXPECT_FALSE(appeared.Satisfied());
    EXPECT_EQ(appeared.Component, nullptr);
    EXPECT_TRUE(disappeared.Satisfied());
    EXPECT_EQ(appeared.ToString(), "terrarch::scenarios::harness::ObjectAppearedOf<ProbeView> ''");
    EXPECT_EQ(disappeared.ToString(), "terrarch::scenarios::harness::ObjectDisappearedOf<ProbeView> ''");
    f.Run(TestUtils::WaitFor(std::make_shared<ObjectAppearedOf<ProbeView>>(), 0));
    EXPECT_EQ(f.error, "Operation timed out: terrarch::scenarios::harness::ObjectAppearedOf<ProbeView> ''");
}

TEST(Conditions, ViewConditionsNeedAnActiveCanvasAndAConcreteClass) {
    StageFixture f;
    f.Object("Concrete").AddComponent<ConcreteProbeView>();
    EXPECT_TRUE(UiViewActive<ConcreteProbeView>().Satisfied());
    // An object of the derived class is active on the stage and satisfies the condition for its
    // own type just above, so this false comes from the requested class being abstract and not
    // from an empty stage.
    EXPECT_FALSE(UiViewActive<AbstractProbeView>().Satisfied());  // an abstract class never holds
    f.Run(TestUtils::AssertUiViewActive<AbstractProbeView>(0));
    EXPECT_EQ(f.error, "Operation timed out: Active view(AbstractProbeView)");

    auto& hidden = f.Object("Hidden");
    hidden.AddComponent<ProbeView>();
    hidden.SetActive(false);
    // The runner returns the number of frames used, so a condition that is true at the start costs
    // no waiting.
    EXPECT_EQ(f.Run(TestUtils::AssertUiViewInactive<ProbeView>(0)), 0);  // already holds: no frame
    // under an inactive canvas there is nothing to count, shown or hidden
    f.canvas->SetActive(false);
    // The concrete view's own object is still active, and the hidden view satisfied the inactive
    // condition a moment ago. Only the canvas changed, and that alone turns both answers to false.
    EXPECT_FALSE(UiViewActive<ConcreteProbeView>().Satisfied());
    EXPECT_FALSE(UiViewInactive<ProbeView>().Satisfied());
}

}  // namespace
}  // namespace terrarch::scenarios::harness
