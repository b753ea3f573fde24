// Open and back sequences on one layer: the notifications sent and every window's visible and focus state.
#include "game/ui/framework/windows_controller.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/log.hpp"
#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"
#include "game/ui/framework/window_signals.hpp"

namespace terrarch::ui::framework {
namespace {

// A view that only records what the controller asks of it.
struct FakeView {
    // Starts false, so a window that was never opened counts as hidden and is left out of
    // States().
    bool shown = false;
    // Stays -1 until SetOrder runs, so the order 2 expected in the UiController test can only have
    // come from the controller.
    int order = -1;
    void Show() { shown = true; }
    void Hide() { shown = false; }
    void SetOrder(int index) { order = index; }
    std::vector<core::IUiElement*> GetUiElements() { return {}; }
};

class FakeController final : public UiController<FakeView> {
  public:
    explicit FakeController(FakeView& view) : UiController<FakeView>(view) {}
    // Counts calls whatever value the hook receives, so gaining and losing focus both add one.
    int focusCalls = 0;

  protected:
    void OnHasFocus(bool) override { ++focusCalls; }
};

// Reports visibility from the view and focus from the controller, so a test can catch the two
// disagreeing. view_ is declared before controller_ because the controller is built with a
// reference to it; members are constructed in declaration order and destroyed in reverse.
class TestWindow : public WindowBase {
  public:
    explicit TestWindow(std::string name) : name_(std::move(name)), controller_(view_) {}
    std::string Name() const override { return name_; }
    bool Shown() const { return view_.shown; }
    bool Focused() const { return controller_.InFocus(); }

  protected:
    void AddControllers() override { AddController(controller_); }

  private:
    std::string name_;
    FakeView view_;
    FakeController controller_;
};
// Carries neither marker interface, which is what makes it the plain full window; the three types
// below differ from it only in the markers they add.
class FullWindow : public TestWindow {
    using TestWindow::TestWindow;
};
class NoneHiddenFullWindow : public TestWindow, public INoneHidden {
    using TestWindow::TestWindow;
};
class PopUpWindow : public TestWindow, public IPopUp {
    using TestWindow::TestWindow;
};
class NoneHiddenPopUpWindow : public TestWindow, public IPopUp, public INoneHidden {
    using TestWindow::TestWindow;
};

// Windows of the layer: F/G full, N never-hidden full, P/Q pop-ups, T/U/V never-hidden pop-ups, and the
// example's GameHud (full), Setting (full), Technologies and BuyTechnology (never-hidden pop-ups).
class Layer {
  public:
    // Fills list_ before the controller is built with it, and initialises the controller before
    // any step can run. The recorders subscribe to the same Local id that Run fires on.
    Layer() {
        Add<FullWindow>("F");
        Add<FullWindow>("G");
        Add<NoneHiddenFullWindow>("N");
        Add<PopUpWindow>("P");
        Add<PopUpWindow>("Q");
        Add<NoneHiddenPopUpWindow>("T");
        Add<NoneHiddenPopUpWindow>("U");
        Add<NoneHiddenPopUpWindow>("V");
        Add<FullWindow>("GameHud");
        Add<FullWindow>("Setting");
        Add<NoneHiddenPopUpWindow>("Technologies");
        Add<NoneHiddenPopUpWindow>("BuyTechnology");
        // Must precede Signals(), whose result is dereferenced for the controller and used by each
        // recorder.
        container_.InstallSignalBus();
        BindUiSignals(container_, EWindowLayer::Local);
        bus_ = container_.Signals();
        controller_ = std::make_unique<WindowsController>(container_, *bus_, list_, state_, EWindowLayer::Local);
        controller_->Initialize();
        Record<SignalShowWindow>("Show");
        Record<SignalActiveWindow>("Active");
        Record<SignalFocusWindow>("Focus");
        Record<SignalCloseWindow>("Close");
    }

    // "+X" opens X by name, "-" goes back, "root" opens the root window.
    void Run(const std::string& step) {
        // Steps are compared whole first; anything else loses its first character and is opened by
        // name, so "+GameHud" opens "GameHud".
        if (step == "-")
            BackWindow(*bus_, EWindowLayer::Local);
        else if (step == "root")
            bus_->FireId(EWindowLayer::Local, SignalOpenRootWindow{});
        else
            OpenWindow(*bus_, step.substr(1), EWindowLayer::Local);
    }
    // Every window's state: "X" visible and focused, "x" visible without focus; hidden windows are left out.
    std::string States() const {
        std::string out;
        // The map iterates in name order, not stack order: with F, P and Q opened in turn the
        // result is "(F) Q ", and P is absent because it is hidden. Each entry ends with a space,
        // which the expected strings must include.
        for (const auto& [name, window] : windows_) {
            // A window focused while hidden gets a "!" entry. No expected string contains one, so
            // that state fails whichever test compares it.
            if (window->Focused() && !window->Shown()) out += "!" + name + " ";
            // A visible window without focus is written in parentheses.
            if (window->Shown()) out += (window->Focused() ? name : "(" + name + ")") + " ";
        }
        return out;
    }
    std::vector<std::string> notes;
    WindowState state_;
    std::unique_ptr<WindowsController> controller_;
    engine::di::SignalBus* bus_ = nullptr;

  private:
    // Names must be unique: a repeated name would replace and destroy the earlier window while
    // list_ kept its pointer.
    template <typename W>
    void Add(const std::string& name) {
        auto window = std::make_unique<W>(name);
        window->Construct(container_);
        // Takes the raw pointer before the move below empties the unique_ptr; windows_ owns the
        // object and list_ only refers to it.
        list_.push_back(window.get());
        windows_[name] = std::move(window);
    }
    // Turns each signal of type S into a note such as "Show G". The lambda holds its own copy of
    // kind, since the caller's temporary string is gone by the time a signal arrives.
    template <typename S>
    void Record(const std::string& kind) {
        disposables_.Add(bus_->SubscribeId<S>(EWindowLayer::Local, [this, kind](const S& signal) {
            notes.push_back(kind + " " + signal.Window->Name());
        }));
    }

    engine::di::Container container_;
    std::map<std::string, std::unique_ptr<TestWindow>> windows_;
    std::vector<IWindow*> list_;
    // Declared last, so it is destroyed first, while the container and the windows still exist.
    engine::rx::CompositeDisposable disposables_;
};

struct SequenceCase {
    const char* title;
    std::vector<std::string> setup;    // steps before the checked ones
    std::vector<std::string> steps;    // the checked steps
    // Compared as a whole vector, so a missing, extra or reordered notification fails the case.
    std::vector<std::string> notes;    // notifications of the checked steps, in order
    std::string states;                // every window's state afterwards
    // Keeps the last name when the stack empties: opening P and going back expects "P" at depth 0,
    // while a layer where nothing was opened expects an empty name.
    std::string current;               // CurrentWindowName afterwards
    // Counts openings, not distinct windows: opening F twice gives 2.
    std::size_t depth;                 // windows left on the stack
};

class WindowSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(WindowSequenceTest, NotificationsAndStates) {
    const SequenceCase& c = GetParam();
    Layer layer;
    for (const std::string& step : c.setup)
        layer.Run(step);
    // Drops the notes of the setup steps, leaving only those of the checked ones.
    layer.notes.clear();
    for (const std::string& step : c.steps)
        layer.Run(step);
    EXPECT_EQ(layer.notes, c.notes);
    EXPECT_EQ(layer.States(), c.states);
    EXPECT_EQ(layer.state_.CurrentWindowName(), c.current);
    EXPECT_EQ(layer.controller_->Windows().size(), c.depth);
}

// A full window hides more when pop-ups lie beneath it. G directly over N leaves "G (N) ", but G
// over N, T, P, U leaves only "G ". Going back there restores N, T and U, while P stays hidden
// under U because it lacks INoneHidden. OpenRoot unwinds one window at a time: from F, P, G it
// closes G, activates P, closes P, then activates F.
const SequenceCase kSequences[] = {
    {"FullOverFull", {"+F"}, {"+G"}, {"Show G", "Active G", "Focus G"}, "G ", "G", 2},
    {"FullOverFullThenBack", {"+F", "+G"}, {"-"}, {"Close G", "Active F", "Focus F"}, "F ", "F", 1},
    {"FullOverNeverHiddenFull", {"+N"}, {"+G"}, {"Show G", "Active G", "Focus G"}, "G (N) ", "G", 2},
    {"FullOverNeverHiddenFullThenBack", {"+N", "+G"}, {"-"}, {"Close G", "Active N", "Focus N"}, "N ", "N", 1},
    {"PopUpOnEmptyStack", {}, {"+P"}, {"Show P", "Active P", "Focus P"}, "P ", "P", 1},
    {"PopUpOnEmptyStackThenBack", {"+P"}, {"-"}, {"Close P"}, "", "P", 0},
    {"PopUpOverPopUp", {"+F", "+P"}, {"+Q"}, {"Show Q", "Active Q", "Focus Q"}, "(F) Q ", "Q", 3},
    {"PopUpOverPopUpThenBack", {"+F", "+P", "+Q"}, {"-"}, {"Close Q", "Active P", "Focus P"}, "(F) P ", "P", 2},
    {"PopUpOverNeverHiddenPopUp", {"+F", "+T"}, {"+Q"}, {"Show Q", "Active Q", "Focus Q"}, "(F) Q (T) ", "Q", 3},
    {"FullOverPopUps",
     {"+N", "+T", "+P", "+U"},
     {"+G"},
     {"Show G", "Active G", "Focus G"},
     "G ",
     "G",
     5},
    {"FullOverPopUpsThenBack",
     {"+N", "+T", "+P", "+U", "+G"},
     {"-"},
     {"Close G", "Active U", "Focus U"},
     "(N) (T) U ",
     "U",
     4},
    {"LonePopUpCoveredThenBack", {"+P", "+F"}, {"-"}, {"Close F", "Active P", "Focus P"}, "P ", "P", 1},
    {"SameFullTwice", {"+F"}, {"+F"}, {"Show F", "Active F", "Focus F"}, "F ", "F", 2},
    {"SameFullTwiceThenBack", {"+F", "+F"}, {"-"}, {"Close F", "Active F", "Focus F"}, "F ", "F", 1},
    {"ExampleHudAndSetting",
     {"+GameHud"},
     {"+Setting", "-"},
     {"Show Setting", "Active Setting", "Focus Setting", "Close Setting", "Active GameHud", "Focus GameHud"},
     "GameHud ",
     "GameHud",
     1},
    {"ExampleTechnologies",
     {"+GameHud"},
     {"+Technologies", "+BuyTechnology"},
     {"Show Technologies", "Active Technologies", "Focus Technologies", "Show BuyTechnology",
      "Active BuyTechnology", "Focus BuyTechnology"},
     "BuyTechnology (GameHud) (Technologies) ",
     "BuyTechnology",
     3},
    {"ExampleTechnologiesBackTwice",
     {"+GameHud", "+Technologies", "+BuyTechnology"},
     {"-", "-"},
     {"Close BuyTechnology", "Active Technologies", "Focus Technologies", "Close Technologies", "Active GameHud",
      "Focus GameHud"},
     "GameHud ",
     "GameHud",
     1},
    {"BackOnEmptyStack", {}, {"-"}, {}, "", "", 0},
    {"OpenRoot",
     {"+F", "+P", "+G"},
     {"root"},
     {"Close G", "Active P", "Focus P", "Close P", "Active F", "Focus F"},
     "F ",
     "F",
     1},
};

// The title becomes part of the test name, so it must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Sequences, WindowSequenceTest, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(WindowsControllerTest, UnknownNameIsLoggedAndChangesNothing) {
    Layer layer;
    layer.Run("+F");
    layer.notes.clear();
    std::vector<std::string> errors;
    {
        // The sink is local to this block, so it goes out of scope before the checks. The line
        // arrives as a string_view and is copied into errors.
        auto sink = engine::app::Log::AddSink([&errors](engine::app::LogLevel level, std::string_view line) {
            if (level == engine::app::LogLevel::Error) errors.emplace_back(line);
        });
        layer.Run("+Nowhere");
    }
    EXPECT_EQ(errors, std::vector<std::string>{"[WindowsController] No window named \"Nowhere\": nothing opened"});
    EXPECT_TRUE(layer.notes.empty());
    EXPECT_EQ(layer.States(), "F ");
    EXPECT_EQ(layer.state_.CurrentWindowName(), "F");
    EXPECT_EQ(layer.controller_->Windows().size(), 1u);
}

// The recorders stay subscribed after Dispose, so empty notes mean that the controller sent
// nothing.
TEST(WindowsControllerTest, DisposeStopsHearingRequests) {
    Layer layer;
    layer.controller_->Dispose();
    layer.Run("+F");
    EXPECT_TRUE(layer.notes.empty());
    EXPECT_EQ(layer.States(), "");
}

// Checks the final state only; the notifications sent during Reset are not compared.
TEST(WindowsControllerTest, ResetClosesEverything) {
    Layer layer;
    layer.Run("+F");
    layer.Run("+P");
    layer.controller_->Reset();
    EXPECT_EQ(layer.States(), "");
    EXPECT_TRUE(layer.controller_->Windows().empty());
}

TEST(UiControllerTest, UnchangedStateCallsNoHook) {
    FakeView view;
    FakeController controller(view);
    // Active, without focus, at order 2. Focus does not change from its initial value, so the view
    // is shown yet the focus hook is not called.
    controller.SetState(UiControllerState(true, false, 2));
    controller.ProcessStateOrder();
    controller.ProcessState();
    EXPECT_TRUE(view.shown);
    EXPECT_EQ(view.order, 2);
    EXPECT_EQ(controller.focusCalls, 0);
    // Clears the flag behind the controller's back; another Show call would set it to true again
    // and be noticed.
    view.shown = false;  // a second equal state must not show again
    controller.SetState(UiControllerState(true, false, 2));
    controller.ProcessState();
    EXPECT_FALSE(view.shown);
    // One Back for each of the two SetState calls, after which the controller must be inactive.
    controller.Back();
    controller.Back();
    controller.ProcessState();
    EXPECT_FALSE(controller.IsActive());
}

}  // namespace
}  // namespace terrarch::ui::framework
