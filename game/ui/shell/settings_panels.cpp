// The settings button, its drop-down, the settings window, the main information panel and the hint bubble.
#include "game/ui/shell/settings_panels.hpp"

#include "engine/di/signal_bus.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/core/scene_service.hpp"
#include "game/core/ui_spatial_extensions.hpp"
#include "game/platform/shell_services.hpp"
#include "game/ui/framework/window_signals.hpp"

namespace terrarch::ui::framework {

// Wires the four entries of the drop-down. Each callback executes _onClick first, which lets
// MenuPanelHandler hide the menu, and then does its own action, so the menu is closed before a
// window opens or the scene changes. Run it once per handler: a second run would add a second set
// of subscriptions, and one tap would act twice.
void MainPanelHandler::Initialize(MainPanelView& view, EWindowLayer layer) {
    APanelHandler<MainPanelView>::Initialize(view, layer);
    // the world windows are the screens' own, opened here by their names
    disposables_.Add(view.CreateWorldButton().OnClickAsObservable().Subscribe([this](engine::rx::Unit) {
        _onClick.Execute(engine::rx::Unit{});
        OpenWindow(_signalBus, std::string("CreateWorld"), EWindowLayer::Local);
    }));
    disposables_.Add(view.SaveOrLoadWorldButton().OnClickAsObservable().Subscribe([this](engine::rx::Unit) {
        _onClick.Execute(engine::rx::Unit{});
        OpenWindow(_signalBus, std::string("SelectWorld"), EWindowLayer::Local);
    }));
    disposables_.Add(view.SettingButton().OnClickAsObservable().Subscribe([this](engine::rx::Unit) {
        _onClick.Execute(engine::rx::Unit{});
        OpenWindow<SettingWindow>(_signalBus, EWindowLayer::Local);
    }));
    disposables_.Add(view.MainMenuButton().OnClickAsObservable().Subscribe([this](engine::rx::Unit) {
        _onClick.Execute(engine::rx::Unit{});
        _sceneService.LoadMenuFromGame();
    }));
}

// Passes the inner panel to its own handler and listens for its picks. view.mainPanelView must be
// set by then, because it is dereferenced here.
void MenuPanelHandler::Initialize(MenuView& view, EWindowLayer layer) {
    ADeselectablePanelHandler<MenuView>::Initialize(view, layer);
    _mainPanelHandler.Initialize(*view.mainPanelView, EWindowLayer::Local);
    disposables_.Add(_mainPanelHandler.OnClick().Subscribe([this](engine::rx::Unit) { SetEnable(false); }));
}

// Starts the whole menu chain: the menu handler initialized here initializes the main panel
// handler in turn. The button then toggles on the handler's current state, so a menu already
// hidden by a pick opens again on the next tap.
void SettingButtonController::Initialize() {
    _menuPanelHandler.Initialize(*View.menuView, EWindowLayer::Local);
    disposables_.Add(View.settingButton->OnClickAsObservable().Subscribe(
        [this](engine::rx::Unit) { _menuPanelHandler.SetEnable(!_menuPanelHandler.Enable()); }));
}

// Both edges are forwarded, so the back-button handler does not stay focused after this screen has
// lost focus.
void SettingButtonController::OnHasFocus(bool inFocus) {
    if (inFocus)
        _backButtonHandler.OnFocus();
    else
        _backButtonHandler.OnUnfocus();
}

void SettingController::Initialize() {
    _closableHandler.Initialize(View, EWindowLayer::Local);
    _backgroundClosableHandler.Initialize(View, EWindowLayer::Local);
    View.Music().GetGameObject().SetActive(false);  // one master volume: a music slider would do nothing
    // The slider takes the stored volume before anything listens to it; with the subscription in
    // place first, its starting value could reach the audio service and replace the player's
    // setting.
    View.Sound().SetValue(_audioService.Setting().masterVolume);
    _disposables.Add(View.Sound().OnValueChangedAsObservable().Subscribe([this](float v) { SetSoundVolume(v); }));
    _disposables.Add(View.Music().OnValueChangedAsObservable().Subscribe([this](float v) { SetMusicVolume(v); }));
    _disposables.Add(View.NextLanguage().OnClickAsObservable().Subscribe([this](engine::rx::Unit) { _languageService.Next(); }));
    _disposables.Add(
        View.PreviousLanguage().OnClickAsObservable().Subscribe([this](engine::rx::Unit) { _languageService.Previous(); }));
}

void SettingController::SetSoundVolume(float value) { _audioService.SetMasterVolume(value); }

void SettingController::SetMusicVolume(float) {}

// Saving here keeps a slider drag from writing the settings at each change. Both services save on
// every hide, even when nothing was altered.
void SettingController::OnHide() {
    _audioService.Save();
    _languageService.Save();
}

// The given layer goes to this panel alone; the two child panels are set up as Local whatever it
// is.
void MainInfoPanelHandler::Initialize(MainInfoView& view, EWindowLayer layer) {
    APanelHandler<MainInfoView>::Initialize(view, layer);
    _worldInfoPanelHandler.Initialize(*view.worldInfoPanelView, EWindowLayer::Local);
    _socialPanelHandler.Initialize(*view.socialPanelView, EWindowLayer::Local);
}

// Works out a shift instead of a final position, so the marker may sit anywhere in the bubble.
// With the bubble at (100, 50), its marker at (100, 30) and the target's top middle at (240, 200),
// the shift is (140, 170): the bubble goes to (240, 220) and the marker lands on the target.
// Visibility is not touched; that is SetEnable's part.
void HintPanelHandler::ShowHint(engine::ui::RectTransform& target, const std::string& message) {
    const engine::scene::Vector3 p = core::RectTransformExtensions::GetRectPositionAtPivotPoint(target, {0.5f, 1.0f});
    engine::scene::Transform& bubble = View().GetTransform();
    const engine::scene::Vector3 marker = View().pivot->GetTransform().Position();
    bubble.SetPosition(bubble.Position() + (p - marker));
    if (View().text) View().text->SetText(message);
}

// Each entry joins a member's name and text to its key. SettingButtonViewTemplate shows the same
// keys as placeholders, so rename a key in both places.
std::vector<platform::LocalizableField> MainPanelView::LocalizableFields() const {
    return {platform::Localized("createWorldText", createWorldText, "menu.create_world"),
            platform::Localized("saveOrLoadWorldText", saveOrLoadWorldText, "menu.save_load"),
            platform::Localized("mainMenuText", mainMenuText, "menu.main_menu"),
            platform::Localized("settingText", settingText, "menu.settings")};
}

// The language name is a key like the rest, so nothing here writes it after Next or Previous.
std::vector<platform::LocalizableField> SettingView::LocalizableFields() const {
    return {platform::Localized("textTitle", textTitle, "settings.title"),
            platform::Localized("textLanguageTitle", textLanguageTitle, "settings.language"),
            platform::Localized("textLanguageSetting", textLanguageSetting, "settings.language_name"),
            platform::Localized("textSound", textSound, "settings.sound"),
            platform::Localized("textMusic", textMusic, "settings.music")};
}

/// The hint's message is a pattern, shown in the "{0}" of "text.value".
std::vector<platform::LocalizableField> SocialHintPanelView::LocalizableFields() const {
    return {platform::LocalizedDynamic("text", text, "text.value")};
}

}  // namespace terrarch::ui::framework
