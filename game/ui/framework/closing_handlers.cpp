// The closing handlers.
#include "game/ui/framework/closing_handlers.hpp"

#include <cstdint>
#include <vector>

#include "engine/app/frame_loop.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/input/input.hpp"
#include "engine/rx/frame_streams.hpp"
#include "engine/ui/selectable.hpp"
#include "game/core/rx_extensions.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/platform/localization.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/framework/windows_controller.hpp"

namespace terrarch::ui::framework {

namespace {

/// At every enabling of `button`, `clicks` takes the subscription `listen` makes; every disabling drops it.
/// The button's streams complete when it is destroyed, which ends what `events` holds.
template <typename Listen>
void FollowEnabling(engine::ui::Button& button, engine::rx::CompositeDisposable& events,
                    engine::rx::CompositeDisposable& clicks, Listen listen) {
    // `button` and `clicks` are captured by reference, so both must outlive the subscription held
    // in `events`. The handlers keep to this by declaring `button_` after `_disposable`: members
    // are destroyed in reverse order, so the enable events end before the container they fill.
    events.Add(button.OnEnableAsObservable().Subscribe([&button, &clicks, listen](engine::rx::Unit) {
        // Clearing first keeps at most one click subscription even if two enablings come without a
        // disabling between them. With two subscriptions, one click would go back two windows.
        clicks.Clear();
        clicks.Add(listen(button.OnClickAsObservable()));
    }));
    events.Add(button.OnDisableAsObservable().Subscribe([&clicks](engine::rx::Unit) { clicks.Clear(); }));
}

}  // namespace

void ClosableHandler::Initialize(IClosableView& view, EWindowLayer layer) {
    APanelHandler<IClosableView>::Initialize(view, layer);
    FollowEnabling(view.CloseButton(), button_, _disposable,
                   [this](engine::rx::Observable<engine::rx::Unit> clicks) {
                       // Only the layer is passed, not this view: whatever window is on top of the
                       // layer at the click is the one that closes.
                       return clicks.Subscribe([this](engine::rx::Unit) { BackWindow(_signalBus, Layer); });
                   });
}

void BackgroundClosableHandler::Initialize(IBackgroundClosableView& view, EWindowLayer layer) {
    APanelHandler<IBackgroundClosableView>::Initialize(view, layer);
    // Only the first click of each enabling: a second tap while the window closes does nothing.
    FollowEnabling(view.BackgroundCloseButton(), button_, _disposable,
                   [this](engine::rx::Observable<engine::rx::Unit> clicks) {
                       // The single ends after one click, and the next enabling makes a new one
                       // through FollowEnabling. Without it, a double tap would call BackWindow
                       // twice, and the second call could close the window underneath.
                       return core::ToSingle(std::move(clicks)).Subscribe([this](engine::rx::Unit) {
                           BackWindow(_signalBus, Layer);
                       });
                   });
}

// Both strings are localization patterns, not finished text, so they can be built once and still
// follow the current language when shown.
const std::string BackButtonHandler::Title = platform::StringUtils::ToLocalizationPattern({"text.exit"});
const std::string BackButtonHandler::Message =
    platform::StringUtils::ToLocalizationPattern({"message.exit.confirmation"});

void BackButtonHandler::OnFocus() {
    _updateDisposable = engine::rx::EveryUpdate().Subscribe([this](std::int64_t) { OnUpdate(); });
}

void BackButtonHandler::OnUnfocus() {
    _updateDisposable.Dispose();
}

void BackButtonHandler::OnUpdate() {
    engine::input::Input* input = engine::input::Input::Current();
    // Asking and taking are one call here, because nothing else has to be checked before acting.
    // The two handlers below look with GetKeyDown first and take the press only when they have
    // something to close or press.
    if (input == nullptr || !input->UseKeyDown(engine::input::KeyCode::Escape)) return;
    // The loop is looked up when the user confirms, not when the window opens, and without a loop
    // nothing happens. The empty last field means that cancelling runs no action.
    _signalBus.Fire(core::SignalOpenConfirmationWindow{Title,
                                                       Message,
                                                       [] {
                                                           if (auto* loop = engine::app::FrameLoop::Current())
                                                               loop->RequestQuit();
                                                       },
                                                       {}});
}

void PopUpBackKeyHandler::Initialize() {
    updateDisposable_ = engine::rx::EveryUpdate().Subscribe([this](std::int64_t) { OnUpdate(); });
}

void PopUpBackKeyHandler::OnUpdate() {
    engine::input::Input* input = engine::input::Input::Current();
    if (input == nullptr || !input->GetKeyDown(engine::input::KeyCode::Escape)) return;
    const std::vector<IWindow*> windows = windows_.Windows();
    // The front of the list is the top window. When it is no pop-up, this returns before
    // UseKeyDown, so the press stays available to other listeners.
    if (windows.empty() || dynamic_cast<const IPopUp*>(windows.front()) == nullptr) return;
    input->UseKeyDown(engine::input::KeyCode::Escape);
    BackWindow(signalBus_, layer_);
}

void EscapeKeyHandler::Initialize() {
    updateDisposable_ = engine::rx::EveryUpdate().Subscribe([this](std::int64_t) { OnUpdate(); });
}

namespace {
bool Pressable(const engine::ui::Button& button) { return button.IsInteractable(); }
}  // namespace

// The button is worked out anew at each call from the focused window's views, in three passes:
// escape views, close buttons, background buttons. Since each pass covers all the views, a close
// button on the last view wins over a background button on the first.
engine::ui::Button* EscapeKeyHandler::Target() const {
    const std::vector<IWindow*> windows = windows_.Windows();
    const auto* window = windows.empty() ? nullptr : dynamic_cast<const WindowBase*>(windows.front());
    if (window == nullptr) return nullptr;
    std::vector<core::IUiView*> views;
    // Controllers without a view are left out here, so the passes below need no null check.
    for (IUiController* controller : window->Controllers())
        if (core::IUiView* view = controller->GetView()) views.push_back(view);
    for (core::IUiView* view : views)
        if (auto* escape = dynamic_cast<IEscapeView*>(view)) {
            // The first escape view settles the matter, even with nullptr or a button that cannot
            // be pressed: the search does not fall through to the close buttons. That is how a
            // window can refuse Escape altogether.
            engine::ui::Button* button = escape->EscapeButton();
            return button && Pressable(*button) ? button : nullptr;
        }
    // Unlike the escape pass, this one skips a button that cannot be pressed and goes on to the
    // next view.
    for (core::IUiView* view : views)
        if (auto* closable = dynamic_cast<IClosableView*>(view); closable && Pressable(closable->CloseButton()))
            return &closable->CloseButton();
    for (core::IUiView* view : views)
        if (auto* background = dynamic_cast<IBackgroundClosableView*>(view);
            background && Pressable(background->BackgroundCloseButton()))
            return &background->BackgroundCloseButton();
    return nullptr;
}

void EscapeKeyHandler::OnUpdate() {
    engine::input::Input* input = engine::input::Input::Current();
    if (input == nullptr || !input->GetKeyDown(engine::input::KeyCode::Escape)) return;
    engine::ui::Button* target = Target();
    if (target == nullptr) return;
    // The press is taken before the button is pressed, so whatever the button sets off already
    // finds it used.
    input->UseKeyDown(engine::input::KeyCode::Escape);
    target->Press();
}

}  // namespace terrarch::ui::framework
