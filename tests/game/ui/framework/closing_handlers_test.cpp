// Closing handlers: the close and background buttons of a window, and the back key on the HUD.
#include "game/ui/framework/closing_handlers.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/framework/windows_controller.hpp"

namespace terrarch::ui::framework {
namespace {

/// A window view with a close button and a background button as children.
struct ClosableView final : core::UiView, IClosableView, IBackgroundClosableView {
    // Returns a reference through a pointer that starts as null, so the fixture has to create both
    // buttons before a handler or controller asks for them.
    engine::ui::Button& CloseButton() override { return *close; }
    engine::ui::Button& BackgroundCloseButton() override { return *background; }
    engine::ui::Button* close = nullptr;
    engine::ui::Button* background = nullptr;
};

// There is no windows controller here. A counter takes the place of the window stack, so a press
// sends its back request but leaves the view shown until the test hides it. That is what lets one
// showing receive several clicks.
class ClosingButtonsTest : public ::testing::Test {
  protected:
    // The order matters: the layers' signals are bound before the subscription and the handlers
    // use the bus, and both buttons exist before Initialize receives the view that hands them out.
    void SetUp() override {
        container.InstallSignalBus();
        BindUiSignals(container, EWindowLayer::Project);
        BindUiSignals(container, EWindowLayer::Local);
        bus = container.Signals();
        view.close = &Button("Close");
        view.background = &Button("Background");
        view.Hide();  // bound views start hidden
        // Counts the requests of the Project layer, the layer both handlers are initialized with
        // below. The handle sits in a member so that the subscription lasts for the whole test.
        backs = bus->SubscribeId<SignalBackWindow>(EWindowLayer::Project, [this] { ++backRequests; });
        closable = std::make_unique<ClosableHandler>(*bus);
        backgroundClosable = std::make_unique<BackgroundClosableHandler>(*bus);
        closable->Initialize(view, EWindowLayer::Project);
        backgroundClosable->Initialize(view, EWindowLayer::Project);
    }
    // Makes the button a child of the window object, so it sits under the view that is shown and
    // hidden. The scene owns it; the view keeps a plain pointer.
    engine::ui::Button& Button(const char* name) {
        auto& o = engine::ui::CreateUiObject(scene, name, &windowObject.GetTransform());
        return o.AddComponent<engine::ui::Button>();
    }

    engine::scene::Scene scene;
    // Members are initialized in declaration order: the scene has to exist before this object, and
    // this object before the view added to it.
    engine::scene::GameObject& windowObject = engine::ui::CreateUiObject(scene, "Window");
    ClosableView& view = windowObject.AddComponent<ClosableView>();
    // Declared before the handlers, so it is destroyed after them. They hold a reference to the
    // bus that comes from this container.
    engine::di::Container container;
    engine::di::SignalBus* bus = nullptr;
    std::unique_ptr<ClosableHandler> closable;
    std::unique_ptr<BackgroundClosableHandler> backgroundClosable;
    engine::rx::Disposable backs;
    int backRequests = 0;
};

// The count runs 1 after two background presses, 3 after two close presses, 4 after two background
// presses in the second showing, and 5 after the last close press. With no stack to hide the view,
// a background button without the one-click limit would have given 2 at the first check.
TEST_F(ClosingButtonsTest, TheBackgroundTakesTheFirstClickOfEachShowingTheCloseButtonEveryClick) {
    view.Show();
    view.background->Press();
    view.background->Press();
    EXPECT_EQ(backRequests, 1);
    view.close->Press();
    view.close->Press();
    EXPECT_EQ(backRequests, 3);
    // Hiding and showing again is what arms the background button for one more click.
    view.Hide();
    view.Show();  // the second showing
    view.background->Press();
    view.background->Press();
    EXPECT_EQ(backRequests, 4);
    view.close->Press();
    EXPECT_EQ(backRequests, 5);
}

TEST_F(ClosingButtonsTest, NothingIsHeardWhileHiddenNorOnAnotherLayer) {
    int localBacks = 0;
    // A second counter on the other layer. It has to stay at 0 while a Project press raises the
    // first one, which shows that a request carries its layer's id.
    auto local = bus->SubscribeId<SignalBackWindow>(EWindowLayer::Local, [&] { ++localBacks; });
    // The fixture left the view hidden, so these presses come before its first showing.
    view.background->Press();
    view.close->Press();
    EXPECT_EQ(backRequests, 0);
    view.Show();
    view.close->Press();
    EXPECT_EQ(backRequests, 1);
    EXPECT_EQ(localBacks, 0);
    // Hiding has to silence the close button again after a showing in which it worked; the count
    // stays at 1.
    view.Hide();
    view.close->Press();
    EXPECT_EQ(backRequests, 1);
}

/// The buttons' view as a pop-up over a full window of the layer: a click closes the pop-up for real,
/// which disables the button from inside its own click.
TEST_F(ClosingButtonsTest, AClickClosesThePopUpAndTheNextShowingListensAgain) {
    // Adds nothing to the base beyond its constructor. It lets a real windows controller show and
    // hide the view that the button handlers listen to.
    struct PanelController final : UiController<ClosableView> {
        using UiController<ClosableView>::UiController;
    };
    // A full window's view can be a plain struct: UiController takes the view type as a template
    // parameter, and this one has no base class.
    struct BaseView {
        void Show() {}
        void Hide() {}
        void SetOrder(int) {}
        std::vector<core::IUiElement*> GetUiElements() { return {}; }
    };
    struct BaseController final : UiController<BaseView> {
        using UiController<BaseView>::UiController;
    };
    // Keeps a reference to its controller, so the controller has to outlive the window.
    // AddControllers hands that controller to WindowBase.
    struct Window : WindowBase {
        Window(std::string name, IUiController& controller) : name(std::move(name)), controller(controller) {}
        std::string Name() const override { return name; }
        void AddControllers() override { AddController(controller); }
        std::string name;
        IUiController& controller;
    };
    // Adding IPopUp is the sole difference from Window. It lets the panel open over Base while
    // Base keeps its place in the stack.
    struct PopUp final : Window, IPopUp {
        using Window::Window;
    };
    // The locals run from views to controllers to windows to the layer. They are destroyed in
    // reverse, so whatever refers to another object goes before that object.
    BaseView baseView;
    BaseController baseController(baseView);
    PanelController panelController(view);
    Window base("Base", baseController);
    PopUp panel("Panel", panelController);
    base.Construct(container);
    panel.Construct(container);
    WindowState state;
    WindowsController windows(container, *bus, {&base, &panel}, state, EWindowLayer::Project);
    windows.Initialize();
    // Base goes in first, so a stack of size 1 after the pop-up closes means that Base is what
    // remains.
    OpenWindow(*bus, "Base", EWindowLayer::Project);
    // The second pass matters most: the first click disabled the button while that click was still
    // being handled, and the next showing has to listen again in spite of it.
    for (int showing = 0; showing < 2; ++showing) {
        OpenWindow(*bus, "Panel", EWindowLayer::Project);
        ASSERT_TRUE(view.IsShow());
        view.background->Press();
        EXPECT_FALSE(view.IsShow());
        EXPECT_EQ(windows.Windows().size(), 1u);
        view.background->Press();  // hidden: nothing
        EXPECT_EQ(windows.Windows().size(), 1u);
    }
    // A third showing, closed by the other button. The total of 3 is two background clicks and one
    // close click; the two presses on the hidden pop-up added nothing.
    OpenWindow(*bus, "Panel", EWindowLayer::Project);
    view.close->Press();
    EXPECT_FALSE(view.IsShow());
    EXPECT_EQ(state.CurrentWindowName(), "Base");
    EXPECT_EQ(backRequests, 3);
    windows.Dispose();
}

/// Records what the view is asked, like the window stack tests' views.
struct RecordingView {
    // Holds the latest of Show and Hide, so a test can tell a window that is still visible under a
    // pop-up from one that was hidden.
    bool shown = false;
    void Show() { shown = true; }
    void Hide() { shown = false; }
    void SetOrder(int) {}
    std::vector<core::IUiElement*> GetUiElements() { return {}; }
};

/// The HUD's setting-button controller: the back key asks to quit only while the HUD has the focus.
class HudController final : public UiController<RecordingView> {
  public:
    // Stores a reference to the handler, so the fixtures create the handler before this controller
    // and declare it first.
    HudController(RecordingView& view, IBackButtonHandler& backButton)
        : UiController<RecordingView>(view), backButton_(backButton) {}

  protected:
    // Forwards both changes of focus. When the confirmation opens over the HUD, the HUD stays
    // visible but loses the focus, and OnUnfocus stops the back key from asking a second time.
    void OnHasFocus(bool inFocus) override {
        if (inFocus)
            backButton_.OnFocus();
        else
            backButton_.OnUnfocus();
    }

  private:
    IBackButtonHandler& backButton_;
};

// Wraps a single controller that it does not own. It serves as the HUD window, and the pop-up
// below derives from it.
class ClosingOneControllerWindow : public WindowBase {
  public:
    ClosingOneControllerWindow(std::string name, IUiController& controller)
        : name_(std::move(name)), controller_(controller) {}
    std::string Name() const override { return name_; }

  protected:
    void AddControllers() override { AddController(controller_); }

  private:
    std::string name_;
    IUiController& controller_;
};
class ClosingConfirmationWindow final : public ClosingOneControllerWindow, public IPopUp {
    using ClosingOneControllerWindow::ClosingOneControllerWindow;
};

/// A game layer with the HUD and the confirmation pop-up, which opens on the confirmation request.
class BackButtonTest : public ::testing::Test {
  protected:
    // The handler comes before the HUD controller that refers to it, and the windows are
    // constructed before the layer receives them. The HUD opens last, when everything that reacts
    // to its focus is in place.
    void SetUp() override {
        container.InstallSignalBus();
        BindUiSignals(container, EWindowLayer::Local);
        container.DeclareSignal<core::SignalOpenConfirmationWindow>();
        bus = container.Signals();
        handler = std::make_unique<BackButtonHandler>(*bus);
        hudController = std::make_unique<HudController>(hudView, *handler);
        confirmationController = std::make_unique<HudlessController>(confirmationView);
        hud = std::make_unique<ClosingOneControllerWindow>("GameHud", *hudController);
        confirmation = std::make_unique<ClosingConfirmationWindow>("Confirmation", *confirmationController);
        hud->Construct(container);
        confirmation->Construct(container);
        // The vector type is spelled out because make_unique forwards its arguments and cannot
        // deduce a type from a bare braced list.
        windows = std::make_unique<WindowsController>(container, *bus,
                                                      std::vector<IWindow*>{hud.get(), confirmation.get()},
                                                      state, EWindowLayer::Local);
        windows->Initialize();
        // Plays the part of the confirmation's controller: it keeps a copy of the request for the
        // test to inspect and opens the pop-up by name, which takes the focus from the HUD.
        requests = bus->Subscribe<core::SignalOpenConfirmationWindow>(
            [this](const core::SignalOpenConfirmationWindow& s) {
                received.push_back(s);
                OpenWindow(*bus, "Confirmation", EWindowLayer::Local);
            });
        // The key goes down from inside the frame, at its beginning, so the rest of that frame
        // sees it as pressed. Clearing the flag makes one PressEscape send one key-down.
        keys = loop.On(engine::app::Phase::BeginFrame, [this] {
            if (pressEscape) input.KeyDown(engine::input::KeyCode::Escape);
            pressEscape = false;
        });
        // The HUD gets the focus here, and one frame passes without a key before the test body
        // starts.
        OpenWindow(*bus, "GameHud", EWindowLayer::Local);
        loop.RunFrame();
    }
    // Nothing is sent to the input directly: the flag is picked up by the BeginFrame callback of
    // the frame run here.
    void PressEscape() {
        pressEscape = true;
        loop.RunFrame();
    }

    // Does not override OnHasFocus, so the confirmation's focus has no effect on the back key
    // handler.
    class HudlessController final : public UiController<RecordingView> {
        using UiController<RecordingView>::UiController;
    };

    // Declared first because the input takes its address; it is also destroyed after everything
    // that uses it.
    engine::app::FrameLoop loop;
    engine::input::Input input{200, 100, &loop};
    engine::di::Container container;
    engine::di::SignalBus* bus = nullptr;
    std::unique_ptr<BackButtonHandler> handler;
    RecordingView hudView, confirmationView;
    std::unique_ptr<HudController> hudController;
    std::unique_ptr<HudlessController> confirmationController;
    std::unique_ptr<ClosingOneControllerWindow> hud, confirmation;
    WindowState state;
    std::unique_ptr<WindowsController> windows;
    std::vector<core::SignalOpenConfirmationWindow> received;
    engine::rx::Disposable requests;
    engine::app::Connection keys;
    bool pressEscape = false;
};

// The first press sends one request and moves the focus to the confirmation. The second finds the
// HUD without focus, so the count stays at 1 and the loop is not asked to quit. A frame without a
// key comes first, to show that focus alone sends no request.
TEST_F(BackButtonTest, EscapeOnTheFocusedHudAsksToQuitOnceAndNotWhileTheConfirmationHasTheFocus) {
    loop.RunFrame();
    EXPECT_TRUE(received.empty());
    PressEscape();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Title, "#text.exit#");
    EXPECT_EQ(received[0].Message, "#message.exit.confirmation#");
    // The request carries no cancel action, so cancelling has nothing to run beyond closing the
    // pop-up.
    EXPECT_FALSE(received[0].CanceledAction);
    EXPECT_EQ(state.CurrentWindowName(), "Confirmation");
    EXPECT_TRUE(hudView.shown);
    EXPECT_FALSE(hudController->InFocus());
    PressEscape();
    EXPECT_EQ(received.size(), 1u);
    EXPECT_FALSE(loop.QuitRequested());
}

// Takes both ways out of the request. Going back returns the focus to the HUD and quits nothing;
// running the confirm action makes the loop report a quit request.
TEST_F(BackButtonTest, CancellingOnlyClosesTheConfirmationAndConfirmingQuits) {
    PressEscape();
    ASSERT_EQ(received.size(), 1u);
    BackWindow(*bus, EWindowLayer::Local);  // the confirmation's cancel
    EXPECT_FALSE(confirmationView.shown);
    EXPECT_TRUE(hudController->InFocus());
    EXPECT_FALSE(loop.QuitRequested());
    PressEscape();  // the HUD listens again
    ASSERT_EQ(received.size(), 2u);
    // This fixture's confirmation has no buttons, so the test calls the stored action itself.
    received[1].ConfirmedAction();
    EXPECT_TRUE(loop.QuitRequested());
}

// The HUD is still the top window here. Taking the focus from the handler alone is enough to
// silence the key.
TEST_F(BackButtonTest, AnUnfocusedHandlerIgnoresEscape) {
    handler->OnUnfocus();
    PressEscape();
    EXPECT_TRUE(received.empty());
}


/// The game layer with the HUD (whose focus the back key follows), the real confirmation pop-up, a
/// closable pop-up and the waiting pop-up, and the desktop's Escape on the focused window.
class EscapeTest : public ::testing::Test {
  protected:
    // Views get their buttons first, then controllers, windows and the layer are built over them.
    // The Escape handler follows once the HUD is open, because it works on a finished windows
    // controller.
    void SetUp() override {
        container.InstallSignalBus();
        BindUiSignals(container, EWindowLayer::Local);
        container.DeclareSignal<core::SignalOpenConfirmationWindow>();
        bus = container.Signals();
        confirmationView.okButton = &Button("Ok", confirmationView);
        confirmationView.cancelButton = &Button("Cancel", confirmationView);
        confirmationView.backgroundCloseButton = &Button("Background", confirmationView);
        closableView.close = &Button("Close", closableView);
        closableView.background = &Button("Background", closableView);
        // The casts give the braced list one element type; pointers to different view classes
        // would not let the loop deduce one. The waiting view receives no buttons at all, which
        // its test relies on.
        for (core::UiView* v : {static_cast<core::UiView*>(&confirmationView), static_cast<core::UiView*>(&closableView),
                                static_cast<core::UiView*>(&waitingView)})
            v->Hide();
        back = std::make_unique<BackButtonHandler>(*bus);
        hudController = std::make_unique<HudController>(hudView, *back);
        // the confirmation as the game binds it: its controller opens its window by type
        container.Bind<ConfirmationView>().FromInstance(confirmationView);
        // One shared instance: the controller initialized below has to be the one that the
        // confirmation window works with.
        container.Bind<ConfirmationController>().To<ConfirmationController>().AsSingle();
        container.Bind<IWindow, ConfirmationWindow>().To<ConfirmationWindow>().AsSingle();
        // From here on a confirmation request opens the real pop-up, so no subscriber in this
        // fixture opens it by name.
        container.Resolve<ConfirmationController>().Initialize();
        // A bare controller with no closing handlers. A press on this view's buttons is recorded
        // but does not close the window.
        closableController = std::make_unique<ViewController<ClosableView>>(closableView);
        waitingController = std::make_unique<ViewController<WaitingView>>(waitingView);
        hud = std::make_unique<ClosingOneControllerWindow>("GameHud", *hudController);
        closable = std::make_unique<ClosingConfirmationWindow>("Closable", *closableController);
        waiting = std::make_unique<ClosingConfirmationWindow>("Waiting", *waitingController);
        // The confirmation window is missing from this list because it comes out of the container.
        for (WindowBase* w : {static_cast<WindowBase*>(hud.get()), static_cast<WindowBase*>(closable.get()),
                              static_cast<WindowBase*>(waiting.get())})
            w->Construct(container);
        windows = std::make_unique<WindowsController>(
            container, *bus,
            std::vector<IWindow*>{hud.get(), &container.Resolve<ConfirmationWindow>(), closable.get(), waiting.get()},
            state, EWindowLayer::Local);
        windows->Initialize();
        OpenWindow(*bus, "GameHud", EWindowLayer::Local);
        escape = std::make_unique<EscapeKeyHandler>(*windows);
        escape->Initialize();
        // The journal holds what a press of Escape caused, in order: a click on one of the two
        // buttons, or a request to quit. An empty journal therefore rules out all three.
        clicks.Add(closableView.close->OnClickAsObservable().Subscribe([this](engine::rx::Unit) { pressed.push_back("close"); }));
        clicks.Add(closableView.background->OnClickAsObservable().Subscribe(
            [this](engine::rx::Unit) { pressed.push_back("background"); }));
        clicks.Add(bus->Subscribe<core::SignalOpenConfirmationWindow>(
            [this](const core::SignalOpenConfirmationWindow&) { pressed.push_back("asks"); }));
        loop.RunFrame();
    }
    // The Escape handler goes first because it refers to the windows controller.
    void TearDown() override {
        escape->Dispose();
        windows->Dispose();
    }
    // Takes a parent of any type that has GetTransform, so one helper serves both kinds of view.
    template <typename TView>
    engine::ui::Button& Button(const char* name, TView& parent) {
        auto& o = engine::ui::CreateUiObject(scene, name, &parent.GetTransform());
        // The object's type depends on TView here, so the template keyword is needed for the call
        // to parse.
        return o.template AddComponent<engine::ui::Button>();
    }
    /// Escape goes down at the start of a frame, as the window's pump reports it, and up after it.
    void PressEscape() {
        // Without the release after the frame, Escape would still be held when the next press
        // arrives, and that press would not be a fresh one.
        pressEscape = true;
        loop.RunFrame();
        input.KeyUp(engine::input::KeyCode::Escape);
    }
    // The front of the list is the window on top. An empty stack gives an empty string instead of
    // reading a front that does not exist.
    std::string Top() const { return windows->Windows().empty() ? "" : windows->Windows().front()->Name(); }

    // Only makes the base constructor usable for a given view; focus changes have no effect.
    template <typename TView>
    class ViewController final : public UiController<TView> {
        using UiController<TView>::UiController;
    };

    engine::app::FrameLoop loop;
    engine::scene::Scene scene{"Game", &loop};
    engine::input::Input input{200, 100, &loop};
    engine::di::Container container;
    engine::di::SignalBus* bus = nullptr;
    RecordingView hudView;
    // The views are built by the member initializers, so the scene above has to be declared before
    // them.
    ConfirmationView& confirmationView = engine::ui::CreateUiObject(scene, "Confirmation").AddComponent<ConfirmationView>();
    ClosableView& closableView = engine::ui::CreateUiObject(scene, "Closable").AddComponent<ClosableView>();
    WaitingView& waitingView = engine::ui::CreateUiObject(scene, "Waiting").AddComponent<WaitingView>();
    std::unique_ptr<BackButtonHandler> back;
    std::unique_ptr<HudController> hudController;
    std::unique_ptr<ViewController<ClosableView>> closableController;
    std::unique_ptr<ViewController<WaitingView>> waitingController;
    std::unique_ptr<ClosingOneControllerWindow> hud, closable, waiting;
    WindowState state;
    std::unique_ptr<WindowsController> windows;
    std::unique_ptr<EscapeKeyHandler> escape;
    std::vector<std::string> pressed;
    engine::rx::CompositeDisposable clicks;
    bool pressEscape = false;
    // Declared last, after the input and the flag that its callback uses.
    engine::app::Connection keys = loop.On(engine::app::Phase::BeginFrame, [this] {
        if (pressEscape) input.KeyDown(engine::input::KeyCode::Escape);
        pressEscape = false;
    });
};

// Three presses: the first asks, the second cancels, the third asks again. The journal is read
// after the second, where a single entry proves that the HUD did not react to the very key press
// that gave it back the focus. The third press shows that it does listen to the next one.
TEST_F(EscapeTest, OnTheHudItAsksToQuitAndASecondEscapeCancelsOnceWithoutAskingAgain) {
    PressEscape();
    EXPECT_EQ(Top(), "Confirmation");
    PressEscape();  // the confirmation takes it as its cancel; the HUD, focused again, hears nothing of it
    EXPECT_EQ(Top(), "GameHud");
    EXPECT_EQ(pressed, std::vector<std::string>{"asks"});
    EXPECT_FALSE(loop.QuitRequested());
    PressEscape();
    EXPECT_EQ(Top(), "Confirmation");
}

// The window stays open throughout, so the target moves with the buttons' state: close while it is
// interactable, then the background, then nothing. The third press leaves the journal at two
// entries.
TEST_F(EscapeTest, ItPressesTheCloseButtonElseTheBackgroundAndOnlyWhenInteractable) {
    OpenWindow(*bus, "Closable", EWindowLayer::Local);
    PressEscape();
    closableView.close->SetInteractable(false);
    PressEscape();
    closableView.background->SetInteractable(false);
    // With both buttons switched off there is no target, and the press that follows has to cope
    // with null.
    EXPECT_EQ(escape->Target(), nullptr);
    PressEscape();
    EXPECT_EQ(pressed, (std::vector<std::string>{"close", "background"}));
    EXPECT_EQ(Top(), "Closable");  // nobody closes it here: the buttons' own handlers would
}

// The top window has no button to press, yet the key is not passed down to the window below it.
// The empty journal covers the quit request as well as the clicks.
TEST_F(EscapeTest, TheWaitingWindowIgnoresIt) {
    OpenWindow(*bus, "Waiting", EWindowLayer::Local);
    PressEscape();
    EXPECT_EQ(Top(), "Waiting");
    EXPECT_TRUE(pressed.empty());  // nor does the HUD beneath ask to quit
}

}  // namespace
}  // namespace terrarch::ui::framework
