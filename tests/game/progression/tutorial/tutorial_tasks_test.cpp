// The tutorial's tasks on a small canvas: clicks that count only after a task starts, a toggle already on,
// the swipe threshold of the map, and the completion of a step followed by more tasks in the same tick.
#include "game/progression/tutorial/tutorial_tasks.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/rx/subject.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/ui_spatial_extensions.hpp"
#include "game/ecs/generated/tutorial_context.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/screens/tutorial_windows.hpp"
#include "game/world/map/touch/draw_view.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace terrarch::progression {
namespace tutorial_tasks {
namespace {

using engine::bt::BehaviourTreeBuilder;
using engine::bt::TaskStatus;

/// A map surface whose pointer-ups the test sends.
struct FakeDrawView final : world::map::IDrawView {
    // Tests push into this subject. Nothing in this struct pushes into the other one, so the down
    // and drag streams stay silent and a task under test can go only by what a pointer-up carries.
    engine::rx::Subject<world::map::PointerEventData> up;
    engine::rx::Subject<world::map::PointerEventData> none;
    engine::rx::Observable<world::map::PointerEventData> Down() const override { return none.AsObservable(); }
    engine::rx::Observable<world::map::PointerEventData> Drag() const override { return none.AsObservable(); }
    engine::rx::Observable<world::map::PointerEventData> Up() const override { return up.AsObservable(); }
    // Fills in just the press and release positions, the two points a swipe length can be taken
    // from. The event goes out during the call, so a release reaches only those subscribed by
    // then.
    void Release(engine::scene::Vector2 from, engine::scene::Vector2 to) {
        world::map::PointerEventData data;
        data.pressPosition = from;
        data.position = to;
        up.OnNext(data);
    }
};

TEST(WaitClickOnButtonTask, AClickBeforeTheTaskStartsDoesNotCount) {
    engine::ui::testing::UiStage stage;
    auto& button = stage.Panel("button", {50, 50}, {40, 20}).AddComponent<engine::ui::Button>();
    auto tree = BehaviourTreeBuilder()
                    .Sequence("sequence")
                    .AddNode(std::make_unique<WaitClickOnButtonTask>([&button]() -> engine::ui::Button& { return button; }))
                    .End()
                    .Build();
    // The node is built but not yet ticked. If this press left a trace, the first tick below would
    // return Success instead of Continue.
    button.Press();  // before the task started
    EXPECT_EQ(tree->Tick(), TaskStatus::Continue);
    EXPECT_EQ(tree->Tick(), TaskStatus::Continue);
    // The press falls between two ticks, so the task has to remember it until the next tick, which
    // then reports Success.
    button.Press();
    EXPECT_EQ(tree->Tick(), TaskStatus::Success);
}

TEST(WaitToggleActiveTask, AToggleAlreadyOnSucceedsAtOnce) {
    engine::ui::testing::UiStage stage;
    auto& toggle = stage.Panel("toggle", {50, 50}, {40, 20}).AddComponent<engine::ui::Toggle>();
    // Setting the value without notifying means no change event is there to be heard. The task can
    // succeed on its first tick only by reading the toggle's current state, not by waiting for a
    // change.
    toggle.SetIsOnWithoutNotify(true);
    auto tree = BehaviourTreeBuilder()
                    .Sequence("sequence")
                    .AddNode(std::make_unique<WaitToggleActiveTask>([&toggle]() -> engine::ui::Toggle& { return toggle; }))
                    .End()
                    .Build();
    EXPECT_EQ(tree->Tick(), TaskStatus::Success);
}

TEST(WaitDrawSwipeCompleteActiveTask, TwentyFivePixelsAreATapAndTwentySixASwipe) {
    FakeDrawView draw;
    auto tree = BehaviourTreeBuilder()
                    .Sequence("sequence")
                    .AddNode(std::make_unique<WaitDrawSwipeCompleteActiveTask>(draw))
                    .End()
                    .Build();
    // The first tick starts the task. It has to come before the releases, since a pointer-up sent
    // earlier would have no started task to judge it.
    EXPECT_EQ(tree->Tick(), TaskStatus::Continue);
    // From x 100 to x 125 is 25 pixels, the longest move that still counts as a tap, so the task
    // goes on waiting.
    draw.Release({100, 100}, {125, 100});
    EXPECT_EQ(tree->Tick(), TaskStatus::Continue);
    // This release covers 26 pixels and would pass alone, but the 10-pixel one after it arrives
    // before the next tick and replaces its verdict. The task therefore keeps the latest result
    // and does not latch the first swipe.
    draw.Release({100, 100}, {100, 126});
    draw.Release({100, 100}, {110, 100});  // the last pointer-up decides
    EXPECT_EQ(tree->Tick(), TaskStatus::Continue);
    // The move runs from 100 down to 74, which is 26 pixels in the negative direction. Length
    // decides, not the sign of the difference. Together with the vertical release above, both axes
    // are covered.
    draw.Release({100, 100}, {74, 100});
    EXPECT_EQ(tree->Tick(), TaskStatus::Success);
}

/// The tutorial background's layout on a canvas, with a bus that counts the backs of the local layer.
struct Background {
    // Members are destroyed in reverse order, so the subscription goes before the bus it came
    // from, and the bus before the stage. Keep the bus declared ahead of the subscription. The
    // view pointer refers to an object in the stage's scene and is not owned here.
    engine::ui::testing::UiStage stage;
    engine::di::SignalBus bus;
    ui::screens::TutorialBackgroundView* view = nullptr;
    int backs = 0;
    engine::rx::Disposable counting;
    Background() {
        auto& object = stage.scene.Instantiate(ui::screens::TutorialBackgroundViewTemplate(),
                                               &stage.canvasObject->GetTransform());
        view = object.GetComponent<ui::screens::TutorialBackgroundView>();
        // The signal is declared under the Local layer's id before anything subscribes with that
        // id. Declaration and subscription have to name the same layer, or the counter would not
        // hear the task's signal.
        bus.DeclareSignal<ui::framework::SignalBackWindow>({.id = ui::framework::EWindowLayer::Local});
        // The handler captures this object's address, so the struct has to stay where it was
        // built. The test keeps it as a plain local for that reason.
        counting = bus.SubscribeId<ui::framework::SignalBackWindow>(
            ui::framework::EWindowLayer::Local, [this](const ui::framework::SignalBackWindow&) { ++backs; });
    }
};

TEST(WaitTutorialViewClosedTask, OnlyTheFirstBackgroundClickAfterItStartsCountsAndGoesBackOnce) {
    Background b;
    auto tree = BehaviourTreeBuilder()
                    .Sequence("sequence")
                    .AddNode(std::make_unique<WaitTutorialViewClosedTask>(*b.view, b.bus))
                    .Do("after", [] { return TaskStatus::Continue; })
                    .End()
                    .Build();
    b.view->BackgroundButton().Press();  // before the start: not counted
    EXPECT_EQ(tree->Tick(), TaskStatus::Continue);
    // Still zero after the first tick, so the early press was neither counted at once nor replayed
    // when the task started.
    EXPECT_EQ(b.backs, 0);
    b.view->BackgroundButton().Press();
    // Both presses come with no tick between them. The count is read before the next tick and is
    // already 1, so the task sends the back signal from inside the first press and ignores the
    // second by itself.
    b.view->BackgroundButton().Press();
    EXPECT_EQ(b.backs, 1);
    EXPECT_EQ(tree->Tick(), TaskStatus::Continue);  // waiting at "after" now
}

TEST(ShowMaskImageTask, CentresTheMaskOnTheTargetAtItsScaledSizeAndHideTakesItAway) {
    Background b;
    auto& target = engine::ui::RectTransform::Of(b.stage.Widget("target", {30, 40}, {20, 10}));
    // With the pivot in a corner, a mask placed at the target's pivot position would sit off the
    // centre, and the position checks below would fail.
    target.SetPivot({0.0f, 0.0f});  // the centre is not the pivot
    auto tree = BehaviourTreeBuilder()
                    .Sequence("sequence")
                    .AddNode(std::make_unique<ShowMaskImageTask>(
                        *b.view, [&target]() -> engine::ui::RectTransform& { return target; }, 600.0f,
                        engine::scene::Vector2{4.0f, -2.0f}))
                    .End()
                    .Build();
    EXPECT_EQ(tree->Tick(), TaskStatus::Success);
    engine::ui::RectTransform& mask = b.view->MaskImageRect();
    EXPECT_TRUE(mask.GetGameObject().ActiveSelf());
    // The width is 600 + 4 = 604 and the height 600 - 2 = 598: one base size serves both axes and
    // the offset is added per axis.
    EXPECT_EQ(mask.SizeDelta().x, 604.0f);
    EXPECT_EQ(mask.SizeDelta().y, 598.0f);
    // Both centres are read through the same helper, so they are compared in one space although
    // the two rects have different pivots and sizes. The tolerance absorbs float rounding.
    const engine::scene::Vector3 centre = core::RectTransformExtensions::GetRectCenterPosition(target);
    const engine::scene::Vector3 placed = core::RectTransformExtensions::GetRectCenterPosition(mask);
    EXPECT_NEAR(placed.x, centre.x, 0.01f);
    EXPECT_NEAR(placed.y, centre.y, 0.01f);
    // Hiding runs from a tree of its own, sharing nothing with the show task but the view. It
    // therefore works from the view's state, and it switches off the outline as well as the mask.
    auto hide = BehaviourTreeBuilder().Sequence("s").AddNode(std::make_unique<HideMaskImageTask>(*b.view)).End().Build();
    hide->Tick();
    EXPECT_FALSE(mask.GetGameObject().ActiveSelf());
    EXPECT_FALSE(b.view->OutlineImageRect().GetGameObject().ActiveSelf());
}

TEST(CompleteTutorialStepTask, TheTasksAfterItStillRunInTheSameTick) {
    ecs::generated::TutorialContext context;
    ecs::generated::TutorialEntity& step = context.CreateEntity();
    bool ranAfter = false;
    auto tree = BehaviourTreeBuilder()
                    .Sequence("sequence")
                    .AddNode(std::make_unique<CompleteTutorialStepTask>(step))
                    .Do("after", [&] {
                        // Copying the completed flag here, instead of just setting true, proves
                        // two things at once: the follow-up ran, and the step was already marked
                        // complete by then. Had the completing task ended the tick early, the
                        // variable would have stayed false.
                        ranAfter = step.IsCompleted();
                        return TaskStatus::Success;
                    })
                    .End()
                    .Build();
    EXPECT_EQ(tree->Tick(), TaskStatus::Success);
    EXPECT_TRUE(ranAfter);
}

}  // namespace
}  // namespace tutorial_tasks
}  // namespace terrarch::progression
