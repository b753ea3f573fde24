// The synthetic source: events through the input, and events straight to one object's handlers.
#include "engine/input/synthetic_input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.hpp"

namespace {

using namespace terrarch::engine;

struct Logger final : scene::Component, input::IPointerDownHandler, input::IPointerUpHandler,
                      input::IPointerClickHandler, input::IDragHandler {
    std::vector<std::string>* log;
    explicit Logger(std::vector<std::string>& l) : log(&l) {}
    void OnPointerDown(input::PointerEventData&) override { log->push_back(GetGameObject().Name() + " down"); }
    void OnPointerUp(input::PointerEventData&) override { log->push_back(GetGameObject().Name() + " up"); }
    void OnPointerClick(input::PointerEventData&) override { log->push_back(GetGameObject().Name() + " click"); }
    void OnDrag(input::PointerEventData&) override { log->push_back(GetGameObject().Name() + " drag"); }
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
