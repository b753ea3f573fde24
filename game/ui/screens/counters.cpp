// The counters and the floating texts.
#include "game/ui/screens/counters.hpp"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/app/app_focus.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/ui/text.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/platform/analytics_events.hpp"
#include "game/platform/game_notifications.hpp"
#include "game/ui/framework/ui_behaviours.hpp"
#include "game/ui/screens/value_types.hpp"

namespace terrarch::ui::screens {

// Shows the coin and mana balances as counters and spawns floating amount texts on request. Each
// counter controller reads the stored balance once in Initialize, shows it, and from then on
// applies the change signals to its own BalanceCounter without reading the balance again. The coin
// side also passes application focus from its view to its controller, which uses it to report
// openings through a notification.
void CoinIndicatorView::SetCoinsAmount(std::int32_t amount) { coinText->SetText(std::to_string(amount)); }

void CoinIndicatorView::Awake() {
    core::UiView::Awake();
    appHasFocus.Set(engine::app::ApplicationFocus::HasFocus());
    // The callback captures this, so the connection is kept in _focus and dropped in OnDestroy
    // before the base teardown.
    _focus = engine::app::ApplicationFocus::OnFocusChanged([this](bool hasFocus) { appHasFocus.Set(hasFocus); });
}

void CoinIndicatorView::OnDestroy() {
    _focus.Dispose();
    core::UiView::OnDestroy();
}

void ManaIndicatorView::SetManaAmount(std::int32_t amount) { manaText->SetText(std::to_string(amount)); }

void BalanceCounter::Apply(core::ENumeralEventType eventType, std::int32_t value, engine::ui::Text& text,
                           framework::TextAnimationCurveChanger& counting) {
    std::int32_t target = 0;
    switch (eventType) {
        case core::ENumeralEventType::Set:
            text.SetText(std::to_string(value));
            // Moves the base as well, so that a later Add or Sub counts from the value just set.
            _last = value;
            return;
        case core::ENumeralEventType::Add:
            target = _last + value;
            break;
        case core::ENumeralEventType::Sub:
            target = _last - value;
            break;
        default:
            // Thrown before the text or _last is touched, so an unknown kind leaves the counter as
            // it was.
            throw std::out_of_range(
                fmt::format("[BalanceCounter] Unknown balance change {}", static_cast<int>(eventType)));
    }
    // Starts from the previous target even if that count is still running: from 100, Add 50 counts
    // 100 to 150, and a following Sub 30 counts 150 to 120.
    counting.AnimateValue(_last, target);
    _last = target;
}

void CoinIndicatorController::Initialize() {
    _disposables.Add(View.appHasFocus.Subscribe([this](bool hasFocus) { OnFocusChanged(hasFocus); }));
    // Replaces the initial 0 before the signal subscription, so with 200 stored coins an Add of 5
    // counts to 205, not to 5.
    _counter = BalanceCounter(_balanceState.Coins().Value());
    View.SetCoinsAmount(_counter.Last());
    _disposables.Add(_signalBus.Subscribe<core::SignalCoinChange>([this](const core::SignalCoinChange& s) {
        _counter.Apply(s.EventType, s.Value, *View.coinText, *View.textAnimationCurveChanger);
    }));
}

void CoinIndicatorController::OnFocusChanged(bool hasFocus) {
    // Losing the focus ends here without asking the notifications; gaining it counts only when
    // there is intent data.
    if (!hasFocus || !_notifications.GetNotificationIntentData()) return;
    platform::AnalyticsEvents::Notification(platform::ENotificationType::Local, platform::ENotificationPlace::EnergyRestored,
                                            platform::ENotificationEvent::Opened);
}

void ManaIndicatorController::Initialize() {
    _counter = BalanceCounter(_balanceState.Mana().Value());
    View.SetManaAmount(_counter.Last());
    _disposables.Add(_signalBus.Subscribe<core::SignalManaChange>([this](const core::SignalManaChange& s) {
        _counter.Apply(s.EventType, s.Value, *View.manaText, *View.textAnimationCurveChanger);
    }));
}

void PopUpValueTextController::Initialize() {
    _disposables.Add(_signalBus.Subscribe<core::SignalShowPopUpValueText>(
        [this](const core::SignalShowPopUpValueText& s) { OnShowPopUpValueText(s); }));
}

void PopUpValueTextController::OnShowPopUpValueText(const core::SignalShowPopUpValueText& signal) {
    ecs::core::Impls::PopUpValueTextItemView& item = View.collection->Create();
    // Items come from a pooled collection, so the amount and position are filled in for each
    // request before the item pops up.
    item.Initialize(signal.Amount, signal.Position);
    item.PopUpInPosition();
}

}  // namespace terrarch::ui::screens
