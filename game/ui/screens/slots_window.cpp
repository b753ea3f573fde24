// The slot-machine window.
#include "game/ui/screens/slots_window.hpp"

#include <algorithm>
#include <string>

#include "engine/app/frame_loop.hpp"
#include "engine/app/log.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/rx/frame_streams.hpp"
#include "engine/rx/when_all.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/core/audio_engine.hpp"
#include "game/core/constant_names.hpp"
#include "game/core/observable_triggers.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/platform/analytics_events.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/meta_events.hpp"
#include "game/progression/contracts/tutorial_service.hpp"
#include "game/progression/services/reels_changing_service.hpp"
#include "game/progression/services/slot_machine_service.hpp"
#include "game/progression/services/spin_analytic_event.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/screens/counters.hpp"
#include "game/ui/screens/fingers.hpp"
#include "game/ui/screens/slot_announcements.hpp"
#include "game/ui/screens/slot_energy.hpp"
#include "game/ui/screens/slot_reels.hpp"
#include "game/ui/screens/slot_reward.hpp"

namespace terrarch::ui::screens {

namespace {
// Runs a spin from the press of the button to its reward, and the auto spin that repeats it. Spin
// takes the outcome from the service first and then has the view roll the reels to it; once they
// rest, the reward is shown and OnSpinAnimationCompleted either stops or plans the next spin.
// Three flags steer this: _isSpinning lasts until the reels rest, _holdTimerPending from a press
// to its release, and _autoSpin until the next press or a refused spin. Construct must come before
// the first spin, which reads animationsBase.
constexpr framework::EWindowLayer kSlotsLayer = framework::EWindowLayer::Local;
// The higher rate holds while the window is shown; OnHide goes back to 30.
constexpr int kShownFrameRate = 60;
constexpr int kGameFrameRate = 30;

void SlotSound(std::string_view name) { core::AudioEngine::Main().Event(core::AudioEvent::OneShot(name)); }
}  // namespace

// ---- view

void SlotsView::Construct(const data::ISlotReelTimingDatabase& timings, const data::ISlotRewardEffectDatabase& effects) {
    _animationsBase = std::make_shared<SlotsAnimationsBase>(timings);
    // The shared pointer owns the animations and the raw one is what SpinToSymbols reads, so the
    // two are set together.
    animationsBase = _animationsBase.get();
    // Just the address is kept, so the database must outlive the view.
    slotsRewardEffectView->slotRewardEffectDatabase = &effects;
}

std::string SlotsView::SpinText() { return platform::StringUtils::ToLocalizationPattern({"slot.spin_button"}); }
std::string SlotsView::AutoSpinText() {
    return platform::StringUtils::ToLocalizationPattern({"slot.auto_spin_button"});
}

std::vector<platform::LocalizableField> SlotsView::LocalizableFields() const {
    // The spin text is dynamic because ChangeSpinButtonText swaps it between two patterns, while
    // the auto spin hint keeps a single key.
    return {platform::LocalizedDynamic("spinButtonText", spinButtonText, "arg.one"),
            platform::Localized("autoSpinButtonText", autoSpinButtonText, "text.auto_spin"),
            platform::LocalizedDynamic("betButtonText", betButtonText, "slot.bet_button")};
}

void SlotsView::Start() {
    // Start can be reached early through SpinButtonClickAnimation. A second pass would take the
    // position of a pressed button as its resting place and wipe a reward being shown.
    if (_started) return;
    _started = true;
    ChangeSpinButtonText(false);
    _defaultSpinButtonPosition = spinButtonRectTransform->GetTransform().LocalPosition();
    HideReward(false);
}

// Starts each reel with its own roll and gives one value when the last has stopped. There must be
// at least as many rolls as reels, as at() throws on a missing one.
engine::rx::Observable<engine::rx::Unit> SlotsView::SpinToSymbols(const data::SymbolsCombination& combination) {
    const std::vector<ReelRoll>& rolls = animationsBase->GetAnimation();
    std::vector<engine::rx::Observable<engine::rx::Unit>> reels;
    for (std::size_t i = 0; i < reelSpinnerViews.size(); ++i)
        reels.push_back(reelSpinnerViews[i]->SpinToItem(rolls.at(i), combination[static_cast<int>(i)]));
    return engine::rx::WhenAll(std::move(reels));
}

void SlotsView::ChangeSpinButtonText(bool isAutoSpin) {
    spinButtonText->SetText(isAutoSpin ? AutoSpinText() : SpinText());
    spinButtonText->SetColor(isAutoSpin ? stopTextColor : spinTextColor);
}

// Shows the coins with a pop: the text grows from nothing past its full size, settles at 1 and
// stays for half a second. Below 1 the text is blank and no tween starts, which is how a mana win
// is shown.
void SlotsView::ShowReward(std::int32_t coins) {
    _isRewardHide = false;
    rewardText->SetText(coins >= 1 ? std::to_string(coins) : std::string());
    engine::scene::Transform& t = rewardText->GetTransform();
    if (coins < 1) {
        t.SetLocalScale({1, 1, 1});
        return;
    }
    _rewardTween.Kill();
    // The text is set while the scale goes to zero, so the new number is first seen growing.
    t.SetLocalScale({0, 0, 0});
    _rewardTweenRunning = true;
    const float up = COEFFICIENT_INCREASING;
    _rewardTween = engine::tween::Sequence::Create();
    _rewardTween.Append(engine::tween::ScaleTo(t, {up, up, up}, TIME_INCREASING));
    _rewardTween.Append(engine::tween::ScaleTo(t, {1, 1, 1}, TIME_DECREASING));
    // The pause belongs to the sequence, so a hide asked for in the meantime waits until the
    // number has been readable for a while.
    _rewardTween.AppendInterval(0.5f);
    _rewardTween.OnComplete([this] {
        _rewardTweenRunning = false;
        // Carries out a hide that HideReward put off while the number was still popping up.
        if (_waitHideAnimation) PlayHideAnimation();
        _waitHideAnimation = false;
    });
}

// Without animation the text goes at once and the flags are reset by hand. With it, the hide plays
// now if the pop is over, or is remembered for the pop's end; asking again while one is waiting
// changes nothing.
void SlotsView::HideReward(bool isAnimated) {
    if (!isAnimated) {
        _rewardTween.Kill();
        _rewardTweenRunning = false;
        _waitHideAnimation = false;
        rewardText->SetText(std::string());
        _isRewardHide = true;
        return;
    }
    if (!_waitHideAnimation && !_rewardTweenRunning) {
        PlayHideAnimation();
    } else if (!_isRewardHide) {
        _waitHideAnimation = true;
    }
}

void SlotsView::PlayHideAnimation() {
    _isRewardHide = true;
    engine::scene::Transform& t = rewardText->GetTransform();
    // The shrinking starts from full size wherever the scale was left. The text is cleared after
    // it, as clearing it first would leave nothing to see.
    t.SetLocalScale({1, 1, 1});
    engine::ui::Text* text = rewardText;
    engine::tween::ScaleTo(t, {0, 0, 0}, 0.2f).OnComplete([text] { text->SetText(std::string()); });
}

// The button stays active but is transparent and takes no input, unlike the auto spin text, whose
// object is switched off.
void SlotsView::SetBetButtonVisibility(bool isVisible) {
    betCanvasGroup->SetAlpha(isVisible ? 1.0f : 0.0f);
    betCanvasGroup->SetInteractable(isVisible);
}

void SlotsView::SetAutoSpinTextVisibility(bool isVisible) {
    autoSpinButtonText->SetEnabled(isVisible);
    autoSpinButtonText->GetGameObject().SetActive(isVisible);
}

void SlotsView::SpinButtonClickAnimation(bool buttonOn, bool autoSpin) {
    // Makes sure the resting position has been stored before the first move, in case a press comes
    // before the view's own Start.
    Start();
    engine::scene::Vector3 to = _defaultSpinButtonPosition;
    // An auto spin keeps the button down after the finger is lifted. The target is worked out from
    // the resting position, so repeated presses do not add up.
    if (buttonOn || autoSpin) to.y -= kPressedOffset;
    _buttonMove.Kill();
    _buttonMove = engine::tween::LocalMove(spinButtonRectTransform->GetTransform(), to, kMoveTime);
}

engine::rx::Observable<std::shared_ptr<progression::SpinResult>> SlotsView::PlayRewardAnimation(
    const std::shared_ptr<progression::SpinResult>& spinResult) {
    return slotsRewardEffectView->PlayRewardAnimation(spinResult);
}

// ---- controller

SlotsController::SlotsController(framework::IClosableHandler& closableHandler, ISlotsEnergyHandler& slotsEnergyHandler,
                                 progression::ISlotMachineService& slotMachineService,
                                 progression::IReelsChangingService& reelsChangingService,
                                 progression::ITutorialService& tutorialService,
                                 persistence::ITechnologiesState& technologiesState,
                                 persistence::ISlotMachineState& slotMachineState,
                                 const data::ISlotMachineSettingsDatabase& slotMachineSettingsDatabase,
                                 progression::SpinAnalyticEvent& spinAnalyticEvent, engine::app::FrameLoop& frameLoop,
                                 engine::di::SignalBus& signalBus, SlotsView& view)
    : framework::UiController<SlotsView>(view),
      _closableHandler(closableHandler),
      _slotsEnergyHandler(slotsEnergyHandler),
      _slotMachineService(slotMachineService),
      _reelsChangingService(reelsChangingService),
      _tutorialService(tutorialService),
      _technologiesState(technologiesState),
      _slotMachineState(slotMachineState),
      _slotMachineSettingsDatabase(slotMachineSettingsDatabase),
      _spinAnalyticEvent(spinAnalyticEvent),
      _frameLoop(frameLoop),
      _signalBus(signalBus) {}

// Connects the view and the services. What is tied to the view goes into _viewDisposables, which
// ends when the view is destroyed; the era subscription goes into _disposables and ends with
// Dispose.
void SlotsController::Initialize() {
    _closableHandler.Initialize(View, kSlotsLayer);
    _slotsEnergyHandler.Initialize(*View.slotsEnergyView, kSlotsLayer);
    _viewDisposables.Add(View.close->OnClickAsObservable().Subscribe([this](engine::rx::Unit) {
        SlotSound(core::AudioPack::CLICK);
        // The click here plays its sound and saves the reels' state; closing is not done in this
        // handler.
        _reelsChangingService.SaveState();
    }));
    _viewDisposables.Add(View.spinButtonPress->OnPointerDownAsObservable().Subscribe([this](engine::rx::Unit) { OnPress(); }));
    _viewDisposables.Add(View.spinButtonPress->OnPointerUpAsObservable().Subscribe([this](engine::rx::Unit) { OnRelease(); }));
    _viewDisposables.Add(View.betButton->OnClickAsObservable().Subscribe([this](engine::rx::Unit) {
        SlotSound(core::AudioPack::CLICK);
        // The settings belong to the current era, so the bet does not rise in an era without
        // multipliers even if the click gets through.
        if (_slotMachineSettings.multipliersEnabled) _slotMachineService.UpScaleBet();
    }));
    _viewDisposables.Add(_slotMachineService.Bet().Subscribe([this](std::int32_t bet) { OnBetChange(bet); }));
    _viewDisposables.Add(View.OnDestroyAsObservable().Subscribe([this](engine::rx::Unit) { _viewDisposables.Dispose(); }));
    _disposables.Add(_technologiesState.Era().Subscribe([this](data::EEraType era) { OnEraChange(era); }));
}

// Stops the hold timer, the planned next spin and both animation streams, since their callbacks
// capture this.
void SlotsController::Dispose() {
    _waitAutoSpinDisposable.Dispose();
    _nextSpin.Dispose();
    _spinSubscription.Dispose();
    _rewardSubscription.Dispose();
    _disposables.Dispose();
}

// Opens the window once for a raised flag and tells whether it did. The flag is lowered before
// opening, so showing the slots again does not repeat the announcement.
template <typename TWindow>
bool SlotsController::CheckNeedOpeningInfoWindow(bool& isNeedOpen) {
    if (!isNeedOpen) return false;
    isNeedOpen = false;
    framework::OpenWindow<TWindow>(_signalBus, kSlotsLayer);
    return true;
}

void SlotsController::OnShow() {
    _frameLoop.SetTargetFrameRate(kShownFrameRate);
    if (CheckNeedOpeningInfoWindow<BetMultipliersEnabledWindow>(_needShowBetMultipliersEnabledWindow))
        _slotMachineState.WasBetMultipliersEnabledShow(true);
    if (CheckNeedOpeningInfoWindow<AutoSpinEnabledWindow>(_needShowAutoSpinEnabledWindow))
        _slotMachineState.WasAutoSpinEnabledShow(true);
}

void SlotsController::OnHide() { _frameLoop.SetTargetFrameRate(kGameFrameRate); }

// A press during the auto spin ends it and starts no hold timer; any other press starts one. Both
// then call Spin, which does nothing while the reels are turning.
void SlotsController::OnPress() {
    SlotSound(core::AudioPack::SLOT_MACHINE_ACTIVATION_ROLLING);
    if (_autoSpin) {
        _autoSpin = false;
    } else {
        _holdTimerPending = true;
        _waitAutoSpinDisposable = engine::rx::Timer(kHoldSeconds).Subscribe([this](std::int64_t) { StartAutoSpin(); });
    }
    View.SpinButtonClickAnimation(true, false);
    View.ChangeSpinButtonText(false);
    Spin();
}

// A release stops the timer, so a short press stays a single spin. If the reels are still turning,
// stopping is left to OnSpinAnimationCompleted, which sees the lowered flag.
void SlotsController::OnRelease() {
    if (_holdTimerPending) {
        _waitAutoSpinDisposable.Dispose();
        if (!_isSpinning) StopSpinning();
    }
    _holdTimerPending = false;
    View.SpinButtonClickAnimation(false, _autoSpin);
}

// Called when the button has been held long enough. In mid-spin it just raises _autoSpin, and the
// end of that spin starts the next. _holdTimerPending stays up until the release, even when the
// auto spin is refused here.
void SlotsController::StartAutoSpin() {
    if (_tutorialService.IsFirstStart() || !_slotMachineSettings.autoSpinEnabled) return;
    View.ChangeSpinButtonText(true);
    _autoSpin = true;
    if (!_isSpinning) Spin();
}

void SlotsController::StopSpinning() {
    _autoSpin = false;
    View.SpinButtonClickAnimation(false, false);
    View.ChangeSpinButtonText(false);
    // Brings back the close button that Spin hid, so every way a spin can end without a successor
    // has to come through here.
    View.close->GetGameObject().SetActive(true);
}

// Plays one round, or none if one is already running. The click signal is fired before the check,
// so listeners also hear of a spin that is refused.
void SlotsController::Spin() {
    if (_isSpinning) return;
    _isSpinning = true;
    View.close->GetGameObject().SetActive(false);
    _signalBus.Fire(core::SignalSpinClick{});
    if (!_slotMachineService.IsCanSpin()) {
        SlotSound(core::AudioPack::SLOT_MACHINE_ACTIVATION_ROLLING);
        // A refused spin must lower the flag itself, because no reels will turn to do it, and
        // StopSpinning also ends an auto spin that can go no further.
        _isSpinning = false;
        StopSpinning();
        return;
    }
    _reelsChangingService.SpinCounterUpdate();
    // The previous reward is hidden with animation; if it is still popping up, the hide waits for
    // that to finish.
    View.HideReward(true);
    platform::AnalyticsEvents::SpinEvent(_autoSpin, _slotMachineService.Bet().Value());
    const bool isAutoSpin = _autoSpin;
    progression::GameEventService::Push<progression::Events::SlotUseEvent>(
        [isAutoSpin](progression::Events::SlotUseEvent& e) { e.Set(isAutoSpin); });
    _spinAnalyticEvent.Spin();
    // The outcome is settled before the reels move, and the animation merely shows it.
    auto result = std::make_shared<progression::SpinResult>(_slotMachineService.Spin());
    // only a result that pays coins brings coins; a mana win is reported by the mana service
    if (result->WinningReward() >= 1 && result->RewardType() != data::ESlotRewardType::Mana)
        platform::AnalyticsEvents::CoinGet(platform::EPlaceType::SlotMachine, nullptr);
    PlaySpinAnimationAndChargeReward(std::move(result));
}

void SlotsController::PlaySpinAnimationAndChargeReward(std::shared_ptr<progression::SpinResult> spinResult) {
    SlotSound(core::AudioPack::SLOT_MACHINE_ROLLING);
    const data::SymbolsCombination combination = spinResult->SymbolsCombination();
    progression::GameEventService::Push<progression::Events::SlotWinEvent>(
        [combination](progression::Events::SlotWinEvent& e) { e.Set(combination); });
    engine::app::Log::Info("[{0}] Spin to {1}", "SlotsController", combination.ToString());
    _spinSubscription = View.SpinToSymbols(combination).Subscribe([this, spinResult](engine::rx::Unit) {
        const bool mana = spinResult->RewardType() == data::ESlotRewardType::Mana;
        // A mana win passes 0, so its amount does not appear as if it were coins.
        View.ShowReward(mana ? 0 : spinResult->WinningReward());
        // The round counts as over once the reels rest, so a new press is accepted while the
        // reward animation still plays.
        _isSpinning = false;
        // The result's event is held back until here, so that its listeners do not give the
        // outcome away while the reels turn.
        spinResult->InvokeEvent();
        _rewardSubscription = View.PlayRewardAnimation(spinResult).Subscribe(
            [this](const std::shared_ptr<progression::SpinResult>& result) { OnSpinAnimationCompleted(result); });
    });
}

void SlotsController::OnSpinAnimationCompleted(const std::shared_ptr<progression::SpinResult>& spinResult) {
    if (_autoSpin) {
        // The next spin waits a frame so that it does not start inside the callback of the one
        // just finished, and the completion signal below goes out before it.
        _nextSpin = engine::rx::NextFrame().Subscribe([this](engine::rx::Unit) { Spin(); });
    } else if (!_holdTimerPending) {
        StopSpinning();
    }
    _signalBus.Fire(core::SignalSpinAnimationCompleted{spinResult});
}

void SlotsController::OnBetChange(std::int32_t bet) {
    View.betButtonText->SetText(platform::StringUtils::ToLocalizationPattern({std::to_string(bet)}));
    // The jackpot amount is asked for again at each change of the bet.
    View.jackpotText->SetText(std::to_string(_slotMachineService.GetWinningAmountBySymbolType(data::EReelSymbolType::Jackpot)));
}

// Takes over the era's settings and decides what is visible. The first eras for betting and auto
// spin are read once and kept. If betting starts at index 3, the button shows from 3 on, but its
// announcement is due at exactly 3 and just until it has been shown.
void SlotsController::OnEraChange(data::EEraType era) {
    _slotMachineSettings = _slotMachineSettingsDatabase.Get(era);
    if (!_firstEraForBet) _firstEraForBet = _slotMachineSettingsDatabase.GetFirstEraForBet();
    if (!_firstEraForAutoSpin) _firstEraForAutoSpin = _slotMachineSettingsDatabase.GetFirstEraForAutoSpin();
    const auto eraIndex = static_cast<std::int32_t>(era);
    View.SetBetButtonVisibility(eraIndex >= *_firstEraForBet);
    View.SetAutoSpinTextVisibility(eraIndex >= *_firstEraForAutoSpin);
    _needShowBetMultipliersEnabledWindow =
        eraIndex == *_firstEraForBet && !_slotMachineState.WasBetMultipliersEnabledShow();
    _needShowAutoSpinEnabledWindow = eraIndex == *_firstEraForAutoSpin && !_slotMachineState.WasAutoSpinEnabledShow();
}

void SlotMachineWindow::AddControllers() {
    AddController<FingersHintController>();
    AddController<CoinIndicatorController>();
    AddController<ManaIndicatorController>();
    AddController<RestoreEnergyButtonPanelController>();
    // Adds the slots' own controller beside those for the hints, the coin and mana counters and
    // the restore button.
    AddController<SlotsController>();
}

}  // namespace terrarch::ui::screens
