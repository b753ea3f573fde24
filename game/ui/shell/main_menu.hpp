// The menu scene's windows: the main menu (mode buttons and social links), the chat-server invite and the
// no-connection notice; and the in-game social panel the tool panel embeds.
#pragma once

#include <string>

#include "engine/di/inject.hpp"
#include "engine/di/lifecycle.hpp"
#include "engine/rx/disposable.hpp"
#include "engine/rx/reactive_command.hpp"
#include "game/core/ui_view.hpp"
#include "game/platform/localization.hpp"
#include "game/ui/framework/closing_handlers.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/framework/window.hpp"

namespace terrarch::engine::ui {
// Declares the views, controllers and windows of the menu scene, plus the social panel used during
// play. A window adds its controllers, and a controller receives its view and services by
// reference, then subscribes to the view's buttons in Initialize. The views hold plain pointers
// that start as null and have to be filled before Initialize runs. Social links take two forms:
// the menu's controller opens fixed addresses, while the in-game handler reads address and key
// from the button that was clicked. The two pop-ups leave closing to shared handlers, which reach
// the buttons through the closable interfaces.
class Button;
class Text;
}  // namespace terrarch::engine::ui
namespace terrarch::core {
class ISceneService;
}
namespace terrarch::persistence {
class IGameModeService;
class IPlayerPrefsManager;
// Giving the underlying type here lets the enum be passed by value without its full definition.
// The definition must name the same type or the code will not compile; the same goes for
// EMainMenuEvent.
enum class EGameMode : std::int32_t;
}  // namespace terrarch::persistence
namespace terrarch::platform {
class ISocialViewerService;
class IUrlOpener;
enum class EMainMenuEvent : std::int32_t;
}  // namespace terrarch::platform

namespace terrarch::ui::framework {

// Of these pointers, the controller checks only creativeButtonText before use, so a layout may
// leave that caption out but must supply both play buttons.
class MainMenuView final : public core::UiView, public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, platform::ILocalizable>;
    static const std::string PlayText;  // the pattern of "main_menu.play"
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Button* sandboxPlayButton = nullptr;
    engine::ui::Button* classicPlayButton = nullptr;
    engine::ui::Text* creativeText = nullptr;
    engine::ui::Text* classicText = nullptr;
    engine::ui::Text* creativeButtonText = nullptr;
    engine::ui::Text* classicButtonText = nullptr;
};

/// Each mode button: set the mode, report it, mark the menu as used, load the game.
class MainMenuController final : public UiController<MainMenuView>, public engine::di::IInitializable {
  public:
    // This is the key of a stored preference. Renaming it would make players who have already used
    // the menu look like new ones to whatever reads the flag.
    static constexpr const char* kFirstStartMainMenu = "FirstStartMainMenu";
    using Inject = engine::di::Inject<core::ISceneService&, persistence::IGameModeService&,
                                      persistence::IPlayerPrefsManager&, MainMenuView&>;
    using Contracts = engine::di::Contracts<IUiController, engine::di::IInitializable>;
    // The parameters follow the order of the Inject list above; change the two together.
    MainMenuController(core::ISceneService& sceneService, persistence::IGameModeService& gameModeService,
                       persistence::IPlayerPrefsManager& playerPrefs, MainMenuView& view)
        : UiController<MainMenuView>(view),
          _sceneService(sceneService),
          _gameModeService(gameModeService),
          playerPrefs_(playerPrefs) {}
    void Initialize() override;
    void OnClassicPlayButtonClick();
    void OnSandboxPlayButtonClick();

  private:
    // Shared by both click methods, which differ only in the mode and the funnel event they pass,
    // so a new mode needs one more method of that kind and a button.
    void Play(persistence::EGameMode mode, platform::EMainMenuEvent funnel);

    core::ISceneService& _sceneService;
    persistence::IGameModeService& _gameModeService;
    persistence::IPlayerPrefsManager& playerPrefs_;
    // Holds the click subscriptions, whose callbacks capture this controller and so must not
    // outlive it.
    engine::rx::CompositeDisposable disposables_;
};

class SocialPanelMainMenuView final : public core::UiView, public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Button* discordButton = nullptr;
    engine::ui::Button* twitterButton = nullptr;
    engine::ui::Text* socialText = nullptr;
};

// Opens the fixed addresses below and pushes the matching social event. Unlike SocialPanelHandler,
// it sends no "social" analytics event, so menu clicks are not counted there.
class SocialPanelMainMenuController final : public UiController<SocialPanelMainMenuView>,
                                            public engine::di::IInitializable {
  public:
    // InviteToDiscordController takes its address from this constant, so a change here moves both
    // the menu link and the invite.
    static constexpr const char* DISCORD_URL = "https://discord.gg/terrarch";
    static constexpr const char* TWITTER_URL = "https://twitter.com/terrarch_game";
    using Inject = engine::di::Inject<platform::IUrlOpener&, SocialPanelMainMenuView&>;
    using Contracts = engine::di::Contracts<IUiController, engine::di::IInitializable>;
    SocialPanelMainMenuController(platform::IUrlOpener& urlOpener, SocialPanelMainMenuView& view)
        : UiController<SocialPanelMainMenuView>(view), urlOpener_(urlOpener) {}
    void Initialize() override;
    void OnDiscordButtonClick();
    void OnTwitterButtonClick();

  private:
    platform::IUrlOpener& urlOpener_;
    engine::rx::CompositeDisposable disposables_;
};

/// One social link of the in-game panel; its fields come from its template.
class SocialButtonView final : public core::UiView {
  public:
    // Must be set before Start runs, since Start subscribes only once and does nothing when this
    // is null.
    engine::ui::Button* button = nullptr;
    std::string url;        // the page to open
    std::string socialKey;  // its name in analytics; also decides the game event
    // Hands out only the observable side, so listeners can subscribe but only this view can fire
    // the click. The value sent is the view itself, not a copy, and is valid only while the view
    // lives.
    engine::rx::Observable<SocialButtonView*> OnClick() const { return _onClick.AsObservable(); }

  protected:
    void Start() override;

  private:
    engine::rx::ReactiveCommand<SocialButtonView*> _onClick;
    // The subscription to the button's own click, kept apart from the listeners of _onClick.
    engine::rx::Disposable click_;
};

// A forward declaration is enough because the panel only stores a pointer to it.
class SocialHintPanelView;

// Groups the links of the in-game panel. Either button may stay null; the handler then leaves that
// link out.
class SocialPanelView final : public core::UiView {
  public:
    SocialButtonView* discordButton = nullptr;
    SocialButtonView* twitterButton = nullptr;
    SocialHintPanelView* socialHintPanelView = nullptr;  // not used by the panel itself
};

using ISocialPanelHandler = IPanelHandler<SocialPanelView>;

/// A click reports the link, pushes the social event its key names ("discord" before "twitter",
/// case-sensitive), then opens the link's page.
class SocialPanelHandler final : public APanelHandler<SocialPanelView> {
  public:
    using Inject = engine::di::Inject<platform::IUrlOpener&>;
    using Contracts = engine::di::Contracts<ISocialPanelHandler>;
    explicit SocialPanelHandler(platform::IUrlOpener& urlOpener) : urlOpener_(urlOpener) {}
    // Calls the base version first, then listens to the links the view has. The layer is only
    // passed on to the base.
    void Initialize(SocialPanelView& view, EWindowLayer layer) override;
    // Expects a button whose url and socialKey are filled in, as both are used without a check.
    void OnClick(SocialButtonView& button);

  private:
    platform::IUrlOpener& urlOpener_;
    engine::rx::CompositeDisposable disposables_;
};

// Implements both closable interfaces, so the shared closing handlers can work on it without
// knowing this type. The three accessors dereference their pointers, so every button must be set
// before the controller's Initialize; the texts are only listed for localization.
class InviteToDiscordView final : public core::UiView,
                                  public IClosableView,
                                  public IBackgroundClosableView,
                                  public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, IClosableView, IBackgroundClosableView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Button& CloseButton() override { return *closeButton; }
    engine::ui::Button& BackgroundCloseButton() override { return *backgroundCloseButton; }
    engine::ui::Button& TransitionToDiscordButton() { return *transitionToDiscordButton; }
    engine::ui::Text* messageText = nullptr;
    engine::ui::Text* chatButtonText = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* backgroundCloseButton = nullptr;
    engine::ui::Button* transitionToDiscordButton = nullptr;
};

// Unlike the other controllers here, this one is also registered as IDisposable, so its click
// subscription can be ended explicitly through Dispose.
class InviteToDiscordController final : public UiController<InviteToDiscordView>,
                                        public engine::di::IInitializable,
                                        public engine::di::IDisposable {
  public:
    static constexpr const char* DISCORD_URL = SocialPanelMainMenuController::DISCORD_URL;
    using Inject = engine::di::Inject<IClosableHandler&, IBackgroundClosableHandler&, engine::di::SignalBus&,
                                      platform::ISocialViewerService&, platform::IUrlOpener&, InviteToDiscordView&>;
    using Contracts = engine::di::Contracts<IUiController, engine::di::IInitializable, engine::di::IDisposable>;
    InviteToDiscordController(IClosableHandler& closable, IBackgroundClosableHandler& backgroundClosable,
                              engine::di::SignalBus& signalBus, platform::ISocialViewerService& socialViewerService,
                              platform::IUrlOpener& urlOpener, InviteToDiscordView& view)
        : UiController<InviteToDiscordView>(view),
          _closableHandler(closable),
          _backgroundClosableHandler(backgroundClosable),
          _signalBus(signalBus),
          _socialViewerService(socialViewerService),
          urlOpener_(urlOpener) {}
    void Initialize() override;
    // Ends only the subscription made by this controller. The closing handlers are separate
    // objects held by reference, and nothing is released on their behalf.
    void Dispose() override { _disposables.Dispose(); }
    /// Marks the invite completed, closes it, pushes the social event, opens the page.
    void OnTransitionToDiscord();

  private:
    // Initialize must pass the view to both handlers, or the cross and the background would not
    // close the window.
    IClosableHandler& _closableHandler;
    IBackgroundClosableHandler& _backgroundClosableHandler;
    engine::di::SignalBus& _signalBus;
    platform::ISocialViewerService& _socialViewerService;
    platform::IUrlOpener& urlOpener_;
    engine::rx::CompositeDisposable _disposables;
};

// Has the same closing contract as the invite view, but no action button besides closing. Both
// buttons must be set, because the accessors dereference them.
class RequiredInternetView final : public core::UiView,
                                   public IClosableView,
                                   public IBackgroundClosableView,
                                   public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, IClosableView, IBackgroundClosableView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Button& CloseButton() override { return *closeButton; }
    // The field is called backgroundButton here, not backgroundCloseButton as in the invite view,
    // so a template must fill the right one.
    engine::ui::Button& BackgroundCloseButton() override { return *backgroundButton; }
    engine::ui::Button* backgroundButton = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* requireInternetMessageText = nullptr;
    engine::ui::Text* closeButtonText = nullptr;
};

// Has no service or signal bus of its own, because closing is its only behaviour and the handlers
// provide it.
class RequiredInternetController final : public UiController<RequiredInternetView>, public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<IClosableHandler&, IBackgroundClosableHandler&, RequiredInternetView&>;
    using Contracts = engine::di::Contracts<IUiController, engine::di::IInitializable>;
    RequiredInternetController(IClosableHandler& closable, IBackgroundClosableHandler& backgroundClosable,
                               RequiredInternetView& view)
        : UiController<RequiredInternetView>(view), _closableHandler(closable), _backgroundClosableHandler(backgroundClosable) {}
    void Initialize() override;

  private:
    IClosableHandler& _closableHandler;
    IBackgroundClosableHandler& _backgroundClosableHandler;
};

// The base screen of the menu scene. It carries neither the IPopUp nor the INoneHidden marker that
// the two windows below have.
class MainMenuWindow final : public WindowBase {
  public:
    std::string Name() const override { return "MainMenu"; }

  protected:
    void AddControllers() override {
        // The social links and the play buttons have separate controllers with separate views, so
        // either one can be changed or dropped without touching the other.
        AddController<SocialPanelMainMenuController>();
        AddController<MainMenuController>();
    }
};

// The markers are plain base types with nothing to override here; the window's behaviour comes
// entirely from its one controller.
class InviteToDiscordWindow final : public WindowBase, public IPopUp, public INoneHidden {
  public:
    std::string Name() const override { return "InviteToDiscord"; }

  protected:
    void AddControllers() override { AddController<InviteToDiscordController>(); }
};

class RequiredInternetWindow final : public WindowBase, public IPopUp, public INoneHidden {
  public:
    // The name is a plain string that identifies the window, so anything that refers to it by text
    // must change along with it.
    std::string Name() const override { return "RequiredInternet"; }

  protected:
    void AddControllers() override { AddController<RequiredInternetController>(); }
};

}  // namespace terrarch::ui::framework
