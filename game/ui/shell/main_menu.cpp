// The main menu's mode choice, the social links of the menu and of the game, the invite and no-connection
// windows.
#include "game/ui/shell/main_menu.hpp"

#include "engine/di/signal_bus.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "game/core/scene_service.hpp"
#include "game/persistence/states/game_mode_service.hpp"
#include "game/persistence/states/player_prefs_manager.hpp"
#include "game/platform/analytics.hpp"
#include "game/platform/shell_services.hpp"
#include "game/progression/contracts/game_event_service.hpp"
#include "game/progression/contracts/social_events.hpp"
#include "game/ui/framework/window_signals.hpp"

namespace terrarch::ui::framework {

using progression::ESocial;
using progression::GameEventService;
using progression::TransferToSocialEvent;

namespace {
// plain functions: the pushes allocate no setter
void SetDiscord(TransferToSocialEvent& e) { e.PlatformSocial = ESocial::Discord; }
void SetTwitter(TransferToSocialEvent& e) { e.PlatformSocial = ESocial::Twitter; }
}  // namespace

// Filled during static initialization, so statics in other source files must not read it while
// they are being initialized themselves.
const std::string MainMenuView::PlayText = platform::StringUtils::ToLocalizationPattern({"main_menu.play"});

// Both play buttons must be set by now, while the sandbox caption may be null. The caption gets a
// localization pattern rather than finished text, which is why LocalizableFields lists it as
// dynamic. The show event is reported last, once the buttons respond.
void MainMenuController::Initialize() {
    if (View.creativeButtonText) View.creativeButtonText->SetText(MainMenuView::PlayText);
    disposables_.Add(View.sandboxPlayButton->OnClickAsObservable().Subscribe(
        [this](engine::rx::Unit) { OnSandboxPlayButtonClick(); }));
    disposables_.Add(View.classicPlayButton->OnClickAsObservable().Subscribe(
        [this](engine::rx::Unit) { OnClassicPlayButtonClick(); }));
    platform::AnalyticsEvents::GameFunnel(platform::EMainMenuEvent::MainMenuShow);
}

void MainMenuController::OnClassicPlayButtonClick() {
    Play(persistence::EGameMode::Classic, platform::EMainMenuEvent::MainMenuClassicClick);
}

void MainMenuController::OnSandboxPlayButtonClick() {
    Play(persistence::EGameMode::Sandbox, platform::EMainMenuEvent::MainMenuSandboxPlayClick);
}

// The mode has to be set before the load starts, because LoadGameFromMenu takes no mode. A sandbox
// click, for example, stores Sandbox, reports MainMenuSandboxPlayClick, writes 1 under
// "FirstStartMainMenu" and then loads. Later plays write the same 1 again, so the flag records
// that the menu was used, not how often.
void MainMenuController::Play(persistence::EGameMode mode, platform::EMainMenuEvent funnel) {
    _gameModeService.SetGameMode(mode);
    platform::AnalyticsEvents::GameFunnel(funnel);
    playerPrefs_.SetInt(kFirstStartMainMenu, 1);
    _sceneService.LoadGameFromMenu();
}

// Both link buttons must be set, unlike in SocialPanelHandler, which skips a missing one.
void SocialPanelMainMenuController::Initialize() {
    disposables_.Add(
        View.discordButton->OnClickAsObservable().Subscribe([this](engine::rx::Unit) { OnDiscordButtonClick(); }));
    disposables_.Add(
        View.twitterButton->OnClickAsObservable().Subscribe([this](engine::rx::Unit) { OnTwitterButtonClick(); }));
}

void SocialPanelMainMenuController::OnDiscordButtonClick() {
    // The event is pushed before the page opens, so it does not wait on the opener. The Twitter
    // handler keeps the same order.
    GameEventService::Push<TransferToSocialEvent>(&SetDiscord);
    urlOpener_.OpenUrl(DISCORD_URL);
}

void SocialPanelMainMenuController::OnTwitterButtonClick() {
    GameEventService::Push<TransferToSocialEvent>(&SetTwitter);
    urlOpener_.OpenUrl(TWITTER_URL);
}

// Turns the plain click into one that carries this view, so a listener can read the link and key
// of the button that was hit. Without a button nothing is subscribed and OnClick stays silent.
void SocialButtonView::Start() {
    if (button)
        click_ = button->OnClickAsObservable().Subscribe([this](engine::rx::Unit) { _onClick.Execute(this); });
}

void SocialPanelHandler::Initialize(SocialPanelView& view, EWindowLayer layer) {
    APanelHandler<SocialPanelView>::Initialize(view, layer);
    // Either link may be missing from a panel. Each call adds subscriptions without dropping
    // earlier ones, so a second call for the same view would handle each click twice.
    for (SocialButtonView* button : {view.discordButton, view.twitterButton}) {
        if (button)
            disposables_.Add(button->OnClick().Subscribe([this](SocialButtonView* clicked) { OnClick(*clicked); }));
    }
}

// The key is searched, not compared whole, so "chat_twitter" counts as Twitter. A key with neither
// name pushes no game event, but its click is still reported and its page still opens.
void SocialPanelHandler::OnClick(SocialButtonView& button) {
    platform::Analytics::Event("social", button.socialKey);
    if (button.socialKey.find("discord") != std::string::npos)
        GameEventService::Push<TransferToSocialEvent>(&SetDiscord);
    else if (button.socialKey.find("twitter") != std::string::npos)
        GameEventService::Push<TransferToSocialEvent>(&SetTwitter);
    urlOpener_.OpenUrl(button.url);
}

void InviteToDiscordController::Initialize() {
    // The two handlers cover the close button and the background; only the button that leads to
    // the chat server is wired here.
    _closableHandler.Initialize(View, EWindowLayer::Local);
    _backgroundClosableHandler.Initialize(View, EWindowLayer::Local);
    _disposables.Add(View.TransitionToDiscordButton().OnClickAsObservable().Subscribe(
        [this](engine::rx::Unit) { OnTransitionToDiscord(); }));
}

void InviteToDiscordController::OnTransitionToDiscord() {
    _socialViewerService.SetTransitionCompleted();
    // Closes on the same layer that Initialize gave the closing handlers. This happens before the
    // page opens, so the invite is already dismissed when the player comes back.
    BackWindow(_signalBus, EWindowLayer::Local);
    GameEventService::Push<TransferToSocialEvent>(&SetDiscord);
    urlOpener_.OpenUrl(DISCORD_URL);
}

// All this window can do is close, so the handlers do the whole job and the controller keeps no
// subscriptions of its own.
void RequiredInternetController::Initialize() {
    _closableHandler.Initialize(View, EWindowLayer::Local);
    _backgroundClosableHandler.Initialize(View, EWindowLayer::Local);
}

// The localized fields: a dynamic one shows the patterns its controller writes, in the "{0}" of
// "text.value".
std::vector<platform::LocalizableField> MainMenuView::LocalizableFields() const {
    // Both play captions come from "main_menu.play", by different routes: the classic one names
    // the key directly, while the sandbox one shows the pattern that Initialize writes. Changing
    // the sandbox caption therefore means changing PlayText, not this entry.
    return {platform::Localized("creativeText", creativeText, "main_menu.sandbox"),
            platform::Localized("classicText", classicText, "main_menu.classic"),
            platform::LocalizedDynamic("creativeButtonText", creativeButtonText, "text.value"),
            platform::Localized("classicButtonText", classicButtonText, "main_menu.play")};
}

std::vector<platform::LocalizableField> SocialPanelMainMenuView::LocalizableFields() const {
    return {platform::Localized("socialText", socialText, "main_menu.social")};
}

std::vector<platform::LocalizableField> InviteToDiscordView::LocalizableFields() const {
    return {platform::Localized("messageText", messageText, "discord.invite"),
            platform::Localized("chatButtonText", chatButtonText, "discord.join")};
}

std::vector<platform::LocalizableField> RequiredInternetView::LocalizableFields() const {
    return {platform::Localized("titleText", titleText, "required_internet.title"),
            platform::Localized("requireInternetMessageText", requireInternetMessageText, "required_internet.message"),
            platform::Localized("closeButtonText", closeButtonText, "required_internet.close")};
}

}  // namespace terrarch::ui::framework
