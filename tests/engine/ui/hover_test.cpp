// Pointer enter and exit: the hovered object and its parents hear enter once as the pointer comes over
// them and exit once as it leaves, child first; a finger's release leaves everything. A button or toggle
// shows its hover tint while hovered and interactable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/synthetic_input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/toggle.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using namespace terrarch::engine;
using ui::testing::UiStage;

struct Hovers final : scene::Component, input::IPointerEnterHandler, input::IPointerExitHandler {
    std::vector<std::string>* out;
    explicit Hovers(std::vector<std::string>& o) : out(&o) {}
    void OnPointerEnter(input::PointerEventData&) override { out->push_back(GetGameObject().Name() + " enter"); }
    void OnPointerExit(input::PointerEventData&) override { out->push_back(GetGameObject().Name() + " exit"); }
};

TEST(Hover, EnterAndExitFollowThePointerOverAnObjectAndItsParents) {
    UiStage stage;
    std::vector<std::string> log;
    auto& parent = stage.Panel("parent", {100, 50}, {100, 60});  // [50, 150) x [20, 80)
    parent.AddComponent<Hovers>(log);
    auto& left = stage.Panel("left", {20, 30}, {30, 30}, &parent);    // [55, 85)
    left.AddComponent<Hovers>(log);
    auto& right = stage.Panel("right", {80, 30}, {30, 30}, &parent);  // [115, 145)
    right.AddComponent<Hovers>(log);
    input::SyntheticInput synthetic(&stage.input);
    synthetic.Hover({70, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"left enter", "parent enter"}));
    log.clear();
    synthetic.Hover({72, 52});  // still over both: nothing new
    synthetic.Hover({100, 50});  // the parent alone
    synthetic.Hover({130, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"left exit", "right enter"}));
    log.clear();
    synthetic.Hover({190, 90});
    EXPECT_EQ(log, (std::vector<std::string>{"right exit", "parent exit"}));
    log.clear();
    // a finger is over its object only between its press and its release
    stage.input.PointerDown(1, {70, 50});
    stage.input.PointerUp(1, {70, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"left enter", "parent enter", "left exit", "parent exit"}));
}

TEST(Hover, AHoveredInteractableButtonIsTintedAndOnlyThen) {
    UiStage stage;
    auto& o = stage.Panel("button", {50, 50}, {40, 40});
    auto& button = o.AddComponent<ui::Button>();
    ui::Graphic& image = *o.GetComponent<ui::Graphic>();
    input::SyntheticInput synthetic(&stage.input);
    synthetic.Hover({50, 50});
    EXPECT_TRUE(button.IsHovered());
    EXPECT_EQ(image.StateTint(), ui::Selectable::kDefaultHoverTint);
    button.SetInteractable(false);
    EXPECT_EQ(image.StateTint(), render::colors::White);
    button.SetInteractable(true);
    EXPECT_EQ(image.StateTint(), ui::Selectable::kDefaultHoverTint);
    synthetic.Hover({150, 50});
    EXPECT_EQ(image.StateTint(), render::colors::White);
    // a hidden button hears no exit: it shows again untinted
    synthetic.Hover({50, 50});
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_FALSE(button.IsHovered());
    EXPECT_EQ(image.StateTint(), render::colors::White);
}

TEST(Hover, AToggleTintsItsTargetGraphicAndAGroupThatStopsInputTakesTheTintAway) {
    UiStage stage;
    auto& o = stage.Panel("toggle", {50, 50}, {40, 40});
    auto& frame = stage.Panel("frame", {20, 20}, {30, 30}, &o);
    auto& toggle = o.AddComponent<ui::Toggle>();
    toggle.SetTargetGraphic(frame.GetComponent<ui::Graphic>());
    auto& group = o.AddComponent<ui::CanvasGroup>();
    input::SyntheticInput synthetic(&stage.input);
    synthetic.Hover({50, 50});
    EXPECT_EQ(frame.GetComponent<ui::Graphic>()->StateTint(), ui::Selectable::kDefaultHoverTint);
    EXPECT_EQ(o.GetComponent<ui::Graphic>()->StateTint(), render::colors::White);
    group.SetInteractable(false);
    stage.scene.RunStarts();  // a frame's starts, then its late updates
    stage.scene.RunLateUpdates();
    EXPECT_EQ(frame.GetComponent<ui::Graphic>()->StateTint(), render::colors::White);
}

}  // namespace
