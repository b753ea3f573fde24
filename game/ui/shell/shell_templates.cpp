// The shell's view layouts. Captions are written as their keys' patterns; the localization injector writes
// the translations over them.
#include "game/ui/shell/shell_templates.hpp"

#include <string>

#include "engine/render/color.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/platform/localization.hpp"
#include "game/ui/framework/generic_windows.hpp"
#include "game/ui/shell/loading_window.hpp"
#include "game/ui/shell/main_menu.hpp"
#include "game/ui/shell/settings_panels.hpp"
#include "game/ui/shell/template_parts.hpp"

namespace terrarch::ui::framework {

namespace {

using engine::render::Color;
using engine::scene::GameObject;
using engine::scene::Vector2;
namespace eui = engine::ui;
using namespace parts;

}  // namespace

// Returns a name and a builder. The builder captures nothing, so each run makes a fresh tree under
// the root it is given, and the pointers stored in the view belong to that tree. The other
// templates here follow the same plan: add the view, create the parts, keep those that code must
// reach later.
engine::scene::Template MainMenuViewTemplate() {
    return {"MainMenuView", [](GameObject& root) {
                eui::RectTransform::Of(root).Stretch();
                root.AddComponent<eui::Image>().SetColor(Color::Hex(0x1d3b5c));
                MainMenuView& view = root.AddComponent<MainMenuView>();
                // A fixed name instead of a key's pattern, and not kept in the view, so no
                // translation replaces it.
                Label(root, "Title", {0.5f, 1}, {0, -60}, {600, 70}, "TERRARCH", 56, Color::Hex(0xf2d16b));
                // two cards: sandbox (creative) left, classic right
                GameObject& sandbox =
                    Panel(root, "SandboxCard", {0.5f, 0.5f}, {-170, -10}, {300, 260}, Color::Hex(0x2f6d3a)).GetGameObject();
                view.creativeText = &Label(sandbox, "Title", {0.5f, 1}, {0, -40}, {280, 40}, Pattern("main_menu.sandbox"), 24);
                // The last argument is the address of a view pointer, through which the helper
                // hands back the caption's text; the button itself is the return value. This
                // caption starts empty, not as a pattern.
                view.sandboxPlayButton = &ButtonWithText(sandbox, "Play", {0.5f, 0}, {0, 50}, {200, 56}, Color::Hex(0x4fb04a),
                                                         "", 22, &view.creativeButtonText);
                // Mirrors the sandbox card. The x offsets, -170 and 170, are 340 apart and each
                // card is 300 wide, which leaves 40 between them; if the cards get wider, the
                // offsets have to grow too.
                GameObject& classic =
                    Panel(root, "ClassicCard", {0.5f, 0.5f}, {170, -10}, {300, 260}, Color::Hex(0x6d4a2f)).GetGameObject();
                view.classicText = &Label(classic, "Title", {0.5f, 1}, {0, -40}, {280, 40}, Pattern("main_menu.classic"), 24);
                view.classicPlayButton = &ButtonWithText(classic, "Classic_Button", {0.5f, 0}, {0, 50}, {200, 56}, Color::Hex(0xd08a3a),
                                                         Pattern("main_menu.play"), 22, &view.classicButtonText);
            }};
}

// Held in the bottom right corner by the anchor {1, 0}; the negative x and positive y offsets
// bring it back inside the screen. Only the heading is a key, the two service names are written as
// they are.
engine::scene::Template SocialPanelMainMenuViewTemplate() {
    return {"SocialPanelMainMenuView", [](GameObject& root) {
                eui::RectTransform::Of(root).Place({1, 0}, {-130, 50}, {240, 80});
                root.AddComponent<eui::Image>().SetColor(Color::Hex(0x15283f));
                SocialPanelMainMenuView& view = root.AddComponent<SocialPanelMainMenuView>();
                view.socialText = &Label(root, "Text", {0.5f, 1}, {0, -14}, {220, 22}, Pattern("main_menu.social"), 16);
                // Offsets of -55 and 55 with widths of 100 leave 10 between the two buttons, and
                // the 210 they take together fits the panel's 240.
                view.discordButton = &ButtonWithText(root, "Discord", {0.5f, 0}, {-55, 26}, {100, 36}, Color::Hex(0x5865f2),
                                                     "Discord", 16);
                view.twitterButton = &ButtonWithText(root, "Twitter", {0.5f, 0}, {55, 26}, {100, 36}, Color::Hex(0x1d9bf0),
                                                     "Twitter", 16);
            }};
}

// Builds a full-screen root with a dimmed background and a 420 by 320 window. SettingController
// and its closing handlers reach the buttons and sliders through accessors that dereference, so
// each of those pointers has to be filled here.
engine::scene::Template SettingViewTemplate() {
    return {"SettingView", [](GameObject& root) {
                eui::RectTransform::Of(root).Stretch();
                SettingView& view = root.AddComponent<SettingView>();
                // the dimmed background closes the window
                eui::Image& dim = Panel(root, "Background", {0.5f, 0.5f}, {0, 0}, {0, 0}, Color{0, 0, 0, 150});
                // The panel was created with size {0, 0}; stretching it is what makes it cover the
                // screen and take taps all around the window.
                eui::RectTransform::Of(dim.GetGameObject()).Stretch();
                // The button goes on the same object as the image, so the whole dimmed area acts
                // as one button.
                view.backgroundClose = &dim.GetGameObject().AddComponent<eui::Button>();
                GameObject& window =
                    Panel(root, "Window", {0.5f, 0.5f}, {0, 0}, {420, 320}, Color::Hex(0x263445)).GetGameObject();
                // The patterns in this window use the same keys as SettingView::LocalizableFields.
                // A key changed only here would alter the placeholder but not the translation
                // written over it.
                view.textTitle = &Label(window, "Title", {0.5f, 1}, {0, -30}, {380, 40}, Pattern("settings.title"), 28);
                view.close = &ButtonWithText(window, "Close", {1, 1}, {-26, -26}, {36, 36}, Color::Hex(0xc0392b), "X", 20);
                view.textSound = &Label(window, "Sound", {0.5f, 1}, {0, -90}, {380, 26}, Pattern("settings.sound"), 20);
                view.soundSlider = &Slider(window, "SoundSlider", {0, 40}, {300, 16});
                // Has to be built although it ends up hidden: SettingController::Initialize
                // dereferences it twice, to switch it off and to subscribe.
                view.musicSlider = &Slider(window, "MusicSlider", {0, -20}, {300, 16});
                // the caption goes with its slider, which the controller hides
                view.textMusic = &Label(view.musicSlider->GetGameObject(), "Music", {0.5f, 1}, {0, 20}, {380, 26},
                                        Pattern("settings.music"), 20);
                view.textLanguageTitle =
                    &Label(window, "LanguageTitle", {0.5f, 0}, {0, 100}, {380, 26}, Pattern("settings.language"), 20);
                // Taking the offsets as centres, the row at height 55 has its caption from -110 to
                // 110 and the arrows' inner edges at -118 and 118, so 8 is left on each side. A
                // caption box wider than 236 would run into the arrows.
                view.previousLanguage =
                    &ButtonWithText(window, "Previous", {0.5f, 0}, {-140, 55}, {44, 44}, Color::Hex(0x3f5a78), "<", 24);
                view.nextLanguage = &ButtonWithText(window, "Next", {0.5f, 0}, {140, 55}, {44, 44}, Color::Hex(0x3f5a78), ">", 24);
                view.textLanguageSetting =
                    &Label(window, "Language", {0.5f, 0}, {0, 55}, {220, 30}, Pattern("settings.language_name"), 15);
            }};
}

// Builds the HUD button and the whole drop-down in one tree. The links menuView and mainPanelView
// are set here because the chain of Initialize calls that starts in SettingButtonController
// follows them from view to view.
engine::scene::Template SettingButtonViewTemplate() {
    return {"SettingButtonView", [](GameObject& root) {
                eui::RectTransform::Of(root).Stretch();
                SettingButtonView& view = root.AddComponent<SettingButtonView>();
                view.settingButton = &ButtonWithText(root, "[MenuView] Button - Menu", {0, 1}, {36, -36}, {52, 52}, Color::Hex(0x3f5a78),
                                                     "=", 30);
                // The menu gets an object apart from its panel, both 200 by 180, so closing can
                // switch off the panel while the object that carries MenuView remains active.
                GameObject& menuObject = Child(root, "Menu", {0, 1}, {130, -150}, {200, 180});
                view.menuView = &menuObject.AddComponent<MenuView>();
                GameObject& panelObject = Panel(menuObject, "MainPanel", {0.5f, 0.5f}, {0, 0}, {200, 180}, Color::Hex(0x263445))
                                              .GetGameObject();
                MainPanelView& panel = panelObject.AddComponent<MainPanelView>();
                view.menuView->mainPanelView = &panel;
                const Color entry = Color::Hex(0x3f5a78);
                // The four entries go down in steps of 42 (-24, -66, -108, -150) and are 36 high,
                // leaving 6 between them. A fifth would come at -192, past the panel's height of
                // 180, so the panel and the menu object would have to grow with it.
                panel.createWorldButton = &ButtonWithText(panelObject, "[MenuView] Button - NewGame", {0.5f, 1}, {0, -24}, {180, 36}, entry,
                                                          Pattern("menu.create_world"), 16, &panel.createWorldText);
                panel.saveOrLoadWorldButton = &ButtonWithText(panelObject, "[MenuView] Button - SaveWorld", {0.5f, 1}, {0, -66}, {180, 36}, entry,
                                                              Pattern("menu.save_load"), 16, &panel.saveOrLoadWorldText);
                panel.settingButton = &ButtonWithText(panelObject, "Setting", {0.5f, 1}, {0, -108}, {180, 36}, entry,
                                                      Pattern("menu.settings"), 16, &panel.settingText);
                panel.mainMenuButton = &ButtonWithText(panelObject, "MainMenu", {0.5f, 1}, {0, -150}, {180, 36}, entry,
                                                       Pattern("menu.main_menu"), 16, &panel.mainMenuText);
                // It must be the panel, the object that MenuPanelHandler::Panel returns. With
                // menuObject switched off instead, enabling the panel later would still show
                // nothing, because its parent would be inactive.
                panelObject.SetActive(false);  // the drop-down starts closed
            }};
}

// A full-screen page with its own opaque image, a title, a bar and a version line in the bottom
// right corner. The title is a fixed name, so no text here depends on a translation key.
engine::scene::Template FullScreenViewTemplate() {
    return {"FullScreenView", [](GameObject& root) {
                eui::RectTransform::Of(root).Stretch();
                root.AddComponent<eui::Image>().SetColor(Color::Hex(0x10202f));
                FullScreenView& view = root.AddComponent<FullScreenView>();
                view.title = &Label(root, "Title", {0.5f, 0.5f}, {0, 60}, {600, 70}, "TERRARCH", 56, Color::Hex(0xf2d16b));
                view.slider = &Slider(root, "Slider", {0, -40}, {420, 18});
                // The bar only displays a value; without this the player could drag it.
                view.slider->SetInteractable(false);
                // Starts empty and has no key behind it; the text is meant to be written through
                // view.version.
                view.version = &Label(root, "Version", {1, 0}, {-80, 24}, {150, 24}, "", 16);
            }};
}

// A pop-up whose title and close button have fixed keys, while the message starts empty and is
// filled through the view, since it depends on the error.
engine::scene::Template ErrorViewTemplate() {
    return {"ErrorView", [](GameObject& root) {
                ErrorView& view = root.AddComponent<ErrorView>();
                // PopUp takes the address of the view's background button pointer and returns the
                // window. The parts below are added to that window and not to root, so their
                // anchors refer to its edges.
                GameObject& window = PopUp(root, &view.backgroundButton, {420, 260});
                view.titleText = &Label(window, "Title", {0.5f, 1}, {0, -30}, {380, 40}, Pattern("error.title"), 28);
                view.messageText = &Label(window, "Message", {0.5f, 0.5f}, {0, 10}, {380, 80}, "", 18);
                view.closeButton = &ButtonWithText(window, "Close", {0.5f, 0}, {0, 40}, {160, 48}, Color::Hex(0xc0392b),
                                                   Pattern("error.close"), 20, &view.closeButtonText);
            }};
}

// Offers one action and two controls for leaving, the corner button and the background. Of the two
// buttons in the window, only the action's caption is kept for translation; the X is the same in
// every language.
engine::scene::Template RateUsViewTemplate() {
    return {"RateUsView", [](GameObject& root) {
                RateUsView& view = root.AddComponent<RateUsView>();
                GameObject& window = PopUp(root, &view.backgroundButton, {420, 260});
                view.rateUsMessageText =
                    &Label(window, "Message", {0.5f, 1}, {0, -60}, {380, 80}, Pattern("rate_us.message"), 20);
                view.closeButton = &ButtonWithText(window, "Close", {1, 1}, {-26, -26}, {36, 36}, Color::Hex(0xc0392b), "X", 20);
                view.rateUsButton = &ButtonWithText(window, "RateUs", {0.5f, 0}, {0, 40}, {200, 52}, Color::Hex(0x4fb04a),
                                                    Pattern("rate_us.rate"), 20, &view.rateUsButtonText);
            }};
}

// Laid out like the rate-us pop-up: a 420 by 260 window, the message at the top, an X in the
// corner and a 200 by 52 action button at the bottom. Keep the two in step if they are to look
// alike.
engine::scene::Template InviteToDiscordViewTemplate() {
    return {"InviteToDiscordView", [](GameObject& root) {
                InviteToDiscordView& view = root.AddComponent<InviteToDiscordView>();
                GameObject& window = PopUp(root, &view.backgroundCloseButton, {420, 260});
                view.messageText = &Label(window, "Message", {0.5f, 1}, {0, -60}, {380, 80}, Pattern("discord.invite"), 20);
                view.closeButton = &ButtonWithText(window, "Close", {1, 1}, {-26, -26}, {36, 36}, Color::Hex(0xc0392b), "X", 20);
                // The caption goes into chatButtonText although the button is
                // transitionToDiscordButton; look for both names when changing either.
                view.transitionToDiscordButton = &ButtonWithText(window, "Discord", {0.5f, 0}, {0, 40}, {200, 52},
                                                                 Color::Hex(0x5865f2), Pattern("discord.join"), 20,
                                                                 &view.chatButtonText);
            }};
}

// Unlike in the error pop-up, the message has a key of its own, so all the wording is fixed and no
// caller has to supply text.
engine::scene::Template RequiredInternetViewTemplate() {
    return {"RequiredInternetView", [](GameObject& root) {
                RequiredInternetView& view = root.AddComponent<RequiredInternetView>();
                GameObject& window = PopUp(root, &view.backgroundButton, {420, 260});
                view.titleText =
                    &Label(window, "Title", {0.5f, 1}, {0, -30}, {380, 40}, Pattern("required_internet.title"), 26);
                view.requireInternetMessageText = &Label(window, "Message", {0.5f, 0.5f}, {0, 10}, {380, 80},
                                                         Pattern("required_internet.message"), 18);
                view.closeButton = &ButtonWithText(window, "Close", {0.5f, 0}, {0, 40}, {160, 48}, Color::Hex(0x3f5a78),
                                                   Pattern("required_internet.close"), 20, &view.closeButtonText);
            }};
}

// Serves different questions: title and message start empty and are filled through the view, while
// the two answers carry general keys. The background button is a third control beside Ok and
// Cancel, so code that uses this view has to account for it as well.
engine::scene::Template ConfirmationViewTemplate() {
    return {"ConfirmationView", [](GameObject& root) {
                ConfirmationView& view = root.AddComponent<ConfirmationView>();
                GameObject& window = PopUp(root, &view.backgroundCloseButton, {440, 260});
                view.titleText = &Label(window, "Title", {0.5f, 1}, {0, -30}, {400, 40}, "", 26);
                view.messageText = &Label(window, "Message", {0.5f, 0.5f}, {0, 15}, {400, 70}, "", 18);
                // Offsets of -95 and 95 with widths of 160 leave 30 between the buttons. In a
                // window 440 wide, each ends 45 from the edge: 220 - 95 - 80 = 45.
                view.okButton = &ButtonWithText(window, "[ConfirmationView] Button - Ok", {0.5f, 0}, {-95, 45},
                                                {160, 48}, Color::Hex(0x4fb04a), Pattern("text.ok"), 20,
                                                &view.okButtonText);
                view.cancelButton = &ButtonWithText(window, "[ConfirmationView] Button - Cancel", {0.5f, 0},
                                                    {95, 45}, {160, 48}, Color::Hex(0xc0392b), Pattern("text.cancel"),
                                                    20, &view.cancelButtonText);
            }};
}

// A blocking notice. No button is created and the view keeps only the message, so the player has
// nothing to dismiss it with, and the code that shows it must also close it when the work ends.
engine::scene::Template WaitingViewTemplate() {
    return {"WaitingView", [](GameObject& root) {
                WaitingView& view = root.AddComponent<WaitingView>();
                eui::RectTransform::Of(root).Stretch();
                // nothing behind it takes a tap while the work runs
                eui::Image& dim = Panel(root, "Background", {0.5f, 0.5f}, {0, 0}, {0, 0}, Color{0, 0, 0, 150});
                // As in the settings window, the stretch turns a panel of size {0, 0} into a full
                // cover. No button is added to it here, because a tap on it must not close
                // anything.
                eui::RectTransform::Of(dim.GetGameObject()).Stretch();
                GameObject& window =
                    Panel(root, "Window", {0.5f, 0.5f}, {0, 0}, {360, 120}, Color::Hex(0x263445)).GetGameObject();
                // The box is 330 wide in a window of 360, which leaves 15 on each side; a long
                // message has only this space and a height of 60.
                view.messageText = &Label(window, "Message", {0.5f, 0.5f}, {0, 0}, {330, 60}, "", 20);
            }};
}

}  // namespace terrarch::ui::framework
