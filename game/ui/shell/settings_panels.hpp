// The game HUD's settings button with its drop-down menu, the settings window, the tool panel's main
// information panel and the hint bubble.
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
#include "game/ui/framework/panel_handlers.hpp"
#include "game/ui/framework/window.hpp"
#include "game/ui/shell/main_menu.hpp"
#include "game/ui/shell/world_info_panel_handler.hpp"

namespace terrarch::engine::ui {
// Pointers and references are all this header needs of these types, so declarations are enough; a
// source file that calls into them includes the full headers.
class Button;
class RectTransform;
class Slider;
class Text;
}  // namespace terrarch::engine::ui
namespace terrarch::platform {
class IAudioService;
class ILanguageService;
}  // namespace terrarch::platform

namespace terrarch::ui::framework {

// The drop-down's entry buttons and their captions. SettingButtonViewTemplate fills the pointers;
// the accessors dereference them directly, so all four buttons must be set before
// MainPanelHandler::Initialize runs.
class MainPanelView final : public core::UiView, public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Button& CreateWorldButton() { return *createWorldButton; }
    engine::ui::Button& SaveOrLoadWorldButton() { return *saveOrLoadWorldButton; }
    engine::ui::Button& SettingButton() { return *settingButton; }
    engine::ui::Button& MainMenuButton() { return *mainMenuButton; }
    engine::ui::Button* createWorldButton = nullptr;
    engine::ui::Text* createWorldText = nullptr;
    engine::ui::Button* saveOrLoadWorldButton = nullptr;
    engine::ui::Text* saveOrLoadWorldText = nullptr;
    engine::ui::Button* mainMenuButton = nullptr;
    engine::ui::Text* mainMenuText = nullptr;
    engine::ui::Button* settingButton = nullptr;
    engine::ui::Text* settingText = nullptr;
};

// Sits on an object of its own around the main panel, so the panel can be switched off while the
// object with this view stays active.
class MenuView final : public core::UiView {
  public:
    MainPanelView* mainPanelView = nullptr;
};

// Root view of the HUD button. It leads through menuView and then mainPanelView to the whole
// drop-down, so this one injected view serves the controller and both menu handlers.
class SettingButtonView final : public core::UiView {
  public:
    MenuView* menuView = nullptr;
    engine::ui::Button* settingButton = nullptr;
};

// Gives the menu a single signal for a pick, so it can close without knowing which entries the
// panel has.
class IMainPanelHandler : public IPanelHandler<MainPanelView> {
  public:
    /// Fires once for every entry chosen, before the entry's own action.
    virtual engine::rx::Observable<engine::rx::Unit> OnClick() const = 0;
};

/// The drop-down's four entries: the new-world window "CreateWorld", the slot list "SelectWorld", the
/// settings window and the main menu.
class MainPanelHandler final : public APanelHandler<MainPanelView>, public IMainPanelHandler {
  public:
    using Inject = engine::di::Inject<engine::di::SignalBus&, core::ISceneService&>;
    using Contracts = engine::di::Contracts<IMainPanelHandler>;
    // The parameters follow the Inject list above in type and order; change the two together.
    MainPanelHandler(engine::di::SignalBus& signalBus, core::ISceneService& sceneService)
        : _signalBus(signalBus), _sceneService(sceneService) {}
    // The qualified call is what reaches the base: a plain View() would call this override again
    // without end.
    MainPanelView& View() const override { return APanelHandler<MainPanelView>::View(); }
    void Initialize(MainPanelView& view, EWindowLayer layer) override;
    // Hands out only the observable side; executing the command stays with the button callbacks in
    // Initialize.
    engine::rx::Observable<engine::rx::Unit> OnClick() const override { return _onClick.AsObservable(); }

  private:
    engine::di::SignalBus& _signalBus;
    core::ISceneService& _sceneService;
    engine::rx::ReactiveCommand<engine::rx::Unit> _onClick;
    // Declared after _onClick, so it is destroyed before it. The subscriptions kept here capture
    // this, so the handler has to outlive them.
    engine::rx::CompositeDisposable disposables_;
};

// Adds switching on and off to the plain panel contract; SettingButtonController reads Enable and
// sets its opposite through it.
class IMenuPanelHandler : public IPanelHandler<MenuView>, public IEnablablePanel {
  public:
    virtual void DisableSingleAutoHide() = 0;
};

/// The drop-down menu: shows and hides the main panel, hides after any entry and when the selection leaves.
class MenuPanelHandler final : public ADeselectablePanelHandler<MenuView>, public IMenuPanelHandler {
  public:
    using Inject = engine::di::Inject<IMainPanelHandler&>;
    using Contracts = engine::di::Contracts<IMenuPanelHandler>;
    explicit MenuPanelHandler(IMainPanelHandler& mainPanelHandler) : _mainPanelHandler(mainPanelHandler) {}
    MenuView& View() const override { return ADeselectablePanelHandler<MenuView>::View(); }
    void Initialize(MenuView& view, EWindowLayer layer) override;
    // This and SetEnable forward to the base by qualified name, so the button's toggle and the
    // closing after a pick work on one and the same state.
    bool Enable() const override { return ADeselectablePanelHandler<MenuView>::Enable(); }
    void SetEnable(bool enable) override { ADeselectablePanelHandler<MenuView>::SetEnable(enable); }
    void DisableSingleAutoHide() override { ADeselectablePanelHandler<MenuView>::DisableSingleAutoHide(); }

  protected:
    // What gets shown and hidden is the main panel inside the menu, not the menu's own object. The
    // view's mainPanelView must therefore be set before the first call.
    engine::scene::GameObject& Panel() override { return View().mainPanelView->GetGameObject(); }

  private:
    IMainPanelHandler& _mainPanelHandler;
    engine::rx::CompositeDisposable disposables_;
};

// Entry point of the drop-down: of the three classes involved, only this one lists IInitializable
// among its contracts, so the two panel handlers get their views through its Initialize. It also
// passes focus changes on to the back-button handler.
class SettingButtonController final : public UiController<SettingButtonView>, public engine::di::IInitializable {
  public:
    using Inject = engine::di::Inject<IMenuPanelHandler&, IBackButtonHandler&, SettingButtonView&>;
    using Contracts = engine::di::Contracts<IUiController, engine::di::IInitializable>;
    SettingButtonController(IMenuPanelHandler& menuPanelHandler, IBackButtonHandler& backButtonHandler,
                            SettingButtonView& view)
        : UiController<SettingButtonView>(view), _menuPanelHandler(menuPanelHandler), _backButtonHandler(backButtonHandler) {}
    void Initialize() override;

  protected:
    void OnHasFocus(bool inFocus) override;

  private:
    IMenuPanelHandler& _menuPanelHandler;
    IBackButtonHandler& _backButtonHandler;
    engine::rx::CompositeDisposable disposables_;
};

// One view serves both closing handlers: it answers IClosableView with the corner button and
// IBackgroundClosableView with the dimmed area behind the window. SettingViewTemplate fills every
// pointer below.
class SettingView final : public core::UiView,
                          public IClosableView,
                          public IBackgroundClosableView,
                          public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, IClosableView, IBackgroundClosableView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Button& CloseButton() override { return *close; }
    engine::ui::Button& BackgroundCloseButton() override { return *backgroundClose; }
    engine::ui::Slider& Sound() { return *soundSlider; }
    // The slider must exist even though it is not shown: Initialize goes through this accessor to
    // hide it and to subscribe to it.
    engine::ui::Slider& Music() { return *musicSlider; }
    engine::ui::Button& NextLanguage() { return *nextLanguage; }
    engine::ui::Button& PreviousLanguage() { return *previousLanguage; }
    engine::ui::Button* close = nullptr;
    engine::ui::Button* backgroundClose = nullptr;
    engine::ui::Button* nextLanguage = nullptr;
    engine::ui::Button* previousLanguage = nullptr;
    engine::ui::Slider* soundSlider = nullptr;
    engine::ui::Slider* musicSlider = nullptr;
    engine::ui::Text* textTitle = nullptr;
    engine::ui::Text* textLanguageTitle = nullptr;
    engine::ui::Text* textLanguageSetting = nullptr;
    engine::ui::Text* textSound = nullptr;
    engine::ui::Text* textMusic = nullptr;
};

/// Sound volume and language. The volume applies live while dragging; both are saved when the window hides.
/// The audio has one master volume, so the music slider is hidden.
class SettingController final : public UiController<SettingView>,
                                public engine::di::IInitializable,
                                public engine::di::IDisposable {
  public:
    using Inject = engine::di::Inject<IClosableHandler&, IBackgroundClosableHandler&, platform::IAudioService&,
                                      platform::ILanguageService&, SettingView&>;
    using Contracts = engine::di::Contracts<IUiController, engine::di::IInitializable, engine::di::IDisposable>;
    // The view goes to the base and the rest is kept as references, so the handlers and services
    // must outlive the controller. The order matches the Inject list.
    SettingController(IClosableHandler& closable, IBackgroundClosableHandler& backgroundClosable,
                      platform::IAudioService& audioService, platform::ILanguageService& languageService,
                      SettingView& view)
        : UiController<SettingView>(view),
          _closableHandler(closable),
          _backgroundClosableHandler(backgroundClosable),
          _audioService(audioService),
          _languageService(languageService) {}
    void Initialize() override;
    // Ends the slider and language subscriptions; their callbacks hold a bare this and must not
    // run once the controller is gone.
    void Dispose() override { _disposables.Dispose(); }
    // Runs for each change the slider reports, so it can be called many times in one drag; it does
    // not save.
    void SetSoundVolume(float value);
    void SetMusicVolume(float value);

  protected:
    void OnHide() override;

  private:
    IClosableHandler& _closableHandler;
    IBackgroundClosableHandler& _backgroundClosableHandler;
    platform::IAudioService& _audioService;
    platform::ILanguageService& _languageService;
    engine::rx::CompositeDisposable _disposables;
};

// Groups the two child panels of the information panel. MainInfoPanelHandler::Initialize
// dereferences both pointers, so neither may be null.
class MainInfoView final : public core::UiView {
  public:
    screens::WorldInfoPanelView* worldInfoPanelView = nullptr;
    SocialPanelView* socialPanelView = nullptr;
};

using IMainInfoPanelHandler = IPanelHandler<MainInfoView>;

// Adds nothing beyond handing each child view to its handler. It needs no forwarding overrides, as
// its only base already carries the contract.
class MainInfoPanelHandler final : public APanelHandler<MainInfoView> {
  public:
    using Inject = engine::di::Inject<screens::IWorldInfoPanelHandler&, ISocialPanelHandler&>;
    using Contracts = engine::di::Contracts<IMainInfoPanelHandler>;
    MainInfoPanelHandler(screens::IWorldInfoPanelHandler& worldInfo, ISocialPanelHandler& social)
        : _worldInfoPanelHandler(worldInfo), _socialPanelHandler(social) {}
    void Initialize(MainInfoView& view, EWindowLayer layer) override;

  private:
    screens::IWorldInfoPanelHandler& _worldInfoPanelHandler;
    ISocialPanelHandler& _socialPanelHandler;
};

// The hint bubble. With a null text, ShowHint only moves the bubble. The pivot is read on every
// ShowHint, so it must be set, and it must move along with the bubble, or the shift would not
// bring it to the target.
class SocialHintPanelView final : public core::UiView, public platform::ILocalizable {
  public:
    using Contracts = engine::di::Contracts<core::IUiView, platform::ILocalizable>;
    std::vector<platform::LocalizableField> LocalizableFields() const override;
    engine::ui::Text* text = nullptr;
    engine::ui::RectTransform* pivot = nullptr;  // the point of the bubble that must touch its target
};

// Placing and showing are separate steps: ShowHint moves and fills the bubble, SetEnable switches
// it.
class IHintPanelHandler : public IPanelHandler<SocialHintPanelView>, public IEnablablePanel {
  public:
    /// Moves the bubble so its pivot marker sits on the middle of the target's top edge, and sets its text.
    virtual void ShowHint(engine::ui::RectTransform& target, const std::string& message) = 0;
};

// Built like MenuPanelHandler but with no child panel: showing and hiding come from the base, and
// this class adds the placement and the text.
class HintPanelHandler final : public ADeselectablePanelHandler<SocialHintPanelView>, public IHintPanelHandler {
  public:
    using Contracts = engine::di::Contracts<IHintPanelHandler>;
    SocialHintPanelView& View() const override { return ADeselectablePanelHandler<SocialHintPanelView>::View(); }
    void Initialize(SocialHintPanelView& view, EWindowLayer layer) override {
        ADeselectablePanelHandler<SocialHintPanelView>::Initialize(view, layer);
    }
    bool Enable() const override { return ADeselectablePanelHandler<SocialHintPanelView>::Enable(); }
    void SetEnable(bool enable) override { ADeselectablePanelHandler<SocialHintPanelView>::SetEnable(enable); }
    void ShowHint(engine::ui::RectTransform& target, const std::string& message) override;

  protected:
    // Here the view's own object is switched, unlike the menu, where a panel inside it is.
    engine::scene::GameObject& Panel() override { return View().GetGameObject(); }
};

// Ties the settings screen to a type, which is how the drop-down opens it:
// OpenWindow<SettingWindow>.
class SettingWindow final : public WindowBase {
  public:
    std::string Name() const override { return "Setting"; }

  protected:
    // SettingController is the one controller added here; what it needs is named in its Inject
    // list, so nothing is passed along.
    void AddControllers() override { AddController<SettingController>(); }
};

}  // namespace terrarch::ui::framework
