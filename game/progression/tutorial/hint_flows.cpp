// The hint flows and their arbitration.
#include "game/progression/tutorial/hint_flows.hpp"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/di/signal_bus.hpp"
#include "engine/rx/frame_streams.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/core/ui_spatial_extensions.hpp"
#include "game/data/technology_tables.hpp"
#include "game/persistence/states/balance_state.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/progression/services/era_service.hpp"
#include "game/progression/services/technology_service.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/progression/contracts/tutorial_service.hpp"
#include "game/ui/framework/window.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/framework/windows_controller.hpp"
#include "game/ui/screens/bonus_panel.hpp"
#include "game/ui/screens/buy_technology.hpp"
#include "game/ui/screens/era_hint.hpp"
#include "game/ui/screens/fingers.hpp"
#include "game/ui/screens/game_hud_window.hpp"
#include "game/ui/screens/slots_window.hpp"
#include "game/ui/screens/technologies_window.hpp"
#include "game/ui/screens/technology_tree_views.hpp"

namespace terrarch::progression {

namespace {
constexpr const char* kGameHud = "GameHud";

// Gives the finger an owned getter for the button's centre instead of a fixed point.
std::unique_ptr<core::IGetter<engine::scene::Vector3>> CentreOf(engine::ui::Button& button) {
    return core::RectTransformExtensions::GetRectCenterPositionAsMonoGetter(
        engine::ui::RectTransform::Of(button.GetGameObject()));
}
}  // namespace

AHintFlow::AHintFlow(engine::di::SignalBus& signalBus, ITutorialService& tutorialService,
                     ui::framework::IWindowState& windowState, ui::screens::FingersHintView& fingers)
    : _signalBus(signalBus), _tutorialService(tutorialService), _windowState(windowState), _fingers(fingers) {}

// During a first start, balance changes reach Check but StartIdleTimer refuses to run. The extra
// subscription makes one check when the tutorial completes, so the hint need not wait for the next
// balance change.
void AHintFlow::Initialize() {
    if (_tutorialService.IsFirstStart()) {
        // the first value only: the check runs once the tutorial is over
        auto done = std::make_shared<bool>(false);
        _disposables.Add(_tutorialService.CompleteTutorialObservable().Subscribe([this, done](engine::rx::Unit) {
            // The flag is set before Check runs, so a further value does nothing even if it
            // arrives during the check.
            if (std::exchange(*done, true)) return;
            Check();
        }));
    }
    Subscribe();
}

// Releases the subscriptions without changing the state or hiding the fingers; Stop does both of
// those.
void AHintFlow::Dispose() {
    _disposables.Dispose();
    _windowActions.Dispose();
    _idleTimer.Dispose();
    _focus.Dispose();
}

// Later windows come through the focus signal, while the window already open is handled by the
// direct PlaceFingers call. InProgress is what HintFlowService reads to decide whether this flow
// may be displaced.
void AHintFlow::Start() {
    _focus = _signalBus.SubscribeId<ui::framework::SignalFocusWindow>(
        ui::framework::EWindowLayer::Local, [this](const ui::framework::SignalFocusWindow& signal) {
            if (signal.Window) PlaceFingers(signal.Window->Name());
        });
    // A timer still pending would send another trigger for a hint that is already showing.
    CancelIdleTimer();
    PlaceFingers(_windowState.CurrentWindowName());
    _state.Set(EHintFlowState::InProgress);
}

void AHintFlow::Stop() {
    _focus.Dispose();
    // Clear rather than Dispose, because PlaceFingers adds to the same container again after the
    // next Start.
    _windowActions.Clear();
    HideFingers();
    _state.Set(EHintFlowState::Canceled);
}

// A wanted hint has to wait out the idle time, and each new check starts that wait again. An
// unwanted one is withdrawn at once: the false trigger makes HintFlowService stop the flow.
void AHintFlow::Check() {
    if (Wanted()) {
        StartIdleTimer();
        return;
    }
    CancelIdleTimer();
    _trigger.OnNext(false);
}

void AHintFlow::StartIdleTimer() {
    if (_tutorialService.IsFirstStart()) return;
    // Unscaled time keeps the wait the same length whatever the game's time scale.
    _idleTimer = engine::rx::Timer(WAIT_HINT, engine::rx::TimeKind::Unscaled).Subscribe([this](std::int64_t) {
        // Let go of the timer first: the trigger can lead to Start, which cancels the idle timer
        // while this callback is still running.
        _idleTimer.Release();
        _trigger.OnNext(true);
    });
}

void AHintFlow::HideFingers() {
    _fingers.upRightFinger->Hide();
    _fingers.downFinger->Hide();
}

void EarnCoinsHintFlow::Subscribe() {
    _disposables.Add(_balance.Energy().Subscribe([this](std::int32_t) { Check(); }));
    // Wanted looks at energy alone, yet a change of coins also runs Check and so restarts the
    // wait.
    _disposables.Add(_balance.Coins().Subscribe([this](std::int32_t) { Check(); }));
}

bool EarnCoinsHintFlow::Wanted() const {
    // Sandbox shows no bonus panel, the only way to the slot machine
    return _gameMode.GameMode() != persistence::EGameMode::Sandbox &&
           _balance.Energy().Value() > kEnergyAbove;
}

void EarnCoinsHintFlow::PlaceFingers(const std::string& windowName) {
    // Drops what the previous window subscribed. Otherwise a click there could still complete the
    // hint, and coming back to a window would subscribe twice.
    _windowActions.Clear();
    if (windowName == kGameHud) {
        _fingers.upRightFinger->Show(CentreOf(*_bonusPanel.slotMachineButton));
        _fingers.downFinger->Hide();
    } else if (windowName == ui::screens::SlotMachineWindow::kName) {
        _fingers.downFinger->Show(CentreOf(*_slots.spinButton));
        _fingers.upRightFinger->Hide();
        _windowActions.Add(_signalBus.Subscribe<core::SignalSpinClick>([this](const core::SignalSpinClick&) {
            // Complete comes first so that this hint ends; Check then starts a new wait if there
            // is still enough energy for another spin hint.
            Complete();
            Check();
        }));
    } else {
        HideFingers();
    }
}

void LearnTechnologyHintFlow::Subscribe() {
    _disposables.Add(_balance.Coins().Subscribe([this](std::int32_t) { Check(); }));
}

// A price equal to the balance counts: 50 points are affordable with 50 coins but not with 49. On
// false the output parameter is left untouched.
bool LearnTechnologyHintFlow::TechnologyToSuggest(data::TechnologyId& technology) const {
    const std::int32_t coins = _balance.Coins().Value();
    for (const data::TechnologyId id : _technologyService.GetTechnologyToLearn())
        if (_technologies.Get(id).points <= coins) {
            technology = id;
            return true;
        }
    return false;
}

bool LearnTechnologyHintFlow::Wanted() const {
    data::TechnologyId technology;
    return _gameMode.GameMode() != persistence::EGameMode::Sandbox && TechnologyToSuggest(technology);
}

void LearnTechnologyHintFlow::PlaceFingers(const std::string& windowName) {
    _windowActions.Clear();
    if (windowName == kGameHud) {
        _fingers.upRightFinger->Show(CentreOf(*_bonusPanel.technologiesButton));
        _fingers.downFinger->Hide();
    } else if (windowName == ui::screens::TechnologiesWindow::kName) {
        ui::screens::TechnologiesScrollView& scroll = _technologiesView.GetTechnologiesScrollView();
        if (scroll.IsInitialized()) {
            PlaceOnTechnologyButton();
        } else {
            // The page may not be built when the window gains focus, so placing waits for it. Kept
            // in _windowActions, the wait is dropped if another window takes the focus first.
            _windowActions.Add(scroll.Initialized().First().Subscribe([this](engine::rx::Unit) {
                PlaceOnTechnologyButton();
            }));
        }
    } else if (windowName == ui::screens::BuyTechnologyWindow::kName) {
        engine::ui::Button& buy = *_buyView.buyButton;
        // An inactive button gets neither a finger nor a click subscription; the next placement
        // comes with the next focus change.
        if (!buy.GetGameObject().ActiveInHierarchy()) {
            _fingers.upRightFinger->Hide();
            return;
        }
        _fingers.upRightFinger->Show(CentreOf(buy));
        _windowActions.Add(buy.OnClickAsObservable().Subscribe([this](engine::rx::Unit) {
            Complete();
            Check();
        }));
    } else {
        HideFingers();
    }
}

void LearnTechnologyHintFlow::PlaceOnTechnologyButton() {
    const data::EEraType era = _state.Era().Value();
    // The era's number serves as the page index, so era 2 is looked for on the holder with
    // ItemIndex 2. Only visible holders are searched, so the current era's page must be in view or
    // the check below throws.
    const int page = static_cast<int>(data::ToUnderlying(era));
    ui::screens::TechnologyTreeView* tree = nullptr;
    for (engine::ui::ViewsHolder* holder : _technologiesView.GetTechnologiesScrollView().VisibleHolders())
        if (holder->ItemIndex == page)
            if (auto* pageHolder = dynamic_cast<ui::screens::TechnologiesItemViewHolder*>(holder))
                tree = pageHolder->View;
    if (tree == nullptr)
        throw std::out_of_range(fmt::format("{} Doesn't exist itemViewHolder in TechnologyTreeScrollView for Era: {}",
                                            "LearnTechnologyHintFlow", page));
    data::TechnologyId technology;
    // An affordable technology takes precedence over the era button, which is considered only when
    // there is none to suggest.
    if (TechnologyToSuggest(technology)) {
        for (ui::screens::TechnologyItemView* item : tree->TechnologyItemViewList())
            if (item->Data().Type == technology) {
                _fingers.upRightFinger->Show(CentreOf(*item->technologyButton));
                return;
            }
        throw std::out_of_range(fmt::format("[LearnTechnologyHintFlow] The page of era {} shows no {}", page,
                                            technology.ToString()));
    }
    if (era != _trees.LastEraToLearn() && _state.IsNewEraAvailable().Value()) {
        _fingers.upRightFinger->Hide();
        engine::ui::Button& eraButton = *_technologiesView.GetEraHintPopUpView().eraButton;
        _fingers.downFinger->Show(CentreOf(eraButton));
        _windowActions.Add(eraButton.OnClickAsObservable().Subscribe([this](engine::rx::Unit) {
            Complete();
            HideFingers();
            Check();
        }));
    }
}

void HintFlowService::Initialize() {
    // Each lambda keeps its own flow pointer, so the flows must outlive these subscriptions.
    for (IHintFlow* flow : _flows)
        _disposables.Add(flow->Trigger().Subscribe([this, flow](bool wants) { OnTrigger(*flow, wants); }));
}

void HintFlowService::OnTrigger(IHintFlow& flow, bool wants) {
    if (!wants) {
        flow.Stop();
        return;
    }
    // A running flow gives way only to a heavier one: at weight 2 it ignores triggers of weight 1
    // or 2, its own included, and yields to 3. A refused trigger is not queued. A current flow
    // that is no longer in progress blocks nothing.
    if (_current && _current->Weight() >= flow.Weight() && _current->State().Value() == EHintFlowState::InProgress)
        return;
    if (_current) {
        // Unsubscribing before Stop keeps the old flow's Canceled state from reaching the handler.
        _currentState.Dispose();
        _current->Stop();
    }
    _current = &flow;
    // Subscribed before Start so that no state change of the new flow is missed.
    _currentState = flow.State().Subscribe([this](EHintFlowState state) {
        if (state != EHintFlowState::Complete || !_current) return;
        // _current is emptied before Stop, so the finished flow no longer counts as current while
        // its state moves on to Canceled.
        IHintFlow* done = std::exchange(_current, nullptr);
        _currentState.Dispose();
        done->Stop();
    });
    flow.Start();
}

}  // namespace terrarch::progression
