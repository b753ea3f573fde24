// The generic windows: the error pop-up and the rate-us window of the whole run, and the game scene's
// confirmation and waiting pop-ups. Each controller opens its own window when its signal arrives.
#pragma once

#include <functional>
#include <string>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/core/ui_view.hpp"
#include "game/platform/localization.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/framework/window.hpp"

namespace terrarch::engine::ui {
// Pointers and references to these two are all this header needs, so the forward declarations do;
// code that calls into a button or a text includes the full widget headers.
class Button;
class Text;
}  // namespace terrarch::engine::ui
namespace terrarch::platform {
// Held by reference alone in RateUsController; the code that calls the service needs its complete
// type.
class IAppReviewService;
}

namespace terrarch::ui::framework {

using IClosableHandler = IPanelHandler<IClosableView>;
using IBackgroundClosableHandler = IPanelHandler<IBackgroundClosableView>;

/// The view fields are set by their templates; the code writes only the texts named by each controller.
class ErrorView final : public core::UiView, public IClosableView, public IBackgroundClosableView, public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, IClosableView, IBackgroundClosableView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    // Both accessors dereference without a test, so the template has to set closeButton and
    // backgroundButton before a closing handler asks for them.
    engine::ui::Button& CloseButton() override { return *closeButton; }
    engine::ui::Button& BackgroundCloseButton() override { return *backgroundButton; }
    engine::ui::Button* backgroundButton = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* messageText = nullptr;
    engine::ui::Text* closeButtonText = nullptr;
};

// The closing handlers reach this view through the same two interfaces as the error view. The rate
// button is in neither of them, so only code that knows the concrete view type gets at it.
class RateUsView final : public core::UiView, public IClosableView, public IBackgroundClosableView, public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, IClosableView, IBackgroundClosableView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Button& CloseButton() override { return *closeButton; }
    engine::ui::Button& BackgroundCloseButton() override { return *backgroundButton; }
    engine::ui::Text* rateUsMessageText = nullptr;
    engine::ui::Text* rateUsButtonText = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* backgroundButton = nullptr;
    engine::ui::Button* rateUsButton = nullptr;
};

/// Escape cancels it, as its cancel button does.
class ConfirmationView final : public core::UiView, public IEscapeView, public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    // A pointer, where CloseButton() of the other views gives a reference: null is a valid answer
    // here and means that no button stands for Escape. A caller has to test it before pressing.
    engine::ui::Button* EscapeButton() override { return cancelButton; }
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* messageText = nullptr;
    engine::ui::Button* okButton = nullptr;
    engine::ui::Text* okButtonText = nullptr;
    engine::ui::Button* cancelButton = nullptr;
    engine::ui::Text* cancelButtonText = nullptr;
    engine::ui::Button* backgroundCloseButton = nullptr;
};

/// Escape does nothing while the work it waits for runs.
class WaitingView final : public core::UiView, public IEscapeView, public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Button* EscapeButton() override { return nullptr; }
    engine::ui::Text* messageText = nullptr;
};

// Takes a handler for each of the two ways its view can be closed, the close button and the
// background. It keeps plain references to everything injected, so the handlers, the bus and the
// view must outlive it.
class ErrorController final : public UiController<ErrorView>, public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<IClosableHandler&, IBackgroundClosableHandler&, engine::di::SignalBus&, ErrorView&>;
    using Contracts = engine::di::Contracts<IUiController, engine::di::IInitializable>;
    // Only binds references; no signal is listened to before Initialize. The Inject list above
    // repeats these parameters in the same order, so a parameter added, removed or moved here
    // changes that list too.
    ErrorController(IClosableHandler& closable, IBackgroundClosableHandler& backgroundClosable,
                    engine::di::SignalBus& signalBus, ErrorView& view)
        : UiController<ErrorView>(view), closable_(closable), backgroundClosable_(backgroundClosable), signalBus_(signalBus) {}
    void Initialize() override;

  protected:
    /// The request's closing action runs, once.
    void OnHide() override;

  private:
    IClosableHandler& closable_;
    IBackgroundClosableHandler& backgroundClosable_;
    engine::di::SignalBus& signalBus_;
    // Groups what has to be ended together with this controller, and is owned by value so that it
    // lives exactly as long.
    engine::rx::CompositeDisposable disposables_;
    // Starts empty, and calling an empty std::function throws std::bad_function_call, so it has to
    // be tested before it is run. Running it once per request also means clearing it here, or a
    // later hide would find it again.
    std::function<void()> closed_;  // of the request shown
};

// Besides the handler for the close button it is given the review service, since a click on the
// rate button has more to do than close the window.
class RateUsController final : public UiController<RateUsView>, public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<IClosableHandler&, platform::IAppReviewService&, engine::di::SignalBus&, RateUsView&>;
    using Contracts = engine::di::Contracts<IUiController, engine::di::IInitializable>;
    RateUsController(IClosableHandler& closable, platform::IAppReviewService& review, engine::di::SignalBus& signalBus,
                     RateUsView& view)
        : UiController<RateUsView>(view), closable_(closable), review_(review), signalBus_(signalBus) {}
    void Initialize() override;
    /// Runs the store's command, never offers the review again, closes, then reports the click.
    void OnRateUsClick();

  protected:
    void OnShow() override;

  private:
    IClosableHandler& closable_;
    platform::IAppReviewService& review_;
    engine::di::SignalBus& signalBus_;
    // OnRateUsClick takes no arguments, so the command it runs has to be stored here before the
    // click comes.
    core::SignalAction _rateUsCommand;
    engine::rx::CompositeDisposable disposables_;
};

// Is injected with no closing handler: its view implements neither closable interface, so the ways
// out are this controller's own Confirm and Cancel.
class ConfirmationController final : public UiController<ConfirmationView>, public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<engine::di::SignalBus&, ConfirmationView&>;
    using Contracts = engine::di::Contracts<IUiController, engine::di::IInitializable>;
    ConfirmationController(engine::di::SignalBus& signalBus, ConfirmationView& view)
        : UiController<ConfirmationView>(view), signalBus_(signalBus) {}
    void Initialize() override;

  private:
    // Neither method takes an argument; each outcome has its own stored action below, which has to
    // belong to the question now on screen.
    void Confirm();
    void Cancel();

    engine::di::SignalBus& signalBus_;
    // One action per outcome. Both are replaced for a new question, as one left from an earlier
    // question would answer the wrong one.
    core::SignalAction _confirmedAction;
    core::SignalAction _canceledAction;
    engine::rx::CompositeDisposable disposables_;
};

// Its view has a text and no button, so nothing the player presses in it can close it. The bus and
// the view are all the controller is given.
class WaitingController final : public UiController<WaitingView>, public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<engine::di::SignalBus&, WaitingView&>;
    using Contracts = engine::di::Contracts<IUiController, engine::di::IInitializable>;
    WaitingController(engine::di::SignalBus& signalBus, WaitingView& view)
        : UiController<WaitingView>(view), signalBus_(signalBus) {}
    void Initialize() override;

  private:
    engine::di::SignalBus& signalBus_;
    engine::rx::CompositeDisposable disposables_;
};

class ErrorWindow final : public WindowBase, public IPopUp {
  public:
    // The four windows of this header return four different names, so a name picks out one of
    // them.
    std::string Name() const override { return "Error"; }

  protected:
    // Names the controller by type alone; what its constructor needs is stated by the controller's
    // Inject list.
    void AddControllers() override { AddController<ErrorController>(); }
};

// Not an IPopUp, unlike the other three windows here, so code that tests a window for that
// interface treats this one differently.
class RateUsWindow final : public WindowBase {
  public:
    std::string Name() const override { return "RateUs"; }

  protected:
    void AddControllers() override { AddController<RateUsController>(); }
};

class ConfirmationWindow final : public WindowBase, public IPopUp {
  public:
    std::string Name() const override { return "Confirmation"; }

  protected:
    void AddControllers() override { AddController<ConfirmationController>(); }
};

// An IPopUp like the error and confirmation windows, but one whose view answers Escape with no
// button.
class WaitingWindow final : public WindowBase, public IPopUp {
  public:
    std::string Name() const override { return "Waiting"; }

  protected:
    void AddControllers() override { AddController<WaitingController>(); }
};

}  // namespace terrarch::ui::framework
