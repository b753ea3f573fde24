// Energy on the slot screen and the restore-energy windows.
#include "game/ui/screens/slot_energy.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "engine/di/signal_bus.hpp"
#include "engine/rx/frame_streams.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/core/audio_engine.hpp"
#include "game/core/constant_names.hpp"
#include "game/data/energy_tables.hpp"
#include "game/ecs/core/providers.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/persistence/states/timed_states.hpp"
#include "game/platform/ad_service.hpp"
#include "game/progression/services/reward_service.hpp"
#include "game/ui/framework/window_signals.hpp"

namespace terrarch::ui::screens {

namespace {
// Shows the energy on the slot screen and runs the flow that restores energy for a video. A click
// on the restore button fires one of two signals, depending on whether the wait since the last
// reward is over, and both signals carry the amount and a callback to Grant. The restore window
// hands that callback to the ad service; the time-is-not-over window counts down and then passes
// it on to the restore window. Grant gives the reward, stores the start time and begins the next
// wait. The window controllers must be initialized before a signal is fired, as they subscribe
// there.
constexpr framework::EWindowLayer kEnergyLayer = framework::EWindowLayer::Local;

// Wraps a single value as the argument of a localized text, so the wording around the number stays
// with the localization.
std::string EnergyArgument(const std::string& argument) {
    return platform::StringUtils::ToLocalizationPattern({argument});
}
void EnergyClick() { core::AudioEngine::Main().Event(core::AudioEvent::OneShot(core::AudioPack::CLICK)); }
}  // namespace

// The subscriptions go into the caller's container, which decides how long the sounds stay
// attached. No button may be null.
void AddClickSounds(engine::rx::CompositeDisposable& disposables, std::initializer_list<engine::ui::Button*> buttons) {
    for (engine::ui::Button* button : buttons)
        disposables.Add(button->OnClickAsObservable().Subscribe([](engine::rx::Unit) { EnergyClick(); }));
}

// Negative input counts as 0. Hours wrap at 24 and days are not shown: 3725 gives "01:02:05" and
// 90061 gives "01:01:01".
std::string FormatHoursMinutesSeconds(std::int64_t seconds) {
    const std::int64_t s = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", (s / 3600) % 24, (s / 60) % 60, s % 60);
}

// Hours are dropped, so 3725 seconds give "02:05"; negative input gives "00:00".
std::string FormatMinutesSeconds(std::int64_t seconds) {
    const std::int64_t s = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}", (s / 60) % 60, s % 60);
}

// ---- energy panel

std::vector<platform::LocalizableField> SlotsEnergyView::LocalizableFields() const {
    // Both texts take an argument that is set at run time through EnergyArgument, hence the
    // dynamic form.
    return {platform::LocalizedDynamic("addSpinsInfoText", addSpinsInfoText, "slots.addition.energy"),
            platform::LocalizedDynamic("restoreEnergyTimerText", restoreEnergyTimerText, "restore.energy.timer")};
}

// maxEnergy is the divisor and has to be above 0. With 12 of 10 the slider is given 1.2, the text
// is capped at "10/10" and the extra text gets 2. With 7 of 10 the argument is -3, but the extra
// text's object is switched off.
void SlotsEnergyView::UpdateEnergySlider(std::int32_t energy, std::int32_t maxEnergy) {
    spinCountSlider->SetValue(static_cast<float>(energy) / static_cast<float>(maxEnergy));
    spinCountSliderText->SetText(fmt::format("{}/{}", std::min(energy, maxEnergy), maxEnergy));
    addSpinsInfoText->SetText(EnergyArgument(std::to_string(energy - maxEnergy)));
    addSpinsInfoText->GetGameObject().SetActive(energy > maxEnergy);
}

void SlotsEnergyView::SetTimerActive(bool isActive) {
    // This switches the text component, while UpdateEnergySlider switches its game object. The two
    // are independent, so the extra energy shows only when the timer is off and the energy is
    // above the limit.
    addSpinsInfoText->SetEnabled(!isActive);
    restorePanelGroup->SetAlpha(isActive ? 1.0f : 0.0f);
}

void SlotsEnergyView::SetRestoreEnergyCount(std::int32_t count) {
    restoreEnergyCountText->SetText(std::to_string(count));
}

void SlotsEnergyView::SetRestoreTimer(double remainingTime) {
    // The cast drops the fraction, so 59.9 seconds are shown as "00:59".
    restoreEnergyTimerText->SetText(EnergyArgument(FormatMinutesSeconds(static_cast<std::int64_t>(remainingTime))));
}

SlotsEnergyHandler::SlotsEnergyHandler(persistence::ITechnologiesState& technologiesState,
                                       persistence::IBalanceState& balanceState,
                                       const data::IDailyEnergyDatabase& dailyEnergyDatabase)
    : _technologiesState(technologiesState), _balanceState(balanceState), _dailyEnergyDatabase(dailyEnergyDatabase) {}

// Reads the era and the bonus anew at each call, so a refresh after an era change uses the new
// era's limit.
std::int32_t SlotsEnergyHandler::ShownLimit() const {
    return _dailyEnergyDatabase.Get(_technologiesState.Era().Value()).limit + _dailyEnergyDatabase.LimitBonus();
}

void SlotsEnergyHandler::Initialize(SlotsEnergyView& view, framework::EWindowLayer layer) {
    framework::APanelHandler<SlotsEnergyView>::Initialize(view, layer);
    // Set before the subscriptions, so that a value delivered while subscribing already finds the
    // view in Refresh.
    _view = &view;
    _disposables.Add(_technologiesState.Era().Subscribe([this](data::EEraType) { Refresh(); }));
    _disposables.Add(_balanceState.Energy().Subscribe([this](std::int32_t) { Refresh(); }));
    // The handler can outlive its view. Clearing the pointer turns later setter calls into plain
    // bookkeeping instead of access to a destroyed view.
    _disposables.Add(view.OnDestroyAsObservable().Subscribe([this](engine::rx::Unit) {
        _view = nullptr;
        _disposables.Dispose();
    }));
    SetRestoreEnergyCount(_dailyEnergyDatabase.RestoreEnergyCount() + _dailyEnergyDatabase.RestoreEnergyBonus());
    // the regeneration may have reported before the window was bound
    view.SetTimerActive(_timerActive);
    view.SetRestoreTimer(_remainingTimeS);
}

void SlotsEnergyHandler::Refresh() {
    if (_view) _view->UpdateEnergySlider(_balanceState.Energy().Value(), ShownLimit());
}

// The state is kept even without a view, and Initialize applies it to the view once there is one.
// SetRestoreTimer works the same way.
void SlotsEnergyHandler::SetTimerActive(bool isActive) {
    _timerActive = isActive;
    if (_view) _view->SetTimerActive(isActive);
}

void SlotsEnergyHandler::SetRestoreTimer(double remainingTimeS) {
    _remainingTimeS = remainingTimeS;
    if (_view) _view->SetRestoreTimer(remainingTimeS);
}

// Unlike the timer values, the count is not remembered: without a view the call has no effect, and
// Initialize works out the count itself.
void SlotsEnergyHandler::SetRestoreEnergyCount(std::int32_t count) {
    if (_view) _view->SetRestoreEnergyCount(count);
}

// ---- restore-energy button

void RestoreEnergyButtonPanelView::SetRestoreEnergyButtonIndicatorVisibility(bool isVisible) {
    // The indicator and the timer take turns: exactly one of them has alpha 1.
    restoreEnergyIndicator->SetAlpha(isVisible ? 1.0f : 0.0f);
    restoreEnergyTimerCanvasGroup->SetAlpha(isVisible ? 0.0f : 1.0f);
}

void RestoreEnergyButtonPanelView::SetTime(std::int64_t leftSeconds) {
    restoreEnergyTimer->SetText(FormatHoursMinutesSeconds(leftSeconds));
}

RestoreEnergyButtonHandler::RestoreEnergyButtonHandler(const data::IRestoreEnergyDatabase& restoreEnergyDatabase,
                                                       progression::IRewardService& rewardService,
                                                       persistence::IRestoreEnergyState& restoreEnergyState,
                                                       const ecs::core::IDateTimeProvider& dateTimeProvider,
                                                       engine::di::SignalBus& signalBus)
    : _restoreEnergyDatabase(restoreEnergyDatabase),
      _rewardService(rewardService),
      _restoreEnergyState(restoreEnergyState),
      _dateTimeProvider(dateTimeProvider),
      _signalBus(signalBus) {}

void RestoreEnergyButtonHandler::Initialize(IRestoreEnergyButtonView& view, framework::EWindowLayer layer) {
    // Must come first, because SetIndicator at the end reaches the view through the base class.
    framework::APanelHandler<IRestoreEnergyButtonView>::Initialize(view, layer);
    engine::ui::Button& button = view.RestoreEnergyButton();
    _disposables.Add(button.OnClickAsObservable().Subscribe([this](engine::rx::Unit) { OnButtonClick(); }));
    _disposables.Add(button.OnDestroyAsObservable().Subscribe([this](engine::rx::Unit) {
        // The tick writes to the view, so the timer has to stop when the button is destroyed.
        _timerDisposable.Dispose();
        _disposables.Dispose();
    }));
    SetIndicator(true);
}

void RestoreEnergyButtonHandler::SetIndicator(bool isVisible) {
    View().SetRestoreEnergyButtonIndicatorVisibility(isVisible);
}

void RestoreEnergyButtonHandler::OnButtonClick() {
    const std::int32_t amount = _restoreEnergyDatabase.EnergyRewardByVideo();
    // Compares the unrounded value: with 0.4 seconds left the wait still counts as running, though
    // the signal then carries 0 whole seconds. The callbacks capture this handler, so it must live
    // until they have been used or dropped.
    if (_leftSeconds > 0) {
        _signalBus.Fire(core::SignalOpenTimeIsNotOverWindow{static_cast<std::int64_t>(_leftSeconds), amount,
                                                            [this] { Grant(); }});
    } else {
        _signalBus.Fire(core::SignalOpenRestoreEnergyWindow{amount, [this] { Grant(); }});
    }
}

void RestoreEnergyButtonHandler::Grant() {
    _rewardService.RewardItem({data::ERewardType::Currency, data::ECurrencyRewardType::Energy,
                               _restoreEnergyDatabase.EnergyRewardByVideo()});
    SetIndicator(false);
    _timerDisposable = engine::rx::Interval(1.0).Subscribe([this](std::int64_t) { Tick(); });
    // Has to precede the Tick below, which measures from this time. That direct Tick shows the
    // full wait at once and makes _leftSeconds positive, so a new click does not get the restore
    // window before the first interval has passed.
    _restoreEnergyState.StartRestoreRewardDateTime(_dateTimeProvider.Now());
    Tick();
    // Layer has to be the one the energy windows open in for this to reach the restore window.
    framework::BackWindow(_signalBus, Layer);
}

// The remainder comes from the clock and not from counted ticks, so late or skipped ticks add no
// error. With a wait of 300 seconds and 100.5 elapsed, 199.5 remain and "00:03:19" is shown. At 0
// or below, the indicator returns and the timer stops, and the next click leads to the restore
// window.
void RestoreEnergyButtonHandler::Tick() {
    const std::chrono::duration<double> since = _dateTimeProvider.Now() - _restoreEnergyState.StartRestoreRewardDateTime();
    const double left = static_cast<double>(_restoreEnergyDatabase.EnergyRewardByVideoRestoreSeconds()) - since.count();
    _leftSeconds = left;
    View().SetTime(static_cast<std::int64_t>(left));
    if (left <= 0) {
        SetIndicator(true);
        _timerDisposable.Dispose();
    }
}

// Ends the wait early. The stored start time stays as it is, so the timer must be stopped too:
// another Tick would compute _leftSeconds from that time again and undo the zero.
void RestoreEnergyButtonHandler::NullifyRestoreEnergyTimer() {
    _leftSeconds = 0;
    _timerDisposable.Dispose();
    SetIndicator(true);
}

// ---- "RestoreEnergy"

std::vector<platform::LocalizableField> RestoreEnergyView::LocalizableFields() const {
    return {platform::Localized("titleText", titleText, "text.restoreEnergy"),
            platform::Localized("restoreText", restoreText, "text.restore")};
}

void RestoreEnergyView::SetRestoreEnergyCount(std::int32_t count) {
    restoreEnergyCount->SetText("+" + std::to_string(count));
}

RestoreEnergyController::RestoreEnergyController(framework::IClosableHandler& closableHandler,
                                                 framework::IBackgroundClosableHandler& backgroundClosableHandler,
                                                 platform::IAdService& adService, engine::di::SignalBus& signalBus,
                                                 RestoreEnergyView& view)
    : framework::UiController<RestoreEnergyView>(view),
      _closableHandler(closableHandler),
      _backgroundClosableHandler(backgroundClosableHandler),
      _adService(adService),
      _signalBus(signalBus) {}

void RestoreEnergyController::Initialize() {
    _closableHandler.Initialize(View, kEnergyLayer);
    _backgroundClosableHandler.Initialize(View, kEnergyLayer);
    AddClickSounds(_disposables, {View.closeButton, View.backgroundCloseButton});
    _disposables.Add(_signalBus.Subscribe<core::SignalOpenRestoreEnergyWindow>(
        [this](const core::SignalOpenRestoreEnergyWindow& signal) {
            // The view is filled and the action stored before the window is opened, so the window
            // never starts with the previous signal's amount.
            View.SetRestoreEnergyCount(signal.CountRestoredEnergy);
            _onRestoreEnergyAction = signal.RestoreEnergyAction;
            framework::OpenWindow(_signalBus, std::string(RestoreEnergyWindow::kName), kEnergyLayer);
        }));
    _disposables.Add(View.restoreEnergyButton->OnClickAsObservable().Subscribe([this](engine::rx::Unit) {
        EnergyClick();
        // Uses the action of the latest signal. The reward is not given here; it is up to the ad
        // service to call the action.
        _adService.ShowVideo(core::AdPlace::RestoreEnergy, _onRestoreEnergyAction);
    }));
}

void RestoreEnergyWindow::AddControllers() { AddController<RestoreEnergyController>(); }

// ---- "TimeIsNotOver"

std::vector<platform::LocalizableField> RestoreEnergyTimeIsNotOverView::LocalizableFields() const {
    // valueText is left out because SetTime writes only digits and colons to it.
    return {platform::Localized("titleText", titleText, "text.timeIsNotOver"),
            platform::Localized("descriptionText", descriptionText, "text.abilityGetEnergy")};
}

void RestoreEnergyTimeIsNotOverView::SetTime(std::int64_t seconds) {
    valueText->SetText(FormatHoursMinutesSeconds(seconds));
}

RestoreEnergyTimeIsNotOverController::RestoreEnergyTimeIsNotOverController(
    framework::IClosableHandler& closableHandler, framework::IBackgroundClosableHandler& backgroundClosableHandler,
    engine::di::SignalBus& signalBus, RestoreEnergyTimeIsNotOverView& view)
    : framework::UiController<RestoreEnergyTimeIsNotOverView>(view),
      _closableHandler(closableHandler),
      _backgroundClosableHandler(backgroundClosableHandler),
      _signalBus(signalBus) {}

void RestoreEnergyTimeIsNotOverController::Initialize() {
    _closableHandler.Initialize(View, kEnergyLayer);
    _backgroundClosableHandler.Initialize(View, kEnergyLayer);
    AddClickSounds(_disposables, {View.closeButton, View.backgroundCloseButton});
    _disposables.Add(_signalBus.Subscribe<core::SignalOpenTimeIsNotOverWindow>(
        [this](const core::SignalOpenTimeIsNotOverWindow& signal) { OnOpen(signal); }));
}

void RestoreEnergyTimeIsNotOverController::Dispose() {
    // The countdown is kept apart from _disposables so that OnTick can stop it alone and leave the
    // signal subscription in place for the next opening.
    _timerDisposable.Dispose();
    _disposables.Dispose();
}

void RestoreEnergyTimeIsNotOverController::OnOpen(const core::SignalOpenTimeIsNotOverWindow& signal) {
    _restoreEnergyAction = signal.RestoreEnergyAction;
    _countRestoredEnergy = signal.CountRestoredEnergy;
    // The remaining time is a snapshot from the signal; the countdown works from it and the tick
    // number, without asking the button handler again.
    _leftSeconds = signal.LeftSeconds;
    View.SetTime(_leftSeconds);
    _timerDisposable = engine::rx::Interval(1.0).Subscribe([this](std::int64_t n) { OnTick(n); });
    framework::OpenWindow(_signalBus, std::string(TimeIsNotOverWindow::kName), kEnergyLayer);
}

// n is the number of the tick. With _leftSeconds at 3, ticks 0 to 3 show 3, 2, 1 and 0 seconds,
// and tick 4 makes the difference negative and ends the countdown.
void RestoreEnergyTimeIsNotOverController::OnTick(std::int64_t n) {
    if (_leftSeconds - n < 0) {
        _timerDisposable.Dispose();
        // The back request goes out before the signal, because the signal opens the restore window
        // on the same layer; in the other order the request would follow that opening. The stored
        // amount and action travel on unchanged, so the video leads to the same Grant.
        framework::BackWindow(_signalBus, kEnergyLayer);
        _signalBus.Fire(core::SignalOpenRestoreEnergyWindow{_countRestoredEnergy, _restoreEnergyAction});
        return;
    }
    View.SetTime(_leftSeconds - n);
}

void TimeIsNotOverWindow::AddControllers() { AddController<RestoreEnergyTimeIsNotOverController>(); }

}  // namespace terrarch::ui::screens
