// The HUD's era-progress bar and the era-reward window.
#include "game/ui/screens/era_progress.hpp"

#include "engine/di/signal_bus.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/data/era_task_database.hpp"
#include "game/persistence/states/progress_states.hpp"
#include "game/progression/services/era_reward_service.hpp"
#include "game/progression/services/reward_service.hpp"
#include "game/ui/framework/window_signals.hpp"

namespace terrarch::ui::screens {

namespace {
// The closing handlers and the OpenWindow call share this one constant, so the window is opened on
// the same layer that its close buttons act on.
constexpr framework::EWindowLayer kEraRewardLayer = framework::EWindowLayer::Local;
}

// ---- HUD bar

EraProgressController::EraProgressController(progression::IEraRewardService& eraRewardService,
                                             persistence::IEraRewardsState& eraRewardsState,
                                             const data::IEraTaskDatabase& eraTaskDatabase,
                                             const data::IEraRewardsDatabase& eraRewardsDatabase,
                                             engine::di::SignalBus& signalBus, EraProgressView& view)
    : framework::UiController<EraProgressView>(view),
      _eraRewardService(eraRewardService),
      _eraRewardsState(eraRewardsState),
      _eraTaskDatabase(eraTaskDatabase),
      _eraRewardsDatabase(eraRewardsDatabase),
      _signalBus(signalBus) {}

void EraProgressController::Initialize() {
    // The era is subscribed first because the two handlers below depend on what OnEraChanged
    // fills: the index handler compares against _currentBarEra, and the counter handler queues
    // steps against the requirements stored by InitializeEra.
    _disposables.Add(_eraRewardsState.EraType().Subscribe([this](data::EEraType era) { OnEraChanged(era); }));
    // the paid steps are known before the counter queues any
    _disposables.Add(_eraRewardsState.LastReceivedRewardIndex().Subscribe([this](std::int32_t index) {
        // An index counts within one era's list of steps. While the bar still shows another era
        // the value is ignored, and OnEraChanged reads the right index itself when it switches.
        if (_currentBarEra == _eraRewardsState.EraType().Value()) View.SetLastReceivedRewardIndex(index);
    }));
    _disposables.Add(_eraRewardsState.CompletedTaskCount().Subscribe([this](std::int32_t n) { OnCounterChanged(n); }));
    _disposables.Add(View.SliderButton().OnClickAsObservable().Subscribe([this](engine::rx::Unit) {
        _signalBus.Fire(core::SignalOpenBonusWindow{EBonusType::EraTask});
    }));
    _disposables.Add(View.AnimationCompleted().Subscribe([this](std::int32_t r) { OnSliderAnimationCompleted(r); }));
}

// Rebuilds the bar for a new era. A repeated value returns at once, which keeps the markers, the
// slider and the steps already received as they are.
void EraProgressController::OnEraChanged(data::EEraType era) {
    if (_currentBarEra == era) return;
    // Has to be read before _currentBarEra is assigned, since the assignment makes has_value()
    // true.
    const bool first = !_currentBarEra.has_value();
    _currentBarEra = era;
    View.InitializeEra(_eraTaskDatabase.GetCountTasksByEra(era), _eraRewardService.GetByEra(era));
    // This follows InitializeEra because the view resets its own index to -1 there; set earlier,
    // the value would be lost and steps already paid could be queued again.
    const std::int32_t lastReceived = _eraRewardsState.GetLastReceivedRewardIndex(era);
    View.SetLastReceivedRewardIndex(lastReceived);
    // a later era starts at 0 and animates its counter from there
    if (first) View.InitializeSlider(_eraRewardsState.GetCompletedTasks(era), lastReceived);
}

// The step is queued whether or not the HUD has the focus, so progress made behind a window is
// kept. Without the focus nothing starts here; OnHasFocus plays the queue later.
void EraProgressController::OnCounterChanged(std::int32_t count) {
    View.AddAnimationInQueue(count);
    if (InFocus()) PlayNextRewardAnimations();
}

// Starts the next queued step or, when the queue is empty, drops the front era reward if
// HasNextEraReward() is true. It is reached from a counter change, from the end of a plain step
// and from the HUD gaining the focus.
void EraProgressController::PlayNextRewardAnimations() {
    // The check is needed although PlayQueuedAnimations makes it too: that method returns false
    // both for a running step and for an empty queue, and a running step must not lead to
    // RemoveFirstEraReward.
    if (View.IsAnimationPlaying()) return;  // the running chain goes on by itself
    if (!View.PlayQueuedAnimations() && _eraRewardsState.HasNextEraReward()) _eraRewardsState.RemoveFirstEraReward();
}

// Receives the index of the step that has just ended. A plain step (-1) goes straight on to the
// next one, while a reward step fires the window signal and returns, leaving the rest of the queue
// untouched.
void EraProgressController::OnSliderAnimationCompleted(std::int32_t rewardIndex) {
    if (rewardIndex == -1) {
        PlayNextRewardAnimations();
        return;
    }
    // the chain waits for the HUD's focus, which the reward window takes
    const data::EEraType era = _eraRewardsState.FirstEraReward().Value().eraType;
    const std::vector<data::EraRewardRequirement>& steps = _eraRewardsDatabase.GetByEra(era).rewardRequirements;
    // The negative test comes before the cast, because -2 converted to size_t would be a huge
    // number. An index outside the era's steps opens no window.
    if (rewardIndex < 0 || static_cast<std::size_t>(rewardIndex) >= steps.size()) return;
    _signalBus.Fire(core::SignalOpenEraRewardWindow{steps[static_cast<std::size_t>(rewardIndex)].rewards, rewardIndex});
}

// This resumes the chain after a reward window and also starts steps that were queued while the
// HUD lacked the focus.
void EraProgressController::OnHasFocus(bool inFocus) {
    if (inFocus) PlayNextRewardAnimations();
}

// ---- reward window

std::vector<platform::LocalizableField> EraRewardView::LocalizableFields() const {
    return {platform::Localized("rewardText", rewardText, "bonus.eraReward.title"),
            platform::Localized("closeButtonText", closeButtonText, "bonus.eraReward.close")};
}

void EraRewardView::SetRewards(const std::vector<data::Reward>& rewards) {
    // Cleared first so that entries from an earlier reward do not stay beside the new ones; an
    // empty list leaves the window without entries.
    eraTaskBarRewardCollection->Clear();
    for (const data::Reward& reward : rewards)
        eraTaskBarRewardCollection->Create().SetParameters(reward.rewardType, reward.currencyRewardType, reward.value);
}

void EraRewardView::OnShow() {
    // The label starts transparent, the same alpha at which the sequence below ends, so the pulse
    // repeats without a jump.
    closeButtonText->SetColor(engine::render::colors::White.WithAlpha(0));
    // Ends a pulse left from an earlier showing; otherwise two sequences would write the same
    // label's alpha.
    _tween.Kill();
    _tween = engine::tween::Sequence::Create();
    _tween.Append(engine::tween::Fade(*closeButtonText, 1.0f, kBlinkSeconds));
    _tween.Append(engine::tween::Fade(*closeButtonText, 0.0f, kBlinkSeconds));
    _tween.SetLoops(-1);
}

void EraRewardView::OnHide() { _tween.Kill(); }

void EraRewardController::Initialize() {
    _closableHandler.Initialize(View, kEraRewardLayer);
    _backgroundClosableHandler.Initialize(View, kEraRewardLayer);
    _disposables.Add(_signalBus.Subscribe<core::SignalOpenEraRewardWindow>(
        [this](const core::SignalOpenEraRewardWindow& s) { OnOpenWindow(s); }));
    // The controller has no Dispose method of its own, so the view's destruction is what ends its
    // subscriptions, including this one.
    _disposables.Add(View.OnDestroyAsObservable().Subscribe([this](engine::rx::Unit) { _disposables.Dispose(); }));
}

void EraRewardController::OnOpenWindow(const core::SignalOpenEraRewardWindow& signal) {
    // The entries are filled before the window is opened, so it does not appear with the previous
    // reward's contents.
    View.SetRewards(signal.Rewards);
    _rewardService.RewardItems(signal.Rewards);
    // The era comes from the same front entry that EraProgressController used to look up this
    // step, so index and era belong together. Recording it here, before the HUD gets the focus
    // back, lets AddAnimationInQueue skip the step from then on.
    _eraRewardsState.SetLastReceivedReward(_eraRewardsState.FirstEraReward().Value().eraType, signal.RewardIndex);
    framework::OpenWindow(_signalBus, EraRewardWindow::kName, kEraRewardLayer);
}

}  // namespace terrarch::ui::screens
