// The generic windows' controllers: texts from the request, then the window opens; buttons close first.
#include "game/ui/framework/generic_windows.hpp"

#include <utility>

#include "engine/di/signal_bus.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/platform/analytics.hpp"
#include "game/platform/app_review.hpp"
#include "game/ui/framework/window_signals.hpp"

namespace terrarch::ui::framework {

namespace {
void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void ErrorController::Initialize() {
    // Both handlers go back on the Project layer, the same one the window is opened on below. If
    // the layers differed, the buttons would act on another layer's top window.
    backgroundClosable_.Initialize(View, EWindowLayer::Project);
    closable_.Initialize(View, EWindowLayer::Project);
    disposables_.Add(signalBus_.Subscribe<core::SignalOpenErrorWindow>([this](const core::SignalOpenErrorWindow& s) {
        // The texts and the callback are put in place before the window is opened, so it never
        // appears with those of an earlier request.
        SetText(View.titleText, s.Title);
        SetText(View.messageText, s.Message);
        closed_ = s.Closed;
        OpenWindow<ErrorWindow>(signalBus_, EWindowLayer::Project);
    }));
}

void ErrorController::OnHide() {
    // The callback is moved out and the field emptied before the call. A callback that requests
    // another error window sets `closed_` anew, and clearing it afterwards would lose that one. A
    // later hide without a new request calls nothing.
    if (auto closed = std::exchange(closed_, nullptr)) closed();
}

void RateUsController::Initialize() {
    closable_.Initialize(View, EWindowLayer::Project);
    // This subscription only reports the close; going back is the work of `closable_`, which
    // listens to the view's close button separately.
    disposables_.Add(View.closeButton->OnClickAsObservable().Subscribe(
        [](engine::rx::Unit) { platform::Analytics::Event("rateus", std::string("close")); }));
    disposables_.Add(View.rateUsButton->OnClickAsObservable().Subscribe([this](engine::rx::Unit) { OnRateUsClick(); }));
    disposables_.Add(signalBus_.Subscribe<core::SignalOpenRateUsWindow>([this](const core::SignalOpenRateUsWindow& s) {
        _rateUsCommand = s.RateUsCommand;
        OpenWindow<RateUsWindow>(signalBus_, EWindowLayer::Project);
    }));
}

void RateUsController::OnShow() { platform::Analytics::Event("rateus", std::string("impression")); }

// The command comes first and may be empty; the review is marked complete and the window closed
// either way. The "click" event is sent from here alone, so it stays apart from the "close" event
// of the other button.
void RateUsController::OnRateUsClick() {
    if (_rateUsCommand) _rateUsCommand();
    review_.ReviewComplete();
    BackWindow(signalBus_, EWindowLayer::Project);
    platform::Analytics::Event("rateus", std::string("click"));
}

// No closing handler is used here, because leaving the window has to run an action as well. The
// background button counts as a cancel, just like the cancel button.
void ConfirmationController::Initialize() {
    disposables_.Add(View.okButton->OnClickAsObservable().Subscribe([this](engine::rx::Unit) { Confirm(); }));
    disposables_.Add(View.cancelButton->OnClickAsObservable().Subscribe([this](engine::rx::Unit) { Cancel(); }));
    disposables_.Add(
        View.backgroundCloseButton->OnClickAsObservable().Subscribe([this](engine::rx::Unit) { Cancel(); }));
    disposables_.Add(signalBus_.Subscribe<core::SignalOpenConfirmationWindow>(
        [this](const core::SignalOpenConfirmationWindow& s) {
            SetText(View.titleText, s.Title);
            SetText(View.messageText, s.Message);
            // Both actions are overwritten on every request, even by empty ones, so a cancel
            // action left from an earlier question cannot run for this one. The quit question, for
            // example, brings an empty cancel action.
            _confirmedAction = s.ConfirmedAction;
            _canceledAction = s.CanceledAction;
            OpenWindow<ConfirmationWindow>(signalBus_, EWindowLayer::Local);
        }));
}

void ConfirmationController::Confirm() {
    // The window closes before the action runs. An action that opens another window on the Local
    // layer would otherwise have that new window closed in place of this one.
    BackWindow(signalBus_, EWindowLayer::Local);
    if (_confirmedAction) _confirmedAction();
}

void ConfirmationController::Cancel() {
    BackWindow(signalBus_, EWindowLayer::Local);
    if (_canceledAction) _canceledAction();
}

// No button is subscribed to here: the controller sets the message and opens the window, and the
// user is given no way to close it through this controller.
void WaitingController::Initialize() {
    disposables_.Add(signalBus_.Subscribe<core::SignalOpenWaitingWindow>([this](const core::SignalOpenWaitingWindow& s) {
        SetText(View.messageText, s.Message);
        OpenWindow<WaitingWindow>(signalBus_, EWindowLayer::Local);
    }));
}

// The localized fields: the titles and messages the signals bring are patterns, shown in the "{0}" of
// "text.value".
std::vector<platform::LocalizableField> ErrorView::LocalizableFields() const {
    return {platform::LocalizedDynamic("titleText", titleText, "text.value"),
            platform::LocalizedDynamic("messageText", messageText, "text.value"),
            platform::Localized("closeButtonText", closeButtonText, "error.close")};
}

std::vector<platform::LocalizableField> RateUsView::LocalizableFields() const {
    return {platform::Localized("rateUsMessageText", rateUsMessageText, "rate_us.message"),
            platform::Localized("rateUsButtonText", rateUsButtonText, "rate_us.rate")};
}

std::vector<platform::LocalizableField> ConfirmationView::LocalizableFields() const {
    // For the quit question, the pattern of "text.exit" travels in the signal's Title, is written
    // to `titleText` and appears through "text.value". The button captions have fixed keys and do
    // not depend on the request.
    return {platform::LocalizedDynamic("titleText", titleText, "text.value"),
            platform::LocalizedDynamic("messageText", messageText, "text.value"),
            platform::Localized("okButtonText", okButtonText, "text.ok"),
            platform::Localized("cancelButtonText", cancelButtonText, "text.cancel")};
}

std::vector<platform::LocalizableField> WaitingView::LocalizableFields() const {
    return {platform::LocalizedDynamic("messageText", messageText, "text.value")};
}

}  // namespace terrarch::ui::framework
