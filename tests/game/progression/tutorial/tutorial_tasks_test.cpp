// The tutorial's tasks on a small canvas: clicks that count only after a task starts, a toggle already on,
// the swipe threshold of the map, and the completion of a step followed by more tasks in the same tick.
#include "game/progression/tutorial/tutorial_tasks.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/rx/subject.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/toggle.hpp"
#include "game/ecs/generated/tutorial_context.hpp"
#include "game/world/map/touch/draw_view.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace terrarch::progression {
namespace tutorial_tasks {
namespace {

using engine::bt::BehaviourTreeBuilder;
using engine::bt::TaskStatus;

/// A map surface whose pointer-ups the test sends.
struct FakeDrawView final : world::map::IDrawView {
    engine::rx::Subject<world::map::PointerEventData> up;
    engine::rx::Subject<world::map::PointerEventData> none;
    engine::rx::Observable<world::map::PointerEventData> Down() const override { return none.AsObservable(); }
    engine::rx::Observable<world::map::PointerEventData> Drag() const override { return none.AsObservable(); }
    engine::rx::Observable<world::map::PointerEventData> Up() const override { return up.AsObservable(); }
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
    button.Press();  // before the task started
    EXPECT_EQ(tree->Tick(), TaskStatus::Continue);
    EXPECT_EQ(tree->Tick(), TaskStatus::Continue);
    button.Press();
    EXPECT_EQ(tree->Tick(), TaskStatus::Success);
}

TEST(WaitToggleActiveTask, AToggleAlreadyOnSucceedsAtOnce) {
    engine::ui::testing::UiStage stage;
    auto& toggle = stage.Panel("toggle", {50, 50}, {40, 20}).AddComponent<engine::ui::Toggle>();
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
    EXPECT_EQ(tree->Tick(), TaskStatus::Continue);
    draw.Release({100, 100}, {125, 100});
    EXPECT_EQ(tree->Tick(), TaskStatus::Continue);
    draw.Release({100, 100}, {100, 126});
    draw.Release({100, 100}, {110, 100});  // the last pointer-up decides
    EXPECT_EQ(tree->Tick(), TaskStatus::Continue);
    draw.Release({100, 100}, {74, 100});
    EXPECT_EQ(tree->Tick(), TaskStatus::Success);
}

TEST(CompleteTutorialStepTask, TheTasksAfterItStillRunInTheSameTick) {
    ecs::generated::TutorialContext context;
    ecs::generated::TutorialEntity& step = context.CreateEntity();
    bool ranAfter = false;
    auto tree = BehaviourTreeBuilder()
                    .Sequence("sequence")
                    .AddNode(std::make_unique<CompleteTutorialStepTask>(step))
                    .Do("after", [&] {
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
