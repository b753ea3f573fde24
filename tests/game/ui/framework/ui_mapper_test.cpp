// Element paths and the mapper of the layer's active window.
#include "game/ui/framework/ui_mapper.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/signal_bus.hpp"
#include "game/ui/framework/window.hpp"
#include "game/ui/framework/window_signals.hpp"

namespace terrarch::ui::framework {
namespace {

// Follows a "Window.Element" string from parsing to a call on the element it names. Path is tested
// alone first; the other tests drive the mapper through a signal bus, where an active-window
// signal on its own layer replaces the set of elements it can find. Fake windows and elements
// stand at the far end and count the calls that reach them. The mapper has to be initialised after
// the signals are declared, and it keeps its last map once disposed.
TEST(Path, SplitsAtDotsDroppingEmptyPiecesAndWantsExactlyTwo) {
    struct Case {
        std::string path;
        bool valid;
        std::string window, element;
    };
    // Validity depends on the pieces left after empty ones are dropped: ".a.b." splits into "",
    // "a", "b" and "", which leaves two and passes, while ".." leaves none and fails.
    const std::vector<Case> cases{
        {"GameHud.Play", true, "GameHud", "Play"},
        {"a..b", true, "a", "b"},
        {".a.b.", true, "a", "b"},
        {"Window", false, "", ""},
        {"a.b.c", false, "", ""},
        {"", false, "", ""},
        {"..", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        if (c.valid) {
            const Path path(c.path);
            EXPECT_EQ(path.Window, c.window);
            EXPECT_EQ(path.Element, c.element);
        } else {
            // Caught by hand, not with EXPECT_THROW, because the message is compared too and has
            // to end with the path as it was given.
            try {
                Path path(c.path);
                // Reached when a bad path is accepted; ADD_FAILURE records it and lets the
                // remaining cases run.
                ADD_FAILURE() << "accepted";
            } catch (const std::invalid_argument& e) {
                EXPECT_EQ(std::string(e.what()), "[Path] Path to element not correct: " + c.path);
            }
        }
    }
}

// Counts the calls it receives, so a test can tell both that the right element was reached and
// that no other was.
struct FakeElement final : core::IUiElement {
    FakeElement(std::string name, int id) : name_(std::move(name)), id_(id) {}
    std::string Name() const override { return name_; }
    int Id() const override { return id_; }
    void Highlight() override { ++highlights; }
    void Reset() override { ++resets; }
    int highlights = 0, resets = 0;

  private:
    std::string name_;
    int id_;
};

// Supplies a name and a list of elements; state changes and Back are ignored. It does not own the
// elements, which have to outlive it.
struct FakeWindow final : IWindow {
    FakeWindow(std::string name, std::vector<core::IUiElement*> elements)
        : name_(std::move(name)), elements_(std::move(elements)) {}
    std::string Name() const override { return name_; }
    void SetState(const UiWindowState&) override {}
    void Back() override {}
    std::vector<core::IUiElement*> GetUiElements() override { return elements_; }

  private:
    std::string name_;
    std::vector<core::IUiElement*> elements_;
};

class UiMapperTest : public ::testing::Test {
  protected:
    UiMapperTest() {
        // Both layers get the signal, though the mapper listens on Local alone; Optional lets the
        // Project one fire with no subscriber.
        for (EWindowLayer layer : {EWindowLayer::Local, EWindowLayer::Project})
            bus.DeclareSignal<SignalActiveWindow>({.id = layer, .missingHandler = engine::di::SignalMissingHandler::Optional});
        // Starts the listening, so it follows the declarations.
        mapper.Initialize();
    }
    // The signal is delivered before FireId returns, so tests can check the mapper on the next
    // line, and an exception thrown by the mapper comes out of this call.
    void Activate(IWindow* window, EWindowLayer layer = EWindowLayer::Local) {
        bus.FireId(layer, SignalActiveWindow{window});
    }

    engine::di::SignalBus bus;
    // Takes a reference to the bus, so it is declared after the bus and destroyed before it.
    UiMapperManager mapper{bus, EWindowLayer::Local};
    FakeElement play{"Play", 7}, menu{"Menu", 9};
    FakeWindow hud{"GameHud", {&play, &menu}};
};

TEST_F(UiMapperTest, FindsTheActiveWindowsElementsByPath) {
    Activate(&hud);
    ASSERT_NE(mapper.GetWindowData(), nullptr);
    EXPECT_EQ(mapper.GetWindowData()->Name(), "GameHud");
    EXPECT_EQ(mapper.FindElement("GameHud.Play"), &play);
    // The doubled dot yields an empty piece that is dropped, so this names the same element as
    // "GameHud.Menu".
    EXPECT_EQ(mapper.GetElementId("GameHud..Menu"), 9);
    mapper.Highlight("GameHud.Play");
    mapper.Reset("GameHud.Play");
    mapper.Reset("GameHud.Play");
    EXPECT_EQ(play.highlights, 1);
    EXPECT_EQ(play.resets, 2);
    EXPECT_EQ(menu.highlights + menu.resets, 0);
}

TEST_F(UiMapperTest, AnotherWindowOrAMissingNameFindsNoElement) {
    EXPECT_EQ(mapper.GetWindowData(), nullptr);
    // FindElement reports a miss as null, while Highlight, Reset and GetElementId throw
    // out_of_range.
    EXPECT_EQ(mapper.FindElement("GameHud.Play"), nullptr);  // no active window yet
    EXPECT_THROW(mapper.Highlight("GameHud.Play"), std::out_of_range);

    Activate(&hud);
    EXPECT_EQ(mapper.FindElement("Setting.Play"), nullptr);
    EXPECT_THROW(mapper.GetElementId("Setting.Play"), std::out_of_range);
    EXPECT_THROW(mapper.Reset("GameHud.Quit"), std::out_of_range);
    // A malformed path throws invalid_argument even from FindElement, which keeps a badly written
    // path apart from one that matches nothing.
    EXPECT_THROW(mapper.FindElement("GameHud"), std::invalid_argument);
}

TEST_F(UiMapperTest, FollowsOnlyItsOwnLayerAndKeepsTheMapOnAWindowlessSignal) {
    Activate(&hud);
    FakeElement quit{"Quit", 3};
    FakeWindow setting{"Setting", {&quit}};
    // Fired on the other layer, then a null window on the mapper's own; neither disturbs the HUD's
    // map.
    Activate(&setting, EWindowLayer::Project);
    Activate(nullptr);
    EXPECT_EQ(mapper.FindElement("GameHud.Play"), &play);

    // A real window replaces the map as a whole, so the HUD's paths stop matching although that
    // window still exists.
    Activate(&setting);
    EXPECT_EQ(mapper.FindElement("GameHud.Play"), nullptr);
    EXPECT_EQ(mapper.GetElementId("Setting.Quit"), 3);

    // Later signals are no longer heard, but the last map stays readable, hence "Setting" and not
    // "GameHud" below.
    mapper.Dispose();
    Activate(&hud);
    EXPECT_EQ(mapper.GetWindowData()->Name(), "Setting");
}

TEST_F(UiMapperTest, TwoElementsWithOneNameFailWhenTheirWindowBecomesActive) {
    // Shares the name "Play" but not the id, so it is the name that has to be unique within a
    // window.
    FakeElement again{"Play", 8};
    FakeWindow twice{"Twice", {&play, &again}};  // not checked before it becomes active
    Activate(&hud);
    // The exception passes through the bus to whoever fired the signal.
    EXPECT_THROW(Activate(&twice), std::invalid_argument);
    EXPECT_EQ(mapper.GetWindowData(), nullptr);  // not the previous window's map
    EXPECT_EQ(mapper.FindElement("GameHud.Play"), nullptr);
}

}  // namespace
}  // namespace terrarch::ui::framework
