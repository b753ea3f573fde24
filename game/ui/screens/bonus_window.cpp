// The bonus window.
#include "game/ui/screens/bonus_window.hpp"

#include <algorithm>

#include "engine/di/signal_bus.hpp"
#include "engine/rx/frame_streams.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "game/core/audio_engine.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/states/timed_states.hpp"
#include "game/progression/contracts/tutorial_service.hpp"
#include "game/progression/services/daily_bonus_service.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/screens/achievements_tab.hpp"
#include "game/ui/screens/daily_bonus_tab.hpp"
#include "game/ui/screens/era_task_tab.hpp"

namespace terrarch::ui::screens {

namespace {
// Runs the bonus window: it connects three tab toggles to their contents, gathers the reward flags
// and opens the window on request or by itself. Initialize sets up the closing and panel handlers
// and subscribes to the signal and the flags, then leaves the toggles to the next frame. A toggle
// change goes through the listener made in BindToggle, which switches the tab's picture, the title
// and the content. Opening goes through SignalOpenBonusWindow, also when the window opens by
// itself, and the tab is then chosen with SetTab.
constexpr framework::EWindowLayer kBonusLayer = framework::EWindowLayer::Local;
}

void TabToggleItemView::SetImageState(bool isActive) {
    activeView->SetActive(isActive);
    nonActiveView->SetActive(!isActive);
}

void TabToggleItemView::SetStateIndication(bool state) { indication->SetAlpha(state ? 1.0f : 0.0f); }

std::vector<platform::LocalizableField> BonusView::LocalizableFields() const {
    // The title follows the open tab, so its text is read from the field at run time; the three
    // tab captions have fixed keys.
    return {platform::LocalizedDynamic("titleText", titleText, "text.value"),
            platform::Localized("dailyBonusText", dailyBonusText, "bonus.DailyBonus.tab"),
            platform::Localized("eraTaskText", eraTaskText, "bonus.EraTask.tab"),
            platform::Localized("achievementText", achievementText, "bonus.Achievement.tab")};
}

void BonusView::ChangeText(const std::string& text) { titleText->SetText(text); }

BonusController::BonusController(framework::IClosableHandler& closableHandler,
                                 framework::IBackgroundClosableHandler& backgroundClosableHandler,
                                 IDailyBonusTabPanelHandler& dailyBonusHandler, IEraTaskTabPanelHandler& eraTaskHandler,
                                 IEraTaskBarPanelHandler& eraTaskBarHandler,
                                 IAchievementTabPanelHandler& achievementHandler,
                                 persistence::IDailyBonusState& dailyBonusState,
                                 persistence::IGameModeService& gameModeService,
                                 progression::IBonusRewardIndicationService& bonusRewardIndicationService,
                                 progression::ITutorialService& tutorialService, engine::di::SignalBus& signalBus,
                                 BonusView& view)
    : framework::UiController<BonusView>(view),
      _closableHandler(closableHandler),
      _backgroundClosableHandler(backgroundClosableHandler),
      _dailyBonusHandler(dailyBonusHandler),
      _eraTaskHandler(eraTaskHandler),
      _eraTaskBarHandler(eraTaskBarHandler),
      _achievementHandler(achievementHandler),
      _dailyBonusState(dailyBonusState),
      _gameModeService(gameModeService),
      _bonusRewardIndicationService(bonusRewardIndicationService),
      _tutorialService(tutorialService),
      _signalBus(signalBus) {}

void BonusController::Initialize() {
    _closableHandler.Initialize(View, kBonusLayer);
    _backgroundClosableHandler.Initialize(View, kBonusLayer);
    _dailyBonusHandler.Initialize(*View.dailyBonusContentView, kBonusLayer);
    _eraTaskHandler.Initialize(*View.eraTaskContentView, kBonusLayer);
    _eraTaskBarHandler.Initialize(*View.eraTaskBarView, kBonusLayer);
    _achievementHandler.Initialize(*View.achievementContentsView, kBonusLayer);
    _disposables.Add(_signalBus.Subscribe<core::SignalOpenBonusWindow>(
        [this](const core::SignalOpenBonusWindow& s) { OpenBonusContentByType(s); }));
    _disposables.Add(_isRewardAvailable.Subscribe([this](bool v) { _bonusRewardIndicationService.SetAvailable(v); }));
    TabsToggleView& tabs = *View.tabsToggleView;
    _disposables.Add(_dailyBonusHandler.IsRewardAvailable().Subscribe([this, &tabs](bool v) {
        tabs.dailyBonusToggle->SetStateIndication(v);
        // The flag is the OR of both sources, so the other one's current value is read here. If
        // the daily reward is collected (v is false) while an achievement still waits (true), the
        // result stays true.
        _isRewardAvailable.Set(v || _achievementHandler.IsRewardAvailable().Value());
    }));
    _disposables.Add(_achievementHandler.IsRewardAvailable().Subscribe([this, &tabs](bool v) {
        tabs.achievementToggle->SetStateIndication(v);
        _isRewardAvailable.Set(v || _dailyBonusHandler.IsRewardAvailable().Value());
    }));
    // every controller of the scene is initialised by the next frame
    _nextFrame = engine::rx::NextFrame().Subscribe([this, &tabs](engine::rx::Unit) {
        // The subscription is already firing, so its handle is let go before the work starts.
        _nextFrame.Release();
        BindToggle(*tabs.dailyBonusToggle, *View.dailyBonusContentView);
        BindToggle(*tabs.eraTaskToggle, *View.eraTaskContentView);
        BindToggle(*tabs.achievementToggle, *View.achievementContentsView);
        // Comes after the three BindToggle calls, because opening switches a toggle and the
        // content follows through the listeners they add.
        TryOpenByItself();
    });
    // The signal and flag subscriptions last as long as the view, and this is where they end. The
    // toggle listeners hold references to tabs and contents of the view, so they must not outlive
    // it either.
    _disposables.Add(View.OnDestroyAsObservable().Subscribe([this](engine::rx::Unit) {
        _disposables.Dispose();
        _toggleListeners.Dispose();
    }));
}

void BonusController::BindToggle(TabToggleItemView& tab, IContentView& content) {
    // Captured by value in the listener below, since this local is gone once BindToggle returns;
    // the tab and content inside it are references.
    const auto show = [this, &tab, &content](bool v) {
        tab.SetImageState(v);
        // Just the tab going on writes the title, so a tab going off cannot overwrite it,
        // whichever of the two is told first. For EraTask the key is "bonus.EraTask.name".
        if (v)
            View.ChangeText(platform::StringUtils::ToLocalizationPattern(
                {"bonus." + std::string(core::EnumName(content.BonusType())) + ".name"}));
        content.SetActive(v);
    };
    _toggleListeners.Add(tab.Toggle().OnValueChangedAsObservable().Subscribe([show](bool v) {
        // The sound belongs to the listener and not to show, so the first call below is silent.
        core::AudioEngine::Main().Event(core::AudioEvent::OneShot("Click"));
        show(v);
    }));
    // the tab that starts on shows its content from the first opening, without a click
    show(tab.Toggle().IsOn());
}

void BonusController::TryOpenByItself() {
    // One true condition is enough to keep the window closed. Whether a reward waits is not asked
    // here.
    if (_tutorialService.IsFirstStart() || _dailyBonusState.IsTodayBonusCollected() ||
        _dailyBonusState.IsBonusTurnOff() || _gameModeService.GameMode() == persistence::EGameMode::Sandbox)
        return;
    _signalBus.Fire(core::SignalOpenBonusWindow{EBonusType::DailyBonus});
}

void BonusController::SetTab(TabToggleItemView& tab, bool isOn) {
    engine::ui::Toggle& toggle = tab.Toggle();
    // The group is asked just when a lit tab is to go off; switching a tab on, or off when it is
    // off already, goes straight to SetIsOn.
    if (!isOn && toggle.IsOn()) {
        const engine::ui::ToggleGroup* group = toggle.Group();
        const bool othersOn = group && std::any_of(group->Toggles().begin(), group->Toggles().end(),
                                                   [&](const engine::ui::Toggle* t) { return t != &toggle && t->IsOn(); });
        // With the daily tab alone on, SetTab(daily, false) ends here and the tab stays. If
        // another tab of the group is on too, or the toggle has no group, the switch goes through.
        if (group && !group->AllowSwitchOff() && !othersOn) return;
    }
    toggle.SetIsOn(isOn);
}

void BonusController::OnShow() {
    const bool daily = _dailyBonusHandler.IsRewardAvailable().Value();
    const bool achievement = _achievementHandler.IsRewardAvailable().Value();
    TabsToggleView& tabs = *View.tabsToggleView;
    // The order decides which tab wins: the daily tab is set last, so with both rewards waiting
    // the exclusive group ends on it. With neither waiting, a tab that is on alone stays, so the
    // window keeps the tab it had. The era tab is not switched on from here.
    SetTab(*tabs.achievementToggle, achievement);
    SetTab(*tabs.dailyBonusToggle, daily);
}

void BonusController::OpenBonusContentByType(const core::SignalOpenBonusWindow& signal) {
    // The request to open goes first and the tab after it, so that the tab asked for replaces a
    // choice OnShow has made during the opening.
    framework::OpenWindow(_signalBus, BonusWindow::kName, kBonusLayer);
    TabsToggleView& tabs = *View.tabsToggleView;
    // A value outside these three opens the window and leaves the tab as it is.
    switch (signal.BonusType) {
        case EBonusType::DailyBonus:
            SetTab(*tabs.dailyBonusToggle, true);
            return;
        case EBonusType::EraTask:
            SetTab(*tabs.eraTaskToggle, true);
            return;
        case EBonusType::Achievement:
            SetTab(*tabs.achievementToggle, true);
            return;
    }
}

// Drops the toggle listeners and a next-frame step that may still wait; when that step is
// cancelled, the tabs are not bound and the window does not open by itself. The other
// subscriptions end when the view is destroyed.
void BonusController::Dispose() {
    _toggleListeners.Dispose();
    _nextFrame.Dispose();
}

void BonusWindow::AddControllers() { AddController<BonusController>(); }

}  // namespace terrarch::ui::screens
