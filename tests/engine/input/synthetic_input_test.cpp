// The synthetic source: events through the input, and events straight to one object's handlers.
#include "engine/input/synthetic_input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.hpp"

namespace {

using namespace terrarch::engine;

struct Logger final : scene::Component, input::IPointerDownHandler, input::IPointerUpHandler,
                      input::IPointerClickHandler, input::IDragHandler, input::IPointerEnterHandler,
                      input::IPointerExitHandler {
    std::vector<std::string>* log;
    explicit Logger(std::vector<std::string>& l) : log(&l) {}
    void OnPointerDown(input::PointerEventData&) override { log->push_back(GetGameObject().Name() + " down"); }
    void OnPointerUp(input::PointerEventData&) override { log->push_back(GetGameObject().Name() + " up"); }
    void OnPointerClick(input::PointerEventData&) override { log->push_back(GetGameObject().Name() + " click"); }
    void OnDrag(input::PointerEventData&) override { log->push_back(GetGameObject().Name() + " drag"); }
    void OnPointerEnter(input::PointerEventData&) override { log->push_back(GetGameObject().Name() + " enter"); }
    void OnPointerExit(input::PointerEventData&) override { log->push_back(GetGameObject().Name() + " exit"); }
};

struct Selection final : input::ISelectionOwner {
    scene::GameObject* selected = nullptr;
    scene::GameObject* SelectedGameObject() const override { return selected; }
    void SetSelectedGameObject(scene::GameObject* o) override { selected = o; }
};

TEST(SyntheticInput, ClickGoesToTheTargetOnlyNotItsParentAndCanSelectFirst) {
    scene::Scene s;
    std::vector<std::string> log;
    auto& parent = s.CreateObject("parent");
    parent.AddComponent<Logger>(log);
    auto& child = s.CreateObject("child", &parent.GetTransform());
    child.AddComponent<Logger>(log);
    Selection selection;
    input::SyntheticInput synthetic(nullptr, &selection);
    synthetic.Click(child, true);
    EXPECT_EQ(log, (std::vector<std::string>{"child down", "child up", "child click"}));
    EXPECT_EQ(selection.selected, &child);
}

TEST(SyntheticInput, DisabledHandlersAndInactiveObjectsHearNothing) {
    scene::Scene s;
    std::vector<std::string> log;
    auto& a = s.CreateObject("a");
    a.AddComponent<Logger>(log).SetEnabled(false);
    auto& b = s.CreateObject("b");
    b.AddComponent<Logger>(log);
    b.SetActive(false);
    input::SyntheticInput synthetic;
    auto data = input::SyntheticInput::MakeEvent();
    EXPECT_FALSE(synthetic.Deliver(a, input::EventKind::PointerClick, data));
    EXPECT_FALSE(synthetic.Deliver(b, input::EventKind::PointerClick, data));
    EXPECT_TRUE(log.empty());
}

TEST(SyntheticInput, EnterAndExitGoStraightToTheTargetAndHoverAndWheelGoThroughTheInput) {
    scene::Scene s;
    std::vector<std::string> log;
    auto& target = s.CreateObject("target");
    target.AddComponent<Logger>(log);
    input::SyntheticInput straight;
    auto data = input::SyntheticInput::MakeEvent({3, 4});
    EXPECT_TRUE(straight.Deliver(target, input::EventKind::PointerEnter, data));
    EXPECT_EQ(data.pointerEnter, &target);
    EXPECT_TRUE(straight.Deliver(target, input::EventKind::PointerExit, data));
    EXPECT_EQ(log, (std::vector<std::string>{"target enter", "target exit"}));

    input::Input in(100, 100);
    std::vector<input::PointerSample> seen;
    auto hook = in.OnPointer([&](const input::PointerSample& p) { seen.push_back(p); });
    input::SyntheticInput synthetic(&in);
    synthetic.Hover({20, 30});
    synthetic.Wheel({0, -1});
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].phase, input::PointerPhase::Move);
    EXPECT_EQ(seen[1].phase, input::PointerPhase::Scroll);
    EXPECT_EQ(seen[1].position, (scene::Vector2{20, 30}));  // where the mouse is
    EXPECT_EQ(seen[1].scrollDelta, (scene::Vector2{0, -1}));
}

TEST(SyntheticInput, DragThroughTheInputMakesDownMovesAndUp) {
    input::Input in(100, 100);
    std::vector<input::PointerSample> seen;
    auto hook = in.OnPointer([&](const input::PointerSample& p) { seen.push_back(p); });
    input::SyntheticInput synthetic(&in);
    synthetic.Drag({0, 0}, {8, 4}, 2);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1].phase, input::PointerPhase::Drag);
    EXPECT_EQ(seen[1].delta, (scene::Vector2{4, 2}));
    EXPECT_EQ(seen[3].phase, input::PointerPhase::Up);
}

}  // namespace
