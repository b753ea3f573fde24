// Generic windows on real layers: the confirmation closes before its action, the rate-us window's events,
// and an error pop-up over the loading window.
#include "game/ui/framework/generic_windows.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/di/container.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/rx/subject.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/platform/analytics.hpp"
#include "game/platform/app_review.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/framework/windows_controller.hpp"

namespace terrarch::ui::framework {
namespace {

// Turns analytics events into journal lines. The journal is a reference shared with the review
// fake and the tests' own callbacks, so entries from different sources keep their relative order.
class RecordingAnalytics final : public platform::IAnalyticWrapper {
  public:
    std::vector<std::string>& journal;
    explicit RecordingAnalytics(std::vector<std::string>& j) : journal(j) {}
    void Event(const std::string& key) override { journal.push_back(key); }
    // Keeps the key and the first parameter's name, and drops its value: key "rateus" with a first
    // parameter "click" becomes "rateus/click". An empty list gives the key with a trailing slash.
    void Event(const std::string& key, const platform::AnalyticsParameters& p) override {
        journal.push_back(key + "/" + (p.empty() ? "" : p.front().first));
    }
};

// Records the completion of a review and stays silent otherwise. The journal reference has to
// outlive it.
class FakeReview final : public platform::IAppReviewService {
  public:
    std::vector<std::string>& journal;
    explicit FakeReview(std::vector<std::string>& j) : journal(j) {}
    bool NeedAppReview() const override { return false; }
    // An observable that neither emits nor completes, so nothing in a test can go on because a
    // review request was answered.
    engine::rx::Observable<platform::ERequestReviewStatus> RequestReview() override {
        return engine::rx::Never<platform::ERequestReviewStatus>();
    }
    engine::rx::Observable<platform::ELaunchReviewStatus> LaunchReview() override {
        return engine::rx::Never<platform::ELaunchReviewStatus>();
    }
    void ReviewComplete() override { journal.push_back("review complete"); }
};

/// A full window of the layer under the pop-ups, standing for whatever the layer shows.
struct PlainView {
    // Tells whether the full window is still visible while a pop-up is over it, which is a
    // separate question from who has the focus.
    bool shown = false;
    void Show() { shown = true; }
    void Hide() { shown = false; }
    void SetOrder(int) {}
    std::vector<core::IUiElement*> GetUiElements() { return {}; }
};
struct PlainController final : UiController<PlainView> {
    using UiController<PlainView>::UiController;
};
struct PlainWindow final : WindowBase {
    // Keeps a reference to a controller that it does not own; the fixture shares one controller
    // among the plain windows it creates.
    explicit PlainWindow(IUiController& c) : controller(c) {}
    std::string Name() const override { return "Plain"; }
    void AddControllers() override { AddController(controller); }
    IUiController& controller;
};

// Provides what a window needs to run on a real layer: signals, a scene and a windows controller
// with a plain window at its root. Derived fixtures add the view, controller and window under
// test, then call Layer.
class GenericWindowsTest : public ::testing::Test {
  protected:
    // in the constructor: the derived fixtures' members need the bus
    GenericWindowsTest() {
        container.InstallSignalBus();
        BindUiSignals(container, EWindowLayer::Project);
        BindUiSignals(container, EWindowLayer::Local);
        bus = container.Signals();
        // The four window requests are declared here, before a derived fixture's controller can
        // subscribe to one or a test can fire it.
        bus->DeclareSignal<core::SignalOpenErrorWindow>();
        bus->DeclareSignal<core::SignalOpenRateUsWindow>();
        bus->DeclareSignal<core::SignalOpenConfirmationWindow>();
        bus->DeclareSignal<core::SignalOpenWaitingWindow>();
    }
    // Returns the view already hidden, so showing it is left to its window. The scene owns it and
    // the reference is valid as long as the scene lives.
    template <typename TView>
    TView& View(const char* name) {
        auto& o = engine::ui::CreateUiObject(scene, name);
        TView& v = o.AddComponent<TView>();
        v.Hide();
        return v;
    }
    // The child is attached to the view's own transform. The caller has to store the pointer in
    // the view before initializing the controller that uses it.
    engine::ui::Button* Button(core::UiView& view, const char* name) {
        return &engine::ui::CreateUiObject(scene, name, &view.GetTransform()).AddComponent<engine::ui::Button>();
    }
    engine::ui::Text* Text(core::UiView& view, const char* name) {
        return &engine::ui::CreateUiObject(scene, name, &view.GetTransform()).AddComponent<engine::ui::Text>();
    }
    /// The windows controller of `layer` over `windows`, the plain window open at its root.
    WindowsController& Layer(EWindowLayer layer, std::vector<IWindow*> windows) {
        // A new plain window for each call, but the same controller behind it, so
        // plainController's focus speaks for the layer in tests that build one.
        plainWindows.push_back(std::make_unique<PlainWindow>(plainController));
        plainWindows.back()->Construct(container);
        windows.insert(windows.begin(), plainWindows.back().get());
        // Held through a pointer because the windows controller works on this state by reference;
        // growing the vector moves the pointers and leaves the states where they are.
        states.push_back(std::make_unique<WindowState>());
        layers.push_back(std::make_unique<WindowsController>(container, *bus, windows, *states.back(), layer));
        layers.back()->Initialize();
        // Opened after Initialize, once the layer listens. With this window at the root, closing
        // the pop-up leaves "Plain" at the front instead of an empty stack.
        OpenWindow(*bus, "Plain", layer);
        return *layers.back();
    }

    engine::app::FrameLoop loop{engine::app::ClockMode::Virtual};
    engine::scene::Scene scene{"UI", &loop};
    engine::di::Container container;
    engine::di::SignalBus* bus = nullptr;
    // Declared before the analytics wrapper, which binds a reference to it.
    std::vector<std::string> journal;
    RecordingAnalytics analyticsWrapper{journal};
    // No test names this object, yet it is needed: the rate-us controller is not handed any
    // analytics, and its events still reach the journal through the wrapper registered here.
    platform::Analytics analytics{{&analyticsWrapper}};
    PlainView plainView;
    PlainController plainController{plainView};
    std::vector<std::unique_ptr<PlainWindow>> plainWindows;
    std::vector<std::unique_ptr<WindowState>> states;
    // Declared after the plain windows and the states, so the windows controllers are destroyed
    // before both.
    std::vector<std::unique_ptr<WindowsController>> layers;
};

class ConfirmationTest : public GenericWindowsTest {
  protected:
    // The buttons and texts are set before the controller's Initialize. The controller is bound
    // before Construct, because the window is created without arguments and has the container as
    // its sole source for it.
    void SetUp() override {
        view.titleText = Text(view, "Title");
        view.messageText = Text(view, "Message");
        view.okButton = Button(view, "Ok");
        view.cancelButton = Button(view, "Cancel");
        view.backgroundCloseButton = Button(view, "Background");
        controller.Initialize();
        container.Bind<ConfirmationController>().FromInstance(controller).AsSingle();
        window.Construct(container);
        container.Bind<ConfirmationWindow, IWindow>().FromInstance(window).AsSingle();
        layerPtr = &Layer(EWindowLayer::Local, {&window});
    }
    // Sends the request as the game would and leaves the opening to the controller. Either action
    // may be null.
    void Open(core::SignalAction confirmed, core::SignalAction canceled) {
        bus->Fire(core::SignalOpenConfirmationWindow{"#text.exit#", "#message.exit.confirmation#", std::move(confirmed),
                                                     std::move(canceled)});
    }
    std::string Top() const { return layerPtr->Windows().front()->Name(); }

    ConfirmationView& view = View<ConfirmationView>("Confirmation");
    // Dereferences the bus during member initialization, which works because the base constructor
    // has already set it.
    ConfirmationController controller{*bus, view};
    ConfirmationWindow window;
    WindowsController* layerPtr = nullptr;
};

// The actions build their text when they run, so it names the window on top at that moment.
// "confirmed over Plain" proves the pop-up had left by then; an action run before closing would
// have written "confirmed over Confirmation". The background press yields the second "canceled"
// entry, the same as the cancel button.
TEST_F(ConfirmationTest, ConfirmAndCancelCloseBeforeTheirActionAndTheBackgroundCancels) {
    Open([this] { journal.push_back("confirmed over " + Top()); }, [this] { journal.push_back("canceled over " + Top()); });
    EXPECT_EQ(Top(), "Confirmation");
    EXPECT_EQ(view.titleText->GetText(), "#text.exit#");
    view.okButton->Press();
    Open([this] { journal.push_back("confirmed over " + Top()); }, [this] { journal.push_back("canceled over " + Top()); });
    view.cancelButton->Press();
    Open([this] { journal.push_back("confirmed over " + Top()); }, [this] { journal.push_back("canceled over " + Top()); });
    view.backgroundCloseButton->Press();
    EXPECT_EQ(journal, (std::vector<std::string>{"confirmed over Plain", "canceled over Plain", "canceled over Plain"}));
    // Null actions must not be called: the press closes the window and the journal stays as it
    // was.
    Open(nullptr, nullptr);  // no actions: it only closes
    view.cancelButton->Press();
    EXPECT_EQ(Top(), "Plain");
}

// The second request arrives while the window is open. One cancel runs the second request's action
// and takes back one of the two openings, so the confirmation is still on top afterwards.
TEST_F(ConfirmationTest, ASecondRequestNeedsTwoBacks) {
    Open(nullptr, nullptr);
    Open(nullptr, [this] { journal.push_back("second"); });
    view.cancelButton->Press();
    EXPECT_EQ(journal, (std::vector<std::string>{"second"}));
    EXPECT_EQ(Top(), "Confirmation");
}

// The request is fired at the end of SetUp, so a test starts with the window open and one
// impression in the journal.
class RateUsTest : public GenericWindowsTest {
  protected:
    void SetUp() override {
        view.closeButton = Button(view, "Close");
        view.backgroundButton = Button(view, "Background");
        view.rateUsButton = Button(view, "Rate");
        closable.Initialize(view, EWindowLayer::Project);  // the controller initializes it again: harmless
        controller.Initialize();
        container.Bind<RateUsController>().FromInstance(controller).AsSingle();
        window.Construct(container);
        container.Bind<RateUsWindow, IWindow>().FromInstance(window).AsSingle();
        layer = &Layer(EWindowLayer::Project, {&window});
        bus->Fire(core::SignalOpenRateUsWindow{[this] { journal.push_back("command"); }});
    }
    RateUsView& view = View<RateUsView>("RateUs");
    ClosableHandler closable{*bus};
    FakeReview review{journal};
    // Takes the handler and the review fake by name from above, so both have to be declared before
    // it.
    RateUsController controller{closable, review, *bus, view};
    RateUsWindow window;
    WindowsController* layer = nullptr;
};

// The journal fixes the order of the command, the completed review and the click event. Closing
// writes no entry of its own, so it is checked through the window on top.
TEST_F(RateUsTest, RateRunsTheCommandCompletesTheReviewClosesThenReports) {
    EXPECT_EQ(layer->Windows().front()->Name(), "RateUs");
    view.rateUsButton->Press();
    EXPECT_EQ(journal, (std::vector<std::string>{"rateus/impression", "command", "review complete", "rateus/click"}));
    EXPECT_EQ(layer->Windows().front()->Name(), "Plain");
}

// The journal ends with three entries: the impression from SetUp, the close, and the impression of
// the second opening. The background press in between adds none.
TEST_F(RateUsTest, CloseReportsAndClosesEveryShowingReportsAnImpression) {
    view.closeButton->Press();
    EXPECT_EQ(layer->Windows().front()->Name(), "Plain");
    view.backgroundButton->Press();  // no handler on the background
    // A request without a command still opens the window and reports its impression.
    bus->Fire(core::SignalOpenRateUsWindow{nullptr});
    EXPECT_EQ(journal, (std::vector<std::string>{"rateus/impression", "rateus/close", "rateus/impression"}));
}

// Follows one error through its life: the plain window keeps its visibility but loses the focus,
// then gets it back when the background button closes the error. Unlike the rate-us window, this
// one is given a background handler as well as a close handler.
TEST_F(GenericWindowsTest,
       AnErrorOverTheLoadingWindowLeavesItVisibleWithoutFocusGivesItBackAndRunsItsWayOut) {
    // the full window at the root plays the loading window: both live on the project layer
    ErrorView& view = View<ErrorView>("Error");
    view.closeButton = Button(view, "Close");
    view.backgroundButton = Button(view, "Background");
    view.titleText = Text(view, "Title");
    view.messageText = Text(view, "Message");
    ClosableHandler closable{*bus};
    BackgroundClosableHandler background{*bus};
    ErrorController controller{closable, background, *bus, view};
    controller.Initialize();
    container.Bind<ErrorController>().FromInstance(controller).AsSingle();
    ErrorWindow window;
    window.Construct(container);
    container.Bind<ErrorWindow, IWindow>().FromInstance(window).AsSingle();
    WindowsController& layer = Layer(EWindowLayer::Project, {&window});
    // The starting point for the focus checks below: without it, a window that had no focus to
    // begin with would pass as one that lost it.
    ASSERT_TRUE(plainController.InFocus());
    int closed = 0;
    bus->Fire(core::SignalOpenErrorWindow{"Title", "Message", [&closed] { ++closed; }});
    EXPECT_EQ(layer.Windows().front()->Name(), "Error");
    EXPECT_EQ(view.messageText->GetText(), "Message");
    EXPECT_TRUE(plainView.shown);
    EXPECT_FALSE(plainController.InFocus());
    // Opening the error must not run the callback; the count goes to 1 after the press.
    EXPECT_EQ(closed, 0);
    view.backgroundButton->Press();
    EXPECT_EQ(layer.Windows().front()->Name(), "Plain");
    EXPECT_TRUE(plainController.InFocus());
    EXPECT_EQ(closed, 1) << "the request's way out runs once the window has closed";
    // The count staying at 1 also shows that the first request's callback is not kept and run
    // again for the second.
    bus->Fire(core::SignalOpenErrorWindow{"Title", "Again", nullptr});  // a request without one
    view.closeButton->Press();
    EXPECT_EQ(closed, 1);
}

// The view has a message and no buttons, so the window ends with a back request from outside. That
// request names the Local layer, the one this window was registered on.
TEST_F(GenericWindowsTest, WaitingShowsItsMessageAndStaysUntilItsOpenerCloses) {
    WaitingView& view = View<WaitingView>("Waiting");
    view.messageText = Text(view, "Message");
    WaitingController controller{*bus, view};
    controller.Initialize();
    // Bound before Construct for the same reason as in the other fixtures: the window takes its
    // controller from the container.
    container.Bind<WaitingController>().FromInstance(controller).AsSingle();
    WaitingWindow window;
    window.Construct(container);
    container.Bind<WaitingWindow, IWindow>().FromInstance(window).AsSingle();
    WindowsController& layer = Layer(EWindowLayer::Local, {&window});
    bus->Fire(core::SignalOpenWaitingWindow{"#text.wait#"});
    EXPECT_TRUE(view.IsShow());
    EXPECT_EQ(view.messageText->GetText(), "#text.wait#");
    BackWindow(*bus, EWindowLayer::Local);
    EXPECT_EQ(layer.Windows().front()->Name(), "Plain");
}

}  // namespace
}  // namespace terrarch::ui::framework
