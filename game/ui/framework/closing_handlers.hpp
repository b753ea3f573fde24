// The closing handlers: a window's close button, its background button, and the device's back key: on the
// HUD it asks before quitting, in the menu it closes the open pop-up.
#pragma once

#include <string>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "game/ui/framework/panel_handlers.hpp"

namespace terrarch::engine::di {
class SignalBus;
}
namespace terrarch::engine::ui {
class Button;
}

namespace terrarch::ui::framework {

class IClosableView {
  public:
    virtual ~IClosableView() = default;
    virtual engine::ui::Button& CloseButton() = 0;
};

class IBackgroundClosableView {
  public:
    virtual ~IBackgroundClosableView() = default;
    /// The window's background button.
    virtual engine::ui::Button& BackgroundCloseButton() = 0;
};

/// Every click of the close button, while the button is enabled, closes the top window of the layer.
class ClosableHandler final : public APanelHandler<IClosableView> {
  public:
    using Inject = engine::di::Inject<engine::di::SignalBus&>;
    using Contracts = engine::di::Contracts<IPanelHandler<IClosableView>>;
    explicit ClosableHandler(engine::di::SignalBus& signalBus) : _signalBus(signalBus) {}

    /// Follows the button's enabling and disabling until the button is destroyed.
    void Initialize(IClosableView& view, EWindowLayer layer) override;

  private:
    engine::di::SignalBus& _signalBus;
    engine::rx::CompositeDisposable _disposable;  // the clicks of the current enabling
    engine::rx::CompositeDisposable button_;      // the button's enable and disable events
};

/// The first click of the background button in each enabling (each showing of the window) closes the
/// top window of the layer; further clicks do nothing until the button is enabled again.
class BackgroundClosableHandler final : public APanelHandler<IBackgroundClosableView> {
  public:
    using Inject = engine::di::Inject<engine::di::SignalBus&>;
    using Contracts = engine::di::Contracts<IPanelHandler<IBackgroundClosableView>>;
    explicit BackgroundClosableHandler(engine::di::SignalBus& signalBus) : _signalBus(signalBus) {}

    void Initialize(IBackgroundClosableView& view, EWindowLayer layer) override;

  private:
    engine::di::SignalBus& _signalBus;
    engine::rx::CompositeDisposable _disposable;
    engine::rx::CompositeDisposable button_;
};

/// A view that answers Escape otherwise than with its close buttons: the button Escape presses (the
/// confirmation's cancel), or nullptr for a window that ignores Escape (the waiting window).
class IEscapeView {
  public:
    virtual ~IEscapeView() = default;
    virtual engine::ui::Button* EscapeButton() = 0;
};

class IBackButtonHandler {
  public:
    virtual ~IBackButtonHandler() = default;
    virtual void OnFocus() = 0;
    virtual void OnUnfocus() = 0;
};

/// While focused (the HUD has the focus), the back key (Escape) asks to quit: it opens the confirmation
/// window, whose confirmation quits the application and whose cancel only closes it. It uses the press up.
class BackButtonHandler final : public IBackButtonHandler {
  public:
    using Inject = engine::di::Inject<engine::di::SignalBus&>;
    using Contracts = engine::di::Contracts<IBackButtonHandler>;
    explicit BackButtonHandler(engine::di::SignalBus& signalBus) : _signalBus(signalBus) {}

    static const std::string Title;    // the pattern of "text.exit"
    static const std::string Message;  // the pattern of "message.exit.confirmation"

    /// Listens to the back key every frame.
    void OnFocus() override;
    void OnUnfocus() override;

  private:
    void OnUpdate();

    engine::di::SignalBus& _signalBus;
    engine::rx::Disposable _updateDisposable;
};

class IWindowsController;

/// A desktop's Escape on the scene's window layer: on the focused window (the top of the layer's stack) it presses the
/// escape button of the first view that names one, else the first close button of its views, else the
/// first background-close button, each only while active and interactable; with none of them it does
/// nothing. A press it acts on is used up (`Input::UseKeyDown`), so one press does one thing: the HUD's
/// back key does not also hear it.
class EscapeKeyHandler final : public engine::di::IInitializable, public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<IWindowsController&>;
    using Contracts = engine::di::Contracts<engine::di::IInitializable, engine::di::IDisposable>;
    explicit EscapeKeyHandler(IWindowsController& windows) : windows_(windows) {}

    /// Listens to Escape every frame.
    void Initialize() override;
    void Dispose() override { updateDisposable_.Dispose(); }
    /// The button Escape presses on the layer's focused window now; nullptr when it would do nothing.
    engine::ui::Button* Target() const;

  private:
    void OnUpdate();

    IWindowsController& windows_;  // the scene's layer
    engine::rx::Disposable updateDisposable_;
};

/// The back key (Escape) closes the pop-up on top of its layer, and does nothing without one: the menu's,
/// which asks nothing before quitting.
class PopUpBackKeyHandler final : public engine::di::IInitializable, public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<engine::di::SignalBus&, IWindowsController&, EWindowLayer>;
    using Contracts = engine::di::Contracts<engine::di::IInitializable, engine::di::IDisposable>;
    PopUpBackKeyHandler(engine::di::SignalBus& signalBus, IWindowsController& windows, EWindowLayer layer)
        : signalBus_(signalBus), windows_(windows), layer_(layer) {}

    /// Listens to the back key every frame.
    void Initialize() override;
    void Dispose() override { updateDisposable_.Dispose(); }

  private:
    void OnUpdate();

    engine::di::SignalBus& signalBus_;
    IWindowsController& windows_;
    EWindowLayer layer_;
    engine::rx::Disposable updateDisposable_;
};

}  // namespace terrarch::ui::framework
