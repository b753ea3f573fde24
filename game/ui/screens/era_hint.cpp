// The era hint pop-up, its handler and the hint panel.
#include "game/ui/screens/era_hint.hpp"

#include "engine/di/signal_bus.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/shine_effect.hpp"
#include "engine/ui/text.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/signal_payloads.hpp"
#include "game/data/technology_tables.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/meta_events.hpp"
#include "game/ui/screens/technologies_window.hpp"

namespace terrarch::ui::screens {

namespace {
// Drives the button that moves the player to the next era, and the hint shown when that is not yet
// possible. The handler listens to the technologies state and to the tree's visible era, and sets
// the pop-up's look from them. A tap either flashes the hint panel or advances the era, which
// clears the availability flag, fires the signal, scrolls the tree, stores the new era and pushes
// a game event, in that order.
std::string PatternOf(const char* key) { return platform::StringUtils::ToLocalizationPattern({key}); }
}  // namespace

// ---- hint panel

std::vector<platform::LocalizableField> HintPanel::LocalizableFields() const {
    return {platform::Localized("hintText", hintText, "era.hint")};
}

void HintPanel::OnEnable() {
    framework::ADynamicUiView::OnEnable();
    // The panel stays enabled but transparent until a hint is requested.
    canvasGroup->SetAlpha(0);
}

void HintPanel::OnDisable() {
    if (_hintTween.IsActive()) _hintTween.Complete();
    // Dropped explicitly so that IsShowing is false and ShowHint can start afresh once the panel
    // is enabled again.
    _hintTween = {};
    framework::ADynamicUiView::OnDisable();
}

void HintPanel::ShowHint() {
    if (_hintTween.IsActive()) return;  // a second tap during the hint does not restart it
    canvasGroup->SetAlpha(0);
    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    // The hint takes 5.5 seconds in all: 0.3 to fade in, 5 on screen and 0.2 to fade out. The
    // final callback releases the handle, which lets the next tap show it again.
    sequence.Append(engine::tween::Fade(*canvasGroup, 1, 0.3f))
        .AppendInterval(INTERVAL_DURATION)
        .Append(engine::tween::Fade(*canvasGroup, 0, 0.2f))
        .AppendCallback([this] { _hintTween = {}; });
    _hintTween = sequence;
}

// ---- pop-up

std::vector<platform::LocalizableField> EraHintPopUpView::LocalizableFields() const {
    return {platform::LocalizedDynamic("eraButtonText", eraButtonText, "text.value"),
            platform::Localized("comingSoonText", comingSoonText, "era.coming_soon")};
}

void EraHintPopUpView::Awake() {
    framework::ADynamicUiView::Awake();
    // Starts as not the last era; the handler only ever switches this to true.
    SetLastEra(false);
    eraButtonText->SetText(PatternOf(NEXT_AGE_KEY));
}

void EraHintPopUpView::SetLastEra(bool isLast) {
    eraButton->GetGameObject().SetActive(!isLast);
    comingSoonText->GetGameObject().SetActive(isLast);
}

void EraHintPopUpView::SetEraButtonState(bool isActive) {
    // This changes the look alone: the button can still be tapped when inactive, and that tap is
    // what brings up the hint.
    _active = isActive;
    eraButtonImage->SetSprite(isActive ? activeSprite : inactiveSprite);
    eraButtonText->SetText(PatternOf(isActive ? NEXT_AGE_KEY : CURRENT_AGE_KEY));
    uiShiny->SetEnabled(isActive);
}

// ---- handler

data::EEraType EraHintPopUpHandler::GetNext(data::EEraType era) {
    // Adding 1 relies on the eras having consecutive values in order of play; MagicEpoch is
    // returned unchanged so the result stays within the enumeration.
    return era == data::EEraType::MagicEpoch ? era : static_cast<data::EEraType>(static_cast<int>(era) + 1);
}

void EraHintPopUpHandler::Initialize(EraHintPopUpView& view, framework::EWindowLayer layer) {
    // The base call comes first because the callbacks below reach the pop-up through View().
    framework::APanelHandler<EraHintPopUpView>::Initialize(view, layer);
    _disposables.Add(
        _technologiesState.IsNewEraAvailable().Subscribe([this](bool value) { View().SetEraButtonState(value); }));
    _disposables.Add(view.technologiesScroll->VisibleEraObservable().Subscribe(
        [this](data::EEraType era) { OnEraChanged(era); }));
    _disposables.Add(view.eraButton->OnClickAsObservable().Subscribe([this](engine::rx::Unit) { OnEraButton(); }));
    _disposables.Add(_technologiesState.Era().Subscribe([this](data::EEraType era) {
        // Compares with the last era of the learnable list, which must not be empty.
        if (era == _technologyTreeDatabase.EraToLearn().back()) View().SetLastEra(true);
    }));
    _disposables.Add(view.OnDestroyAsObservable().Subscribe([this](engine::rx::Unit) { _disposables.Dispose(); }));
}

void EraHintPopUpHandler::OnEraChanged(data::EEraType) {
    // The era scrolled into view is ignored: the button follows availability alone, whichever era
    // is on screen.
    View().SetEraButtonState(_technologiesState.IsNewEraAvailable().Value());
}

void EraHintPopUpHandler::OnEraButton() {
    if (!_technologiesState.IsNewEraAvailable().Value()) {
        View().GetHintPanel().ShowHint();
        return;
    }
    const data::EEraType era = _technologiesState.Era().Value();
    const data::EEraType next = GetNext(era);
    // Cleared before the advance, so the button returns to its current-age look and another tap
    // leads to the hint instead of a second advance.
    _technologiesState.IsNewEraAvailable().Set(false);
    // The signal carries the era being left, while the scroll, the state and the event below get
    // the new one.
    _signalBus.Fire(core::SignalNextEra{era});
    View().technologiesScroll->SetEraVisible(next, true);
    // Subscribers to the era run on this change, including the one that swaps the button for the
    // coming-soon text in the last era.
    _technologiesState.SetEra(next);
    progression::GameEventService::Push<progression::Events::NewEraDevelopmentEvent>(
        [next](progression::Events::NewEraDevelopmentEvent& e) { e.Set(next); });
}

}  // namespace terrarch::ui::screens
