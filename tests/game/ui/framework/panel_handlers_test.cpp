// Panel handlers: showing and hiding a panel, self-hiding when the selection leaves it, following one
// entity.
#include "game/ui/framework/panel_handlers.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/app/frame_loop.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "tests/engine/ecs/test_model.hpp"

namespace terrarch::ui::framework {
namespace {

// Covers two panel bases: one that hides itself after the selection has left it, and one that
// holds a single entity at a time. For the first, an event system moves the selection between
// buttons inside and outside a panel, and the handler reacts in a later frame, so tests select
// first and then run the loop. The second needs no scene and is checked through the entities'
// retain counts. Both take this empty view as their type argument.
struct PanelView final : core::UiView {};

/// A self-hiding panel whose panel object is its view's own object; it counts its hooks.
class DropDownHandler final : public ADeselectablePanelHandler<PanelView> {
  public:
    int enables = 0;
    int disables = 0;

  protected:
    engine::scene::GameObject& Panel() override { return View().GetGameObject(); }
    // Counts and then passes the call on, because the base class has its own work to do on
    // enabling.
    void OnEnable() override {
        ++enables;
        ADeselectablePanelHandler<PanelView>::OnEnable();
    }
    void OnDisable() override { ++disables; }
};

/// A panel of two buttons on a canvas, with the input and event system that select them.
class DeselectablePanelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::ui::Canvas::SetScreenSize(200, 100);
        canvas.AddComponent<engine::ui::Canvas>();
        // The handler gets its view once the canvas is in place, and the frame after it lets the
        // components start before any test selects something.
        handler.Initialize(view, EWindowLayer::Local);
        loop.RunFrame();
    }
    engine::scene::GameObject& Button(const char* name, engine::scene::GameObject& parent) {
        auto& o = engine::ui::CreateUiObject(scene, name, &parent.GetTransform());
        o.AddComponent<engine::ui::Image>();
        o.AddComponent<engine::ui::Button>();
        return o;
    }
    bool PanelShown() const { return panel.ActiveSelf(); }

    engine::app::FrameLoop loop;
    engine::scene::Scene scene{"s", &loop};
    engine::input::Input input{200, 100, &loop};
    engine::ui::EventSystem events{&input};
    engine::scene::GameObject& canvas = engine::ui::CreateUiObject(scene, "Canvas");
    engine::scene::GameObject& panel = engine::ui::CreateUiObject(scene, "Panel", &canvas.GetTransform());
    // Button runs here as a member initializer, so the scene and the parent object must be
    // declared above.
    engine::scene::GameObject& first = Button("first", panel);
    engine::scene::GameObject& second = Button("second", panel);
    engine::scene::GameObject& outside = Button("outside", canvas);
    PanelView& view = panel.AddComponent<PanelView>();
    DropDownHandler handler;
};

TEST_F(DeselectablePanelTest, EnablingTwiceRunsTheHookTwiceAndSelectsTheViewEachTime) {
    handler.SetEnable(true);
    EXPECT_TRUE(handler.Enable());
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(events.SelectedGameObject(), &panel);
    events.SetSelectedGameObject(&first);  // within the panel: it stays
    // Enabling a shown panel is not skipped: the hook runs again and the selection moves from the
    // first button back to the panel.
    handler.SetEnable(true);
    EXPECT_EQ(handler.enables, 2);
    EXPECT_EQ(events.SelectedGameObject(), &panel);
    handler.SetEnable(false);
    handler.SetEnable(false);
    EXPECT_EQ(handler.disables, 2);
    EXPECT_FALSE(handler.Enable());
    EXPECT_FALSE(PanelShown());
}

TEST_F(DeselectablePanelTest, SelectionMovingBetweenItsButtonsKeepsItAndATapOutsideHidesItNextFrame) {
    handler.SetEnable(true);
    events.SetSelectedGameObject(&first);
    // The first button loses the selection here, but the new one lies within the panel, so no hide
    // may follow. Two frames give a pending hide time to show itself.
    events.SetSelectedGameObject(&second);
    loop.RunFrame();
    loop.RunFrame();
    EXPECT_TRUE(handler.Enable());
    EXPECT_EQ(handler.disables, 0);
    events.SetSelectedGameObject(&outside);
    EXPECT_TRUE(PanelShown());  // the deselection waits for the next frame's update
    loop.RunFrame();
    EXPECT_FALSE(handler.Enable());
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(handler.disables, 1);
    // A further frame proves that the hide ran once and is not repeated while the selection stays
    // outside.
    loop.RunFrame();
    EXPECT_EQ(handler.disables, 1);
}

TEST_F(DeselectablePanelTest, AfterDisableSingleAutoHideTheFirstDeselectionIsIgnoredAndTheSecondHides) {
    handler.SetEnable(true);
    // Spends itself on one departure: selecting the outside button is forgiven, and the next time
    // the selection leaves, the panel hides as usual.
    handler.DisableSingleAutoHide();
    events.SetSelectedGameObject(&outside);
    loop.RunFrame();
    EXPECT_TRUE(handler.Enable());
    EXPECT_TRUE(PanelShown());
    events.SetSelectedGameObject(&first);
    // Clearing the selection counts as leaving, just like selecting something outside.
    events.SetSelectedGameObject(nullptr);
    loop.RunFrame();
    EXPECT_FALSE(handler.Enable());
    EXPECT_FALSE(PanelShown());
}

using engine::ecs::test::TestContext;
using engine::ecs::test::TestEntity;

// Its name matters: the error text for a second link begins with it.
class UnitPanelHandler final : public AEntityPanelHandler<TestEntity, PanelView> {};

TEST(EntityPanelHandlerTest, LinkHoldsTheEntityASecondLinkFailsAndKeepsTheFirstUnlinkReleases) {
    TestContext context;
    TestEntity& first = context.CreateEntity();
    TestEntity& second = context.CreateEntity();
    // Gives the second entity a component, so that the two descriptions in the message differ in
    // more than their number.
    second.AddHealth(5);
    UnitPanelHandler handler;
    handler.Unlink();  // nothing linked: nothing happens
    EXPECT_EQ(handler.Entity(), nullptr);
    // A fresh entity may already be retained by its context, so the test compares against this
    // count and not against zero.
    const int held = first.RetainCount();
    handler.Link(first);
    EXPECT_EQ(handler.Entity(), &first);
    EXPECT_EQ(first.RetainCount(), held + 1);
    try {
        handler.Link(second);
        FAIL() << "a second link must fail";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "[UnitPanelHandler] Cannot link to entity Entity_1(Health: 5) because handler already linked "
            "to entity Entity_0()");
    }
    EXPECT_EQ(handler.Entity(), &first);
    // The refused entity must not stay retained. The baseline came from the first entity, but both
    // were created the same way.
    EXPECT_EQ(second.RetainCount(), held);
    handler.Unlink();
    EXPECT_EQ(handler.Entity(), nullptr);
    EXPECT_EQ(first.RetainCount(), held);
    handler.Link(second);  // free again
    EXPECT_EQ(handler.Entity(), &second);
    // Releases the entity before the context is destroyed.
    handler.Unlink();
}

}  // namespace
}  // namespace terrarch::ui::framework
