// The technology purchase pop-up.
#include "game/ui/screens/buy_technology.hpp"

#include <string>

#include "engine/app/log.hpp"
#include "engine/di/signal_bus.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/core/audio_engine.hpp"
#include "game/core/constant_names.hpp"
#include "game/core/number_suffix.hpp"
#include "game/core/pixel_sprites.hpp"
#include "game/data/enum_traits.hpp"
#include "game/data/technology_tables.hpp"
#include "game/persistence/states/profile_states.hpp"
#include "game/persistence/states/technologies_state.hpp"
#include "game/platform/analytics_events.hpp"
#include "game/progression/services/technology_service.hpp"
#include "game/ui/framework/window_signals.hpp"
#include "game/ui/screens/fingers.hpp"

namespace terrarch::ui::screens {

namespace {
// Fills and opens the technology pop-up when its signal arrives, and carries out the purchase when
// the buy button is clicked. The opening step stores the era and technology id, which the click
// step uses later, so a purchase concerns the technology opened last. A successful charge is
// followed by marking the technology learned, going back on the window's layer, a log line and two
// analytics events. Closing goes to two shared handlers, which get the same view and layer.
constexpr framework::EWindowLayer kLayer = framework::EWindowLayer::Local;

// Prefix and name are joined into a single key before the pattern is made: "technology.name." with
// a row named "fire" gives the key "technology.name.fire".
std::string NamePattern(std::string_view prefix, std::string_view name) {
    return platform::StringUtils::ToLocalizationPattern({std::string(prefix) + std::string(name)});
}
}  // namespace

std::vector<platform::LocalizableField> BuyTechnologyView::LocalizableFields() const {
    return {platform::LocalizedDynamic("title", title, "text.value"),
            platform::LocalizedDynamic("description", description, "text.value")};
}

BuyTechnologyController::BuyTechnologyController(
    framework::IClosableHandler& closableHandler, framework::IBackgroundClosableHandler& backgroundClosableHandler,
    persistence::IProfileState& profile, const data::ITechnologyIconDatabase& technologyIconDatabase,
    progression::ITechnologyService& technologyService, const data::ITechnologyDatabase& technologyDatabase,
    engine::di::SignalBus& signalBus, FingersHintView& fingersHintView, const core::PixelSpriteCatalogue& sprites,
    BuyTechnologyView& view)
    : framework::UiController<BuyTechnologyView>(view),
      _closableHandler(closableHandler),
      _backgroundClosableHandler(backgroundClosableHandler),
      _profile(profile),
      _technologyIconDatabase(technologyIconDatabase),
      _technologyService(technologyService),
      _technologyDatabase(technologyDatabase),
      _signalBus(signalBus),
      _fingersHintView(fingersHintView),
      _sprites(sprites) {}

// Must run before the pop-up can react to the signal or the button; both subscriptions go into
// _disposables, so Dispose ends them together.
void BuyTechnologyController::Initialize() {
    _closableHandler.Initialize(View, kLayer);
    _backgroundClosableHandler.Initialize(View, kLayer);
    _disposables.Add(_signalBus.Subscribe<core::SignalOpenBuyTechnologyWindow>(
        [this](const core::SignalOpenBuyTechnologyWindow& signal) { OnOpenWindow(signal); }));
    _disposables.Add(View.buyButton->OnClickAsObservable().Subscribe([this](engine::rx::Unit) { OnBuyClick(); }));
}

void BuyTechnologyController::OnOpenWindow(const core::SignalOpenBuyTechnologyWindow& signal) {
    // Kept for OnBuyClick, which gets no arguments of its own.
    _era = signal.Era;
    _technologyId = data::TechnologyId(signal.TechnologyType);
    const data::TechnologySettings row = _technologyDatabase.Get(_technologyId);
    View.title->SetText(NamePattern("technology.name.", row.name));
    View.description->SetText(NamePattern("technology.description.", row.name));
    const data::SpriteId* icon = _technologyIconDatabase.GetIcon(_technologyId);
    // A technology without an icon gets a null sprite, which replaces the one left from the
    // previous opening.
    View.technologyImage->SetSprite(icon ? _sprites.Find(*icon) : nullptr);
    // The view is reused between openings, so both branches set the layout's visibility; otherwise
    // the button would keep the state of the last technology shown.
    if (_technologyService.GetTechnologyState(_era, _technologyId) == progression::ETechnologyState::Opened) {
        View.buyButtonText->SetText(core::NumberSuffixHelper::ToStringWithSuffix(row.points, "N0"));
        View.buyButtonLayout->SetActive(true);
    } else {
        View.buyButtonLayout->SetActive(false);  // the pop-up only describes it
    }
    // Comes after the view is filled, so the window is asked to open with the texts, icon and
    // button already set for this technology.
    framework::OpenWindow(_signalBus, std::string(BuyTechnologyWindow::kName), kLayer);
    core::AudioEngine::Main().Event(core::AudioEvent::OneShot(core::AudioPack::CLICK));
}

void BuyTechnologyController::OnBuyClick() {
    // The row is read again by the stored id, so the charge uses its points as a number and not
    // the formatted text on the button.
    const data::TechnologySettings row = _technologyService.GetTechnologySettings(_technologyId);
    // UseForce does the charge and reports the result; on false nothing below runs, so no
    // technology is learned, no window closes and no event is sent.
    if (!_profile.Balance().Coins().UseForce(row.points)) return;  // coins short: the pop-up stays as it is
    _profile.Technologies().SetLearned(_technologyId);
    framework::BackWindow(_signalBus, kLayer);
    engine::app::Log::Info("[{}] Learned {}:{}", "TechnologiesController", data::EnumName(_era), _technologyId.ToString());
    // The purchase counts as hinted when the upper right finger has any opacity at this moment,
    // even partly faded.
    const bool byHint = _fingersHintView.upRightFinger->CanvasGroup().Alpha() > 0;
    platform::AnalyticsEvents::LearnTechnology(row.era, row.Name(), byHint);
    platform::AnalyticsEvents::CoinSpend(platform::EPlaceType::Technology, std::string(data::EnumName(row.Name())));
}

void BuyTechnologyWindow::AddControllers() {
    AddController<FingersHintController>();
    AddController<BuyTechnologyController>();
}

}  // namespace terrarch::ui::screens
